#pragma once
// The speaker AI noise-reduction page, in its own frame of the device page: the switch of this
// endpoint or, where the core keeps one setting for all, the global switch, and the level.
#include "XamlBindingInfo/DeclaredBindings.h"
#include "XamlBindingInfo/DevicePageProperties.h"
#include "XamlBindingInfo/PageBase.h"
#include "xaml/Controls/TextBlock.h"

namespace CvnAudioComponent {

class Gen4SpeakerNNPage final : public PageBase<Gen4SpeakerNNPage>,
                                public AudioDeviceProperty<Gen4SpeakerNNPage>,
                                public AudioCoreProperty {
public:
    CVN_TYPE("CvnAudioComponent.Gen4SpeakerNNPage")
    Gen4SpeakerNNPage();

    Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
    GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) override;

protected:
    void ConnectElement(int32_t connectionId, const Platform::ref<Platform::Object>& target) override;
    void OnNavigatedTo(const Platform::ref<Windows::UI::Xaml::Navigation::NavigationEventArgs>& e) override;

private:
    Platform::ref<Windows::UI::Xaml::Controls::TextBlock> LowLevelLabel;
};

// The page's bindings: the endpoint's noise reduction, the core's global switch and the texts.
class Gen4SpeakerNNPage_obj1_Bindings final
    : public XamlBindingInfo::PageBindings<Gen4SpeakerNNPage_obj1_Bindings, Gen4SpeakerNNPage> {
public:
    static void Declare(Rows& rows);
};

} // namespace CvnAudioComponent
