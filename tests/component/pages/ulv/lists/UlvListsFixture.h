#pragma once
// The Ulv main page's lists as a person reads them: device tiles and jack items by host address,
// what their boxes show, and the core's values behind them.
#include <string>

#include "../mainpage/UlvMainPageFixture.h"
#include "runtime/Uri.h"
#include "xaml/Controls/Image.h"
#include "xaml/Controls/Primitives/Selector.h"
#include "xaml/Controls/Primitives/ToggleButton.h"
#include "xaml/Media/Imaging/BitmapSource.h"

namespace CvnUlvListsTest {

using CvnUlvMainPageTest::UlvMainPageTest;
using Platform::ref;
using Platform::String;

class UlvListsTest : public UlvMainPageTest {
protected:
    static std::string CoreText(const std::string& path) { return Core()->GetText(String::FromUtf8(path)).ToUtf8(); }

    // The position a combo box shows.
    int32_t Selected(const std::string& address) {
        return Find<Windows::UI::Xaml::Controls::Primitives::Selector>(address)->SelectedIndex();
    }
    double Opacity(const std::string& address) { return Find(address)->Opacity(); }
    bool Enabled(const std::string& address) {
        return Find<Windows::UI::Xaml::Controls::Control>(address)->IsEnabled();
    }
    // The state a check box shows: "True", "False" or "null".
    std::string Checked(const std::string& address) {
        auto state = Find<Windows::UI::Xaml::Controls::Primitives::ToggleButton>(address)->IsChecked();
        return state ? (state->Value() ? "True" : "False") : "null";
    }
    // The address of the picture an Image shows, "(none)" without one.
    std::string Picture(const std::string& address) {
        auto image = Find<Windows::UI::Xaml::Controls::Image>(address);
        auto bitmap = image ? image->Source().try_as<Windows::UI::Xaml::Media::Imaging::BitmapImage>() : nullptr;
        return bitmap && bitmap->UriSource() ? bitmap->UriSource()->AbsoluteUri().ToUtf8() : "(none)";
    }
};

} // namespace CvnUlvListsTest
