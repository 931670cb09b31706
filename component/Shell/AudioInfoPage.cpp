/*
 * Fills a small page with the driver and user-interface versions from the core, through one-time
 * rows that are read again on each navigation.
 */
#include "Shell/AudioInfoPage.h"

#include "App/ActivatableClass.h"
#include "XamlBindingInfo/Targets.h"

namespace CvnAudioComponent {

AudioInfoPage::AudioInfoPage() {
    InitializeComponent();
    SetTag();
}

Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
AudioInfoPage::GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) {
    // There is no list template here, so the page's own bindings are the only class to connect.
    return ConnectBindings<AudioInfoPage_obj1_Bindings>(connectionId, target);
}

void AudioInfoPage::OnNavigatedTo(const Platform::ref<Windows::UI::Xaml::Navigation::NavigationEventArgs>&) {
    // One-time rows do not follow their sources, so this call is what brings in current values
    // when the page is opened.
    UpdateBindings();
}

void AudioInfoPage_obj1_Bindings::Declare(Rows& rows) {
    using namespace XamlBindingInfo;
    auto AC = rows.root() / CVN_MEMBER(AC);
    auto driver = AC / CVN_MEMBER(DriverInformation);
    // The flag governs only the visibility of container 3; the version texts are read whether or
    // not it shows.
    rows.oneTime(3, Targets::Visibility, driver / CVN_MEMBER(IsInfoItemVisible));
    rows.oneTime(7, Targets::Text, driver / CVN_MEMBER(DriverVersionText));
    rows.oneTime(5, Targets::Text, AC / CVN_MEMBER(AppInformation) / CVN_MEMBER(UiVersionText));

    rows.staticText(2, Targets::Text, L"IDS_GENERAL_INFO");
    rows.staticText(4, Targets::Text, L"IDS_UI_VER");
    rows.staticText(6, Targets::Text, L"IDS_GENERAL_DRIVER_VER");
}

} // namespace CvnAudioComponent

CVN_ACTIVATABLE_CLASS("CvnAudioComponent.AudioInfoPage",
                      ::CvnAudioComponent::DefaultActivationFactory<::CvnAudioComponent::AudioInfoPage>)
