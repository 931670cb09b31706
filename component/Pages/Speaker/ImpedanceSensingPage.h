#pragma once
// The impedance-sensing page, in the device page's first frame for every playback endpoint: the
// jack's impedance and level markers, automatic headphone power by jack impedance, the headphone
// power level and the amplifier level, all on the endpoint's speaker configuration. Its behaviour
// is its bindings; it has no handlers of its own.
#include "XamlBindingInfo/DeclaredBindings.h"
#include "XamlBindingInfo/DevicePageProperties.h"
#include "XamlBindingInfo/PageBase.h"

namespace CvnAudioComponent {

class ImpedanceSensingPage final : public PageBase<ImpedanceSensingPage>,
                                   public AudioDeviceProperty<ImpedanceSensingPage>,
                                   public AudioCoreProperty {
public:
    CVN_TYPE("CvnAudioComponent.ImpedanceSensingPage")
    ImpedanceSensingPage();

    Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
    GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) override;

protected:
    void OnNavigatedTo(const Platform::ref<Windows::UI::Xaml::Navigation::NavigationEventArgs>& e) override;
};

// The skin's two layouts (one-time), then the speaker configuration's impedance and headphone
// power members: 13, 15, 23 and 28 written back (15 and 28 both to HeadphonePowerIndex), the
// option panels read once per visit, the markers at the raw values. Then the endpoint's
// IsHeadphone and the one-time texts.
class ImpedanceSensingPage_obj1_Bindings final
    : public XamlBindingInfo::PageBindings<ImpedanceSensingPage_obj1_Bindings, ImpedanceSensingPage> {
public:
    static void Declare(Rows& rows);
};

} // namespace CvnAudioComponent
