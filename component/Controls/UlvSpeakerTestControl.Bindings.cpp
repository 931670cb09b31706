// The Ulv speaker test's bindings in update order: the buttons' pressed states and groups over
// the speaker configuration, then the picture (the edition's image of the skin) and the names.
#include "Controls/SpeakerButtonRows.h"
#include "Controls/UlvSpeakerTestControl.h"
#include "XamlBindingInfo/Targets.h"

namespace CvnAudioComponent {

void UlvSpeakerTestControl_obj1_Bindings::Declare(Rows& rows) {
    using namespace XamlBindingInfo;
    using C = UlvSpeakerTestControl;
    SpeakerButtonRows(rows, rows.root() / CVN_MEMBER(AD) / CVN_MEMBER(SpeakerConfigure), C::kFirstSpeaker);
    rows.oneTime(C::kBackground, Targets::ImageSource, rows.root(),
                 XamlBindingInfo::Converter{L"UlvImagePathConverter", L"Assets/ulv/speaker_bg.png"});
    SpeakerButtonNameRows(rows, C::kFirstSpeaker, false);
}

} // namespace CvnAudioComponent
