// The hearing profiles: the menu, its entries and the two dialogs that add, rename and delete them.
#include "Pages/Calibration/CvnPersonalAudioPage.h"

#include "App/Log.h"
#include "Pages/Calibration/CvnPersonalAudioPageIds.h"
#include "xaml/Media/Animation/Storyboard.h"
#include "xaml/Media/VisualTreeHelper.h"

namespace CvnAudioComponent {

using namespace CvnPersonalAudioIds;
using Platform::ref;
using Platform::String;
using Windows::UI::Xaml::FrameworkElement;
using Effect = CvnPersonalAudioPage::Effect;

namespace {
using Windows::UI::Xaml::Controls::MenuFlyoutItem;
// Keeps the profile menu and the effect's list of profiles in step. InitProfileList rebuilds the
// menu from the effect, and the add, save and delete handlers then change the effect and the
// single entry concerned. An entry is identified by the name in its Tag, which its edit button
// carries too; EditProfile_Click copies that name to the Tag of EditProfilePopup, where saving and
// deleting pick it up. Whenever the current profile changes, the bindings are refreshed and both
// graph lines redrawn.
constexpr const wchar_t* kDefaultProfile = L"Default";

// The add entry is told by its name: the entries made in code have none, so a profile named like
// the add entry's Tag is selected like any other.
bool IsAddEntry(const ref<Windows::UI::Xaml::Controls::MenuFlyoutItemBase>& item) {
    return item && item->Name() == L"AddProfileItem";
}

// A null element gives an empty string, so a failed lookup needs no check of its own.
String TagText(const ref<FrameworkElement>& element) {
    return element ? Platform::unbox<String>(element->Tag()) : String();
}
} // namespace

// The profile entries of the menu, in order; the add entry after them is not one.
std::vector<ref<Windows::UI::Xaml::Controls::MenuFlyoutItem>> CvnPersonalAudioPage::ProfileEntries() const {
    std::vector<ref<MenuFlyoutItem>> entries;
    auto items = ProfileMenuFlyout->Items();
    for (uint32_t i = 0; i < items->Size(); ++i) {
        auto item = items->GetAt(i);
        if (IsAddEntry(item)) continue;
        if (auto entry = item.try_as<MenuFlyoutItem>()) entries.push_back(entry);
    }
    return entries;
}

void CvnPersonalAudioPage::InitProfileList() {
    constexpr const wchar_t* kName = L"CvnAudioComponent::CvnPersonalAudioPage::InitProfileList";
    auto effect = CvnSoundCalibrationEffect();
    if (!effect) return;
    Log(L"CvnAudioComponent::CvnPersonalAudioPage::InitProfileList 162 ");
    auto profiles = effect->ProfileList();
    // A null list counts as empty: the old entries are still removed and only the add entry stays.
    uint32_t n = profiles ? profiles->Size() : 0;
    auto items = ProfileMenuFlyout->Items();
    // Runs backwards because RemoveAt shifts the later entries down. With three items it visits 2,
    // 1 and 0; testing before the decrement also keeps the unsigned index from wrapping on an
    // empty menu.
    for (uint32_t i = items->Size(); i-- > 0;)
        if (!IsAddEntry(items->GetAt(i))) items->RemoveAt(i);
    Log(L"%s %d profileCount=%d", kName, 171, static_cast<int>(n));
    for (uint32_t i = 0; i < n; ++i)
        AddProfileMenuItem(profiles->GetAt(i));
}

// "Default" is never renamed or deleted: its style has no edit button.
void CvnPersonalAudioPage::AddProfileMenuItem(const String& name) {
    auto item = Platform::make<MenuFlyoutItem>();
    item->Text(name);
    item->Tag(Platform::box(name));
    bool isDefault = name == kDefaultProfile;
    item->Style(Resources()
                    ->Lookup(Platform::box(String(isDefault ? L"MenuFlyoutItemStyleBase" : L"MenuFlyoutItemStyle1")))
                    .as<Windows::UI::Xaml::Style>());
    item->Click({this, &CvnPersonalAudioPage::ProfileItem_Click});
    // The template's parts do not exist until it is applied, and FindChild could not reach the
    // edit button without this.
    item->ApplyTemplate();
    if (!isDefault)
        if (auto edit = FindChild(item, L"EditBtn")) edit->Tag(Platform::box(name));
    auto items = ProfileMenuFlyout->Items();
    // New entries go in front of the add entry: with two profiles followed by it, the index is 2
    // and the add entry moves to 3. If the menu has no add entry, the new one is appended.
    uint32_t at = items->Size();
    for (uint32_t i = 0; i < items->Size(); ++i)
        if (IsAddEntry(items->GetAt(i))) {
            at = i;
            break;
        }
    items->InsertAt(at, item);
}

// Picking a profile makes it current in the effect first, since the bindings and both graph lines
// are then read back from it. The add entry selects nothing and opens the dialog instead.
void CvnPersonalAudioPage::ProfileItem_Click(ref<Object> sender, Clicked) {
    auto effect = CvnSoundCalibrationEffect();
    if (!effect) return;
    auto item = sender.as<MenuFlyoutItem>();
    if (!IsAddEntry(item)) {
        effect->CurProfileId(item->Text());
        UpdateBindings();
        RedrawScoreLine();
        RedrawCompensationLine();
        return;
    }
    ProfileMenuFlyout->Hide();
    AddProfilePopup->IsOpen(true);
    // The suggested name uses the number of entries, with "Default" counted: "Default" and one
    // other profile give "Profile2".
    NewProfileText->Text(L"Profile" + std::to_wstring(ProfileEntries().size()));
}

void CvnPersonalAudioPage::EditProfile_Click(ref<Object> sender, Clicked) {
    if (!CvnSoundCalibrationEffect()) return;
    auto edit = sender.as<Button>();
    String name = TagText(edit);
    ProfileMenuFlyout->Hide();
    // SaveProfile_Click and DeleteProfile_Click know which profile is meant only from this Tag, so
    // it is set before the dialog opens.
    EditProfilePopup->Tag(Platform::box(name));
    EditProfilePopup->IsOpen(true);
    Windows::UI::Xaml::VisualStateManager::GoToState(edit, L"Normal", true);
    // The box starts with the entry's present text, found through the name that the button and its
    // entry share.
    for (auto& entry : ProfileEntries())
        if (TagText(entry) == name) ChangeProfileText->Text(entry->Text());
    Log(L"CvnAudioComponent::CvnPersonalAudioPage::EditProfile_Click 274 ");
}

namespace {
// The entry whose template holds the element: its root panel's visual parent.
ref<Windows::UI::Xaml::Controls::Control> EntryOf(const ref<Platform::Object>& part) {
    auto element = part.try_as<FrameworkElement>();
    auto root = element ? element->Parent() : nullptr;
    // Parent leads to the template's root panel, and the step from there to the entry goes through
    // the visual tree. A missing link at either step ends in null, and the callers then change no
    // visual state.
    auto parent = root ? Windows::UI::Xaml::Media::VisualTreeHelper::GetParent(root) : nullptr;
    return parent.try_as<Windows::UI::Xaml::Controls::Control>();
}
} // namespace

// On the edit button the entry loses its hover highlight; elsewhere on it the entry has it.
void CvnPersonalAudioPage::EditBtn_PointerMoved(ref<Object> sender, Pointed) {
    Log(L"CvnAudioComponent::CvnPersonalAudioPage::EditBtn_PointerMoved 583 ");
    if (auto entry = EntryOf(sender)) Windows::UI::Xaml::VisualStateManager::GoToState(entry, L"Normal", true);
}

void CvnPersonalAudioPage::ProfileItemPanel_PointerMoved(ref<Object> sender, Pointed) {
    if (auto entry = EntryOf(sender)) Windows::UI::Xaml::VisualStateManager::GoToState(entry, L"PointerOver", true);
}

// A name is refused only when an entry already carries exactly that text.
void CvnPersonalAudioPage::ProfileName_TextChanged(ref<Object> sender,
                                                   ref<Windows::UI::Xaml::Controls::TextChangedEventArgs>) {
    auto box = sender.as<Windows::UI::Xaml::Controls::TextBox>();
    // Both dialogs share this handler; the name of the box decides which button and which warning
    // it controls.
    bool editing = box->Name() == L"ChangeProfileText";
    auto button = editing ? SaveProfileBtn : AddProfileBtn;
    auto warning = editing ? EditProfileWarningText : AddProfileWarningText;
    String text = box->Text();
    bool duplicate = false;
    for (auto& entry : ProfileEntries())
        duplicate = duplicate || entry->Text() == text;
    // When renaming, the entry's own unchanged text counts as a duplicate too, so saving stays
    // disabled until the name differs.
    button->IsEnabled(!duplicate);
    // Opacity, unlike collapsing, keeps the warning's place in the layout, so the dialog does not
    // change size while typing.
    warning->Opacity(duplicate ? 1.0 : 0.0);
}

void CvnPersonalAudioPage::AddProfile_Click(ref<Object>, Clicked) {
    auto effect = CvnSoundCalibrationEffect();
    if (!effect) return;
    String name = NewProfileText->Text();
    effect->AddProfile(name);
    AddProfileMenuItem(name);
    AddProfilePopup->IsOpen(false);
    // Selected only after the effect has been given the profile, and before the bindings and lines
    // are refreshed from it.
    effect->CurProfileId(name);
    UpdateBindings();
    RedrawScoreLine();
    RedrawCompensationLine();
}

// Finds the entry by its old name and renames the profile in the effect, then in the entry. If no
// entry carries that name, the dialog just closes.
void CvnPersonalAudioPage::SaveProfile_Click(ref<Object>, Clicked) {
    auto effect = CvnSoundCalibrationEffect();
    if (!effect) return;
    String old = TagText(EditProfilePopup);
    for (auto& entry : ProfileEntries()) {
        if (TagText(entry) != old) continue;
        String name = ChangeProfileText->Text();
        effect->RenameProfile(old, name);
        entry->Text(name);
        // The entry's Tag and the edit button's Tag must both follow the rename: later edits read
        // the name from the button and look the entry up by its own Tag.
        entry->Tag(Platform::box(name));
        if (auto edit = FindChild(entry, L"EditBtn")) edit->Tag(Platform::box(name));
        break;
    }
    EditProfilePopup->IsOpen(false);
}

void CvnPersonalAudioPage::DeleteProfile_Click(ref<Object>, Clicked) {
    auto effect = CvnSoundCalibrationEffect();
    if (!effect) return;
    Log(L"CvnAudioComponent::CvnPersonalAudioPage::DeleteProfile_Click 353 ");
    String name = TagText(EditProfilePopup);
    bool wasCurrent = false;
    auto items = ProfileMenuFlyout->Items();
    for (uint32_t i = 0; i < items->Size(); ++i) {
        auto entry = items->GetAt(i).try_as<MenuFlyoutItem>();
        if (IsAddEntry(items->GetAt(i)) || !entry || TagText(entry) != name) continue;
        // Asked before the deletion, because afterwards the effect can no longer be relied on to
        // name the deleted profile as current.
        wasCurrent = effect->CurProfileId() == name;
        effect->DeleteProfile(name);
        items->RemoveAt(i);
        // Stopping here matters, as the removal has shifted the later entries and the index no
        // longer fits them.
        break;
    }
    EditProfilePopup->IsOpen(false);
    // Deleting a profile that was not in use leaves the displayed values as they are, so the
    // refresh is skipped.
    if (wasCurrent) {
        Log(L"CvnAudioComponent::CvnPersonalAudioPage::DeleteProfile_Click 355 ");
        UpdateBindings();
        RedrawScoreLine();
        RedrawCompensationLine();
        Log(L"CvnAudioComponent::CvnPersonalAudioPage::DeleteProfile_Click 359 ");
    }
    Log(L"CvnAudioComponent::CvnPersonalAudioPage::DeleteProfile_Click 363 ");
}

void CvnPersonalAudioPage::CancelProfile_Click(ref<Object>, Clicked) {
    for (auto& popup : {EditProfilePopup, AddProfilePopup})
        if (popup->IsOpen()) popup->IsOpen(false);
}

void CvnPersonalAudioPage::SelProfile_Loaded(ref<Object>, Clicked) {
    Log(L"CvnAudioComponent::CvnPersonalAudioPage::SelProfile_Loaded 960 ");
    auto effect = CvnSoundCalibrationEffect();
    if (!effect) return;
    // The hint appears on each load for as long as no calibration exists and no test is under way.
    if (!effect->IsAlreadyCalibrated() && effect->FlowState() == Effect::SCS_Idle) HintStartPopup->IsOpen(true);
    // The bindings are refreshed only the first time. The flag is set at the end, so a load
    // without an effect does not use up that first time.
    if (m_isSelProfileLoaded) return;
    UpdateBindings();
    m_isSelProfileLoaded = true;
}

} // namespace CvnAudioComponent
