/*
 * Runs the commands of the playback page, those that a binding alone cannot carry: saving,
 * deleting and resetting equaliser presets, resetting the environment and stepping the pitch.
 * ConnectElement stores the elements the handlers need and subscribes the handlers as the loader
 * delivers each one. A click then goes to RenderEffectCommands with the page's current device, and
 * the controls show the outcome through the bindings. Saving and deleting take two steps: the
 * button only opens a dialog, and that dialog's primary button does the work.
 */
#include "Pages/Playback/CvnRenderPage.h"

#include "App/ActivatableClass.h"
#include "Pages/Playback/RenderEffectCommands.h"
#include "xaml/Controls/Button.h"

namespace CvnAudioComponent {

namespace Commands = RenderEffectCommands;

CvnRenderPage::CvnRenderPage() {
    InitializeComponent();
    SetTag();
}

Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
CvnRenderPage::GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) {
    return ConnectBindings<CvnRenderPage_obj1_Bindings>(connectionId, target);
}

void CvnRenderPage::ConnectElement(int32_t connectionId, const Platform::ref<Platform::Object>& target) {
    using Windows::UI::Xaml::Controls::Button;
    // The ids are those used by the binding rows. Plain command buttons are only subscribed to,
    // while elements needed later are stored in members; ids without a case need nothing beyond
    // their bindings.
    switch (connectionId) {
    case 3:
        Store(EffectContainer, target);
        break;
    case 17:
        Store(EnvironmentTitle, target);
        break;
    case 25:
        target.as<Button>()->Click({this, &CvnRenderPage::EaxReset_Click});
        break;
    case 26:
        Store(EqualizerTitle, target);
        break;
    case 28:
        Store(Equalizer, target);
        break;
    case 29:
        Store(SavePresetDialog, target);
        // Subscribes through the member, so the Store above has to come first.
        SavePresetDialog->PrimaryButtonClick({this, &CvnRenderPage::SavePresetDialog_PrimaryButtonClick});
        break;
    case 30:
        Store(DeletePresetDialog, target);
        DeletePresetDialog->PrimaryButtonClick({this, &CvnRenderPage::DeletePresetDialog_PrimaryButtonClick});
        break;
    case 31:
        Store(SavePresetErrorDialog, target);
        break;
    case 33:
        Store(PresetNameComboBox, target);
        PresetNameComboBox->SelectionChanged({this, &CvnRenderPage::PresetNameComboBox_SelectionChanged});
        break;
    case 34:
        Store(PresetNameTextBox, target);
        break;
    case 35:
        target.as<Button>()->Click({this, &CvnRenderPage::SavePreset_Click});
        break;
    case 36:
        target.as<Button>()->Click({this, &CvnRenderPage::DeletePreset_Click});
        break;
    case 44:
        target.as<Button>()->Click({this, &CvnRenderPage::PitchShiftUp_Click});
        break;
    case 45:
        target.as<Button>()->Click({this, &CvnRenderPage::PitchShiftDown_Click});
        break;
    case 46:
        Store(EqPresetComboBox, target);
        break;
    case 47:
        target.as<Button>()->Click({this, &CvnRenderPage::EqReset_Click});
        break;
    case 50:
        Store(LeftBeamImage, target);
        break;
    case 51:
        Store(RightBeamImage, target);
        break;
    default:
        break;
    }
}

void CvnRenderPage::OnNavigatedTo(const Platform::ref<Windows::UI::Xaml::Navigation::NavigationEventArgs>& e) {
    NavigatedToDevice(e);
}

void CvnRenderPage::SavePreset_Click(Platform::ref<Platform::Object>, Clicked) {
    // The names are filled in before the dialog opens, at each click, so the list offered is built
    // from the device's state at that moment.
    Commands::FillPresetNames(AD(), PresetNameComboBox, PresetNameTextBox);
    Commands::Show(SavePresetDialog);
}

void CvnRenderPage::SavePresetDialog_PrimaryButtonClick(Dialog, DialogClicked) {
    // The name is taken from the text box alone; a name picked in the combo box counts because the
    // selection handler has copied it there. The error dialog is handed over for the command to
    // use, and the page goes along as a plain object.
    Commands::SaveUnderName(AD(), PresetNameTextBox, SavePresetErrorDialog,
                            Platform::ref<Platform::Object>(static_cast<Platform::Object*>(this)));
}

void CvnRenderPage::PresetNameComboBox_SelectionChanged(
    Platform::ref<Platform::Object>, Platform::ref<Windows::UI::Xaml::Controls::SelectionChangedEventArgs>) {
    Commands::CopyPickedName(PresetNameComboBox, PresetNameTextBox);
}

void CvnRenderPage::DeletePreset_Click(Platform::ref<Platform::Object>, Clicked) {
    // Nothing is deleted yet: closing the dialog by anything but its primary button leaves the
    // preset in place.
    Commands::Show(DeletePresetDialog);
}

void CvnRenderPage::DeletePresetDialog_PrimaryButtonClick(Dialog, DialogClicked) {
    Commands::DeleteCurrentPreset(AD());
}

void CvnRenderPage::EqReset_Click(Platform::ref<Platform::Object>, Clicked) {
    Commands::ResetEqualizer(AD());
}

void CvnRenderPage::EaxReset_Click(Platform::ref<Platform::Object>, Clicked) {
    Commands::ResetEnvironment(AD());
}

void CvnRenderPage::PitchShiftUp_Click(Platform::ref<Platform::Object>, Clicked) {
    // A step of one up, and of minus one in the handler below. Neither touches a control: the
    // value in 16 and the text in 43 follow the effect through their rows.
    Commands::StepPitchShift(AD(), 1);
}

void CvnRenderPage::PitchShiftDown_Click(Platform::ref<Platform::Object>, Clicked) {
    Commands::StepPitchShift(AD(), -1);
}

} // namespace CvnAudioComponent

CVN_ACTIVATABLE_CLASS("CvnAudioComponent.CvnRenderPage",
                      ::CvnAudioComponent::DefaultActivationFactory<::CvnAudioComponent::CvnRenderPage>)
