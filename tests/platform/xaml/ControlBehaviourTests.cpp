// What the controls do beyond the event orders: index and range rules, list phases, routing,
// focus, images.
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "XamlTestSupport.h"
#include "support/ReportedErrors.h"
#include "appmodel/RandomAccessStream.h"
#include "runtime/Collections.h"
#include "xaml/Controls/Button.h"
#include "xaml/Controls/CheckBox.h"
#include "xaml/Controls/ComboBox.h"
#include "xaml/Controls/Decorators.h"
#include "xaml/Controls/ListViewBase.h"
#include "xaml/Controls/Panels.h"
#include "xaml/Controls/Slider.h"
#include "xaml/Controls/TextBlock.h"
#include "xaml/Controls/TextBox.h"
#include "xaml/Input/InputSimulation.h"
#include "xaml/Media/Animation/Storyboard.h"
#include "xaml/Media/Imaging/BitmapSource.h"
#include "xaml/Media/Imaging/PngCodec.h"

using namespace CvnTest;
using namespace Windows::UI::Xaml::Controls;
namespace Simulate = Windows::UI::Xaml::Input::Simulate;
namespace Imaging = Windows::UI::Xaml::Media::Imaging;
using Windows::Foundation::Collections::Vector;
using Windows::System::VirtualKey;
using Windows::UI::Xaml::Input::KeyRoutedEventArgs;

namespace {
class ControlBehaviourTest : public XamlTest {
protected:
    template <class T> ref<T> Show(ref<T> e) {
        window->Content(e);
        Pump();
        return e;
    }
};

ref<Vector<String>> Strings(std::initializer_list<const wchar_t*> items) {
    auto v = make<Vector<String>>();
    for (auto* i : items)
        v->Append(i);
    return v;
}

// What compiled bindings attach to an item template's root: it logs the phases it is driven through.
class PhasedBindings final : public Implements<PhasedBindings, Object, IDataTemplateExtension> {
public:
    CVN_TYPE("Tests.PhasedBindings")
    explicit PhasedBindings(Log* log)
        : log_(log) {}
    void ResetTemplate() override { log_->push_back("reset " + item_); }
    bool ProcessBinding(uint32_t) override { return false; }
    int32_t ProcessBindings(const ref<ContainerContentChangingEventArgs>& args) override {
        item_ = DisplayText(args->Item()).ToUtf8();
        log_->push_back("phase " + std::to_string(args->Phase()) + " " + item_);
        return args->Phase() == 0 ? 2 : -1;
    }

private:
    Log* log_;
    std::string item_;
};
} // namespace

TEST_F(ControlBehaviourTest, SelectorIndexesOutOfRangeAreRefusedOrKeptUntilTheItemsCome) {
    auto combo = Show(make<ComboBox>());
    Log log;
    combo->SelectionChanged([&](auto, auto) { log.push_back("SelectionChanged"); });
    combo->SelectedIndex(2); // no items yet: kept
    EXPECT_EQ(combo->SelectedIndex(), -1);
    auto items = Strings({L"a", L"b"});
    combo->ItemsSource(items);
    EXPECT_EQ(combo->SelectedIndex(), -1);
    items->Append(L"c"); // now there is an item 2
    EXPECT_EQ(combo->SelectedIndex(), 2);
    EXPECT_EQ(log, Log{"SelectionChanged"});
    EXPECT_THROW(combo->SelectedIndex(3), InvalidArgumentException);
    EXPECT_THROW(combo->SelectedIndex(-2), InvalidArgumentException);
    EXPECT_EQ(combo->SelectedIndex(), 2);
    EXPECT_THROW(combo->ItemsSource(box(String(L"not a list"))), InvalidArgumentException);
    EXPECT_THROW(combo->Items()->Append(box(String(L"x"))), InvalidArgumentException); // Items follow ItemsSource
}

