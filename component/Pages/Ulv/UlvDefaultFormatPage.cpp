#include "Pages/Ulv/UlvDefaultFormatPage.h"

#include "App/ActivatableClass.h"
#include "XamlBindingInfo/Targets.h"

namespace CvnAudioComponent {

namespace {
enum Element : int32_t {
    kCaption = 2,
    kFormatBox,
    kFormatItem,
    kDescription,
};
} // namespace

UlvDefaultFormatPage::UlvDefaultFormatPage() {
    InitializeComponent();
    SetTag();
}

Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
UlvDefaultFormatPage::GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) {
    return ConnectBindings<UlvDefaultFormatPage_obj1_Bindings, UlvDefaultFormatPage_obj4_Bindings>(connectionId,
                                                                                                   target);
}

void UlvDefaultFormatPage::OnNavigatedTo(const Platform::ref<Windows::UI::Xaml::Navigation::NavigationEventArgs>& e) {
    NavigatedToDevice(e, ParameterCast::Checked);
}

void UlvDefaultFormatPage_obj1_Bindings::Declare(Rows& rows) {
    using namespace XamlBindingInfo;
    auto AD = rows.root() / CVN_MEMBER(AD);
    rows.oneTime(kFormatBox, Targets::ItemsSource, AD / CVN_MEMBER(SupportFormatItemList));
    rows.oneWay(kFormatBox, Targets::IsEnabled, AD / CVN_MEMBER(IsDefaultFormatEnabled));
    rows.twoWay(kFormatBox, Targets::SelectedIndex, AD / CVN_MEMBER(SupportFormatItemSelectedIndex));
    rows.staticText(kCaption, Targets::Text, L"IDS_MIXER_MAIN_VOL");
    rows.staticText(kFormatBox, Targets::AutomationName, L"IDS_DEVFMT_DEF_FORMAT");
    rows.staticText(kDescription, Targets::Text, L"IDS_DEVFMT_FORMAT_DESC");
}

void UlvDefaultFormatPage_obj4_Bindings::Declare(Rows& rows) {
    rows.itemText(CVN_MEMBER(sFormatDesc));
}

} // namespace CvnAudioComponent

CVN_ACTIVATABLE_CLASS("CvnAudioComponent.UlvDefaultFormatPage",
                      ::CvnAudioComponent::DefaultActivationFactory<::CvnAudioComponent::UlvDefaultFormatPage>)
