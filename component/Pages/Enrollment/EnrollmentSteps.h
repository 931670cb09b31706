#pragma once
// The moves of a running enrollment step that both enrollment pages make alike: a suspend of the
// core's service pauses the running step, a resume (or the user's continue) runs the paused one
// again. Each logs the state it found and the state it wrote, with the caller's line numbers.
#include "Pages/Enrollment/EnrollmentSetup.h"

namespace CvnAudioComponent::EnrollmentSteps {

struct LogLines {
    int currentState; // "%s %d currentState=%d"
    int train;        // the train step's state written
    int detect;       // the detect-score step's state written
};

// Without an effect the state reads as -1 and nothing is written.
void Pause(const EnrollmentSetup& setup, const wchar_t* function, LogLines lines);
void Resume(const EnrollmentSetup& setup, const wchar_t* function, LogLines lines);

} // namespace CvnAudioComponent::EnrollmentSteps
