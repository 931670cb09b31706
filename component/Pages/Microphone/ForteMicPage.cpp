/*
 * Builds the page, connects the declared bindings that carry its switches, and on navigation lets
 * NavigatedToDevice take the device; the switches need no code of their own, since their two-way
 * rows write straight to the effect.
 */
#include "Pages/Microphone/ForteMicPage.h"

#include "App/ActivatableClass.h"

namespace CvnAudioComponent {

ForteMicPage::ForteMicPage() {
    InitializeComponent();
    SetTag();
}

Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
ForteMicPage::GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) {
    return ConnectBindings<ForteMicPage_obj1_Bindings>(connectionId, target);
}

void ForteMicPage::OnNavigatedTo(const Platform::ref<Windows::UI::Xaml::Navigation::NavigationEventArgs>& e) {
    NavigatedToDevice(e);
}

} // namespace CvnAudioComponent

CVN_ACTIVATABLE_CLASS("CvnAudioComponent.ForteMicPage",
                      ::CvnAudioComponent::DefaultActivationFactory<::CvnAudioComponent::ForteMicPage>)
