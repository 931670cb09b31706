#pragma once
// The default-format page, in its own frame of the device page: the endpoint's formats, their
// reset, and the S/PDIF pass-through switch shown for the endpoints that have it. A new format
// asks whether the first microphone's recorder should restart when that microphone needs it.
#include "CvnAudioCore/AudioDevice/RAudioDevice.h"
#include "XamlBindingInfo/DeclaredBindings.h"
#include "XamlBindingInfo/DevicePageProperties.h"
#include "XamlBindingInfo/PageBase.h"
#include "xaml/Controls/Button.h"
#include "xaml/Controls/ContentDialog.h"
#include "xaml/Controls/Primitives/Selector.h"

namespace CvnAudioComponent {

class DefaultFormatPage final : public PageBase<DefaultFormatPage>, public AudioDeviceProperty<DefaultFormatPage> {
public:
    CVN_TYPE("CvnAudioComponent.DefaultFormatPage")
    DefaultFormatPage();

    Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
    GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) override;

protected:
    void ConnectElement(int32_t connectionId, const Platform::ref<Platform::Object>& target) override;
    void OnNavigatedTo(const Platform::ref<Windows::UI::Xaml::Navigation::NavigationEventArgs>& e) override;

private:
    using Dialog = Platform::ref<Windows::UI::Xaml::Controls::ContentDialog>;
    using DialogClicked = Platform::ref<Windows::UI::Xaml::Controls::ContentDialogButtonClickEventArgs>;
    void FormatList_SelectionChanged(Platform::ref<Platform::Object> sender,
                                     Platform::ref<Windows::UI::Xaml::Controls::SelectionChangedEventArgs> e);
    void ButtonResetDeviceFormat_Click(Platform::ref<Platform::Object> sender,
                                       Platform::ref<Windows::UI::Xaml::RoutedEventArgs> e);
    void RestartDialog_PrimaryButtonClick(Dialog sender, DialogClicked e);

    // Set until the navigation's first update has finished: the selection that update makes asks
    // nothing.
    bool m_IsLoading = true;
    Platform::ref<Windows::UI::Xaml::Controls::ContentDialog> RestartDialog;
    Platform::ref<Windows::UI::Xaml::Controls::Button> ButtonResetDeviceFormat;
};

// 4 the S/PDIF switch (visibility only); 7 the format list, its selection written back; 9 the
// reset button, shown once per update. The rest are one-time texts.
class DefaultFormatPage_obj1_Bindings final
    : public XamlBindingInfo::PageBindings<DefaultFormatPage_obj1_Bindings, DefaultFormatPage> {
public:
    static void Declare(Rows& rows);
};

// One format of the list: its description.
class DefaultFormatPage_obj8_Bindings final
    : public XamlBindingInfo::TemplateBindings<DefaultFormatPage_obj8_Bindings, 8,
                                               CvnAudioCore::AudioDevice::RSupportFormatItem> {
public:
    static void Declare(Rows& rows);
};

} // namespace CvnAudioComponent
