/*
 * Builds the page, connects its declared bindings by connection id and lets NavigatedToDevice take
 * the device on navigation; which of the two switches shows is left wholly to the bindings, so no
 * code here chooses between the effects.
 */
#include "Pages/Microphone/LumetFennaMicPage.h"

#include "App/ActivatableClass.h"

namespace CvnAudioComponent {

LumetFennaMicPage::LumetFennaMicPage() {
    InitializeComponent();
    SetTag();
}

Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
LumetFennaMicPage::GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) {
    return ConnectBindings<LumetFennaMicPage_obj1_Bindings>(connectionId, target);
}

void LumetFennaMicPage::OnNavigatedTo(const Platform::ref<Windows::UI::Xaml::Navigation::NavigationEventArgs>& e) {
    NavigatedToDevice(e);
}

} // namespace CvnAudioComponent

CVN_ACTIVATABLE_CLASS("CvnAudioComponent.LumetFennaMicPage",
                      ::CvnAudioComponent::DefaultActivationFactory<::CvnAudioComponent::LumetFennaMicPage>)
