/*
 * Fills the smaller Sulmar page, which has a heading and three jack lists and none of the section
 * flags or switches of the other jack pages. The page rows supply the lists, and the two template
 * classes bind each jack and each of its choices.
 */
#include "Pages/Jack/SulmarJackConfigurePage.h"

#include "App/ActivatableClass.h"

namespace CvnAudioComponent {

SulmarJackConfigurePage::SulmarJackConfigurePage() {
    InitializeComponent();
    SetTag();
}

Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
SulmarJackConfigurePage::GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) {
    return ConnectBindings<SulmarJackConfigurePage_obj1_Bindings, SulmarJackConfigurePage_obj50_Bindings,
                           SulmarJackConfigurePage_obj55_Bindings>(connectionId, target);
}

// These ids reuse numbers of the other jack pages: 2 is the heading here but kJackOptionSection
// there. Only the kSulmar names belong in this function.
void SulmarJackConfigurePage_obj1_Bindings::Declare(Rows& rows) {
    using namespace XamlBindingInfo;
    using namespace JackRows;
    auto jacks = rows.root() / CVN_MEMBER(AC) / CVN_MEMBER(JackInfo);
    rows.oneTime(kSulmarRearList1, Targets::ItemsSource, jacks / CVN_MEMBER(RearPanelJackItems));
    rows.oneTime(kSulmarRearList2, Targets::ItemsSource, jacks / CVN_MEMBER(RearPanelJackItems2));
    rows.oneTime(kSulmarFrontList, Targets::ItemsSource, jacks / CVN_MEMBER(FrontPanelJackItems));
    rows.staticText(kSulmarHeading, Targets::Text, L"IDS_SULMAR_SELECT_DEVICE");
}

} // namespace CvnAudioComponent

CVN_ACTIVATABLE_CLASS("CvnAudioComponent.SulmarJackConfigurePage",
                      ::CvnAudioComponent::DefaultActivationFactory<::CvnAudioComponent::SulmarJackConfigurePage>)
