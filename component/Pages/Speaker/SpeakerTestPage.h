#pragma once
// The speaker test: each speaker of the layout and all in turn, the speaker sounding shown, with
// the room correction of the speakers beside it.
#include "Pages/Speaker/SpeakerTestPageBase.h"
#include "XamlBindingInfo/DeclaredBindings.h"

namespace CvnAudioComponent {

class SpeakerTestPage final : public SpeakerTestPageBase<SpeakerTestPage> {
public:
    CVN_TYPE("CvnAudioComponent.SpeakerTestPage")
    SpeakerTestPage();

    Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
    GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) override;
};

// The speaker test's rows, its speaker buttons named.
class SpeakerTestPage_obj1_Bindings final
    : public XamlBindingInfo::PageBindings<SpeakerTestPage_obj1_Bindings, SpeakerTestPage> {
public:
    static void Declare(Rows& rows) { DeclareSpeakerTestRows(rows, true); }
};

} // namespace CvnAudioComponent
