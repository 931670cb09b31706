/*
 * Hands a protocol URI to the Windows launcher and returns without waiting for the launch.
 */
#include "Pages/Playback/CompanionApps.h"

#include "appmodel/Launcher.h"

namespace CvnAudioComponent::CompanionApps {

void Launch(const wchar_t* uri) {
    Windows::System::Launcher::LaunchUriAsync(Platform::make<Windows::Foundation::Uri>(Platform::String(uri)));
}

} // namespace CvnAudioComponent::CompanionApps
