#pragma once
// The Pelora edition's DTS playback page: the tiles of the DTS companion applications that are
// installed, each launching its application when pressed, and the switch of the endpoint's sound
// effects.
#include "XamlBindingInfo/DeclaredBindings.h"
#include "XamlBindingInfo/DevicePageProperties.h"
#include "XamlBindingInfo/PageBase.h"
#include "xaml/Controls/Image.h"
#include "xaml/Input/InputEventArgs.h"

namespace CvnAudioComponent {

class PeloraDtsRenderPage final : public PageBase<PeloraDtsRenderPage>,
                                  public AudioDeviceProperty<PeloraDtsRenderPage>,
                                  public AudioCoreProperty {
public:
    CVN_TYPE("CvnAudioComponent.PeloraDtsRenderPage")
    PeloraDtsRenderPage();

    Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
    GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) override;

protected:
    void ConnectElement(int32_t connectionId, const Platform::ref<Platform::Object>& target) override;
    void OnNavigatedTo(const Platform::ref<Windows::UI::Xaml::Navigation::NavigationEventArgs>& e) override;

private:
    using Pressed = Platform::ref<Windows::UI::Xaml::Input::PointerRoutedEventArgs>;
    void DtsCustomAppTile_PointerPressed(Platform::ref<Platform::Object> sender, Pressed e);
    void DtsHpxV1AppTile_PointerPressed(Platform::ref<Platform::Object> sender, Pressed e);
    void DtsUltraAppTile_PointerPressed(Platform::ref<Platform::Object> sender, Pressed e);
    void DtsAudioProcessingAppTile_PointerPressed(Platform::ref<Platform::Object> sender, Pressed e);
};

class PeloraDtsRenderPage_obj1_BindingsTracking final
    : public Platform::Implements<PeloraDtsRenderPage_obj1_BindingsTracking, XamlBindingInfo::XamlBindingTrackingBase> {
public:
    CVN_TYPE("CvnAudioComponent.PeloraDtsRenderPage_obj1_BindingsTracking")
};

// The endpoint's sound-effects flag, the four installed flags of the applications, the two texts.
class PeloraDtsRenderPage_obj1_Bindings final
    : public XamlBindingInfo::PageBindings<PeloraDtsRenderPage_obj1_Bindings, PeloraDtsRenderPage,
                                           PeloraDtsRenderPage_obj1_BindingsTracking> {
public:
    static void Declare(Rows& rows);
};

} // namespace CvnAudioComponent