// Whoever sets IsSelected, and however the items move, every container shows the selection.
TEST_F(ControlBehaviourTest, ContainersShowTheSelectionWhoeverSetsIt) {
    auto list = Show(make<ListView>());
    auto items = Strings({L"a", L"b", L"c", L"d"});
    list->ItemsSource(items);
    auto shown = [&] {
        std::vector<int> selected;
        for (uint32_t i = 0; i < list->Items()->Size(); ++i)
            if (list->ContainerFromIndex(static_cast<int32_t>(i)).as<ListViewItem>()->IsSelected())
                selected.push_back(static_cast<int>(i));
        return selected;
    };
    auto container = [&](int32_t i) { return list->ContainerFromIndex(i).as<ListViewItem>(); };
    list->SelectedIndex(1);
    EXPECT_EQ(shown(), std::vector<int>{1});
    container(3)->IsSelected(true);
    EXPECT_EQ(list->SelectedIndex(), 3);
    EXPECT_EQ(shown(), std::vector<int>{3});
    list->SelectedIndex(0);
    EXPECT_EQ(shown(), std::vector<int>{0});
    items->InsertAt(0, L"new"); // the same item stays selected, one further on
    EXPECT_EQ(list->SelectedIndex(), 1);
    EXPECT_EQ(shown(), std::vector<int>{1});
    EXPECT_EQ(list->IndexFromContainer(container(4)), 4);
    auto gone = container(2);
    items->RemoveAt(2);
    EXPECT_EQ(list->IndexFromContainer(gone), -1);
    EXPECT_EQ(list->IndexFromContainer(container(2)), 2);
    // A handler of the container losing the selection sets another one while the containers follow.
    auto token = container(1)->RegisterPropertyChangedCallback(ListViewItem::IsSelectedProperty(), [&](auto, auto) {
        if (!container(1)->IsSelected()) container(3)->IsSelected(true);
    });
    list->SelectedIndex(2);
    EXPECT_EQ(list->SelectedIndex(), 2);
    EXPECT_EQ(shown(), std::vector<int>{2});
    container(1)->UnregisterPropertyChangedCallback(ListViewItem::IsSelectedProperty(), token);
    list->SelectedIndex(3);
    EXPECT_EQ(shown(), std::vector<int>{3});
    list->SelectedIndex(-1);
    EXPECT_EQ(shown(), std::vector<int>{});
}

// A named group is the buttons of the name in the same tree, found in tree order; an unnamed one
// is the buttons beside each other.
TEST_F(ControlBehaviourTest, RadioGroupsAreTheNamedButtonsOfOneTree) {
    auto root = make<StackPanel>();
    auto a = make<StackPanel>(), b = make<StackPanel>();
    auto button = [](const wchar_t* group) {
        auto r = make<RadioButton>();
        if (group) r->GroupName(group);
        return r;
    };
    auto late = button(L"mode"); // named before the one shown before it
    auto r1 = button(L"mode"), r2 = button(L"mode"), loose1 = button(nullptr), loose2 = button(nullptr);
    a->Children()->Append(r1);
    a->Children()->Append(late);
    a->Children()->Append(loose1);
    b->Children()->Append(r2);
    b->Children()->Append(loose2);
    root->Children()->Append(b);
    root->Children()->InsertAt(0, a);
    Show(root);
    auto elsewhere = button(L"mode"); // in a tree of its own
    auto other = make<StackPanel>();
    other->Children()->Append(elsewhere);
    EXPECT_EQ(r2->GroupPartners(), (std::vector<ref<RadioButton>>{r1, late}));
    auto checked = [](std::initializer_list<ref<RadioButton>> buttons) {
        std::vector<bool> v;
        for (auto& r : buttons)
            v.push_back(r->IsChecked() && r->IsChecked()->Value());
        return v;
    };
    r1->IsChecked(true);
    elsewhere->IsChecked(true);
    loose1->IsChecked(true);
    loose2->IsChecked(true); // beside other buttons
    EXPECT_EQ(checked({r1, late, r2, elsewhere, loose1, loose2}),
              (std::vector<bool>{true, false, false, true, true, true}));
    r2->IsChecked(true);
    EXPECT_EQ(checked({r1, r2, elsewhere}), (std::vector<bool>{false, true, true}));
    r2->GroupName(L"other"); // a renamed button leaves the group
    late->IsChecked(true);
    EXPECT_EQ(checked({late, r2}), (std::vector<bool>{true, true}));
    other->Children()->Clear(); // a button moved into the tree joins its group there
    b->Children()->Append(elsewhere);
    elsewhere->IsChecked(false);
    elsewhere->IsChecked(true);
    EXPECT_EQ(checked({late, elsewhere}), (std::vector<bool>{false, true}));
    {
        auto dropped = button(L"mode");
        a->Children()->Append(dropped);
        a->Children()->RemoveAt(a->Children()->Size() - 1);
    }
    r1->IsChecked(true); // one gone is no partner
    EXPECT_EQ(checked({r1, elsewhere}), (std::vector<bool>{true, false}));
    EXPECT_EQ(r1->GroupPartners(), (std::vector<ref<RadioButton>>{late, elsewhere}));
}

