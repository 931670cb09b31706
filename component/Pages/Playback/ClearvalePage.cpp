/*
 * Builds the Clearvale page, takes its device on navigation and registers its factory. Controls
 * are neither stored nor given handlers here: once ConnectBindings has attached the binding
 * object, the declared rows carry each value between the controls and the render effect.
 */
#include "Pages/Playback/ClearvalePage.h"

#include "App/ActivatableClass.h"

namespace CvnAudioComponent {

ClearvalePage::ClearvalePage() {
    InitializeComponent();
    SetTag();
}

Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
ClearvalePage::GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) {
    return ConnectBindings<ClearvalePage_obj1_Bindings>(connectionId, target);
}

void ClearvalePage::OnNavigatedTo(const Platform::ref<Windows::UI::Xaml::Navigation::NavigationEventArgs>& e) {
    NavigatedToDevice(e);
}

} // namespace CvnAudioComponent

CVN_ACTIVATABLE_CLASS("CvnAudioComponent.ClearvalePage",
                      ::CvnAudioComponent::DefaultActivationFactory<::CvnAudioComponent::ClearvalePage>)
