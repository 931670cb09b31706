#pragma once
// The jack pictures by index: connector kind x 15 + the pin's colour code (kind 0 plain, 1 RCA,
// 2 optical), then six single connectors at 45 to 50. The dark look differs only for the two
// internal connectors.
#include <cstdint>
#include <string>

namespace CvnAudioComponent {

enum class JackImageLook { Light, Dark };

// The picture's file name under Assets/Jacks/; empty for an index without one (colour codes 0,
// 12 and 13, and every index outside 0 to 50).
std::wstring JackImageName(int32_t index, JackImageLook look);

} // namespace CvnAudioComponent
