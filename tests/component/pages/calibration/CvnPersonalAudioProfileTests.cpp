// The hearing profiles of the calibration page: the menu of the profile selector built from the
// core's list, selecting, adding, renaming and deleting a profile through its two dialogs, and the
// failures the core reports. The menu's entries are reached through the selector's flyout.
#include "CvnPersonalAudioPageFixture.h"
#include "ElementQuery.h"
#include "support/ReportedErrors.h"
#include "xaml/Controls/Button.h"
#include "xaml/Controls/Primitives/FlyoutBase.h"
#include "xaml/Controls/TextBox.h"
#include "xaml/Input/InputSimulation.h"
#include "xaml/Media/Animation/Storyboard.h"

namespace CalibrationPageTests {
namespace {

using Strings = std::vector<std::string>;
using Windows::UI::Xaml::FrameworkElement;
using Windows::UI::Xaml::Controls::MenuFlyout;
using Windows::UI::Xaml::Controls::MenuFlyoutItem;
namespace Simulate = Windows::UI::Xaml::Input::Simulate;

// Each test opens the page, takes away the core calls made while opening, acts through the
// selector's menu or a dialog, and then compares three things: the calls the core received, the
// menu's entries, and the texts, popups and score line on the page. What is checked after an
// action is only meaningful if earlier calls and errors were taken first, which is why the helpers
// that prepare a state end by taking them.
class CvnPersonalAudioProfileTest : public CvnPersonalAudioPageTest {
protected:
    // The Headphones with the core's list of profiles given.
    void OpenWithProfiles(const std::string& list = "") {
        // An empty argument sends no command at all, so the scenario's own list stays: Default and
        // Office, with Office current. A list without any profile has to be written as [], which
        // is a command like any other.
        Open(true, list.empty() ? "" : "core set device[Headphones].CvnSoundCalibrationEffect.ProfileList " + list);
        TakeCoreCalls();
    }

