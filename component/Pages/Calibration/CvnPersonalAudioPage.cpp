// The page's life and its properties: construction, the calibration values and their change notifications.
#include "Pages/Calibration/CvnPersonalAudioPage.h"

#include "App/ActivatableClass.h"
#include "App/Log.h"
#include "CvnAudioCore/RAudioCore.h"
#include "CvnAudioCore/WASAPI/RMMPlatform.h"
#include "CvnAudioCore/Win32Api/RServiceConnection.h"
#include "Pages/Calibration/CvnPersonalAudioPageIds.h"

namespace CvnAudioComponent {

using namespace CvnPersonalAudioIds;
using CvnAudioCore::AudioDevice::RAudioDevice;
using Platform::ref;
using Platform::String;
using Effect = CvnPersonalAudioPage::Effect;

CvnPersonalAudioPage::CvnPersonalAudioPage() {
    Log(L"CvnAudioComponent::CvnPersonalAudioPage::CvnPersonalAudioPage 63 ");
    SupportDeviceList(Platform::make<Windows::Foundation::Collections::Vector<ref<RAudioDevice>>>());

    auto service = AC()->Service();
    serviceChanged_ = EventSubscription(service, service->ServiceChanged({this, &CvnPersonalAudioPage::OnServiceEvent}),
                                        &CvnAudioCore::Win32Api::RServiceConnection::ServiceChanged);
    auto navigation = Windows::UI::Core::Preview::SystemNavigationManagerPreview::GetForCurrentView();
    closeRequested_ = EventSubscription(
        navigation, navigation->CloseRequested({this, &CvnPersonalAudioPage::SystemNavigationManager_CloseRequested}),
        &Windows::UI::Core::Preview::SystemNavigationManagerPreview::CloseRequested);
    auto devices = AC()->MMPlatform()->PlaybackDevices();
    devicesChanged_ =
        EventSubscription(devices, devices->VectorChanged({this, &CvnPersonalAudioPage::OnRenderDeviceVectorChanged}),
                          &Windows::Foundation::Collections::IObservableVector<ref<RAudioDevice>>::VectorChanged);
    resuming_ = EventSubscription(service, service->RpcOnResuming({this, &CvnPersonalAudioPage::RpcOnResuming}),
                                  &CvnAudioCore::Win32Api::RServiceConnection::RpcOnResuming);

    InitializeComponent();
    OnRenderDeviceVectorChanged(nullptr, nullptr);
    Log(L"CvnAudioComponent::CvnPersonalAudioPage::CvnPersonalAudioPage 86 ");
}

CvnPersonalAudioPage::~CvnPersonalAudioPage() = default;

ref<Windows::UI::Xaml::Markup::IComponentConnector>
CvnPersonalAudioPage::GetBindingConnector(int32_t connectionId, ref<Platform::Object> target) {
    return ConnectBindings<CvnPersonalAudioPage_obj1_Bindings>(connectionId, target);
}

// ---- properties

ref<RAudioDevice> CvnPersonalAudioPage::rCurrentAudioDevice() const {
    std::lock_guard lock(shared_);
    return device_;
}

void CvnPersonalAudioPage::rCurrentAudioDevice(ref<RAudioDevice> value) {
    ref<RAudioDevice> old;
    {
        std::lock_guard lock(shared_);
        old = std::exchange(device_, std::move(value));
    }
}

String CvnPersonalAudioPage::SelDeviceName() const {
    Log(L"CvnAudioComponent::CvnPersonalAudioPage::SelDeviceName::get 144 ");
    auto device = rCurrentAudioDevice();
    if (!device) return {};
    Log(L"CvnAudioComponent::CvnPersonalAudioPage::SelDeviceName::get 148 ");
    return device->Name();
}

ref<Effect> CvnPersonalAudioPage::CvnSoundCalibrationEffect() const {
    auto device = rCurrentAudioDevice();
    return device ? device->CvnSoundCalibrationEffect() : nullptr;
}

bool CvnPersonalAudioPage::CurrentIsHeadphone() const {
    auto device = rCurrentAudioDevice();
    return device && device->IsHeadphone();
}

bool CvnPersonalAudioPage::Enable() const {
    auto effect = CvnSoundCalibrationEffect();
    if (!effect) return false;
    bool value = effect->Enable();
    Log(L"%s %d  Enable=%d ", L"CvnAudioComponent::CvnPersonalAudioPage::Enable::get", 1308, static_cast<int>(value));
    return value;
}
int32_t CvnPersonalAudioPage::AllToneGain_L() const {
    auto effect = CvnSoundCalibrationEffect();
    return effect ? effect->AllToneGain_L() : 0;
}
int32_t CvnPersonalAudioPage::AllToneGain_R() const {
    auto effect = CvnSoundCalibrationEffect();
    return effect ? effect->AllToneGain_R() : 0;
}
int32_t CvnPersonalAudioPage::Balance() const {
    auto effect = CvnSoundCalibrationEffect();
    return effect ? effect->Balance() : 0;
}
int32_t CvnPersonalAudioPage::Intensity() const {
    auto effect = CvnSoundCalibrationEffect();
    return effect ? effect->Intensity() : 0;
}

// The write protocol of the calibration values: the core hears that the panel writes, then
// applies the value, and the compensation line follows. A refused value still closes the bracket.
template <class T, class Get, class Set>
void CvnPersonalAudioPage::SetCalibrationValue(T value, Get get, Set set, const wchar_t* logText, const wchar_t* name) {
    auto effect = CvnSoundCalibrationEffect();
    if (!effect) return;
    if (get(*effect) == value) return;
    effect->SetUpdatingFromUi(true);
    try {
        set(*effect, value);
    } catch (...) {
        effect->SetUpdatingFromUi(false);
        throw;
    }
    effect->SetUpdatingFromUi(false);
    Log(logText);
    effect->ApplyCalibration();
    RedrawCompensationLine();
    RaisePropertyChanged(name);
}

void CvnPersonalAudioPage::Enable(bool value) {
    SetCalibrationValue(
        value, [](Effect& e) { return e.Enable(); }, [](Effect& e, bool v) { e.Enable(v); },
        L"CvnAudioComponent::CvnPersonalAudioPage::Enable::set 1328 ", L"Enable");
}
void CvnPersonalAudioPage::AllToneGain_L(int32_t value) {
    SetCalibrationValue(
        value, [](Effect& e) { return e.AllToneGain_L(); }, [](Effect& e, int32_t v) { e.AllToneGain_L(v); },
        L"CvnAudioComponent::CvnPersonalAudioPage::AllToneGain_L::set 1498 ", L"AllToneGain_L");
}
void CvnPersonalAudioPage::AllToneGain_R(int32_t value) {
    SetCalibrationValue(
        value, [](Effect& e) { return e.AllToneGain_R(); }, [](Effect& e, int32_t v) { e.AllToneGain_R(v); },
        L"CvnAudioComponent::CvnPersonalAudioPage::AllToneGain_R::set 1464 ", L"AllToneGain_R");
}
void CvnPersonalAudioPage::Balance(int32_t value) {
    SetCalibrationValue(
        value, [](Effect& e) { return e.Balance(); }, [](Effect& e, int32_t v) { e.Balance(v); },
        L"CvnAudioComponent::CvnPersonalAudioPage::Balance::set 1292 ", L"Balance");
}
void CvnPersonalAudioPage::Intensity(int32_t value) {
    SetCalibrationValue(
        value, [](Effect& e) { return e.Intensity(); }, [](Effect& e, int32_t v) { e.Intensity(v); },
        L"CvnAudioComponent::CvnPersonalAudioPage::Intensity::set 1259 ", L"Intensity");
}

Windows::Foundation::EventRegistrationToken
CvnPersonalAudioPage::PropertyChanged(Windows::UI::Xaml::Data::PropertyChangedEventHandler handler) {
    return propertyChanged_.add(std::move(handler));
}

void CvnPersonalAudioPage::PropertyChanged(Windows::Foundation::EventRegistrationToken token) {
    propertyChanged_.remove(token);
}

void CvnPersonalAudioPage::RaisePropertyChanged(const String& name) {
    propertyChanged_.raise(ref<Platform::Object>(static_cast<Platform::Object*>(this)),
                           Platform::make<Windows::UI::Xaml::Data::PropertyChangedEventArgs>(name));
}

void* CvnPersonalAudioPage::QueryInterface(const Platform::Guid& iid) noexcept {
    if (iid == Windows::UI::Xaml::Data::INotifyPropertyChanged::IID)
        return static_cast<Windows::UI::Xaml::Data::INotifyPropertyChanged*>(this);
    return PageBase::QueryInterface(iid);
}

} // namespace CvnAudioComponent

CVN_ACTIVATABLE_CLASS("CvnAudioComponent.CvnPersonalAudioPage",
                      ::CvnAudioComponent::DefaultActivationFactory<::CvnAudioComponent::CvnPersonalAudioPage>)