TEST_F(ControlBehaviourTest, RangesRefuseNaNAndProgressBarsEndAtOneHundred) {
    auto bar = make<ProgressBar>();
    bar->Value(250);
    EXPECT_EQ(bar->Value(), 100);
    EXPECT_THROW(bar->Value(std::nan("")), InvalidArgumentException);
    EXPECT_EQ(bar->Value(), 100);
    auto slider = make<Slider>();
    EXPECT_EQ(slider->Maximum(), 100);
    EXPECT_EQ(slider->SmallChange(), 1);
}

TEST_F(ControlBehaviourTest, ListViewsDriveTemplatePhasesAndRecycleContainersWhoseItemsGo) {
    auto list = Show(make<ListView>());
    Log log;
    auto tmpl = make<DataTemplate>();
    tmpl->SetFactory([&log] {
        auto root = make<Border>();
        DataTemplate::SetExtensionInstance(root, make<PhasedBindings>(&log));
        return ref<DependencyObject>(root);
    });
    list->ItemTemplate(tmpl);
    list->ContainerContentChanging([&](ref<ListViewBase>, ref<ContainerContentChangingEventArgs> e) {
        auto item = DisplayText(e->Item()).ToUtf8();
        log.push_back("ContainerContentChanging " + item + (e->InRecycleQueue() ? " recycled" : ""));
        if (item == "c") e->Handled(true); // a handler that binds the item itself
        if (item == "b" && !e->InRecycleQueue())
            e->RegisterUpdateCallback([&log](auto, ref<ContainerContentChangingEventArgs> later) {
                log.push_back("callback phase " + std::to_string(later->Phase()));
            });
    });
    auto items = Strings({L"a", L"b", L"c"});
    list->ItemsSource(items);
    EXPECT_EQ(log, (Log{"ContainerContentChanging a", "phase 0 a", "ContainerContentChanging b", "phase 0 b",
                        "ContainerContentChanging c"}));
    log.clear();
    items->RemoveAt(0); // its pending phase is dropped
    EXPECT_EQ(log, (Log{"ContainerContentChanging a recycled", "reset a"}));
    log.clear();
    Pump();
    EXPECT_EQ(log, (Log{"callback phase 1", "phase 2 b"}));
    auto container = list->ContainerFromIndex(0).as<ListViewItem>();
    EXPECT_EQ(DisplayText(container->DataContext()), L"b");
    EXPECT_EQ(DisplayText(container->Content()), L"b");
}

