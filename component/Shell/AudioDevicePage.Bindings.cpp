// The device page's bindings, row for row in update order: the endpoint's sections and values
// (the tracker follows AD), the skin's volume captions, then the static texts; and the template of
// one analog path.
#include "Shell/AudioDevicePage.h"
#include "XamlBindingInfo/Targets.h"

namespace CvnAudioComponent {

using namespace XamlBindingInfo;

namespace {
// All caption rows that name an endpoint or path share this converter. They differ only in the
// string key passed as its argument, so one typo here would affect every such caption on the page
// and in the template.
constexpr const wchar_t* kReplace = L"MultiLanguageReplaceConverter";
} // namespace

// The rows are grouped by source, and their order is the update order, so moving one changes when
// its target is set. Paths are built once from the root with the slash operator and reused. A
// one-time row changes only when the bindings are updated as a whole, a one-way row follows its
// source, and a two-way row also writes the control's value back to the endpoint.
void AudioDevicePage_obj1_Bindings::Declare(Rows& rows) {
    auto AD = rows.root() / CVN_MEMBER(AD);
    rows.oneTime(2, Targets::Visibility, AD / CVN_MEMBER(IsRenderDevice));
    rows.oneTime(3, Targets::Visibility, AD / CVN_MEMBER(IsCaptureDevice));
    rows.oneWay(4, Targets::Visibility, AD / CVN_MEMBER(MicBoostSupport));
    rows.twoWay(5, Targets::IsOn, AD / CVN_MEMBER(MicBoostAgc), WriteBack::Unchanged{});
    rows.oneTime(5, Targets::Visibility, AD / CVN_MEMBER(MicBoostAgcVisible));
    rows.oneWay(6, Targets::Visibility, AD / CVN_MEMBER(HasAAPath));
    rows.twoWay(7, Targets::IsOn, AD / CVN_MEMBER(EarProtectionEnable), WriteBack::Unchanged{});
    rows.oneTime(7, Targets::Visibility, AD / CVN_MEMBER(EarProtectionSupport));
    // The collection is read once, while the section's visibility in row 23 follows HasAAPath as
    // it changes.
    rows.oneTime(15, Targets::ItemsSource, AD / CVN_MEMBER(AAPathVector));
    rows.oneWay(26, Targets::TextBoxText, AD / CVN_MEMBER(MicBoostStr));
    // The control's Value is a double, so the write-back narrows it to the nearest
    // single-precision number before it reaches Volume.
    rows.twoWay(29, Targets::Value, AD / CVN_MEMBER(Volume), WriteBack::SingleNearest{});
    auto name = AD / CVN_MEMBER(Name);
    rows.oneWay(29, Targets::AutomationName, name, Converter{kReplace, L"IDS_XXX_VOLUME"});
    rows.oneWay(30, Targets::AutomationName, name, Converter{kReplace, L"IDS_XXX_MUTE"});
    rows.oneWay(35, Targets::AutomationName, name, Converter{kReplace, L"IDS_XXX_BALANCE"});
    // IsChecked has three states in XAML, and the source takes only two. The indeterminate state
    // is written back as false, so the endpoint is never handed an empty value.
    rows.twoWay(30, Targets::IsChecked, AD / CVN_MEMBER(Mute), WriteBack::IndeterminateAsFalse{});
    rows.twoWay(31, Targets::IsChecked, AD / CVN_MEMBER(AutoGainControl), WriteBack::IndeterminateAsFalse{});
    // The fallback applies when the path cannot be read to its end, for instance with no AD. The
    // check box then stays hidden instead of keeping its markup visibility.
    rows.oneWay(31, Targets::Visibility, AD / CVN_MEMBER(AutoGainControlSupport), Fallback{L"Collapsed"});
    rows.oneWay(32, Targets::Visibility, AD / CVN_MEMBER(VolBalanceVisible));
    // Balance is written back as a whole number with the fraction dropped toward zero: 2.7 becomes
    // 2 and -2.7 becomes -2, so both sides of the centre behave alike.
    rows.twoWay(35, Targets::Value, AD / CVN_MEMBER(VolBalance), WriteBack::Int32TowardZero{});

    // The recording caption on the second standard edition, the main caption otherwise.
    auto recordingCaption = rows.root() / CVN_MEMBER(AC) / CVN_MEMBER(Skin) / CVN_MEMBER(IsStandardEdition2);
    // Both captions read the same flag, one of them through the reversing converter, so exactly
    // one shows. Changing only one of these two rows could show both captions or neither.
    rows.oneTime(38, Targets::Visibility, recordingCaption);
    rows.oneTime(37, Targets::Visibility, recordingCaption, Converter{L"ReverseStateConverter"});

    auto page = rows.root();
    rows.staticText(5, Targets::Header, L"IDS_MIXER_MIC_BOOST");
    rows.staticText(7, Targets::Header, L"IDS_MIXER_EAR_PROTECT_TITLE");
    rows.staticText(14, Targets::Text, L"IDS_MIXER_AA_VOL");
    rows.staticText(25, Targets::Text, L"IDS_MIXER_MIC_BOOST");
    // These three rows bind the page itself only because a converter row needs a source. The text
    // comes from the key, not from the value.
    rows.oneTime(26, Targets::AutomationName, page, Converter{kReplace, L"IDS_MIXER_MIC_BOOST"});
    rows.oneTime(27, Targets::AutomationName, page, Converter{kReplace, L"IDS_EFFECT_INC_HINT"});
    rows.oneTime(28, Targets::AutomationName, page, Converter{kReplace, L"IDS_EFFECT_DEC_HINT"});
    rows.staticText(30, Targets::Content, L"IDS_MIXER_MUTE_HINT");
    rows.staticText(31, Targets::Content, L"IDS_AUTO_GAIN_CTRL");
    rows.staticText(31, Targets::AutomationName, L"IDS_AUTO_GAIN_CTRL");
    rows.staticText(33, Targets::Text, L"IDS_MIXER_BALANCE_HINT");
    rows.staticText(34, Targets::Text, L"IDS_BALANCE_VOL_L");
    rows.staticText(36, Targets::Text, L"IDS_BALANCE_VOL_R");
    rows.staticText(37, Targets::Text, L"IDS_MIXER_MAIN_VOL");
    rows.staticText(38, Targets::Text, L"IDS_MIXER_REC_VOL");
    rows.staticText(39, Targets::Text, L"IDS_MIXER_MAIN_VOL");
}

// The root here is one analog path, not the page, so no row can reach AD or AC. The rows run once
// for each path in the list, and the ids belong to the template's own elements. The write-back
// rules match those of the endpoint's own volume, mute and balance, so the two sets should be
// changed together.
void AudioDevicePage_obj17_Bindings::Declare(Rows& rows) {
    auto path = rows.root();
    auto name = path / CVN_MEMBER(Name);
    rows.oneWay(19, Targets::AutomationName, name, Converter{kReplace, L"IDS_XXX_VOLUME"});
    rows.oneWay(20, Targets::AutomationName, name, Converter{kReplace, L"IDS_XXX_MUTE"});
    rows.oneWay(23, Targets::AutomationName, name, Converter{kReplace, L"IDS_XXX_BALANCE"});
    rows.oneTime(18, Targets::Text, name);
    rows.twoWay(19, Targets::Value, path / CVN_MEMBER(Volume), WriteBack::SingleNearest{});
    rows.twoWay(20, Targets::IsChecked, path / CVN_MEMBER(Mute), WriteBack::IndeterminateAsFalse{});
    rows.twoWay(23, Targets::Value, path / CVN_MEMBER(VolBalance), WriteBack::Int32TowardZero{});

    rows.staticText(20, Targets::Content, L"IDS_MIXER_MUTE_HINT");
    rows.staticText(21, Targets::Text, L"IDS_MIXER_BALANCE_HINT");
    rows.staticText(22, Targets::Text, L"IDS_BALANCE_VOL_L");
    rows.staticText(24, Targets::Text, L"IDS_BALANCE_VOL_R");
}

} // namespace CvnAudioComponent
