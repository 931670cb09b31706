#pragma once
// The DTS playback page, for an endpoint the DTS effect supports: a heading over what its markup holds.
#include "XamlBindingInfo/DeclaredBindings.h"
#include "XamlBindingInfo/DevicePageProperties.h"
#include "XamlBindingInfo/PageBase.h"
#include "xaml/Controls/TextBlock.h"

namespace CvnAudioComponent {

class DtsRenderPage final : public PageBase<DtsRenderPage>, public AudioDeviceProperty<DtsRenderPage> {
public:
    CVN_TYPE("CvnAudioComponent.DtsRenderPage")
    DtsRenderPage();

    Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
    GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) override;

protected:
    void OnNavigatedTo(const Platform::ref<Windows::UI::Xaml::Navigation::NavigationEventArgs>& e) override;
};

// Connection 2, the heading: a one-time text of the page itself, untracked.
class DtsRenderPage_obj1_Bindings final
    : public XamlBindingInfo::PageBindings<DtsRenderPage_obj1_Bindings, DtsRenderPage> {
public:
    static void Declare(Rows& rows);
};

} // namespace CvnAudioComponent
