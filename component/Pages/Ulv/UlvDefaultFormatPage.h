#pragma once
// The Ulv edition's default-format page, in the main page's content frame: the endpoint's sample
// formats in one box, the one in force chosen; choosing another writes it to the core at once.
#include "CvnAudioCore/AudioDevice/RAudioDevice.h"
#include "XamlBindingInfo/DeclaredBindings.h"
#include "XamlBindingInfo/DevicePageProperties.h"
#include "XamlBindingInfo/PageBase.h"

namespace CvnAudioComponent {

class UlvDefaultFormatPage final : public PageBase<UlvDefaultFormatPage>,
                                   public AudioDeviceProperty<UlvDefaultFormatPage> {
public:
    CVN_TYPE("CvnAudioComponent.UlvDefaultFormatPage")
    UlvDefaultFormatPage();

    Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
    GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) override;

protected:
    void OnNavigatedTo(const Platform::ref<Windows::UI::Xaml::Navigation::NavigationEventArgs>& e) override;
};

// The format box (its list read once per update, its selection written back) and three texts.
class UlvDefaultFormatPage_obj1_Bindings final
    : public XamlBindingInfo::PageBindings<UlvDefaultFormatPage_obj1_Bindings, UlvDefaultFormatPage> {
public:
    static void Declare(Rows& rows);
};

// One format of the box: its description.
class UlvDefaultFormatPage_obj4_Bindings final
    : public XamlBindingInfo::TemplateBindings<UlvDefaultFormatPage_obj4_Bindings, 4,
                                               CvnAudioCore::AudioDevice::RSupportFormatItem> {
public:
    static void Declare(Rows& rows);
};

} // namespace CvnAudioComponent