TEST_F(ControlBehaviourTest, ContainersFollowTheItemsWhenPreparingOneRaises) {
    auto list = Show(make<ListView>());
    // A template binding whose getter fails, as a core read can while a device list is built.
    list->ContainerContentChanging([](auto, ref<ContainerContentChangingEventArgs> e) {
        if (!e->InRecycleQueue() && DisplayText(e->Item()).View().starts_with(L"bad")) throw FailureException();
    });
    auto inStep = [&] {
        ASSERT_EQ(list->ItemsPanelRoot()->Children()->Size(), list->Items()->Size());
        for (uint32_t i = 0; i < list->Items()->Size(); ++i) {
            auto container = list->ContainerFromIndex(static_cast<int32_t>(i)).as<ListViewItem>();
            EXPECT_EQ(DisplayText(container->Content()), DisplayText(list->Items()->GetAt(i))) << i;
            EXPECT_EQ(list->IndexFromContainer(container), static_cast<int32_t>(i));
        }
    };
    auto items = Strings({L"a", L"bad1", L"c"});
    EXPECT_THROW(list->ItemsSource(items), FailureException) << "the failure reaches the one who set the source";
    inStep();
    list->SelectedIndex(2);
    EXPECT_THROW(items->InsertAt(0, L"bad2"), FailureException);
    inStep();
    EXPECT_EQ(list->SelectedIndex(), 3) << "the selection follows its item past a failed insertion";
    items->RemoveAt(3); // past the point where a container could go missing
    items->RemoveAt(2);
    EXPECT_THROW(items->SetAt(0, L"bad3"), FailureException);
    inStep();
    items->Append(L"d");
    inStep();
    EXPECT_EQ(list->Items()->Size(), 3u);
}

TEST_F(ControlBehaviourTest, ListViewChoiceRaisesItemClickThenSelects) {
    auto list = Show(make<ListView>());
    list->ItemsSource(Strings({L"a", L"b"}));
    Pump();
    Log log;
    list->ItemClick(
        [&](auto, ref<ItemClickEventArgs> e) { log.push_back("ItemClick " + DisplayText(e->ClickedItem()).ToUtf8()); });
    list->SelectionChanged(
        [&](auto, auto) { log.push_back("SelectionChanged " + std::to_string(list->SelectedIndex())); });
    Simulate::ChooseItem(list, 1); // item click off: selection only
    list->IsItemClickEnabled(true);
    list->SelectionMode(ListViewSelectionMode::None);
    Simulate::ChooseItem(list, 0);
    EXPECT_EQ(log, (Log{"SelectionChanged 1", "ItemClick a"}));
    EXPECT_TRUE(list->ContainerFromIndex(1).as<ListViewItem>()->IsSelected());
}

TEST_F(ControlBehaviourTest, ATapInsideAnItemChoosesItUnlessAButtonThereTakesIt) {
    auto list = make<ListView>();
    ref<TextBlock> texts[2];
    ref<Button> buttons[2];
    for (int i = 0; i < 2; ++i) {
        auto row = make<StackPanel>();
        texts[i] = make<TextBlock>();
        buttons[i] = make<Button>();
        row->Children()->Append(texts[i]);
        row->Children()->Append(buttons[i]);
        auto item = make<ListViewItem>();
        item->Content(row);
        list->Items()->Append(item);
    }
    Show(list);
    Log log;
    list->SelectionChanged(
        [&](auto, auto) { log.push_back("SelectionChanged " + std::to_string(list->SelectedIndex())); });
    buttons[1]->Click([&](auto, auto) { log.push_back("Click"); });
    Simulate::Tap(texts[1]);
    Simulate::Click(buttons[1]);
    Simulate::Click(texts[0]);
    list->IsEnabled(false);
    EXPECT_THROW(Simulate::Tap(texts[1]), Simulate::InputRefusedException);
    EXPECT_EQ(log, (Log{"SelectionChanged 1", "Click", "SelectionChanged 0"}));
}

