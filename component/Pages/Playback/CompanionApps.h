#pragma once
// Starting a companion application from its image: the pages of the editions that ship one wire a
// pointer press on the image to this, each with the application's protocol URI.

namespace CvnAudioComponent::CompanionApps {

// Launches the application registered for the URI's scheme. The launch is not awaited and its
// answer (whether an application started) is never read.
void Launch(const wchar_t* uri);

} // namespace CvnAudioComponent::CompanionApps
