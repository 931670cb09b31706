/*
 * Sets up the desktop Sulmar page and hands its elements to the binding classes declared in the
 * header. It has no navigation handlers, so unlike JackConfigurePage it does not rebind when the
 * service connection resumes.
 */
#include "Pages/Jack/SulmarJackConfigureDtPage.h"

#include "App/ActivatableClass.h"

namespace CvnAudioComponent {

SulmarJackConfigureDtPage::SulmarJackConfigureDtPage() {
    InitializeComponent();
    SetTag();
}

Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
SulmarJackConfigureDtPage::GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) {
    // One class for the page and one for each item template. A new template class has to be added
    // to this list as well as declared.
    return ConnectBindings<SulmarJackConfigureDtPage_obj1_Bindings, SulmarJackConfigureDtPage_obj20_Bindings,
                           SulmarJackConfigureDtPage_obj30_Bindings, SulmarJackConfigureDtPage_obj40_Bindings,
                           SulmarJackConfigureDtPage_obj45_Bindings, SulmarJackConfigureDtPage_obj50_Bindings,
                           SulmarJackConfigureDtPage_obj55_Bindings>(connectionId, target);
}

} // namespace CvnAudioComponent

CVN_ACTIVATABLE_CLASS("CvnAudioComponent.SulmarJackConfigureDtPage",
                      ::CvnAudioComponent::DefaultActivationFactory<::CvnAudioComponent::SulmarJackConfigureDtPage>)
