#pragma once
// The two forms an image converter gives a package path such as
// "Assets/MainTabIcon24x24/18speakers.png": the image cache's key and the package address.
#include <string_view>

#include "runtime/String.h"
#include "runtime/Uri.h"

namespace CvnAudioComponent {

// "CvnAudioComponent\Assets\MainTabIcon24x24\18speakers.png": every "/" a "\", below the
// component's folder. The empty path gives "CvnAudioComponent\" alone.
Platform::String AccentImageKey(std::wstring_view packagePath);

// "ms-appx:///CvnAudioComponent/Assets/MainTabIcon24x24/18speakers.png".
Platform::ref<Windows::Foundation::Uri> PackageImageUri(std::wstring_view packagePath);

// The Ulv skin's colour variant of a path or address: under the blue skin "_blue", else under the
// gray skin "_gray", right after the first "Assets/ulv" in it; a path without it stays as it is.
// Reads the core's skin flags (the gray one only without the blue one).
std::wstring UlvSkinned(std::wstring path);

} // namespace CvnAudioComponent
