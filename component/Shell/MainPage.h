#pragma once
// The panel's main page: the playback and recording device lists, the tabs, and the content frame
// that shows the chosen device's page or tab page. Takes a page-name request as its parameter.
//
// At most one of the four lists holds a selection: a device opens AudioDevicePage for it, a tab
// the page its Tag names. A request ("CvnMicPage", "AudioSettingsPage", ...) waits until the
// core's lists are ready, then becomes a selection; every device change of the core runs the
// same procedure again, which also selects an endpoint just plugged into a jack.
#include <functional>

#include "CvnAudioCore/AudioDevice/RAudioDevice.h"
#include "Shell/MainPageFlags.h"
#include "XamlBindingInfo/DeclaredBindings.h"
#include "XamlBindingInfo/DevicePageProperties.h"
#include "XamlBindingInfo/EventSubscription.h"
#include "XamlBindingInfo/PageBase.h"
#include "appmodel/CoreApplication.h"
#include "runtime/Collections.h"
#include "xaml/Controls/Frame.h"
#include "xaml/Controls/Grid.h"
#include "xaml/Controls/ListViewBase.h"

namespace CvnAudioComponent {

class MainPage final : public PageBase<MainPage>, public AudioCoreProperty, public MainPageFlags {
public:
    CVN_TYPE("CvnAudioComponent.MainPage")
    MainPage();
    ~MainPage() override;

    // Selects the endpoint with this id in the playback list, else in the recording list.
    void SelectDeviceByEndpointId(const Platform::String& endpointId);

    Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
    GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) override;

    // The system title bar's metrics, into the core's application information.
    void
    TitleBar_LayoutMetricsChanged(Platform::ref<Windows::ApplicationModel::Core::CoreApplicationViewTitleBar> sender,
                                  Platform::ref<Platform::Object> args);
    // The pending request, else the device-change rules; the core's device-changed handler.
    void UpdateDeviceListView();
    // Keeps one list selected and shows its choice. Without a sender it only shows the current
    // choice again.
    void ListView_SelectionChanged(Platform::ref<Platform::Object> sender,
                                   Platform::ref<Windows::UI::Xaml::Controls::SelectionChangedEventArgs> e);
    // A language, theme or other resource qualifier changed: texts and the shown page anew.
    void OnQualifierValuesChanged(
        Platform::ref<Windows::Foundation::Collections::IObservableMap<Platform::String, Platform::String>> map,
        Platform::ref<Windows::Foundation::Collections::IMapChangedEventArgs<Platform::String>> change);

protected:
    void OnNavigatedTo(const Platform::ref<Windows::UI::Xaml::Navigation::NavigationEventArgs>& e) override;
    void OnNavigatedFrom(const Platform::ref<Windows::UI::Xaml::Navigation::NavigationEventArgs>& e) override;
    void ConnectElement(int32_t connectionId, const Platform::ref<Platform::Object>& target) override;
    void OnUnloadObject(const Platform::ref<Windows::UI::Xaml::DependencyObject>& element) override;

private:
    using ListView = Windows::UI::Xaml::Controls::ListView;
    using Device = Platform::ref<CvnAudioCore::AudioDevice::RAudioDevice>;

    // The request's own steps; false when the request is not one they serve now.
    bool SelectForDeviceRequest();
    void ServeReadyRequest(const Platform::String& request);
    void PostSettingsSelection();
    void LaunchEnrollment(const Platform::String& request);
    void SelectForEnrollment(int32_t index);
    void ApplyDeviceChangeRules();
    // Selects the first endpoint of one list that passes the test; false when none does.
    bool SelectFirst(bool playback, const std::function<bool(const Device&)>& passes);
    void Post(std::function<void(MainPage&)> action);

    Platform::ref<Windows::UI::Xaml::Controls::Grid> RootPanel;
    Platform::ref<Windows::UI::Xaml::Controls::Frame> MainContentFrame;
    Platform::ref<ListView> SettingsPageListView;
    Platform::ref<Windows::UI::Xaml::Controls::ListViewItem> item0, item1, item2, InfoItem;
    Platform::ref<ListView> MainPageListView;
    Platform::ref<ListView> RecordingDevicesPageListView;
    Platform::ref<ListView> PlaybackDevicesPageListView;
    Platform::ref<Windows::UI::Xaml::Controls::ListViewItem> MainItem;
    Platform::ref<Windows::UI::Xaml::UIElement> AppTitleBar;

    Platform::String sPendingPageName;
    Device rCurrentDevice;
    EventSubscription qualifierChanged_;
    EventSubscription deviceChanged_;
    // Declared last, so that it is removed first.
    EventSubscription titleBarChanged_;
};

// The page's bindings: the title bar's metrics and skin panels, the tabs' texts, icons and
// selection marks, the deferred tabs' load conditions and the device lists' item sources.
class MainPage_obj1_Bindings final : public XamlBindingInfo::PageBindings<MainPage_obj1_Bindings, MainPage> {
public:
    static void Declare(Rows& rows);
};

// One endpoint of either device list.
class MainPage_obj2_Bindings final
    : public XamlBindingInfo::TemplateBindings<MainPage_obj2_Bindings, 2, CvnAudioCore::AudioDevice::RAudioDevice> {
public:
    static void Declare(Rows& rows);
};

} // namespace CvnAudioComponent
