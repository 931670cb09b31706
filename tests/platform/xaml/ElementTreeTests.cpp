/*
 * Checks how elements join and leave a window's live tree, inherit values, keep to one parent,
 * take their sizes and stay bound to the thread that made them, and ends with the text dump of a
 * small tree. Loading, Loaded, Unloaded and SizeChanged arrive with the layout pass, which Pump or
 * UpdateLayout runs, so the tests look at the recorded events both before and after that call.
 * Parent links and inherited values change within the call that sets them and need no pump. Order
 * matters as much as content, so whole event sequences are compared.
 */
#include <gtest/gtest.h>

#include <thread>

#include "XamlTestSupport.h"
#include "xaml/AttachedServices.h"
#include "xaml/Controls/ContentControl.h"
#include "xaml/Controls/Decorators.h"
#include "xaml/Controls/Grid.h"
#include "xaml/Controls/Panels.h"
#include "xaml/Markup/MarkupLoader.h"
#include "xaml/TreeDump.h"

using namespace CvnTest;
using namespace Windows::UI::Xaml::Controls;

namespace {
class ElementTreeTest : public XamlTest {
protected:
    Log log; // outlives the window, whose closing unloads what the tests left in it
};

// Each handler copies name but holds log by reference, so the log has to live for as long as the
// element can still raise events.
void Track(const ref<FrameworkElement>& e, const std::string& name, Log& log) {
    e->Loading([&log, name](auto, auto) { log.push_back(name + " Loading"); });
    e->Loaded([&log, name](auto, auto) { log.push_back(name + " Loaded"); });
    e->Unloaded([&log, name](auto, auto) { log.push_back(name + " Unloaded"); });
}
} // namespace

TEST_F(ElementTreeTest, LiveTreeRaisesLoadingParentsFirstAndLoadedChildrenFirst) {
    auto root = make<Grid>();
    auto panel = make<StackPanel>();
    auto leaf = make<Border>();
    Track(root, "root", log);
    Track(panel, "panel", log);
    Track(leaf, "leaf", log);
    panel->Children()->Append(leaf);
    root->Children()->Append(panel);
    Pump();
    EXPECT_TRUE(log.empty()); // not in the live tree yet
    window->Content(root);
    EXPECT_TRUE(log.empty()); // the pass comes later
    Pump();
    EXPECT_EQ(log,
              (Log{"root Loading", "panel Loading", "leaf Loading", "leaf Loaded", "panel Loaded", "root Loaded"}));
    EXPECT_TRUE(leaf->IsLoaded());
    log.clear();

    // Only panel is detached, yet leaf leaves the live tree with it. Unloaded runs children first,
    // as Loaded does, and root raises nothing because it stays in the window.
    root->Children()->Clear();
    Pump();
    EXPECT_EQ(log, (Log{"leaf Unloaded", "panel Unloaded"}));
    log.clear();
    root->Children()->Append(panel); // in and out before the pass: nothing
    root->Children()->Clear();
    Pump();
    EXPECT_TRUE(log.empty());
}

TEST_F(ElementTreeTest, DataContextFlowsDownAndReportsChanges) {
    auto root = make<Grid>();
    auto child = make<Border>();
    std::vector<std::string> seen;
    child->DataContextChanged([&](ref<FrameworkElement>, ref<DataContextChangedEventArgs> e) {
        seen.push_back(DisplayText(e->NewValue()).ToUtf8());
    });
    root->DataContext(box(String(L"device")));
    // Joining root takes child from no context to the inherited "device", which counts as its
    // first change. Setting root's context earlier could not reach child.
    root->Children()->Append(child);
    EXPECT_EQ(unbox<String>(child->DataContext()), L"device");
    child->DataContext(box(String(L"own")));
    root->DataContext(box(String(L"other"))); // hidden by the child's own
    // Clearing the local value uncovers the inherited one. Root was set to "other" while child hid
    // it, so child reports "other" here and not at the time root changed.
    child->ClearValue(FrameworkElement::DataContextProperty());
    EXPECT_EQ(seen, (std::vector<std::string>{"device", "own", "other"}));
    root->FlowDirection(FlowDirection::RightToLeft);
    EXPECT_EQ(child->FlowDirection(), FlowDirection::RightToLeft);
}

TEST_F(ElementTreeTest, ParentsOwnTheirChildrenOnce) {
    auto a = make<StackPanel>();
    auto b = make<Border>();
    auto child = make<Grid>();
    a->Children()->Append(child);
    EXPECT_EQ(child->Parent(), a);
    // child still has a as its parent, and an element has to leave one parent before another takes
    // it. Both refused calls must leave the tree as it was, since RemoveAt(0) below still finds
    // child in a.
    EXPECT_THROW(b->Child(child), InvalidArgumentException);
    EXPECT_THROW(child->Children()->Append(a), InvalidArgumentException); // a cycle
    a->Children()->RemoveAt(0);
    EXPECT_FALSE(child->Parent());
    b->Child(child);
    EXPECT_EQ(child->Parent(), b);
    auto host = make<ContentControl>();
    host->Content(box(String(L"text"))); // not an element: no child
    EXPECT_EQ(host->VisualChildCount(), 0u);
}

