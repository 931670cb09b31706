// What a UI thread leaves open when it ends goes with it, in an order in which nothing it releases
// reaches what has already gone.
#include <gtest/gtest.h>

#include <thread>

#include "xaml/Controls/ContentDialog.h"
#include "xaml/Controls/Primitives/Popup.h"
#include "xaml/CoreDispatcher.h"
#include "xaml/Window.h"

using namespace Platform;
using namespace Windows::UI::Xaml::Controls;

TEST(ThreadExitTest, ADialogLeftOpenWithAnOpenPopupInsideGoesWithItsThread) {
    // The dialog slot is used before the popups' list on this thread; at its end the dialog goes,
    // and with it the popup, which leaves the list of open popups (under ASan: no use after free).
    bool opened = false;
    std::thread([&] {
        auto dispatcher = Windows::UI::Core::CoreDispatcher::CreateForCurrentThread();
        auto window = Windows::UI::Xaml::Window::CreateForCurrentThread();
        {
            auto dialog = make<ContentDialog>();
            auto popup = make<Primitives::Popup>();
            dialog->Content(popup);
            dialog->ShowAsync();
            popup->IsOpen(true);
            opened = popup->IsOpen() && ContentDialog::OpenDialog() == dialog;
        }
        dispatcher->RunUntilIdle();
        window = nullptr;
        dispatcher->Shutdown();
        dispatcher = nullptr;
    }).join();
    EXPECT_TRUE(opened);
}
