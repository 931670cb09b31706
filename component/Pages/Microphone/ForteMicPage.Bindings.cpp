// The Forte page's bindings, row for row in update order: the labels of the Forte effect (E) read
// once, then each switch's state, visibility and enabling, then the fixed texts.
#include "Pages/Microphone/ForteMicPage.h"
#include "XamlBindingInfo/Targets.h"

namespace CvnAudioComponent {

using namespace XamlBindingInfo;

void ForteMicPage_obj1_Bindings::Declare(Rows& rows) {
    auto E = rows.root() / CVN_MEMBER(AD) / CVN_MEMBER(FtCaptureApoEffect);

    // The header shows the label itself, the accessible name the switch's own text.
    auto labels = E / CVN_MEMBER(ForteMicLabels);
    auto label = [&](int32_t id, const auto& text, const wchar_t* key) {
        rows.oneTime(id, Targets::Header, text, Converter{L"MultiLanguageBindConverter", key});
        rows.oneTime(id, Targets::AutomationName, text, Converter{L"MultiLanguageConverter", key});
    };
    label(3, labels / CVN_MEMBER(BFLabel), L"IDS_FORTE_BF_HINT");
    label(4, labels / CVN_MEMBER(AECLabel), L"IDS_FORTE_AEC_HINT");
    label(5, labels / CVN_MEMBER(FFPLabel), L"IDS_FORTE_FFP_HINT");
    label(6, labels / CVN_MEMBER(KSSLabel), L"IDS_FORTE_KS_HINT");
    label(7, labels / CVN_MEMBER(VRLabel), L"IDS_FORTE_VR");
    label(8, labels / CVN_MEMBER(BYPASSLabel), L"IDS_FORTE_DISABLE_ALL");

    auto feature = [&](int32_t id, const auto& enable, const auto& visible, const auto& support) {
        rows.twoWay(id, Targets::IsOn, enable, WriteBack::Unchanged{});
        rows.oneWay(id, Targets::Visibility, visible);
        rows.oneWay(id, Targets::IsEnabled, support);
    };
    feature(3, E / CVN_MEMBER(ForteMicBFEnable), E / CVN_MEMBER(IsForteMicBFVisible),
            E / CVN_MEMBER(IsForteMicBFSupport));
    feature(4, E / CVN_MEMBER(ForteMicAECEnable), E / CVN_MEMBER(IsForteMicAECVisible),
            E / CVN_MEMBER(IsForteMicAECSupport));
    feature(5, E / CVN_MEMBER(ForteMicFFPEnable), E / CVN_MEMBER(IsForteMicFFPVisible),
            E / CVN_MEMBER(IsForteMicFFPSupport));
    feature(6, E / CVN_MEMBER(ForteMicKSSEnable), E / CVN_MEMBER(IsForteMicKSSVisible),
            E / CVN_MEMBER(IsForteMicKSSSupport));
    feature(7, E / CVN_MEMBER(ForteMicVREnable), E / CVN_MEMBER(IsForteMicVRVisible),
            E / CVN_MEMBER(IsForteMicVRSupport));
    feature(8, E / CVN_MEMBER(ForteMicBYPASSEnable), E / CVN_MEMBER(IsForteMicBYPASSVisible),
            E / CVN_MEMBER(IsForteMicBYPASSSupport));
    feature(9, E / CVN_MEMBER(ForteHowlingEnable), E / CVN_MEMBER(IsForteHowlingVisible),
            E / CVN_MEMBER(IsForteHowlingSupport));

    rows.staticText(2, Targets::Text, L"IDS_MICROPHONE_MIC_EFCT");
    // Howling detection has no label of the maker; its accessible name is the mute text.
    rows.staticText(9, Targets::Header, L"IDS_HOWLING_DETECTION");
    rows.staticText(9, Targets::AutomationName, L"IDS_MIXER_MUTE_HINT");
}

} // namespace CvnAudioComponent
