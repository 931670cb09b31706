#pragma once
// The speaker test of the Halvor edition: the speaker test in the edition's own layout, its
// speaker buttons without accessible names of their own.
#include "Pages/Speaker/SpeakerTestPageBase.h"
#include "XamlBindingInfo/DeclaredBindings.h"

namespace CvnAudioComponent {

class HalvorSpeakerTestPage final : public SpeakerTestPageBase<HalvorSpeakerTestPage> {
public:
    CVN_TYPE("CvnAudioComponent.HalvorSpeakerTestPage")
    HalvorSpeakerTestPage();

    Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
    GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) override;
};

// The speaker test's rows, no speaker names.
class HalvorSpeakerTestPage_obj1_Bindings final
    : public XamlBindingInfo::PageBindings<HalvorSpeakerTestPage_obj1_Bindings, HalvorSpeakerTestPage> {
public:
    static void Declare(Rows& rows) { DeclareSpeakerTestRows(rows, false); }
};

} // namespace CvnAudioComponent
