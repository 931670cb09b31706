#include "Pages/Playback/DtsConnectPage.h"

#include "App/ActivatableClass.h"
#include "xaml/Controls/Button.h"

namespace CvnAudioComponent {

DtsConnectPage::DtsConnectPage() {
    InitializeComponent();
    SetTag();
}

Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
DtsConnectPage::GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) {
    return ConnectBindings<DtsConnectPage_obj1_Bindings>(connectionId, target);
}

void DtsConnectPage::ConnectElement(int32_t connectionId, const Platform::ref<Platform::Object>& target) {
    if (connectionId == 11)
        target.as<Windows::UI::Xaml::Controls::Button>()->Click({this, &DtsConnectPage::ResetButton_Click});
}

void DtsConnectPage::OnNavigatedTo(const Platform::ref<Windows::UI::Xaml::Navigation::NavigationEventArgs>& e) {
    NavigatedToDevice(e);
}

// The reset's new values come back through the effect's notifications; its answer says nothing
// the page shows. Without an endpoint or an effect there is nothing to reset.
void DtsConnectPage::ResetButton_Click(Platform::ref<Platform::Object>,
                                       Platform::ref<Windows::UI::Xaml::RoutedEventArgs>) {
    auto device = AD();
    if (!device) return;
    if (auto effect = device->DtsConnectEffect()) (void)effect->Reset();
}

} // namespace CvnAudioComponent

CVN_ACTIVATABLE_CLASS("CvnAudioComponent.DtsConnectPage",
                      ::CvnAudioComponent::DefaultActivationFactory<::CvnAudioComponent::DtsConnectPage>)
