/*
 * Connects the page's XAML elements to their handlers and computes the visibility flags that
 * depend on the driver, the endpoint and the companion applications. ConnectElement keeps the
 * controls that are needed later and attaches the events. The handlers then pass the current AD()
 * and those controls to RenderEffectCommands, which works on the endpoint's render effect. Saving
 * and deleting a preset each take two steps: a button opens a dialog, and the dialog's primary
 * button does the work.
 */
#include "Pages/Playback/PeloraZintRenderPage.h"

#include "App/ActivatableClass.h"
#include "App/Log.h"
#include "Pages/DeviceParameter.h"
#include "Pages/Playback/CompanionApps.h"
#include "Pages/Playback/RenderEffectCommands.h"
#include "xaml/Controls/Button.h"

namespace CvnAudioComponent {

namespace Commands = RenderEffectCommands;

PeloraZintRenderPage::PeloraZintRenderPage() {
    InitializeComponent();
    SetTag();
}

Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
PeloraZintRenderPage::GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) {
    return ConnectBindings<PeloraZintRenderPage_obj1_Bindings>(connectionId, target);
}

// The ids must match the ones the markup gives its elements. An id without a case falls to default
// and gets no handler and no stored reference.
void PeloraZintRenderPage::ConnectElement(int32_t connectionId, const Platform::ref<Platform::Object>& target) {
    using Windows::UI::Xaml::Controls::Button;
    using Windows::UI::Xaml::Controls::Image;
    switch (connectionId) {
    case 8:
        // Stored before the subscription, which goes through the member.
        Store(SavePresetDialog, target);
        SavePresetDialog->PrimaryButtonClick({this, &PeloraZintRenderPage::SavePresetDialog_PrimaryButtonClick});
        break;
    case 9:
        Store(DeletePresetDialog, target);
        DeletePresetDialog->PrimaryButtonClick({this, &PeloraZintRenderPage::DeletePresetDialog_PrimaryButtonClick});
        break;
    case 10:
        Store(SavePresetErrorDialog, target);
        break;
    case 12:
        Store(PresetNameComboBox, target);
        PresetNameComboBox->SelectionChanged({this, &PeloraZintRenderPage::PresetNameComboBox_SelectionChanged});
        break;
    case 13:
        Store(PresetNameTextBox, target);
        break;
    case 14:
        target.as<Button>()->Click({this, &PeloraZintRenderPage::SavePreset_Click});
        break;
    case 15:
        target.as<Button>()->Click({this, &PeloraZintRenderPage::ShowPresetDialog_Click});
        break;
    case 23:
        target.as<Button>()->Click({this, &PeloraZintRenderPage::PitchShiftUp_Click});
        break;
    case 24:
        target.as<Button>()->Click({this, &PeloraZintRenderPage::PitchShiftDown_Click});
        break;
    case 25:
        Store(EqPresetComboBox, target);
        break;
    case 26:
        target.as<Button>()->Click({this, &PeloraZintRenderPage::EqReset_Click});
        break;
    case 37:
        // Image has no Click event, so the launch pictures answer to PointerPressed, which comes
        // on the press and not on the release.
        target.as<Image>()->PointerPressed({this, &PeloraZintRenderPage::Tonarium3LaunchImage_PointerPressed});
        break;
    case 38:
        target.as<Image>()->PointerPressed({this, &PeloraZintRenderPage::Echolens3LaunchImage_PointerPressed});
        break;
    default:
        break;
    }
}

// Sets the endpoint that the handlers and the visibility flags read through AD().
void PeloraZintRenderPage::OnNavigatedTo(const Platform::ref<Windows::UI::Xaml::Navigation::NavigationEventArgs>& e) {
    AD(DeviceParameter(e)); // the first update comes with Loading
}

bool PeloraZintRenderPage::bTonarium3OrEcholens3Installed() const {
    auto app = AC()->AppInformation();
    if (!app) return false;
    if (app->HasNahimicTonarium3AppInstalled()) return true;
    // The new fetch may return null even though the first did not, so it is tested again before
    // use.
    app = AC()->AppInformation(); // fetched again for the second flag
    return app && app->HasNahimicEcholens3AppInstalled();
}

