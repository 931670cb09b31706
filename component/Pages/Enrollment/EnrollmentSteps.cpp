/*
 * Switches the core's enrollment state between a step's start code and its pause code. Pause and
 * Resume both go through Move, which reads the state from the effect, compares it with the train
 * code and then the detect-score code, and writes the counterpart. A state that matches neither is
 * logged and left alone.
 */
#include "Pages/Enrollment/EnrollmentSteps.h"

#include "App/Log.h"

namespace CvnAudioComponent::EnrollmentSteps {

namespace {
void Move(const EnrollmentSetup& setup, const wchar_t* function, LogLines lines, bool pause) {
    const auto& c = setup.codes;
    auto effect = setup.Effect();
    const int32_t currentState = effect ? effect->SpkEnrollState() : -1;
    // Logged ahead of the null check, so a missing effect leaves a line too.
    Log(L"%s %d currentState=%d", function, lines.currentState, currentState);
    if (!effect) return;
    // These are the states to leave: a pause looks for the start codes, a resume for the pause
    // codes.
    const int32_t train = pause ? c.SpkEnroll_Train_Start : c.SpkEnroll_Train_Pause;
    const int32_t detect = pause ? c.SpkEnroll_DetectScore_Start : c.SpkEnroll_DetectScore_Pause;
    // Before a code set is chosen every code is 0: idle is no step.
    if (train != 0 && currentState == train) {
        effect->SpkEnrollState(pause ? c.SpkEnroll_Train_Pause : c.SpkEnroll_Train_Start);
        Log(pause ? L"%s %d SpkEnroll_Train_Pause" : L"%s %d SpkEnroll_Train_Start", function, lines.train);
    } else if (detect != 0 && currentState == detect) {
        effect->SpkEnrollState(pause ? c.SpkEnroll_DetectScore_Pause : c.SpkEnroll_DetectScore_Start);
        Log(pause ? L"%s %d SpkEnroll_DetectScore_Pause" : L"%s %d SpkEnroll_DetectScore_Start", function,
            lines.detect);
    }
}
} // namespace

void Pause(const EnrollmentSetup& setup, const wchar_t* function, LogLines lines) {
    Move(setup, function, lines, true);
}

void Resume(const EnrollmentSetup& setup, const wchar_t* function, LogLines lines) {
    Move(setup, function, lines, false);
}

} // namespace CvnAudioComponent::EnrollmentSteps
