#pragma once
// The Ulv edition's main page: its skin's dictionary and title bar, the device list, the chosen
// device's tabs, volume and jack panels, and the frame that shows the chosen tab's page for the
// chosen device. Takes a page-name request as its parameter, which it does not use.
//
// The working layout is in the markup twice, each loaded on demand; this build loads RS5_Grid,
// and the handlers work on its lists and frame.
#include "CvnAudioCore/AudioDevice/RAudioDevice.h"
#include "CvnAudioCore/Jack/RJackItem.h"
#include "Pages/StoredProperty.h"
#include "XamlBindingInfo/DeclaredBindings.h"
#include "XamlBindingInfo/DevicePageProperties.h"
#include "XamlBindingInfo/EventSubscription.h"
#include "XamlBindingInfo/PageBase.h"
#include "appmodel/CoreApplication.h"
#include "runtime/Collections.h"
#include "xaml/Controls/Frame.h"
#include "xaml/Controls/Grid.h"
#include "xaml/Controls/ListViewBase.h"
#include "xaml/ValueTypes.h"

namespace CvnAudioComponent {

class UlvMainPage final : public PageBase<UlvMainPage>, public AudioCoreProperty {
public:
    CVN_TYPE("CvnAudioComponent.UlvMainPage")
    UlvMainPage();
    ~UlvMainPage() override;

    // The layout switch: this build lays out RS5_Grid.
    bool IsRS5() const { return true; }
    // The page's scale factor; nothing changes it.
    CVN_STORED_READONLY_PROPERTY(double, ScaleXY, 1.0)
    float RenderWidth() const { return static_cast<float>(ScaleXY() * 3060 * 0.5); }
    float RenderHeight() const { return static_cast<float>(ScaleXY() * 1920 * 0.5); }
    Windows::UI::Xaml::Thickness BorderWidth() const {
        return Windows::UI::Xaml::ThicknessHelper::FromUniformLength((ScaleXY() + ScaleXY()) * 0);
    }
    // The device chosen in the device list, null when none is.
    CVN_STORED_PROPERTY(Platform::ref<CvnAudioCore::AudioDevice::RAudioDevice>, rCurrentAudioDevice, nullptr)
    // The 6.3 mm jack, null when the core has none.
    CVN_STORED_PROPERTY(Platform::ref<CvnAudioCore::Jack::RJackItem>, Jack63mm, nullptr)
    // The sound-effect tab of a device: its own flag, a playback device with the companion app,
    // or the playback effect's noise reduction.
    Windows::UI::Xaml::Visibility
    HasSoundEffectTab(const Platform::ref<CvnAudioCore::AudioDevice::RAudioDevice>& device);
    // The room-correction tab: only for a speaker endpoint whose speaker configuration offers it.
    bool RoomCorrectionListViewItemVisible() const;

    Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
    GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) override;

    // The system title bar's metrics, into the core's application information.
    void OnLayoutMetricsChanged(Platform::ref<Windows::ApplicationModel::Core::CoreApplicationViewTitleBar> sender,
                                Platform::ref<Platform::Object> args);
    // A language, theme or other resource qualifier changed: texts and the shown tab page anew.
    void OnQualifierValuesChanged(
        Platform::ref<Windows::Foundation::Collections::IObservableMap<Platform::String, Platform::String>> map,
        Platform::ref<Windows::Foundation::Collections::IMapChangedEventArgs<Platform::String>> change);
    // The 6.3 mm jack anew; the argument is not used.
    void OnJackInfoChanged(int32_t reason);
    // A newly plugged device, else the first one when nothing is chosen.
    void OnDeviceChanged();
    // The chosen device becomes the current one; the first tab shown for it is chosen.
    void DeviceList_SelectionChanged(Platform::ref<Platform::Object> sender,
                                     Platform::ref<Windows::UI::Xaml::Controls::SelectionChangedEventArgs> e);
    // The chosen tab's page for the current device, whatever the sender.
    void TabList_SelectionChanged(Platform::ref<Platform::Object> sender,
                                  Platform::ref<Windows::UI::Xaml::Controls::SelectionChangedEventArgs> e);

protected:
    void OnNavigatedTo(const Platform::ref<Windows::UI::Xaml::Navigation::NavigationEventArgs>& e) override;
    void OnNavigatedFrom(const Platform::ref<Windows::UI::Xaml::Navigation::NavigationEventArgs>& e) override;
    void ConnectElement(int32_t connectionId, const Platform::ref<Platform::Object>& target) override;
    void OnUnloadObject(const Platform::ref<Windows::UI::Xaml::DependencyObject>& element) override;

private:
    using Grid = Windows::UI::Xaml::Controls::Grid;
    using ListView = Windows::UI::Xaml::Controls::ListView;
    using ListViewItem = Windows::UI::Xaml::Controls::ListViewItem;
    using Frame = Windows::UI::Xaml::Controls::Frame;

    Platform::ref<Grid> RootGrid, TitleBarAreaGrid, TitleBarDragGrid;
    Platform::ref<Grid> RS5_Grid, nonRS5_Grid;
    Platform::ref<ListView> RS5_DeviceListView, nonRS5_DeviceListView;
    Platform::ref<ListView> RS5_TabListView, nonRS5_TabListView;
    Platform::ref<Frame> RS5_ContentFrame, nonRS5_ContentFrame;
    Platform::ref<ListViewItem> RS5_SpeakerConfigListViewItem, RS5_SoundEffectListViewItem, RS5_MicEffectListViewItem,
        RS5_RoomCorrectionListViewItem, RS5_DefaultFormatListViewItem;
    Platform::ref<ListViewItem> nonRS5_SpeakerConfigListViewItem, nonRS5_SoundEffectListViewItem,
        nonRS5_MicEffectListViewItem, nonRS5_RoomCorrectionListViewItem, nonRS5_DefaultFormatListViewItem;

    EventSubscription qualifierChanged_;
    EventSubscription deviceChanged_;
    EventSubscription jackInfoChanged_;
    // Declared last, so that it is removed first.
    EventSubscription titleBarChanged_;
};

// The page's bindings: the title bar, the advanced settings and the information, both layouts'
// device list, tabs, volume and jack panels, and their load conditions.
class UlvMainPage_obj1_Bindings final : public XamlBindingInfo::PageBindings<UlvMainPage_obj1_Bindings, UlvMainPage> {
public:
    static void Declare(Rows& rows);
};

} // namespace CvnAudioComponent