TEST_F(ControlBehaviourTest, KeysTunnelThenBubbleAndAHandledPreviewStopsOrdinaryHandlers) {
    auto panel = make<StackPanel>();
    auto button = make<Button>();
    panel->Children()->Append(button);
    Show(panel);
    Log log;
    Windows::UI::Xaml::Input::KeyEventHandler handledToo(
        [&](auto, auto) { log.push_back("panel KeyDown (handled too)"); });
    panel->PreviewKeyDown([&](auto, ref<KeyRoutedEventArgs> e) {
        log.push_back("panel PreviewKeyDown");
        e->Handled(e->Key() == VirtualKey::Escape);
    });
    button->PreviewKeyDown([&](auto, auto) { log.push_back("button PreviewKeyDown"); });
    button->KeyDown([&](auto, auto) { log.push_back("button KeyDown"); });
    panel->AddHandler(UIElement::KeyDownEvent(), handledToo, true);
    button->Click([&](auto, auto) { log.push_back("Click"); });
    Simulate::Focus(button);
    Simulate::PressKey(VirtualKey::Enter); // the focused button clicks and marks the key handled
    EXPECT_EQ(log, (Log{"panel PreviewKeyDown", "button PreviewKeyDown", "Click", "panel KeyDown (handled too)"}));
    log.clear();
    Simulate::PressKey(VirtualKey::Escape, button); // handled in the panel's preview
    EXPECT_EQ(log, (Log{"panel PreviewKeyDown", "panel KeyDown (handled too)"}));
    log.clear();
    panel->RemoveHandler(UIElement::KeyDownEvent(), handledToo);
    Simulate::PressKey(VirtualKey::A, button);
    EXPECT_EQ(log, (Log{"panel PreviewKeyDown", "button PreviewKeyDown", "button KeyDown"}));
    EXPECT_THROW(button->AddHandler(UIElement::TappedEvent(), handledToo, true), InvalidArgumentException);
}

TEST_F(ControlBehaviourTest, ARoutedHandlerDroppedForTheDisconnectedErrorIsReported) {
    auto button = Show(make<Button>());
    int calls = 0;
    button->Tapped([&](auto, auto) {
        ++calls;
        throw DisconnectedException();
    });
    Simulate::Tap(button);
    Simulate::Tap(button);
    EXPECT_EQ(calls, 1) << "the platform's rule: the handler is gone";
    auto reported = CvnTest::TakeReportedErrors();
    ASSERT_EQ(reported.size(), 1u) << "but not silently";
    EXPECT_EQ(reported[0].code, RPC_E_DISCONNECTED);
}

TEST_F(ControlBehaviourTest, FocusMovesAtOnceAndItsEventsFollowOnTheDispatcher) {
    auto panel = make<StackPanel>();
    auto a = make<Button>(), b = make<Button>();
    panel->Children()->Append(a);
    panel->Children()->Append(b);
    Show(panel);
    Log log;
    for (auto [e, n] : {std::pair{a, "a"}, std::pair{b, "b"}}) {
        e->GotFocus([&log, n](auto, auto) { log.push_back(std::string(n) + " GotFocus"); });
        e->LostFocus([&log, n](auto, auto) { log.push_back(std::string(n) + " LostFocus"); });
    }
    EXPECT_TRUE(a->Focus(FocusState::Programmatic));
    EXPECT_TRUE(b->Focus(FocusState::Keyboard));
    EXPECT_EQ(a->FocusState(), FocusState::Unfocused);
    EXPECT_EQ(b->FocusState(), FocusState::Keyboard);
    EXPECT_TRUE(log.empty());
    Pump();
    EXPECT_EQ(log, (Log{"a GotFocus", "a LostFocus", "b GotFocus"}));
    a->IsTabStop(false);
    EXPECT_FALSE(a->Focus(FocusState::Programmatic)); // not a tab stop: the focus stays
    EXPECT_EQ(b->FocusState(), FocusState::Keyboard);
    auto wrapper = make<ContentControl>();
    EXPECT_FALSE(wrapper->Focus(FocusState::Programmatic)); // not loaded
    EXPECT_THROW(a->Focus(FocusState::Unfocused), InvalidArgumentException);
}

TEST_F(ControlBehaviourTest, DisabledParentsStopInputButLeaveTheChildsIsEnabledAlone) {
    auto wrapper = make<ContentControl>();
    auto button = make<Button>();
    wrapper->Content(button);
    Show(wrapper);
    Log log;
    button->RegisterPropertyChangedCallback(Control::IsEnabledProperty(),
                                            [&](auto, auto) { log.push_back("IsEnabled"); });
    wrapper->IsEnabled(false);
    EXPECT_TRUE(button->IsEnabled());
    EXPECT_THROW(Simulate::Click(button), Simulate::InputRefusedException);
    EXPECT_TRUE(log.empty());
}

