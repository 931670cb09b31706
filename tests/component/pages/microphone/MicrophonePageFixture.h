#pragma once
// A microphone page in a bare frame of the host's window, over the core's desktop: the panel
// started without a main page, the frame navigated as the device page navigates its microphone
// frame, with the endpoint as the parameter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CvnAudioCore/CvnAudioCore.h"
#include "CvnAudioCore/Testing/RCoreControl.h"
#include "support/PageFrameFixture.h"
#include "xaml/Controls/ContentDialog.h"
#include "xaml/Controls/Grid.h"
#include "xaml/Input/InputSimulation.h"

namespace MicrophonePageTests {

using Platform::ref;
using Platform::String;
using Windows::UI::Xaml::FrameworkElement;
using Windows::UI::Xaml::UIElement;
using Windows::UI::Xaml::Controls::ContentDialog;
using Windows::UI::Xaml::Controls::ContentDialogButton;
namespace Simulate = Windows::UI::Xaml::Input::Simulate;

// The desktop microphone's beam-forming effect, as a core path.
inline const std::string kEffect = "device[Microphone].CvnCaptureBssEffect.";

class MicrophonePageTest : public CvnTest::PageFrameFixture {
protected:
    void SetUp() override {
        StartWithoutMainPage(Scenario());
        BareFrame();
        Host().Pump();
        TakeCoreCalls(); // the start-up's
    }

    // The core's scenario the panel starts over; the desktop unless a test says otherwise.
    virtual std::string Scenario() const { return {}; }

    // A new page of the class for the endpoint (null for none), after its first layout pass.
    ref<FrameworkElement> Open(const wchar_t* page, const std::string& device = "Microphone") {
        return NavigateTo(page, device.empty() ? nullptr : ref<Platform::Object>(Device(device)));
    }

    // The driver changes a member; the page has seen it when this returns.
    void SetCore(const std::string& path, const std::string& value) {
        Core()->SetText(String::FromUtf8(path), String::FromUtf8(value));
        Host().Pump();
    }
    static std::string CoreText(const std::string& path) { return Core()->GetText(String::FromUtf8(path)).ToUtf8(); }

    // The dialog open on the window, loaded; null when none is.
    ref<ContentDialog> OpenDialog() {
        Host().Pump();
        return ContentDialog::OpenDialog();
    }

    // The n-th element (in document order) that shows the text or carries it as its accessible
    // name, shown or not: an address finds shown ones only.
    ref<UIElement> Any(const std::string& text, int n = 1) {
        ref<UIElement> found;
        CvnHost::ForEachElement(Host().Root(), [&](const ref<UIElement>& e, int) {
            auto name = CvnHost::ReadProperty(e, L"AutomationProperties.Name");
            if (!found &&
                (CvnHost::ShownText(e).ToUtf8() == text ||
                 (name && *name && CvnHost::ValueText(*name).ToUtf8() == text)) &&
                --n == 0)
                found = e;
            return !found;
        });
        EXPECT_TRUE(found) << "no element " << text;
        return found;
    }
    // The elements of that type (as the tree names it), shown or not, in document order.
    std::vector<ref<UIElement>> OfType(const std::string& label) {
        std::vector<ref<UIElement>> all;
        CvnHost::ForEachElement(Host().Root(), [&](const ref<UIElement>& e, int) {
            if (CvnHost::TypeLabel(*e).ToUtf8() == label) all.push_back(e);
            return true;
        });
        return all;
    }

    // The nearest element around e of that type.
    static ref<UIElement> Ancestor(const ref<UIElement>& e, const std::string& label) {
        for (auto a = e ? e->VisualParent() : nullptr; a; a = a->VisualParent())
            if (CvnHost::TypeLabel(*a).ToUtf8() == label) return a;
        ADD_FAILURE() << "no " << label << " around the element";
        return nullptr;
    }

    // The element's cell in its grid, as "row,column".
    static std::string Cell(const ref<UIElement>& element) {
        using Windows::UI::Xaml::Controls::Grid;
        return std::to_string(Grid::GetRow(element)) + "," + std::to_string(Grid::GetColumn(element));
    }
};

} // namespace MicrophonePageTests
