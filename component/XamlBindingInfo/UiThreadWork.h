#pragma once
// Work that a handler of the core's service events hands to the UI thread. The core may raise
// those events on its own thread; what touches XAML then runs where its elements live:
//
//     void AudioDevicePage::RpcOnResuming() {
//         OnUiThread(this, [](AudioDevicePage& page) { page.UpdateBindings(); });
//     }
//
// Handlers that only set flags or call the core stay on the raising thread.
#include <functional>

#include "runtime/Object.h"

namespace CvnAudioComponent {

// At once when the caller is on the UI thread (or the core was handed no dispatcher, so it raises
// everything where it happens); else posted through the core's dispatcher at normal priority.
void RunOnUiThread(std::function<void()> work);

// The same for work on an object, held strongly until the work has run.
template <class Owner, class Work> void OnUiThread(Owner* owner, Work work) {
    RunOnUiThread([self = Platform::ref<Owner>(owner), work = std::move(work)] { work(*self); });
}

} // namespace CvnAudioComponent
