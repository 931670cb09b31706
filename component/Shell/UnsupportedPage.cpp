#include "Shell/UnsupportedPage.h"

#include "App/ActivatableClass.h"
#include "XamlBindingInfo/Targets.h"

namespace CvnAudioComponent {

UnsupportedPage::UnsupportedPage() {
    InitializeComponent();
}

Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
UnsupportedPage::GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) {
    return ConnectBindings<UnsupportedPage_obj1_Bindings>(connectionId, target);
}

void UnsupportedPage_obj1_Bindings::Declare(Rows& rows) {
    using namespace XamlBindingInfo;
    rows.staticText(2, Targets::Text, L"IDS_UWP_NO_SUP");
}

} // namespace CvnAudioComponent

CVN_ACTIVATABLE_CLASS("CvnAudioComponent.UnsupportedPage",
                      ::CvnAudioComponent::DefaultActivationFactory<::CvnAudioComponent::UnsupportedPage>)
