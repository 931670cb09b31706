#include "Pages/Ulv/UlvSpkConfigurePage.h"

#include "App/ActivatableClass.h"

namespace CvnAudioComponent {

namespace {
constexpr int32_t kChannelConfigure = 29, kTestAll = 30, kStopTestAll = 31;
}

UlvSpkConfigurePage::UlvSpkConfigurePage() {
    InitializeComponent();
    SetTag();
}

Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
UlvSpkConfigurePage::GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) {
    return ConnectBindings<UlvSpkConfigurePage_obj1_Bindings, UlvSpkConfigurePage_obj32_Bindings>(connectionId, target);
}

void UlvSpkConfigurePage::ConnectElement(int32_t connectionId, const Platform::ref<Platform::Object>& target) {
    switch (connectionId) {
    case kChannelConfigure:
        Store(ChannelConfigureComboBox, target);
        break;
    case kTestAll:
        Store(ButtonTestAllSpeakers, target);
        ButtonTestAllSpeakers->Click({this, &UlvSpkConfigurePage::Button_Click});
        break;
    case kStopTestAll:
        Store(ButtonStopTestAllSpeakers, target);
        ButtonStopTestAllSpeakers->Click({this, &UlvSpkConfigurePage::Button_Click});
        break;
    default:
        break;
    }
}

void UlvSpkConfigurePage::OnNavigatedTo(const Platform::ref<Windows::UI::Xaml::Navigation::NavigationEventArgs>& e) {
    NavigatedToDevice(e);
}

void UlvSpkConfigurePage::Button_Click(Platform::ref<Platform::Object> sender,
                                       Platform::ref<Windows::UI::Xaml::RoutedEventArgs>) {
    auto name = sender.as<Windows::UI::Xaml::FrameworkElement>()->Name();
    bool test = name == L"ButtonTestAllSpeakers";
    if (!test && name != L"ButtonStopTestAllSpeakers") return;
    // Without a speaker configuration there is nothing to start or stop.
    auto device = AD();
    auto speakers = device ? device->SpeakerConfigure() : nullptr;
    if (!speakers) return;
    if (test)
        speakers->TestAllSpeakers();
    else
        speakers->StopTestAllSpeakers();
}

} // namespace CvnAudioComponent

CVN_ACTIVATABLE_CLASS("CvnAudioComponent.UlvSpkConfigurePage",
                      ::CvnAudioComponent::DefaultActivationFactory<::CvnAudioComponent::UlvSpkConfigurePage>)
