/*
 * Presents the driver's multi-stream choices and an audio-effects switch, and hosts the jack
 * configuration page that suits the skin. Each navigation first re-reads the bound values and then
 * decides whether the jack frame is hidden or which page it shows. The choices themselves are
 * two-way rows that write directly to the core's driver and effect information, so the page has no
 * handlers for them.
 */
#include "Shell/AudioSettingsPage.h"

#include "App/ActivatableClass.h"
#include "XamlBindingInfo/PageNavigation.h"
#include "XamlBindingInfo/RadioPairRows.h"
#include "XamlBindingInfo/Targets.h"

namespace CvnAudioComponent {

AudioSettingsPage::AudioSettingsPage() {
    InitializeComponent();
    SetTag();
}

Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
AudioSettingsPage::GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) {
    return ConnectBindings<AudioSettingsPage_obj1_Bindings>(connectionId, target);
}

void AudioSettingsPage::ConnectElement(int32_t connectionId, const Platform::ref<Platform::Object>& target) {
    // The jack frame is the only element that page code touches; the others are reached through
    // binding rows.
    if (connectionId == 3) Store(JackFrame, target);
}

void AudioSettingsPage::OnNavigatedTo(const Platform::ref<Windows::UI::Xaml::Navigation::NavigationEventArgs>&) {
    // Most visibility rows below are one-time, so without this call they would keep the values of
    // an earlier visit.
    UpdateBindings();
    ShowJackPage();
}

void AudioSettingsPage::ShowJackPage() {
    auto core = AC();
    // A core without a skin or system object has no flags set.
    auto skin = core->Skin();
    // The hidden flag is tested before the edition, so no jack page is created for a frame that
    // will not be seen.
    if (skin && skin->IsJackConfigureHidden()) {
        JackFrame->Visibility(Windows::UI::Xaml::Visibility::Collapsed);
        return;
    }
    Platform::ref<Windows::UI::Xaml::Controls::INavigate> frame = JackFrame;
    if (skin && skin->IsSulmarEdition()) {
        auto system = core->SystemInformation();
        // The desktop page needs both a system object and its desktop flag. A missing system
        // object selects the other Sulmar page.
        NavigateToPage(frame,
                       system && system->IsDeskTop() ? L"SulmarJackConfigureDtPage" : L"SulmarJackConfigurePage");
    } else {
        // Reached for every other edition, and also when the core has no skin at all.
        NavigateToPage(frame, L"JackConfigurePage");
    }
}

void AudioSettingsPage_obj1_Bindings::Declare(Rows& rows) {
    using namespace XamlBindingInfo;
    auto AC = rows.root() / CVN_MEMBER(AC);

    auto driver = AC / CVN_MEMBER(DriverInformation);
    // Whether element 2 is enabled follows the driver as it changes, while the visibility of
    // sections 5, 6 and 7 is read once per update.
    rows.oneWay(2, Targets::IsEnabled, driver / CVN_MEMBER(IsMultiStreamEanbled));
    rows.oneTime(5, Targets::Visibility, driver / CVN_MEMBER(RenderMultiStreamVisible));
    rows.oneTime(6, Targets::Visibility, driver / CVN_MEMBER(CaptureMultiStreamVisible));
    rows.oneTime(7, Targets::Visibility, driver / CVN_MEMBER(CombinedMultiStreamVisible));
    // Each call ties two radio buttons to a single flag, so the pair always shows one state of the
    // driver. The order of the two ids decides which button stands for which state; swapping them
    // would reverse the choice under unchanged captions.
    RadioPair(rows, 10, 11, driver / CVN_MEMBER(CombinedMultiStreamEnable));
    RadioPair(rows, 13, 14, driver / CVN_MEMBER(CaptureMultiStreamEnable));
    RadioPair(rows, 16, 17, driver / CVN_MEMBER(RenderMultiStreamEnable));

    auto skin = AC / CVN_MEMBER(Skin);
    rows.oneTime(4, Targets::Visibility, skin / CVN_MEMBER(IsKemoraEdition));
    rows.oneTime(9, Targets::Visibility, skin / CVN_MEMBER(ResetHintVisible));

    // The section's visibility and the switch inside it are separate values, so hiding the section
    // does not alter the setting.
    auto apo = AC / CVN_MEMBER(ApoInformation);
    rows.oneTime(18, Targets::Visibility, apo / CVN_MEMBER(DynaAiAudioEffectsVisible));
    rows.twoWay(20, Targets::IsOn, apo / CVN_MEMBER(TotalRemoveGen4AINR));

    rows.staticText(8, Targets::Text, L"IDS_ADV_AUDIO_DIRECTOR");
    rows.staticText(9, Targets::Text, L"IDS_RESET_THEN_ACTIVE");
    rows.staticText(10, Targets::Content, L"IDS_ADV_CLASSIC");
    rows.staticText(11, Targets::Content, L"IDS_ADV_MS");
    rows.staticText(12, Targets::Text, L"IDS_MIXER_REC_DEV");
    rows.staticText(13, Targets::Content, L"IDS_ADVDEV_TIE_ALL");
    rows.staticText(14, Targets::Content, L"IDS_ADVDEV_SEPARATE_ALL");
    rows.staticText(15, Targets::Text, L"IDS_MIXER_PBDEV");
    rows.staticText(16, Targets::Content, L"IDS_ADVDEV_FR_ONE_DEV");
    rows.staticText(17, Targets::Content, L"IDS_ADVDEV_FR_TWO_DEV");
    rows.staticText(19, Targets::Text, L"IDS_DYNA_AI_AUDIO_EFFECTS");
    rows.staticText(20, Targets::Header, L"IDS_DYNA_DISABLE_ALL_RENDER_CAPTURE_AINR");
}

} // namespace CvnAudioComponent

CVN_ACTIVATABLE_CLASS("CvnAudioComponent.AudioSettingsPage",
                      ::CvnAudioComponent::DefaultActivationFactory<::CvnAudioComponent::AudioSettingsPage>)