bool PeloraZintRenderPage::bHarmonicTuningVisible() const {
    auto driver = AC()->DriverInformation();
    bool supported = driver && driver->IsSupportHarmonicTuning();
    // Logged before either return, so a 1 here can go with a false result when the endpoint is not
    // a headphone.
    Log(L"%s %d IsSupportHarmonicTuning=%d", L"CvnAudioComponent::PeloraZintRenderPage::bHarmonicTuningVisible::get",
        60, supported ? 1 : 0);
    if (!supported) return false;
    auto device = AD();
    return device && device->IsHeadphone();
}

bool PeloraZintRenderPage::bZintRenderEqVisible() const {
    auto device = AD();
    auto effect = device ? device->CvnRenderEffect() : nullptr;
    if (!effect || !effect->GlobalEQUIVisible()) return false;
    // Missing application information counts as nothing installed, so here it leaves the equaliser
    // visible.
    return !bTonarium3OrEcholens3Installed();
}

void PeloraZintRenderPage::SavePreset_Click(Platform::ref<Platform::Object>, Clicked) {
    // The list is filled before the dialog opens, so the user sees the current names.
    Commands::FillPresetNames(AD(), PresetNameComboBox, PresetNameTextBox);
    Commands::Show(SavePresetDialog);
}

void PeloraZintRenderPage::SavePresetDialog_PrimaryButtonClick(Dialog, DialogClicked) {
    // The page passes itself along so that the posted error dialog can keep it alive after this
    // handler has returned.
    Commands::SaveUnderName(AD(), PresetNameTextBox, SavePresetErrorDialog,
                            Platform::ref<Platform::Object>(static_cast<Platform::Object*>(this)));
}

// The delete button asks first.
void PeloraZintRenderPage::ShowPresetDialog_Click(Platform::ref<Platform::Object>, Clicked) {
    Commands::Show(DeletePresetDialog);
}

void PeloraZintRenderPage::DeletePresetDialog_PrimaryButtonClick(Dialog, DialogClicked) {
    Commands::DeleteCurrentPreset(AD());
}

void PeloraZintRenderPage::PresetNameComboBox_SelectionChanged(
    Platform::ref<Platform::Object>, Platform::ref<Windows::UI::Xaml::Controls::SelectionChangedEventArgs>) {
    // Also runs when FillPresetNames selects an item from code. The command ignores an index of
    // -1, so clearing the selection does not wipe the typed name.
    Commands::CopyPickedName(PresetNameComboBox, PresetNameTextBox);
}

void PeloraZintRenderPage::EqReset_Click(Platform::ref<Platform::Object>, Clicked) {
    Commands::ResetEqualizer(AD());
}

void PeloraZintRenderPage::PitchShiftUp_Click(Platform::ref<Platform::Object>, Clicked) {
    // A pitch shift of 3 becomes 4 here, and 2 in the handler below.
    Commands::StepPitchShift(AD(), 1);
}

void PeloraZintRenderPage::PitchShiftDown_Click(Platform::ref<Platform::Object>, Clicked) {
    Commands::StepPitchShift(AD(), -1);
}

void PeloraZintRenderPage::Tonarium3LaunchImage_PointerPressed(Platform::ref<Platform::Object>, Pressed) {
    CompanionApps::Launch(L"a-volute.tonarium3:");
}

void PeloraZintRenderPage::Echolens3LaunchImage_PointerPressed(Platform::ref<Platform::Object>, Pressed) {
    CompanionApps::Launch(L"a-volute.echolens3:");
}

} // namespace CvnAudioComponent

// Registers the factory under the name that CVN_TYPE gives the class in the header, so a rename
// has to change both.
CVN_ACTIVATABLE_CLASS("CvnAudioComponent.PeloraZintRenderPage",
                      ::CvnAudioComponent::DefaultActivationFactory<::CvnAudioComponent::PeloraZintRenderPage>)
