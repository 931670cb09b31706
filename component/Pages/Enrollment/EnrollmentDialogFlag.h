#pragma once
// The process-wide flag of one enrollment page class: true while its enrollment dialog is open.
// It is written together with App::SpeakerTrackingDialogIsOpened, which keeps a second
// enrollment launch out meanwhile. Both are written and read on the UI thread.
#include "App/App.h"

namespace CvnAudioComponent {

template <class Page> class EnrollmentDialogFlag {
public:
    static bool IsOpened() noexcept { return opened_; }
    static void Set(bool opened) noexcept {
        opened_ = opened;
        App::SpeakerTrackingDialogIsOpened(opened);
    }

private:
    static inline bool opened_ = false;
};

} // namespace CvnAudioComponent
