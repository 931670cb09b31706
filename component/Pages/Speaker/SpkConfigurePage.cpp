#include "Pages/Speaker/SpkConfigurePage.h"

#include "App/ActivatableClass.h"
#include "CvnAudioCore/CvnAudioCore.h"
#include "Pages/Speaker/RoomCorrectionReset.h"
#include "XamlBindingInfo/PageNavigation.h"

namespace CvnAudioComponent {

using Platform::ref;
using Windows::UI::Xaml::Visibility;

SpkConfigurePage::SpkConfigurePage() {
    InitializeComponent();
    SetTag();
}

Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
SpkConfigurePage::GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) {
    return ConnectBindings<SpkConfigurePage_obj1_Bindings, SpkConfigurePage_obj29_Bindings>(connectionId, target);
}

void SpkConfigurePage::ConnectElement(int32_t connectionId, const Platform::ref<Platform::Object>& target) {
    switch (connectionId) {
    case 3:
        Store(ChannelConfigureComboBox, target);
        break;
    case 4:
        Store(ClearvaleFrame, target);
        break;
    case 5:
        Store(SpeakerTestFrame, target);
        break;
    case 9:
        Store(ButtonReset, target);
        ButtonReset->Click({this, &SpkConfigurePage::ButtonReset_Click});
        break;
    default:
        break;
    }
}

void SpkConfigurePage::OnNavigatedTo(const Platform::ref<Windows::UI::Xaml::Navigation::NavigationEventArgs>& e) {
    auto parameter = e ? e->Parameter() : nullptr;
    AD(parameter.as<CvnAudioCore::AudioDevice::RAudioDevice>());
    RouteFrames();
    UpdateBindings();
}

void SpkConfigurePage::RouteFrames() {
    // A frame whose page cannot be decided (no device, no playback effect) stays collapsed.
    auto device = AD();
    auto effect = device ? device->CvnRenderEffect() : nullptr;
    if (effect && effect->IsClearvaleVisible()) {
        ClearvaleFrame->Visibility(Visibility::Visible);
        NavigateToPage(ClearvaleFrame, L"ClearvalePage", device);
    } else {
        ClearvaleFrame->Visibility(Visibility::Collapsed);
    }

    auto skin = CvnAudioCore::RAudioCore::Instance()->Skin();
    Platform::String test;
    if (device && skin) {
        if (skin->IsHalvorEdition())
            test = L"HalvorSpeakerTestPage";
        else if (skin->SpeakerTestVisible())
            test = L"SpeakerTestPage";
    }
    if (test.IsEmpty()) {
        SpeakerTestFrame->Visibility(Visibility::Collapsed);
        return;
    }
    SpeakerTestFrame->Visibility(Visibility::Visible);
    NavigateToPage(SpeakerTestFrame, test, device);
}

void SpkConfigurePage::ButtonReset_Click(Platform::ref<Platform::Object> sender,
                                         Platform::ref<Windows::UI::Xaml::RoutedEventArgs>) {
    ResetRoomCorrection(sender, AD());
}

} // namespace CvnAudioComponent

CVN_ACTIVATABLE_CLASS("CvnAudioComponent.SpkConfigurePage",
                      ::CvnAudioComponent::DefaultActivationFactory<::CvnAudioComponent::SpkConfigurePage>)
