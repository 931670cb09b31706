#pragma once
// The enrollment pages' part in a request that came from an activation argument: while the main
// page selects the microphone for it (MainPage::IsNavigatingFromUri), the page navigated to
// remembers it, so that its Page_Loaded opens the enrollment dialog by itself.
#include "Shell/MainPageFlags.h"

namespace CvnAudioComponent {

class EnrollmentUriRequest {
public:
    bool ShowContenDialogDelayFromUri = false;

protected:
    // The last step of OnNavigatedTo, taken only for a device with speaker tracking (without it
    // no dialog may open). The flag is only read.
    void TakeUriRequest() {
        if (MainPageFlags::IsNavigatingFromUri.load()) ShowContenDialogDelayFromUri = true;
    }
};

} // namespace CvnAudioComponent