TEST_F(ElementTreeTest, SizesComeFromLayoutAndTheHost) {
    auto root = make<Grid>();
    auto box1 = make<Border>();
    box1->Width(30);
    box1->Height(10);
    root->Children()->Append(box1);
    std::vector<std::pair<float, float>> sizes;
    box1->SizeChanged(
        [&](auto, ref<SizeChangedEventArgs> e) { sizes.emplace_back(e->NewSize().Width, e->NewSize().Height); });
    // root has no size of its own and fills the window, so its width becomes 800, while box1 keeps
    // the 30 by 10 it asks for.
    window->SetBounds({0, 0, 800, 600});
    window->Content(root);
    Pump();
    EXPECT_EQ(root->ActualWidth(), 800);
    EXPECT_EQ(box1->ActualWidth(), 30);
    // The new size is stored for the next pass, so ActualWidth stays 30 until UpdateLayout runs
    // one. Then 12 by 8 applies although Width and Height still say 30 and 10.
    box1->SetActualSize(12, 8);
    EXPECT_EQ(box1->ActualWidth(), 30); // on the next pass
    box1->UpdateLayout();
    EXPECT_EQ(box1->ActualHeight(), 8);
    EXPECT_EQ(sizes, (std::vector<std::pair<float, float>>{{30, 10}, {12, 8}}));
}

// Each element is arranged once per pass, however often its size was set or whether it also
// entered the tree; a size set from a SizeChanged handler is arranged by the next pass.
TEST_F(ElementTreeTest, EachElementIsArrangedOncePerPass) {
    auto root = make<Grid>();
    auto a = make<Border>();
    auto b = make<Border>();
    root->Children()->Append(a);
    root->Children()->Append(b);
    std::vector<std::string> sizes;
    // The inner handler copies name because the string passed to track is gone by the time the
    // pass raises SizeChanged.
    auto track = [&](const ref<Border>& e, const std::string& name) {
        e->SizeChanged([&sizes, name](auto, ref<SizeChangedEventArgs> args) {
            sizes.push_back(name + " " + std::to_string(static_cast<int>(args->NewSize().Width)));
        });
    };
    track(a, "a");
    track(b, "b");
    window->Content(root);
    a->SetActualSize(5, 5);
    a->SetActualSize(7, 7); // the last size counts, once
    Pump();
    EXPECT_EQ(sizes, (std::vector<std::string>{"a 7"}));

    sizes.clear();
    // This handler sets b's size in the middle of a pass that has already arranged b. Taking the 9
    // at once would arrange b twice in one pass.
    a->SizeChanged([&](auto, auto) { b->SetActualSize(9, 9); });
    b->SetActualSize(3, 3);
    a->SetActualSize(4, 4);
    b->UpdateLayout();
    // b's pending 3 is arranged before a's handler sets 9; 9 waits for the next pass.
    EXPECT_EQ(sizes, (std::vector<std::string>{"b 3", "a 4"}));
    EXPECT_EQ(b->ActualWidth(), 3);
    b->UpdateLayout();
    EXPECT_EQ(sizes, (std::vector<std::string>{"b 3", "a 4", "b 9"}));
}

TEST_F(ElementTreeTest, ElementsBelongToTheirThread) {
    auto panel = make<StackPanel>();
    weak<StackPanel> w(panel);
    // The lambda captures panel by reference, so clearing it inside the thread drops the test's
    // own strong reference. Dispatcher can be read from the other thread, while changing the
    // children or the width throws.
    std::thread([&] {
        EXPECT_THROW(panel->Children()->Append(make<Border>()), WrongThreadException);
        EXPECT_THROW(panel->Width(3), WrongThreadException);
        EXPECT_EQ(panel->Dispatcher(), dispatcher);
        panel = nullptr; // the last reference goes here, the element dies on its own thread
    }).join();
    // The weak reference is already dead before Pump gives the owning thread its turn, so an
    // element waiting to be destroyed there cannot be brought back to life.
    EXPECT_TRUE(w.lock() == nullptr);
    Pump();
    EXPECT_FALSE(w.lock());
}

TEST_F(ElementTreeTest, TreeDumpShowsWhatAPersonSees) {
    auto root = Markup::XamlReader::Load(String::FromUtf8(std::string("<Grid ") + kNs + R"( x:Name="Root" Width="200">
        <Border Visibility="Collapsed" Background="#FF0078D7" AutomationProperties.Name="Volume"/>
        <StackPanel Orientation="Horizontal" Grid.Row="1"><ContentControl Content="Hello"/></StackPanel>
      </Grid>)"))
                    .as<Grid>();
    // Children are indented two spaces a level and properties nobody set are left out. Names and
    // text content are quoted, numbers and enumeration values are not.
    EXPECT_EQ(Diagnostics::DumpTree(root),
              String(L"Grid Name=\"Root\" Width=200\n"
                     L"  Border Visibility=Collapsed Background=#FF0078D7 AutomationProperties.Name=\"Volume\"\n"
                     L"  StackPanel Orientation=Horizontal Grid.Row=1\n"
                     L"    ContentControl Content=\"Hello\"\n"));
}
