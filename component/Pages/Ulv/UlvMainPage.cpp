/*
 * Runs the main page: it loads the skin, follows the title bar, tracks the selected audio device
 * and shows the page of the selected tab. Control passes along a chain of selections: a device
 * event selects a row in the device list, that handler stores the device, refreshes the bindings
 * and selects a visible tab, and the tab handler navigates the content frame with the device as
 * parameter. The current device and the 6.3 mm jack are the state shared with the bindings. Event
 * subscriptions last from navigation to the page until navigation away, except the title bar's,
 * which lasts as long as the page.
 */
#include "Pages/Ulv/UlvMainPage.h"

#include "App/ActivatableClass.h"
#include "CvnAudioCore/Common/RUniqueDispatcher.h"
#include "CvnAudioCore/RAudioCore.h"
#include "Pages/Ulv/UlvItemTemplates.h"
#include "Shell/MainPageEvents.h"
#include "XamlBindingInfo/PageNavigation.h"
#include "appmodel/ApplicationView.h"
#include "xaml/Application.h"
#include "xaml/CoreDispatcher.h"
#include "xaml/ResourceDictionary.h"
#include "xaml/Window.h"

namespace CvnAudioComponent {

using CvnAudioCore::AudioDevice::RAudioDevice;
using CvnAudioCore::Jack::RJackInfo;
using Platform::ref;
using Platform::String;
using Windows::ApplicationModel::Core::CoreApplication;
using Windows::ApplicationModel::Core::CoreApplicationViewTitleBar;
using Windows::Foundation::Collections::IMapChangedEventArgs;
using Windows::Foundation::Collections::IObservableMap;
using Windows::UI::Xaml::Application;
using Windows::UI::Xaml::ResourceDictionary;
using Windows::UI::Xaml::Visibility;
using Windows::UI::Xaml::Controls::SelectionChangedEventArgs;
using Windows::UI::Xaml::Controls::SelectionChangedEventHandler;
using Windows::UI::Xaml::Navigation::NavigationEventArgs;

namespace {

// The key of the 6.3 mm jack in the core's jack map.
constexpr int32_t k63mmJackKey = 8;

// The dictionary joins the application's resources, not the page's. XAML searches merged
// dictionaries from the last added to the first, so a skin dictionary added after the general one
// overrides entries with the same key.
void AppendDictionary(const wchar_t* uri) {
    auto dictionary = Platform::make<ResourceDictionary>();
    dictionary->Source(Platform::make<Windows::Foundation::Uri>(String(uri)));
    Application::Current()->Resources()->MergedDictionaries()->Append(dictionary);
}

// The caption buttons: light for the gray scheme, dark for the others, red-tinted under the
// pointer. In the order they are set.
void SetTitleBarButtons(bool gray) {
    auto bar = Windows::UI::ViewManagement::ApplicationView::GetForCurrentView()->TitleBar();
    auto opaque = [](uint8_t r, uint8_t g, uint8_t b) { return Windows::UI::ColorHelper::FromArgb(255, r, g, b); };
    // Also used for the inactive state below, so the buttons don't change colour when the window
    // loses focus.
    auto background = gray ? opaque(239, 239, 239) : opaque(41, 41, 41);
    bar->ButtonBackgroundColor(background);
    bar->ButtonHoverBackgroundColor(opaque(96, 0, 0));
    bar->ButtonHoverForegroundColor(opaque(255, 255, 255));
    bar->ButtonInactiveBackgroundColor(background);
    bar->ButtonPressedBackgroundColor(opaque(160, 0, 0));
    bar->ButtonPressedForegroundColor(opaque(255, 255, 255));
}

} // namespace

UlvMainPage::UlvMainPage() {
    // The dictionaries have to be in place before InitializeComponent, because static resource
    // references are resolved while the markup loads and fail if the key can't be found.
    AppendDictionary(L"ms-appx:///CvnAudioComponent/GeneralDictionary_Winui2.xaml");
    // The blue flag is asked first and wins.
    auto skin = AC()->Skin();
    if (skin->IsBlueSkin())
        AppendDictionary(L"ms-appx:///CvnAudioComponent/UlvDictionaryBlue.xaml");
    else if (skin->IsGraySkin())
        AppendDictionary(L"ms-appx:///CvnAudioComponent/UlvDictionaryGray.xaml");
    else
        AppendDictionary(L"ms-appx:///CvnAudioComponent/UlvDictionary.xaml");

    InitializeComponent();
    SetTag();

    // From here on named elements are needed: TitleBarDragGrid is filled in while the markup is
    // connected, so this can't move above InitializeComponent.
    auto titleBar = CoreApplication::GetCurrentView()->TitleBar();
    titleBar->ExtendViewIntoTitleBar(true);
    titleBarChanged_ = EventSubscription(titleBar,
                                         titleBar->LayoutMetricsChanged(CoreApplicationViewTitleBar::Handler(
                                             this, &UlvMainPage::OnLayoutMetricsChanged)),
                                         &CoreApplicationViewTitleBar::LayoutMetricsChanged);
    // With the content extended into the title bar, the window needs to be told which element the
    // user can drag it by.
    Windows::UI::Xaml::Window::Current()->SetTitleBar(TitleBarDragGrid);
    SetTitleBarButtons(AC()->Skin()->IsGraySkin());

    // Both values are settled before the first full update, so the bindings start from the state
    // of no device and no jack. OnNavigatedTo then fills in the real ones.
    rCurrentAudioDevice(nullptr);
    Jack63mm(nullptr);
    UpdateBindings();
}

UlvMainPage::~UlvMainPage() {
    // The handler points at this page, so the subscription is given up before the members are
    // destroyed.
    titleBarChanged_ = EventSubscription();
}

ref<Windows::UI::Xaml::Markup::IComponentConnector> UlvMainPage::GetBindingConnector(int32_t connectionId,
                                                                                     ref<Platform::Object> target) {
    // The page's own bindings come first, under id 1, followed by those of the item templates. A
    // new template with bindings has to be added to this list.
    return ConnectBindings<UlvMainPage_obj1_Bindings, UlvMainPage_obj340_Bindings, UlvMainPage_obj258_Bindings,
                           UlvMainPage_obj266_Bindings, UlvMainPage_obj273_Bindings, UlvMainPage_obj278_Bindings,
                           UlvMainPage_obj285_Bindings, UlvMainPage_obj287_Bindings, UlvMainPage_obj294_Bindings,
                           UlvMainPage_obj170_Bindings, UlvMainPage_obj89_Bindings, UlvMainPage_obj97_Bindings,
                           UlvMainPage_obj104_Bindings, UlvMainPage_obj109_Bindings, UlvMainPage_obj116_Bindings,
                           UlvMainPage_obj118_Bindings, UlvMainPage_obj125_Bindings>(connectionId, target);
}

// Stores the elements that page code uses. The numbers must match the id tables in the bindings,
// where 46, 47 and 48 are the device list, tab list and frame of kNonRS5, and 212, 213 and 308
// those of kRS5.
void UlvMainPage::ConnectElement(int32_t connectionId, const ref<Platform::Object>& target) {
    // Storing and subscribing go together, so a list that is created anew when its grid loads
    // again also gets its handler.
    auto devices = [&](ref<ListView>& field) {
        Store(field, target);
        field->SelectionChanged(SelectionChangedEventHandler(this, &UlvMainPage::DeviceList_SelectionChanged));
    };
    auto tabs = [&](ref<ListView>& field) {
        Store(field, target);
        field->SelectionChanged(SelectionChangedEventHandler(this, &UlvMainPage::TabList_SelectionChanged));
    };
    switch (connectionId) {
    case 2:
        Store(RootGrid, target);
        break;
    case 3:
        Store(RS5_Grid, target);
        break;
    case 4:
        Store(nonRS5_Grid, target);
        break;
    case 5:
        Store(TitleBarAreaGrid, target);
        break;
    case 6:
        Store(TitleBarDragGrid, target);
        break;
    case 46:
        devices(nonRS5_DeviceListView);
        break;
    case 47:
        tabs(nonRS5_TabListView);
        break;
    case 48:
        Store(nonRS5_ContentFrame, target);
        break;
    case 139:
        Store(nonRS5_SpeakerConfigListViewItem, target);
        break;
    case 140:
        Store(nonRS5_SoundEffectListViewItem, target);
        break;
    case 141:
        Store(nonRS5_MicEffectListViewItem, target);
        break;
    case 142:
        Store(nonRS5_RoomCorrectionListViewItem, target);
        break;
    case 143:
        Store(nonRS5_DefaultFormatListViewItem, target);
        break;
    case 212:
        devices(RS5_DeviceListView);
        break;
    case 213:
        tabs(RS5_TabListView);
        break;
    case 308:
        Store(RS5_ContentFrame, target);
        break;
    case 309:
        Store(RS5_SpeakerConfigListViewItem, target);
        break;
    case 310:
        Store(RS5_SoundEffectListViewItem, target);
        break;
    case 311:
        Store(RS5_MicEffectListViewItem, target);
        break;
    case 312:
        Store(RS5_RoomCorrectionListViewItem, target);
        break;
    case 313:
        Store(RS5_DefaultFormatListViewItem, target);
        break;
    // Many ids belong to elements that only the bindings touch, so having no field here is normal.
    default:
        break;
    }
}

// Drops the page's references to a grid that is being unloaded, so they don't keep its elements
// alive. The handlers test these fields for null and return early, which is why a field must not
// be left pointing at a removed element.
void UlvMainPage::OnUnloadObject(const ref<Windows::UI::Xaml::DependencyObject>& element) {
    // The field is tested first because a null element would otherwise compare equal to a field
    // that is already cleared.
    if (RS5_Grid && element == RS5_Grid) {
        RS5_DeviceListView = nullptr;
        RS5_TabListView = nullptr;
        RS5_ContentFrame = nullptr;
        for (auto* item : {&RS5_SpeakerConfigListViewItem, &RS5_SoundEffectListViewItem, &RS5_MicEffectListViewItem,
                           &RS5_RoomCorrectionListViewItem, &RS5_DefaultFormatListViewItem})
            *item = nullptr;
        // Cleared last, after the elements inside it.
        RS5_Grid = nullptr;
    } else if (nonRS5_Grid && element == nonRS5_Grid) {
        nonRS5_DeviceListView = nullptr;
        nonRS5_TabListView = nullptr;
        nonRS5_ContentFrame = nullptr;
        for (auto* item :
             {&nonRS5_SpeakerConfigListViewItem, &nonRS5_SoundEffectListViewItem, &nonRS5_MicEffectListViewItem,
              &nonRS5_RoomCorrectionListViewItem, &nonRS5_DefaultFormatListViewItem})
            *item = nullptr;
        nonRS5_Grid = nullptr;
    }
}

// Called by the bindings with the current device, which may be null. The device's own flag settles
// it first; next comes the installed app, which counts for render devices only; last comes the
// render effect, which may be missing. A capture device without the flag can thus still show the
// tab through its effect.
Visibility UlvMainPage::HasSoundEffectTab(const ref<RAudioDevice>& device) {
    if (!device) return Visibility::Collapsed;
    if (device->HasSoundEffectTab()) return Visibility::Visible;
    if (device->IsRenderDevice() && AC()->AppInformation()->HasNahimicUlvAppInstalled()) return Visibility::Visible;
    auto effect = device->CvnRenderEffect();
    return effect && effect->IsRenderAinrVisible() ? Visibility::Visible : Visibility::Collapsed;
}

// The three conditions must all hold: speaker settings exist, they support room correction, and
// the device has the speaker form factor. Support alone isn't enough to show the tab.
bool UlvMainPage::RoomCorrectionListViewItemVisible() const {
    auto device = rCurrentAudioDevice();
    if (!device) return false;
    auto speakers = device->SpeakerConfigure();
    return speakers && speakers->RoomCorrectionSupport() && device->IsFormFactorSpk();
}

void UlvMainPage::OnLayoutMetricsChanged(ref<CoreApplicationViewTitleBar> sender, ref<Platform::Object>) {
    auto app = AC()->AppInformation();
    // Goes to the application information object, from which the bindings size the title bar area
    // and the mask beside the buttons.
    app->TitleBarHeight(sender->Height());
    // The caption buttons sit on the right of a left-to-right window, on the left otherwise.
    app->TitleBarRightMaskWidth(app->FlowDirection() == 0 ? sender->SystemOverlayRightInset()
                                                          : sender->SystemOverlayLeftInset());
}

// Subscribes first and then calls two of the handlers by hand, because jacks and devices that were
// already there raise no event. Subscribing first leaves no gap in which a change could be missed.
void UlvMainPage::OnNavigatedTo(const ref<NavigationEventArgs>&) {
    qualifierChanged_ = MainPageEvents::QualifierValuesChanged({this, &UlvMainPage::OnQualifierValuesChanged});
    deviceChanged_ = MainPageEvents::DeviceChanged(AC(), {this, &UlvMainPage::OnDeviceChanged});
    auto jacks = AC()->JackInfo();
    jackInfoChanged_ = EventSubscription(
        jacks,
        jacks->JackInfoChanged(CvnAudioCore::Jack::JackInfoChangedHandler(this, &UlvMainPage::OnJackInfoChanged)),
        &RJackInfo::JackInfoChanged);

    // The argument is a placeholder: the handler ignores it and reads the whole jack state again.
    OnJackInfoChanged(0);
    OnDeviceChanged();
}

// Undoes the subscriptions made in OnNavigatedTo, so a page that is no longer shown doesn't react
// to device or jack events.
void UlvMainPage::OnNavigatedFrom(const ref<NavigationEventArgs>&) {
    qualifierChanged_.Remove();
    deviceChanged_.Remove();
    jackInfoChanged_.Remove();
}

void UlvMainPage::OnQualifierValuesChanged(ref<IObservableMap<String, String>>, ref<IMapChangedEventArgs<String>>) {
    auto dispatcher = CvnAudioCore::Common::RUniqueDispatcher::Dispatcher();
    if (!dispatcher) return;
    // The work runs later, so the lambda holds a counted reference that keeps the page alive until
    // then.
    ref<UlvMainPage> self(this);
    dispatcher->RunAsync(Windows::UI::Core::CoreDispatcherPriority::Normal,
                         Windows::UI::Core::DispatchedHandler([self] {
                             // Refreshing the bindings reads the texts again, but the page inside
                             // the frame is separate, so it is navigated to again through the tab
                             // handler, which uses neither of its arguments.
                             self->UpdateBindings();
                             self->TabList_SelectionChanged(nullptr, nullptr);
                         }));
}

// The 6.3 mm jack has a panel of its own: it leaves the front-panel list, and only it.
void UlvMainPage::OnJackInfoChanged(int32_t) {
    auto jackInfo = AC()->JackInfo();
    auto map = jackInfo->JackItemMap();
    // Lookup throws for a missing key, so the key is tested first. Setting the jack to null also
    // hides its panel through the bindings.
    if (!map->HasKey(k63mmJackKey)) {
        Jack63mm(nullptr);
        return;
    }
    Jack63mm(map->Lookup(k63mmJackKey));
    auto front = jackInfo->FrontPanelJackItems();
    uint32_t index = 0;
    // IndexOf reports whether it found the jack and only then is the index meaningful. On a
    // repeated call the jack may already be gone from the list, and nothing is removed.
    if (Jack63mm() && front->IndexOf(Jack63mm(), index)) front->RemoveAt(index);
}

// Chooses which row to select after the devices change. The first device marked as a new jack
// wins, even over an existing selection; otherwise a valid selection stays, and a list with rows
// but no selection takes row 0.
void UlvMainPage::OnDeviceChanged() {
    if (!RS5_DeviceListView) return;
    auto devices = AC()->MMPlatform()->AudioDevices();
    for (uint32_t i = 0; i < devices->Size(); ++i) {
        if (devices->GetAt(i)->IsNewJackDevice()) {
            RS5_DeviceListView->SelectedIndex(static_cast<int32_t>(i));
            return;
        }
    }
    if (RS5_DeviceListView->Items()->Size() == 0)
        RS5_DeviceListView->SelectedIndex(-1);
    else if (RS5_DeviceListView->SelectedIndex() == -1)
        RS5_DeviceListView->SelectedIndex(0);
}

void UlvMainPage::DeviceList_SelectionChanged(ref<Platform::Object> sender, ref<SelectionChangedEventArgs>) {
    auto list = sender.try_as<ListView>();
    if (!list) return;
    // The old device loses its mark before the new one is stored, since afterwards there would be
    // no reference to it here.
    if (auto previous = rCurrentAudioDevice()) previous->IsSelected(false);
    int32_t index = list->SelectedIndex();
    if (index == -1) {
        rCurrentAudioDevice(nullptr);
        UpdateBindings();
        return;
    }
    // The row number serves as the device index, which holds because the list is bound to this
    // same collection.
    auto device = AC()->MMPlatform()->AudioDevices()->GetAt(static_cast<uint32_t>(index));
    rCurrentAudioDevice(device);
    device->IsSelected(true);
    // This must come before the search for a tab below: the bindings set the visibility of the tab
    // items, and without the refresh the search would see the tabs of the previous device.
    UpdateBindings();

    // Cleared first, so that choosing the same tab again shows it for the new device.
    if (!RS5_TabListView) return;
    RS5_TabListView->SelectedIndex(-1);
    auto items = RS5_TabListView->Items();
    for (uint32_t i = 0; i < items->Size(); ++i) {
        auto item = items->GetAt(i).try_as<Windows::UI::Xaml::UIElement>();
        // Tabs the device doesn't support are collapsed and passed over: if items 0 and 1 are
        // collapsed and 2 is visible, 2 is selected. With none visible the selection stays at -1.
        if (item && item->Visibility() == Visibility::Visible) {
            RS5_TabListView->SelectedIndex(static_cast<int32_t>(i));
            return;
        }
    }
}

// Works from the page's state alone, so it can also be called directly with null arguments. The
// index of -1 set during a change of device ends here without navigating.
void UlvMainPage::TabList_SelectionChanged(ref<Platform::Object>, ref<SelectionChangedEventArgs>) {
    if (!RS5_TabListView || !RS5_ContentFrame || RS5_TabListView->SelectedIndex() == -1) return;
    auto device = rCurrentAudioDevice();
    // The tab pages show a device: without one there is nothing to show.
    if (!device) return;
    auto item = RS5_TabListView->SelectedItem().as<ListViewItem>();
    // The tab item's Tag must hold the page name as a string, since it decides where the frame
    // goes.
    String page = Platform::unbox<String>(item->Tag());
    if (page == L"UlvMicPage") {
        // A microphone whose capture effect is present and supported gets a different page under
        // the same tab. If the effect is null the page from the Tag stands.
        auto bss = device->CvnCaptureBssEffect();
        if (bss && bss->IsSupport()) page = L"UlvMicBssPage";
    }
    NavigateToPage(RS5_ContentFrame, page, device);
}

} // namespace CvnAudioComponent

// Registers the page's factory under its full class name, so that it can be created by name; the
// string has to match the namespace and class exactly.
CVN_ACTIVATABLE_CLASS("CvnAudioComponent.UlvMainPage",
                      ::CvnAudioComponent::DefaultActivationFactory<::CvnAudioComponent::UlvMainPage>)
