#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "XamlTestSupport.h"
#include "xaml/Controls/Panels.h"
#include "xaml/LayoutPass.h"

using namespace CvnTest;
using namespace Windows::UI::Xaml::Controls;

namespace {

// A panel that its parent does not take into the live tree: a root of its own while shown, as
// a dialog is.
class SeparatePanel : public Implements<SeparatePanel, StackPanel> {
public:
    CVN_TYPE("Tests.SeparatePanel")
    SeparatePanel() { KeepOutOfParentsLiveTree(); }
};

// A churning tree: panels whose Loading, SizeChanged, Loaded and Unloaded handlers move, remove
// and resize elements, show and hide separate ones and swap the window's content, drawn from one
// seeded stream, so that a run is the same run as long as the events it sees are the same.
class Churn {
public:
    Churn(const ref<Window>& window, unsigned seed)
        : window_(window)
        , random_(seed) {
        for (int i = 0; i < kElements; ++i) {
            ref<StackPanel> p = i % 7 == 6 ? make<SeparatePanel>() : make<StackPanel>();
            std::string name = "e" + std::to_string(i);
            p->Loading([this, name](auto, auto) { Handle(name + " Loading"); });
            p->Loaded([this, name](auto, auto) { Handle(name + " Loaded"); });
            p->Unloaded([this, name](auto, auto) { Handle(name + " Unloaded"); });
            p->SizeChanged([this, name](auto, auto) { Handle(name + " SizeChanged"); });
            if (i >= kRoots) Panel(Draw(i))->Children()->Append(p); // a tree below the two roots
            elements_.push_back(p);
        }
    }

    // Some changes from outside the handlers, then the pass they cause.
    template <class PumpFn> void Round(PumpFn pump) {
        budget_ = 8;
        for (int n = Draw(3) + 1; n > 0; --n)
            Act();
        pump();
    }

    // Out of the window, the handlers changing nothing more.
    template <class PumpFn> void Finish(PumpFn pump) {
        budget_ = 0;
        window_->Content(nullptr);
        for (auto& e : elements_)
            if (e->IsLiveRoot()) e->SetLiveRoot(false);
        pump();
    }

    std::vector<std::string> log;

    // What each element is now: in the live tree, loaded.
    std::string States() const {
        std::string s;
        for (auto& e : elements_)
            s += std::string(e->IsInLiveTree() ? "L" : "-") + (e->IsLoaded() ? "l" : "-");
        return s;
    }

private:
    static constexpr int kRoots = 2, kElements = 22;

    int Draw(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }
    ref<StackPanel> Panel(int i) const { return elements_[static_cast<size_t>(i)]; }

    void Handle(const std::string& event) {
        log.push_back(event);
        if (budget_ > 0 && Draw(3) == 0) {
            --budget_;
            Act();
        }
    }

    void Act() {
        switch (Draw(6)) {
        case 0:
        case 1:
            Move(Draw(kElements - kRoots) + kRoots, Draw(kElements));
            break;
        case 2: {
            int i = Draw(kElements - kRoots) + kRoots;
            log.push_back("remove e" + std::to_string(i));
            Detach(Panel(i));
            break;
        }
        case 3: {
            int r = Draw(kRoots + 1);
            log.push_back("content " + std::to_string(r));
            window_->Content(r < kRoots ? ref<UIElement>(Panel(r)) : nullptr);
            break;
        }
        case 4: {
            int i = 6 + 7 * Draw(kElements / 7);
            log.push_back((Panel(i)->IsLiveRoot() ? "hide e" : "show e") + std::to_string(i));
            Panel(i)->SetLiveRoot(!Panel(i)->IsLiveRoot());
            break;
        }
        default: {
            int i = Draw(kElements);
            log.push_back("resize e" + std::to_string(i));
            Panel(i)->SetActualSize(Draw(50), 10);
        }
        }
    }

    static void Detach(const ref<StackPanel>& e) {
        auto parent = e->VisualParent().try_as<Controls::Panel>();
        if (!parent) return;
        uint32_t at = 0;
        if (parent->Children()->IndexOf(e, at)) parent->Children()->RemoveAt(at);
    }

    void Move(int child, int into) {
        auto c = Panel(child);
        for (ref<UIElement> p = Panel(into); p; p = p->VisualParent())
            if (p == c) return; // not below itself
        log.push_back("move e" + std::to_string(child) + " into e" + std::to_string(into));
        Detach(c);
        auto children = Panel(into)->Children();
        children->InsertAt(static_cast<uint32_t>(Draw(static_cast<int>(children->Size()) + 1)), c);
    }

    ref<Window> window_;
    std::mt19937 random_;
    std::vector<ref<StackPanel>> elements_;
    int budget_ = 0;
};

class LayoutPassTest : public XamlTest {
protected:
    void TearDown() override {
        Windows::UI::Xaml::Details::LayoutPass::ForCurrentThread().PassOverQuiet(true);
        XamlTest::TearDown();
    }
    // The events and end states of one churn, the pass walking quiet elements or passing them over.
    std::pair<std::vector<std::string>, std::string> Run(unsigned seed, bool passOverQuiet) {
        Windows::UI::Xaml::Details::LayoutPass::ForCurrentThread().PassOverQuiet(passOverQuiet);
        std::string states;
        std::vector<std::string> log;
        {
            Churn churn(window, seed);
            for (int round = 0; round < 12; ++round) {
                churn.Round([this] { Pump(); });
                states += churn.States() + "\n";
            }
            churn.Finish([this] { Pump(); });
            log = std::move(churn.log);
        }
        Pump();
        return {log, states};
    }
};

} // namespace

TEST_F(LayoutPassTest, PassingOverQuietSubtreesChangesNoEvent) {
    size_t events = 0;
    for (unsigned seed = 1; seed <= 300; ++seed) {
        auto walked = Run(seed, false);
        auto passedOver = Run(seed, true);
        ASSERT_EQ(passedOver.first, walked.first) << "seed " << seed;
        ASSERT_EQ(passedOver.second, walked.second) << "seed " << seed;
        events += walked.first.size();
    }
    EXPECT_GT(events, 300u * 50); // the churns did raise events
}