TEST_F(ControlBehaviourTest, HyperlinksInTextClickAndLaunch) {
    auto text = make<TextBlock>();
    auto link = make<Documents::Hyperlink>();
    link->Inlines()->Append(make<Documents::Run>(L"guide"));
    link->NavigateUri(make<Windows::Foundation::Uri>(L"https://example.invalid/guide"));
    text->Inlines()->Append(link);
    EXPECT_EQ(text->Text(), L"guide");
    EXPECT_THROW(Simulate::ClickHyperlink(link), Simulate::InputRefusedException); // not shown yet
    Show(text);
    int clicks = 0;
    link->Click([&](auto, auto) { ++clicks; });
    Simulate::ClickHyperlink(link);
    EXPECT_EQ(clicks, 1);
    text->Text(L"plain"); // the text replaces the inlines, the link goes
    EXPECT_EQ(text->Inlines()->Size(), 1u);
    EXPECT_THROW(Simulate::ClickHyperlink(link), Simulate::InputRefusedException);
}

TEST_F(ControlBehaviourTest, WriteableBitmapsDecodePngIntoPremultipliedBgra) {
    Imaging::Details::DecodedImage picture{2, 1, {255, 0, 0, 128, /**/ 0, 255, 0, 255}}; // half-blue, green
    auto file = Imaging::Details::EncodePng(picture);
    auto bitmap = make<Imaging::WriteableBitmap>(4, 4);
    EXPECT_EQ(bitmap->PixelBuffer()->Length(), 64u);
    bitmap->SetSource(make<Windows::Storage::Streams::InMemoryRandomAccessStream>(file, true, L"image/png"));
    EXPECT_EQ(bitmap->PixelWidth(), 2);
    EXPECT_EQ(bitmap->PixelHeight(), 1);
    EXPECT_EQ(Windows::Storage::Streams::Buffer::ToVector(bitmap->PixelBuffer()),
              (std::vector<uint8_t>{128, 0, 0, 128, 0, 255, 0, 255}));

    auto damaged = file;
    damaged.resize(damaged.size() / 2);
    for (auto& bytes : {damaged, std::vector<uint8_t>{'n', 'o', 't', ' ', 'p', 'n', 'g'}, std::vector<uint8_t>{}}) {
        EXPECT_THROW(bitmap->SetSource(make<Windows::Storage::Streams::InMemoryRandomAccessStream>(bytes, true, L"")),
                     InvalidArgumentException);
        EXPECT_EQ(bitmap->PixelWidth(), 2); // kept what it had
    }
    EXPECT_THROW(make<Imaging::WriteableBitmap>(0, 4), InvalidArgumentException);
}

TEST_F(ControlBehaviourTest, BitmapImagesOpenPackageFilesOnTheNextPass) {
    auto file = Imaging::Details::EncodePng({4, 2, std::vector<uint8_t>(32, 255)});
    WriteFile("Assets/logo.png", std::string(file.begin(), file.end()));
    Log log;
    auto watch = [&](const ref<Imaging::BitmapImage>& image) {
        image->ImageOpened([&log, image = image.get()](auto, auto) {
            log.push_back("opened " + std::to_string(image->PixelWidth()) + "x" + std::to_string(image->PixelHeight()));
        });
        image->ImageFailed([&log](auto, auto) { log.push_back("failed"); });
    };
    auto image = make<Imaging::BitmapImage>();
    watch(image);
    image->DecodePixelWidth(2);
    image->UriSource(make<Windows::Foundation::Uri>(L"ms-appx:///Assets/logo.png"));
    auto missing = make<Imaging::BitmapImage>();
    watch(missing);
    missing->UriSource(make<Windows::Foundation::Uri>(L"ms-appx:///Assets/none.png"));
    EXPECT_TRUE(log.empty());
    Pump();
    EXPECT_EQ(log, (Log{"opened 2x1", "failed"}));
}

