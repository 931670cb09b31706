#include "XamlBindingInfo/UiThreadWork.h"

#include "CvnAudioCore/Common/RUniqueDispatcher.h"
#include "xaml/CoreDispatcher.h"

namespace CvnAudioComponent {

void RunOnUiThread(std::function<void()> work) {
    auto dispatcher = CvnAudioCore::Common::RUniqueDispatcher::Dispatcher();
    if (!dispatcher || dispatcher->HasThreadAccess()) {
        work();
        return;
    }
    dispatcher->RunAsync(Windows::UI::Core::CoreDispatcherPriority::Normal,
                         Windows::UI::Core::DispatchedHandler(std::move(work)));
}

} // namespace CvnAudioComponent