    // Fetched from the button at every use, so a test that changes device or renames a profile
    // reads the menu as it is then.
    ref<MenuFlyout> Menu() {
        return Find<Windows::UI::Xaml::Controls::Button>("ProfileSelector")->Flyout().as<MenuFlyout>();
    }
    // Every item of the menu, by its text ("+" for the add entry).
    Strings Items() {
        Strings texts;
        auto items = Menu()->Items();
        for (uint32_t i = 0; i < items->Size(); ++i)
            texts.push_back(items->GetAt(i).as<MenuFlyoutItem>()->Text().ToUtf8());
        return texts;
    }
    // Matches the whole text, case and spaces included, and gives the first entry that fits. A
    // missing text is recorded as a failure without ending the test, and the caller gets null.
    ref<MenuFlyoutItem> Entry(const std::string& text) {
        auto items = Menu()->Items();
        for (uint32_t i = 0; i < items->Size(); ++i) {
            auto item = items->GetAt(i).as<MenuFlyoutItem>();
            if (item->Text().ToUtf8() == text) return item;
        }
        ADD_FAILURE() << "no entry " << text;
        return nullptr;
    }
    // A named part of an entry's template, or null.
    static ref<FrameworkElement> Part(const ref<MenuFlyoutItem>& entry, const wchar_t* name) {
        ref<FrameworkElement> found;
        CvnHost::ForEachElement(entry, [&](const ref<Windows::UI::Xaml::UIElement>& e, int) {
            auto element = e.try_as<FrameworkElement>();
            // The test on found keeps the first element of that name even if the walk goes on to
            // others after it.
            if (element && element->Name() == name && !found) found = element;
            return !found;
        });
        return found;
    }
    // A null element gives "(none)", so a missing edit button shows up as a readable mismatch in
    // EXPECT_EQ. An element that is there must carry a string as its Tag.
    static std::string TagOf(const ref<FrameworkElement>& element) {
        return element ? Platform::unbox<String>(element->Tag()).ToUtf8() : "(none)";
    }
    // Opens the menu and clicks the entry, or a part of it.
    void ClickEntry(const std::string& text, const wchar_t* part = nullptr) {
        // The menu is opened before the entry is looked up, and the pump afterwards lets the page
        // finish its work before the test reads any result. With a part given, the click lands on
        // that element inside the entry, such as EditBtn, which opens the edit dialog and does not
        // select the profile.
        Run("click ProfileSelector");
        auto entry = Entry(text);
        Simulate::Click(part ? ref<Windows::UI::Xaml::UIElement>(Part(entry, part)) : entry);
        Host().Pump();
    }
    // The last input failed with an error a person is told of.
    bool Reported() {
        // Both sources are emptied on every call. The command errors are taken into a variable
        // first, and the reported ones stand left of the ||, so neither is skipped when the other
        // has something. An error left behind would make the next call return true for the wrong
        // input.
        bool command = !TakeErrors().empty();
        return !CvnTest::TakeReportedErrors().empty() || command;
    }
    std::string Opacity(const std::string& address) { return Read(address, L"Opacity"); }
    std::string BoxText(const std::string& address) {
        return Find<Windows::UI::Xaml::Controls::TextBox>(address)->Text().ToUtf8();
    }
    std::string LeftLine() { return Read("ScoreGraph/LeftLine", L"Points"); }
    // A profile added through the dialog, holding a copy of the scores the core has now: every
    // tone heard by both ears.
    void AddHeardProfile(const std::string& name) {
        // The scores must be in the core before the add button is clicked, since the new profile
        // copies them at that moment. Adding also makes the profile current, so LeftLine then
        // gives kHeardLine. The calls this causes are taken at the end, and a following
        // EffectCalls sees only what the test itself does.
        Run("core set device[Headphones].CvnSoundCalibrationEffect.ScoreRecord "
            "[90, 90, 90, 90, 90, 90, 90, 90, 90, 90, 90, 90, 90, 90, 90, 90]");
        ClickEntry("+");
        Run("set NewProfileText " + name + "\nclick AddProfileBtn");
        TakeCoreCalls();
    }
    // Eight points, one for each tone, 71 apart from x = 25 to x = 522. A heard tone lies at y =
    // 30 and a missed one at y = 180, so the two lines differ only in their last two points.
    static constexpr const char* kHeardLine = "25,30 96,30 167,30 238,30 309,30 380,30 451,30 522,30";
    static constexpr const char* kOfficeLine = "25,30 96,30 167,30 238,30 309,30 380,30 451,180 522,180";
};

TEST_F(CvnPersonalAudioProfileTest, TheMenuListsTheCoresProfilesBeforeTheAddEntry) {
    OpenWithProfiles();
    EXPECT_EQ(Items(), (Strings{"Default", "Office", "+"}));
    auto resources = page_->Resources();
    // Styles are compared as objects with the page's own resources, so an equal copy of a style
    // would not pass.
    auto style = [&](const wchar_t* key) { return resources->Lookup(Platform::box(String(key))); };
    EXPECT_EQ(ref<Platform::Object>(Entry("Default")->Style()), style(L"MenuFlyoutItemStyleBase"));
    EXPECT_FALSE(Part(Entry("Default"), L"EditBtn")) << "Default is never renamed or deleted";
    EXPECT_EQ(ref<Platform::Object>(Entry("Office")->Style()), style(L"MenuFlyoutItemStyle1"));
    EXPECT_EQ(TagOf(Entry("Office")), "Office");
    // The name is held twice, on the entry and on its edit button, and both have to agree with the
    // text.
    EXPECT_EQ(TagOf(Part(Entry("Office"), L"EditBtn")), "Office");

    // Another device: its own list.
    Run("core unplug combo");
    EXPECT_EQ(Items(), (Strings{"Default", "+"}));
    // None left: the menu stays as it was, out of reach.
    Run("core remove-device Speakers");
    EXPECT_EQ(Items(), (Strings{"Default", "+"}));
    EXPECT_EQ(Read("ProfileSelector", L"IsEnabled"), "False");
}

TEST_F(CvnPersonalAudioProfileTest, AnEmptyListGivesNoEntry) {
    Open(true, "core set device[Headphones].CvnSoundCalibrationEffect.ProfileList []");
    EXPECT_EQ(Items(), Strings{"+"});
    // Exactly one count of zero in the log shows that the list was built once and found empty, and
    // that the single entry is not what remained of a menu never filled.
    EXPECT_EQ(Count(TakeLog(), "InitProfileList 171 profileCount=0"), 1);
}

TEST_F(CvnPersonalAudioProfileTest, AnEntrySelectsItsProfileAndTheLinesFollowIt) {
    OpenWithProfiles();
    AddHeardProfile("Home");
    // The test stops here if the line is not the heard one. Office's line must differ from the
    // line before the click, or the last check would pass without any redrawing.
    ASSERT_EQ(LeftLine(), kHeardLine);
    ClickEntry("Office");
    EXPECT_EQ(EffectCalls(), Strings{"CurProfileId = \"Office\""});
    EXPECT_EQ(Text("SelProfile"), "Office");
    EXPECT_EQ(LeftLine(), kOfficeLine) << "the left ear missed 4 kHz and 8 kHz in the office";
}

// A profile may carry the add entry's Tag as its name: it is still a profile.
TEST_F(CvnPersonalAudioProfileTest, AProfileNamedLikeTheAddEntryIsSelectedLikeAnyOther) {
    OpenWithProfiles(R"(["Default", "Office", "Add New Profile"])");
    // The lookup goes by text, and the real add entry's text is "+", so this can only click the
    // profile.
    ClickEntry("Add New Profile");
    EXPECT_EQ(EffectCalls(), Strings{"CurProfileId = \"Add New Profile\""});
    EXPECT_EQ(Read("AddProfilePopup", L"IsOpen"), "False");
}

// The proposal follows the length of the list: two profiles give Profile2, three give Profile3. It
// is not moved on when that name is taken, so Default and Profile2 open the dialog with the
// warning already showing. The comparison respects case, so "office" is accepted beside Office,
// and an empty name is accepted too.
TEST_F(CvnPersonalAudioProfileTest, TheAddDialogProposesANameAndRefusesOnlyExactDuplicates) {
    struct Case {
        const char* list;
        const char* typed; // null: the proposal as it opens
        const char* shown;
        bool enabled;
    } cases[] = {
        {R"(["Default", "Office"])", nullptr, "Profile2", true},
        {R"(["Default", "Profile2"])", nullptr, "Profile2", false},
        {R"(["Default", "Office", "Home"])", nullptr, "Profile3", true},
        {R"(["Default", "Office"])", "Office", "Office", false},
        {R"(["Default", "Office"])", "office", "office", true},
        {R"(["Default", "Office"])", "Default", "Default", false},
        {R"(["Default", "Office"])", "", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.list) + " " + (c.typed ? c.typed : "(proposal)"));
        OpenWithProfiles(c.list);
        ClickEntry("+");
        EXPECT_EQ(Read("AddProfilePopup", L"IsOpen"), "True");
        // A null leaves the proposal untouched, while "" is typed like any other text and empties
        // the box.
        if (c.typed) {
            Simulate::TypeText(Find<Windows::UI::Xaml::Controls::TextBox>("NewProfileText"), String::FromUtf8(c.typed),
                               Simulate::TextEntry::Replace);
            Host().Pump();
        }
        EXPECT_EQ(BoxText("NewProfileText"), c.shown);
        EXPECT_EQ(Read("AddProfileBtn", L"IsEnabled"), c.enabled ? "True" : "False");
        EXPECT_EQ(Opacity("AddProfileWarningText"), c.enabled ? "0" : "1");
        // Every case needs a page of its own, so the page is closed here before the next one
        // opens. googletest calls TearDown once more after the last case, so it must bear being
        // run twice in a row.
        TearDown();
    }
}

TEST_F(CvnPersonalAudioProfileTest, AnAddedProfileGoesLastAndBecomesCurrentInACentredDialog) {
    OpenWithProfiles();
    ClickEntry("+");
    // Centred in the 960 x 900 root, the page dimmed behind it.
    EXPECT_EQ(Read("AddProfilePopup", L"VerticalOffset"), "330");
    // Equal margins of 280 leave a width of 400 out of 960, and margins of 330 leave a height of
    // 240 out of 900. A change to the dialog's size moves both offsets.
    EXPECT_EQ(Read("AddProfilePopup", L"HorizontalOffset"), "280");
    EXPECT_TRUE(Visible("PopupMaskPanel"));
    EXPECT_EQ(Text("AddProfileTitleText"), "Add new profile");
    EXPECT_EQ(Text("AddProfileBtn"), "Add");
    // Set while the dialog is already open: what counts is the scores at the click on Add, not
    // those at its opening.
    Run("core set device[Headphones].CvnSoundCalibrationEffect.ScoreRecord "
        "[90, 90, 90, 90, 90, 90, 90, 90, 90, 90, 90, 90, 90, 90, 90, 90]");
    TakeCoreCalls();
    Run("set NewProfileText Home\nclick AddProfileBtn");
    // The order matters: the profile has to exist in the core before it can be made current.
    EXPECT_EQ(EffectCalls(), (Strings{"AddProfile(\"Home\")", "CurProfileId = \"Home\""}));
    EXPECT_EQ(LeftLine(), kHeardLine) << "redrawn from the new profile";
    EXPECT_EQ(Items(), (Strings{"Default", "Office", "Home", "+"}));
    EXPECT_EQ(TagOf(Part(Entry("Home"), L"EditBtn")), "Home");
    EXPECT_EQ(Text("SelProfile"), "Home");
    EXPECT_EQ(Read("AddProfilePopup", L"IsOpen"), "False");
    EXPECT_TRUE(Collapsed("PopupMaskPanel"));
}

TEST_F(CvnPersonalAudioProfileTest, TheEditDialogRenamesTheEntryAndItsButton) {
    OpenWithProfiles();
    ClickEntry("Office", L"EditBtn");
    EXPECT_EQ(Read("EditProfilePopup", L"IsOpen"), "True");
    EXPECT_EQ(Read("ChangeProfileText", L"Text"), "Office");
    EXPECT_EQ(Read("SaveProfileBtn", L"IsEnabled"), "False") << "its own name is taken";
    EXPECT_EQ(Opacity("EditProfileWarningText"), "1");
    Run("set ChangeProfileText Work");
    EXPECT_EQ(Read("SaveProfileBtn", L"IsEnabled"), "True");
    Run("click SaveProfileBtn");
    // Office is the current profile here, and renaming it keeps it current in the core, so the
    // page has nothing to select.
    EXPECT_EQ(EffectCalls(), Strings{"RenameProfile(\"Office\", \"Work\")"}) << "no CurProfileId is written";
    EXPECT_EQ(Items(), (Strings{"Default", "Work", "+"}));
    EXPECT_EQ(TagOf(Entry("Work")), "Work");
    EXPECT_EQ(TagOf(Part(Entry("Work"), L"EditBtn")), "Work");
    EXPECT_EQ(Text("SelProfile"), "Work") << "the core's notification";
    EXPECT_EQ(Read("EditProfilePopup", L"IsOpen"), "False");
}

TEST_F(CvnPersonalAudioProfileTest, ALongNameIsAddedAndRenamedWhole) {
    const std::string added = "  My living-room headphones, evening listening (2)  "; // 51 characters
    // The two spaces that ended the first name now stand inside the second, so trimming or joining
    // spaces at either step would change a compared text.
    const std::string renamed = added + "& the late film on the sofa";
    OpenWithProfiles();
    auto type = [&](const char* box, const std::string& text) {
        Simulate::TypeText(Find<Windows::UI::Xaml::Controls::TextBox>(box), String::FromUtf8(text),
                           Simulate::TextEntry::Replace);
        Host().Pump();
        // Checking the box at once separates a name cut while typing from one changed on its way
        // to the core.
        EXPECT_EQ(BoxText(box), text);
    };
    ClickEntry("+");
    type("NewProfileText", added);
    Run("click AddProfileBtn");
    EXPECT_EQ(EffectCalls(), (Strings{"AddProfile(\"" + added + "\")", "CurProfileId = \"" + added + "\""}));
    // Finding the entry by the full name also proves that the menu shows it whole, outer spaces
    // included.
    ClickEntry(added, L"EditBtn");
    type("ChangeProfileText", renamed);
    Run("click SaveProfileBtn");
    EXPECT_EQ(EffectCalls(), Strings{"RenameProfile(\"" + added + "\", \"" + renamed + "\")"});
    EXPECT_EQ(Items(), (Strings{"Default", "Office", renamed, "+"}));
}

TEST_F(CvnPersonalAudioProfileTest, DeletingTheCurrentProfileShowsTheOneTheCoreMadeCurrent) {
    OpenWithProfiles(R"(["Default", "Office", "Home"])");
    // Home is in the list but not current, so its deletion must leave Office selected. The second
    // half deletes Work, which is current because it was just added.
    ClickEntry("Home", L"EditBtn");
    Run("click DeleteProfileBtn");
    EXPECT_EQ(EffectCalls(), Strings{"DeleteProfile(\"Home\")"});
    EXPECT_EQ(Items(), (Strings{"Default", "Office", "+"}));
    EXPECT_EQ(Text("SelProfile"), "Office") << "another profile stays current";
    EXPECT_EQ(Read("EditProfilePopup", L"IsOpen"), "False");

    AddHeardProfile("Work");
    ClickEntry("Work", L"EditBtn");
    Run("click DeleteProfileBtn");
    EXPECT_EQ(EffectCalls(), Strings{"DeleteProfile(\"Work\")"}) << "the page chooses no other";
    EXPECT_EQ(Items(), (Strings{"Default", "Office", "+"}));
    EXPECT_EQ(Text("SelProfile"), "Default");
    // The line was kHeardLine while Work was current, so this value can only come from a redraw.
    // Default and Office hold the same scores, which is why Office's line serves for Default.
    EXPECT_EQ(LeftLine(), kOfficeLine) << "redrawn from Default, which holds the scenario's scores";
}

TEST_F(CvnPersonalAudioProfileTest, CancelAndTheCloseButtonsCloseEitherDialog) {
    OpenWithProfiles();
    for (const char* close : {"AddProfileCancelBtn", "AddProfileCloseBtn"}) {
        ClickEntry("+");
        Run(std::string("click ") + close);
        EXPECT_EQ(Read("AddProfilePopup", L"IsOpen"), "False") << close;
        EXPECT_TRUE(Collapsed("PopupMaskPanel"));
    }
    for (const char* close : {"EditProfileCancelBtn", "EditProfileCloseBtn"}) {
        ClickEntry("Office", L"EditBtn");
        Run(std::string("click ") + close);
        EXPECT_EQ(Read("EditProfilePopup", L"IsOpen"), "False") << close;
    }
    // Checked once for all four buttons: nothing has been taken since the page opened, so a call
    // from any of the closings would show here.
    EXPECT_EQ(EffectCalls(), Strings{});
}

TEST_F(CvnPersonalAudioProfileTest, ThePointerOverTheEditButtonTakesTheEntrysHighlight) {
    using Windows::UI::Xaml::VisualStateManager;
    OpenWithProfiles();
    Run("click ProfileSelector");
    auto entry = Entry("Office");
    // The panel comes first so that the entry is highlighted before the pointer reaches the
    // button. Normal is also the state of an entry never touched, and without this step the second
    // check would prove nothing.
    Simulate::MovePointer(Part(entry, L"ProfileItemPanel"));
    EXPECT_EQ(VisualStateManager::GetCurrentStateName(entry), L"PointerOver");
    Simulate::MovePointer(Part(entry, L"EditBtn"));
    EXPECT_EQ(VisualStateManager::GetCurrentStateName(entry), L"Normal");
}

// What a person does at cvn-host's prompt: the open menu's entries are addressed by their texts.
TEST_F(CvnPersonalAudioProfileTest, CvnHostReachesTheOpenMenu) {
    using Windows::UI::Xaml::VisualStateManager;
    OpenWithProfiles();
    std::string tree = Run("click ProfileSelector\ntree");
    EXPECT_NE(tree.find("MenuFlyoutItem Text=\"Office\""), std::string::npos) << tree;
    EXPECT_NE(tree.find("MenuFlyoutItem #AddProfileItem"), std::string::npos) << tree;
    Run("move @Office/ProfileItemPanel");
    EXPECT_EQ(VisualStateManager::GetCurrentStateName(Entry("Office")), L"PointerOver");
    Run("move @Office/EditBtn");
    EXPECT_EQ(VisualStateManager::GetCurrentStateName(Entry("Office")), L"Normal");
    Run("click @Office/EditBtn");
    EXPECT_EQ(BoxText("ChangeProfileText"), "Office");
    // The edit dialog is closed and the menu opened again before @Default is addressed. The single
    // call expected next also shows that opening and closing the dialog wrote nothing to the core.
    Run("click EditProfileCloseBtn\nclick ProfileSelector\nclick @Default");
    EXPECT_EQ(EffectCalls(), Strings{"CurProfileId = \"Default\""});
    EXPECT_EQ(Text("SelProfile"), "Default");
}

TEST_F(CvnPersonalAudioProfileTest, AFailingProfileCallLeavesTheMenuAndTheDialogAsTheyWere) {
    OpenWithProfiles();
    const std::string effect = "core fail device[Headphones].CvnSoundCalibrationEffect.";
    // The failure is set up before the click that meets it. The second argument of Run is true
    // just for the inputs expected to fail.
    Run(effect + "AddProfile 0x80070057");
    ClickEntry("+");
    Run("set NewProfileText Home\nclick AddProfileBtn", true);
    EXPECT_TRUE(Reported());
    EXPECT_EQ(Items(), (Strings{"Default", "Office", "+"}));
    EXPECT_EQ(Read("AddProfilePopup", L"IsOpen"), "True");
    // The failed add left its dialog open, so it is cancelled before the menu is used again.
    Run("click AddProfileCancelBtn");

    Run(effect + "RenameProfile 0x80070057");
    ClickEntry("Office", L"EditBtn");
    Run("set ChangeProfileText Work\nclick SaveProfileBtn", true);
    EXPECT_TRUE(Reported());
    EXPECT_EQ(Items(), (Strings{"Default", "Office", "+"}));
    EXPECT_EQ(Read("EditProfilePopup", L"IsOpen"), "True");

    Run(effect + "DeleteProfile 0x80070057");
    // No entry is clicked here: the edit dialog is still open for Office after the failed rename,
    // and Delete is pressed in that same dialog.
    Run("click DeleteProfileBtn", true);
    EXPECT_TRUE(Reported());
    EXPECT_EQ(Items(), (Strings{"Default", "Office", "+"}));
}

} // namespace
} // namespace CalibrationPageTests
