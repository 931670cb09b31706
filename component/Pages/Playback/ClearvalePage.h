#pragma once
// The Clearvale sound-mode page that the speaker configuration hosts: the effect on or off and its
// mode (music, movie or game).
#include "XamlBindingInfo/DeclaredBindings.h"
#include "XamlBindingInfo/DevicePageProperties.h"
#include "XamlBindingInfo/PageBase.h"

namespace CvnAudioComponent {

class ClearvalePage final : public PageBase<ClearvalePage>, public AudioDeviceProperty<ClearvalePage> {
public:
    CVN_TYPE("CvnAudioComponent.ClearvalePage")
    ClearvalePage();

    Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
    GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) override;

protected:
    void OnNavigatedTo(const Platform::ref<Windows::UI::Xaml::Navigation::NavigationEventArgs>& e) override;
};

// The page's bindings: the render effect's Clearvale members and the texts.
class ClearvalePage_obj1_Bindings final
    : public XamlBindingInfo::PageBindings<ClearvalePage_obj1_Bindings, ClearvalePage> {
public:
    static void Declare(Rows& rows);
};

} // namespace CvnAudioComponent