// An image file opened before is not read again while it stays the same; rewritten or gone, it is.
TEST_F(ControlBehaviourTest, BitmapImagesFollowTheirFileWhenItChanges) {
    auto write = [&](uint32_t width, uint32_t height) {
        auto file = Imaging::Details::EncodePng({width, height, std::vector<uint8_t>(width * height * 4, 255)});
        WriteFile("Assets/icon.png", std::string(file.begin(), file.end()));
    };
    Log log;
    auto open = [&] {
        auto image = make<Imaging::BitmapImage>();
        image->ImageOpened([&log, image = image.get()](auto, auto) {
            log.push_back(std::to_string(image->PixelWidth()) + "x" + std::to_string(image->PixelHeight()));
        });
        image->ImageFailed([&log](auto, auto) { log.push_back("failed"); });
        image->UriSource(make<Windows::Foundation::Uri>(L"ms-appx:///Assets/icon.png"));
        Pump();
    };
    write(4, 2);
    open();
    open();
    write(3, 3);
    open();
    std::filesystem::remove(package / "Assets/icon.png");
    open();
    EXPECT_EQ(log, (Log{"4x2", "4x2", "3x3", "failed"}));
}

TEST_F(ControlBehaviourTest, ItemsSourceChangedOnAnotherThreadIsFollowedOnTheUiThread) {
    auto list = Show(make<ListView>());
    auto items = Strings({L"a", L"b"});
    list->ItemsSource(items);
    list->SelectedIndex(1);
    std::thread worker([&] {
        items->InsertAt(0, L"z");
        items->Append(L"c");
    });
    worker.join();
    EXPECT_EQ(list->Items()->Size(), 2u); // nothing changes off the UI thread
    Pump();
    EXPECT_EQ(list->Items()->Size(), 4u);
    EXPECT_EQ(DisplayText(list->ContainerFromIndex(3).as<ListViewItem>()->Content()), L"c");
    EXPECT_EQ(list->SelectedIndex(), -1); // rebuilt from the source: a reset
}

TEST_F(ControlBehaviourTest, ObjectsDroppedBeforeTheirPendingWorkRunsLeaveItQuietly) {
    {
        auto storyboard = make<Windows::UI::Xaml::Media::Animation::Storyboard>();
        storyboard->Begin();
        auto list = make<ListView>();
        auto tmpl = make<DataTemplate>();
        tmpl->SetFactory([] { return ref<DependencyObject>(make<Border>()); });
        list->ItemTemplate(tmpl);
        list->ContainerContentChanging([](auto, ref<ContainerContentChangingEventArgs> e) {
            if (!e->InRecycleQueue())
                e->RegisterUpdateCallback([](auto, auto) { ADD_FAILURE() << "ran after its list"; });
        });
        auto items = Strings({L"a"});
        list->ItemsSource(items);
        std::thread([&] { items->Append(L"b"); }).join(); // a rebuild is posted
    }
    Pump(); // nothing runs, nothing is reported
}

TEST_F(ControlBehaviourTest, ATemplateChangeWhosePreparationAddsItemsPreparesEveryContainerOnce) {
    // Preparing the first container adds items, so the containers change while they are walked.
    auto list = Show(make<ItemsControl>());
    for (auto s : {L"a", L"b", L"c", L"d"})
        list->Items()->Append(box(String(s)));
    Pump();
    auto tmpl = make<DataTemplate>();
    int built = 0;
    tmpl->SetFactory([&] {
        if (++built == 1)
            for (int i = 0; i < 8; ++i)
                list->Items()->Append(box(String(L"x")));
        return ref<DependencyObject>(make<Border>());
    });
    list->ItemTemplate(tmpl);
    Pump();
    EXPECT_EQ(list->Items()->Size(), 12u);
    EXPECT_TRUE(list->ContainerFromIndex(11));
}
