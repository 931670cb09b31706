#pragma once
// The Kemora variant of the speaker AI noise-reduction page: off, automatic or always on, as one
// radio group that the core can take away as a whole.
#include "XamlBindingInfo/DeclaredBindings.h"
#include "XamlBindingInfo/DevicePageProperties.h"
#include "XamlBindingInfo/PageBase.h"

namespace CvnAudioComponent {

class KemoraGen4SpkNNPage final : public PageBase<KemoraGen4SpkNNPage>,
                                  public AudioDeviceProperty<KemoraGen4SpkNNPage>,
                                  public AudioCoreProperty {
public:
    CVN_TYPE("CvnAudioComponent.KemoraGen4SpkNNPage")
    KemoraGen4SpkNNPage();

    Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
    GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) override;

protected:
    void OnNavigatedTo(const Platform::ref<Windows::UI::Xaml::Navigation::NavigationEventArgs>& e) override;
};

// The page's bindings: the endpoint's noise-reduction mode, whether the core removed it, the texts.
class KemoraGen4SpkNNPage_obj1_Bindings final
    : public XamlBindingInfo::PageBindings<KemoraGen4SpkNNPage_obj1_Bindings, KemoraGen4SpkNNPage> {
public:
    static void Declare(Rows& rows);
};

} // namespace CvnAudioComponent
