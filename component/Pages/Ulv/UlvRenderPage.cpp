/*
 * Turns clicks on the playback page into commands on the chosen device. Loading stores or wires
 * the elements by connection id, navigation supplies the device, and the handlers that alter the
 * sound then pass AD() to RenderEffectCommands. Saving a preset takes two steps: the save button
 * opens the name dialog, and that dialog's primary button does the saving. The logo stands apart
 * and starts another application.
 */
#include "Pages/Ulv/UlvRenderPage.h"

#include "App/ActivatableClass.h"
#include "Pages/Playback/CompanionApps.h"
#include "Pages/Playback/RenderEffectCommands.h"
#include "xaml/Controls/Button.h"

namespace CvnAudioComponent {

namespace Commands = RenderEffectCommands;

UlvRenderPage::UlvRenderPage() {
    InitializeComponent();
    SetTag();
}

Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
UlvRenderPage::GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) {
    return ConnectBindings<UlvRenderPage_obj1_Bindings>(connectionId, target);
}

// Handles just the elements the code needs to keep or listen to. An element used later, such as a
// dialog or the name box, is stored in a member; a button needed only for its click is wired and
// not kept.
void UlvRenderPage::ConnectElement(int32_t connectionId, const Platform::ref<Platform::Object>& target) {
    using Windows::UI::Xaml::Controls::Button;
    switch (connectionId) {
    case 3:
        Store(NahimicLogo, target);
        // An Image has no Click event, so the press itself is the trigger.
        NahimicLogo->PointerPressed({this, &UlvRenderPage::NahimicLogo_PointerPressed});
        break;
    case 6:
        Store(PresetEqRadioButton, target);
        break;
    case 7:
        Store(GraphicEqRadioButton, target);
        break;
    case 17:
        target.as<Button>()->Click({this, &UlvRenderPage::ShowPresetDialog_Click});
        break;
    case 18:
        target.as<Button>()->Click({this, &UlvRenderPage::DeletePreset_Click});
        break;
    case 19:
        target.as<Button>()->Click({this, &UlvRenderPage::EqReset_Click});
        break;
    case 29:
        target.as<Button>()->Click({this, &UlvRenderPage::EaxReset_Click});
        break;
    case 32:
        target.as<Button>()->Click({this, &UlvRenderPage::PitchShiftDown_Click});
        break;
    case 34:
        target.as<Button>()->Click({this, &UlvRenderPage::PitchShiftUp_Click});
        break;
    case 36:
        Store(PresetNameDialog, target);
        // Only the primary button has a handler, so leaving the dialog by its secondary button
        // saves nothing.
        PresetNameDialog->PrimaryButtonClick({this, &UlvRenderPage::PresetNameDialog_PrimaryButtonClick});
        break;
    case 37:
        Store(PresetNameTextBox, target);
        break;
    case 38:
        Store(PresetErrorDialog, target);
        break;
    // Other ids need no code here; their rows in the bindings are enough.
    default:
        break;
    }
}

void UlvRenderPage::OnNavigatedTo(const Platform::ref<Windows::UI::Xaml::Navigation::NavigationEventArgs>& e) {
    NavigatedToDevice(e);
}

void UlvRenderPage::EqReset_Click(Platform::ref<Platform::Object>, Clicked) {
    Commands::ResetEqualizer(AD());
}

void UlvRenderPage::EaxReset_Click(Platform::ref<Platform::Object>, Clicked) {
    Commands::ResetEnvironment(AD());
}

void UlvRenderPage::PitchShiftUp_Click(Platform::ref<Platform::Object>, Clicked) {
    // The amount is a signed step, not a target value: up passes 1, down passes -1.
    Commands::StepPitchShift(AD(), 1);
}

void UlvRenderPage::PitchShiftDown_Click(Platform::ref<Platform::Object>, Clicked) {
    Commands::StepPitchShift(AD(), -1);
}

// No confirmation on this page.
void UlvRenderPage::DeletePreset_Click(Platform::ref<Platform::Object>, Clicked) {
    Commands::DeleteCurrentPreset(AD());
}

void UlvRenderPage::ShowPresetDialog_Click(Platform::ref<Platform::Object>, Clicked) {
    // Only opens the dialog; the current preset is untouched until its primary button is clicked.
    Commands::Show(PresetNameDialog);
}

void UlvRenderPage::PresetNameDialog_PrimaryButtonClick(Dialog, DialogClicked) {
    // The name box supplies the name and the error dialog is handed over for the command to use;
    // the page goes along as a plain object.
    Commands::SaveUnderName(AD(), PresetNameTextBox, PresetErrorDialog,
                            Platform::ref<Platform::Object>(static_cast<Platform::Object*>(this)));
}

void UlvRenderPage::NahimicLogo_PointerPressed(Platform::ref<Platform::Object>,
                                               Platform::ref<Windows::UI::Xaml::Input::PointerRoutedEventArgs>) {
    // Launches by URI scheme, so the application is found through its protocol registration and
    // not by a file path.
    CompanionApps::Launch(L"nh3-ulv:");
}

} // namespace CvnAudioComponent

// The string has to equal the one in the class's CVN_TYPE, as activation goes by name.
CVN_ACTIVATABLE_CLASS("CvnAudioComponent.UlvRenderPage",
                      ::CvnAudioComponent::DefaultActivationFactory<::CvnAudioComponent::UlvRenderPage>)
