#include "Shell/MainPage.h"

#include "App/ActivatableClass.h"
#include "App/Log.h"
#include "CvnAudioCore/Common/RUniqueDispatcher.h"
#include "CvnAudioCore/RAudioCore.h"
#include "Shell/MainPageEvents.h"
#include "XamlBindingInfo/PageNavigation.h"
#include "appmodel/ApplicationView.h"
#include "xaml/Application.h"
#include "xaml/CoreDispatcher.h"
#include "xaml/ResourceDictionary.h"
#include "xaml/Window.h"

namespace CvnAudioComponent {

using CvnAudioCore::RAudioCore;
using CvnAudioCore::AudioDevice::RAudioDevice;
using CvnAudioCore::WASAPI::RMMPlatform;
using Platform::ref;
using Platform::String;
using Windows::ApplicationModel::Core::CoreApplication;
using Windows::ApplicationModel::Core::CoreApplicationViewTitleBar;
using Windows::Foundation::Collections::IMapChangedEventArgs;
using Windows::Foundation::Collections::IObservableMap;
using Windows::UI::Xaml::Application;
using Windows::UI::Xaml::ResourceDictionary;
using Windows::UI::Xaml::Controls::ListViewItem;
using Windows::UI::Xaml::Controls::SelectionChangedEventArgs;
using Windows::UI::Xaml::Controls::SelectionChangedEventHandler;
using Windows::UI::Xaml::Navigation::NavigationEventArgs;

namespace {

constexpr const wchar_t* kUpdateDeviceListView = L"CvnAudioComponent::MainPage::UpdateDeviceListView";

ref<Windows::Foundation::Uri> PackageUri(const wchar_t* uri) {
    return Platform::make<Windows::Foundation::Uri>(String(uri));
}

// The requests that select one endpoint, each once its list is ready.
struct DeviceRequest {
    const wchar_t* name;
    bool playback;
    bool (*passes)(const Platform::ref<RAudioDevice>&);
};
constexpr DeviceRequest kDeviceRequests[] = {
    {L"CvnMicPage", false, [](const ref<RAudioDevice>& d) { return d->IsMic(); }},
    {L"CvnInternalMicPage", false, [](const ref<RAudioDevice>& d) { return d->IsIntMic(); }},
    {L"CvnHeadsetMicPage", false, [](const ref<RAudioDevice>& d) { return d->IsMic() && !d->IsIntMic(); }},
    {L"CvnInternalSpkPage", true, [](const ref<RAudioDevice>& d) { return d->IsIntSpk(); }},
    {L"CvnHeadsetSpkPage", true, [](const ref<RAudioDevice>& d) { return d->IsFormFactorHeadphone(); }},
};

// The dark theme's caption buttons, in the order they are set.
void SetDarkTitleBarButtons() {
    auto bar = Windows::UI::ViewManagement::ApplicationView::GetForCurrentView()->TitleBar();
    auto opaque = [](uint8_t r, uint8_t g, uint8_t b) { return Windows::UI::ColorHelper::FromArgb(255, r, g, b); };
    bar->ButtonBackgroundColor(opaque(41, 41, 41));
    bar->ButtonHoverBackgroundColor(opaque(96, 96, 96));
    bar->ButtonHoverForegroundColor(opaque(255, 255, 255));
    bar->ButtonInactiveBackgroundColor(opaque(41, 41, 41));
    bar->ButtonPressedBackgroundColor(opaque(160, 160, 160));
    bar->ButtonPressedForegroundColor(opaque(255, 255, 255));
}

} // namespace

MainPage::MainPage() {
    auto merged = Application::Current()->Resources()->MergedDictionaries();
    auto general = Platform::make<ResourceDictionary>();
    general->Source(PackageUri(L"ms-appx:///CvnAudioComponent/GeneralDictionary_Winui2.xaml"));
    merged->Append(general);

    // At most one skin dictionary: the first edition flag that is set chooses it.
    auto skinDictionary = Platform::make<ResourceDictionary>();
    auto skin = AC()->Skin();
    if (skin->IsPeloraEdition())
        skinDictionary->Source(PackageUri(L"ms-appx:///CvnAudioComponent/PeloraDictionary.xaml"));
    else if (skin->IsPeloraZintEdition())
        skinDictionary->Source(PackageUri(L"ms-appx:///CvnAudioComponent/PeloraDictionaryZint.xaml"));
    else if (skin->IsHalvorEdition())
        skinDictionary->Source(PackageUri(L"ms-appx:///CvnAudioComponent/HalvorDictionary.xaml"));
    if (skinDictionary->Source()) merged->Append(skinDictionary);

    InitializeComponent();
    SetTag();

    if (RequestedTheme() == Windows::UI::Xaml::ElementTheme::Dark) SetDarkTitleBarButtons();

    auto titleBar = CoreApplication::GetCurrentView()->TitleBar();
    titleBar->ExtendViewIntoTitleBar(true);
    titleBarChanged_ = EventSubscription(titleBar,
                                         titleBar->LayoutMetricsChanged(CoreApplicationViewTitleBar::Handler(
                                             this, &MainPage::TitleBar_LayoutMetricsChanged)),
                                         &CoreApplicationViewTitleBar::LayoutMetricsChanged);
    // The first standard edition leaves the title bar to the system while the view is extended.
    if (!AC()->Skin()->IsStandardEdition()) Windows::UI::Xaml::Window::Current()->SetTitleBar(AppTitleBar);
}

MainPage::~MainPage() {
    titleBarChanged_ = EventSubscription();
}

ref<Windows::UI::Xaml::Markup::IComponentConnector> MainPage::GetBindingConnector(int32_t connectionId,
                                                                                  ref<Platform::Object> target) {
    return ConnectBindings<MainPage_obj1_Bindings, MainPage_obj2_Bindings>(connectionId, target);
}

void MainPage::ConnectElement(int32_t connectionId, const ref<Platform::Object>& target) {
    auto list = [&](ref<ListView>& field) {
        Store(field, target);
        field->SelectionChanged(SelectionChangedEventHandler(this, &MainPage::ListView_SelectionChanged));
    };
    switch (connectionId) {
    case 8:
        Store(RootPanel, target);
        break;
    case 10:
        Store(MainContentFrame, target);
        break;
    case 11:
        list(SettingsPageListView);
        break;
    case 12:
        Store(item0, target);
        break;
    case 18:
        Store(item1, target);
        break;
    case 24:
        Store(item2, target);
        break;
    case 30:
        Store(InfoItem, target);
        break;
    case 36:
        list(MainPageListView);
        break;
    case 37:
        Store(MainItem, target);
        break;
    case 45:
        list(RecordingDevicesPageListView);
        break;
    case 48:
        list(PlaybackDevicesPageListView);
        break;
    case 49:
        Store(AppTitleBar, target);
        break;
    default:
        break;
    }
}

void MainPage::OnUnloadObject(const ref<Windows::UI::Xaml::DependencyObject>& element) {
    for (auto* field : {&item0, &item1, &item2})
        if (element == *field) *field = nullptr;
}

void MainPage::TitleBar_LayoutMetricsChanged(ref<CoreApplicationViewTitleBar> sender, ref<Platform::Object>) {
    AC()->AppInformation()->TitleBarHeight(sender->Height());
    AC()->AppInformation()->TitleBarRightMaskWidth(sender->SystemOverlayRightInset());
}

void MainPage::OnNavigatedTo(const ref<NavigationEventArgs>& e) {
    auto parameter = e ? e->Parameter() : nullptr;
    String request = parameter ? Platform::unbox<String>(parameter) : String();

    qualifierChanged_ = MainPageEvents::QualifierValuesChanged({this, &MainPage::OnQualifierValuesChanged});
    deviceChanged_ = MainPageEvents::DeviceChanged(AC(), {this, &MainPage::UpdateDeviceListView});

    if (MainPageListView->Items()->Size() >= 1) MainPageListView->SelectedIndex(0);
    sPendingPageName = request;
    UpdateDeviceListView();
}

void MainPage::OnNavigatedFrom(const ref<NavigationEventArgs>&) {
    qualifierChanged_.Remove();
    deviceChanged_.Remove();
}

void MainPage::UpdateDeviceListView() {
    UpdateBindings();
    // Stays pending: every later run shows the current choice again.
    if (sPendingPageName == L"ReNavigate") {
        ListView_SelectionChanged(nullptr, nullptr);
        return;
    }
    if (SelectForDeviceRequest()) return;
    auto platform = AC()->MMPlatform();
    if (!sPendingPageName.IsEmpty() && platform->IsPlaybackDevicesReady() && platform->IsRecordingDevicesReady()) {
        ServeReadyRequest(sPendingPageName);
        sPendingPageName = nullptr;
        return;
    }
    ApplyDeviceChangeRules();
}

bool MainPage::SelectForDeviceRequest() {
    for (const auto& request : kDeviceRequests) {
        if (sPendingPageName != request.name) continue;
        auto platform = AC()->MMPlatform();
        if (!(request.playback ? platform->IsPlaybackDevicesReady() : platform->IsRecordingDevicesReady()))
            return false;
        sPendingPageName = nullptr;
        SelectFirst(request.playback, request.passes);
        return true;
    }
    return false;
}

void MainPage::ServeReadyRequest(const String& request) {
    if (request == L"AudioSettingsPage")
        PostSettingsSelection();
    else if (request.Contains(L"LaunchCvnGen5SpkTrackEnroll"))
        LaunchEnrollment(request);
}

// The advanced-settings tab follows the optional personal-sound tab.
void MainPage::PostSettingsSelection() {
    Post([](MainPage& page) {
        bool item0Loaded = RAudioCore::Instance()->ApoInformation()->IsItem0Loaded();
        page.SettingsPageListView->SelectedIndex(item0Loaded ? 1 : 0);
    });
}

void MainPage::LaunchEnrollment(const String& request) {
    bool external = request.Contains(L"ExtMic");
    Log(L"%s %d LaunchCvnGen5SpkTrackEnroll IsExtMic=%d", kUpdateDeviceListView, 244, external ? 1 : 0);
    uint32_t size = RMMPlatform::Instance()->RecordingDevices()->Size();
    for (uint32_t i = 0; i < size; ++i) {
        auto device = RMMPlatform::Instance()->RecordingDevices()->GetAt(i);
        if (!(external ? device->IsExtMic() : device->IsIntMic())) continue;
        Log(L"%s %d EnpId=%s ", kUpdateDeviceListView, 256, device->sEndpointId().Data());
        auto bss = device->CvnCaptureBssEffect();
        if (bss && bss->IsSpeakerTrackingVisible()) {
            Post([index = static_cast<int32_t>(i)](MainPage& page) { page.SelectForEnrollment(index); });
            return;
        }
    }
}

void MainPage::SelectForEnrollment(int32_t index) {
    // The flag marks exactly this selection, also when the selection fails.
    struct Marking {
        Marking() { IsNavigatingFromUri = true; }
        ~Marking() { IsNavigatingFromUri = false; }
        Marking(const Marking&) = delete;
        Marking& operator=(const Marking&) = delete;
    } marking;
    RecordingDevicesPageListView->SelectedIndex(index);
}

void MainPage::ApplyDeviceChangeRules() {
    if (!AC()->Skin()->IsNewJackSelectionDisabled()) {
        auto isNew = [](const Device& d) { return d->IsNewJackDevice(); };
        if (SelectFirst(true, isNew) || SelectFirst(false, isNew)) return;
    }
    if (!rCurrentDevice) return;
    // The first main tab, then the endpoint now standing where the current one stood, if its
    // list still holds a selection.
    int32_t playback = PlaybackDevicesPageListView->SelectedIndex();
    int32_t recording = RecordingDevicesPageListView->SelectedIndex();
    MainPageListView->SelectedIndex(0);
    if (playback != -1)
        PlaybackDevicesPageListView->SelectedIndex(playback);
    else if (recording != -1)
        RecordingDevicesPageListView->SelectedIndex(recording);
}

bool MainPage::SelectFirst(bool playback, const std::function<bool(const Device&)>& passes) {
    // The list is read again for every endpoint tested.
    auto devices = [&] {
        auto platform = AC()->MMPlatform();
        return playback ? platform->PlaybackDevices() : platform->RecordingDevices();
    };
    for (uint32_t i = 0; i < devices()->Size(); ++i) {
        if (!passes(devices()->GetAt(i))) continue;
        (playback ? PlaybackDevicesPageListView : RecordingDevicesPageListView)->SelectedIndex(static_cast<int32_t>(i));
        return true;
    }
    return false;
}

void MainPage::SelectDeviceByEndpointId(const String& endpointId) {
    auto matches = [&](const Device& d) { return d->sEndpointId() == endpointId; };
    if (!SelectFirst(true, matches)) SelectFirst(false, matches);
}

void MainPage::ListView_SelectionChanged(ref<Platform::Object> sender, ref<SelectionChangedEventArgs>) {
    if (sender) {
        auto list = sender.as<ListView>();
        if (list->SelectedIndex() == -1) return; // the deselections this handler makes itself
        if (rCurrentDevice) rCurrentDevice->IsSelected(false);
        auto clear = [](std::initializer_list<ListView*> others) {
            for (auto* other : others)
                other->SelectedIndex(-1);
        };
        String name = list->Name();
        if (name == L"MainPageListView") {
            clear({PlaybackDevicesPageListView.get(), RecordingDevicesPageListView.get(), SettingsPageListView.get()});
            rCurrentDevice = nullptr;
        } else if (name == L"PlaybackDevicesPageListView") {
            clear({MainPageListView.get(), RecordingDevicesPageListView.get(), SettingsPageListView.get()});
            rCurrentDevice = list->SelectedItem().as<RAudioDevice>();
        } else if (name == L"RecordingDevicesPageListView") {
            clear({MainPageListView.get(), PlaybackDevicesPageListView.get(), SettingsPageListView.get()});
            rCurrentDevice = list->SelectedItem().as<RAudioDevice>();
        } else {
            clear({MainPageListView.get(), PlaybackDevicesPageListView.get(), RecordingDevicesPageListView.get()});
            rCurrentDevice = nullptr;
        }
        if (rCurrentDevice) rCurrentDevice->IsSelected(true);
    }
    if (rCurrentDevice) {
        NavigateToPage(MainContentFrame, L"AudioDevicePage", rCurrentDevice);
        return;
    }
    auto tabs = MainPageListView->SelectedItem() ? MainPageListView : SettingsPageListView;
    auto chosen = tabs->SelectedItem();
    if (!chosen) return; // nothing chosen: nothing to show again
    auto tab = chosen.as<ListViewItem>();
    MainContentFrame->Navigate(Windows::UI::Xaml::Interop::TypeName{Platform::unbox<String>(tab->Tag()),
                                                                    Windows::UI::Xaml::Interop::TypeKind::Custom});
}

void MainPage::OnQualifierValuesChanged(ref<IObservableMap<String, String>>, ref<IMapChangedEventArgs<String>>) {
    Post([](MainPage& page) {
        page.UpdateBindings();
        page.ListView_SelectionChanged(nullptr, nullptr);
    });
}

// Runs the action later on the UI thread, holding the page until then; nothing without a dispatcher.
void MainPage::Post(std::function<void(MainPage&)> action) {
    auto dispatcher = CvnAudioCore::Common::RUniqueDispatcher::Dispatcher();
    if (!dispatcher) return;
    ref<MainPage> self(this);
    dispatcher->RunAsync(Windows::UI::Core::CoreDispatcherPriority::Normal,
                         Windows::UI::Core::DispatchedHandler([self, action = std::move(action)] { action(*self); }));
}

} // namespace CvnAudioComponent

CVN_ACTIVATABLE_CLASS("CvnAudioComponent.MainPage",
                      ::CvnAudioComponent::DefaultActivationFactory<::CvnAudioComponent::MainPage>)
