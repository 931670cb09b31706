#pragma once
#include <cstdarg>
#include <cstddef>

namespace CvnAudioComponent {

// Formats with the Windows wide-format convention, which the component's formats are written
// for: "%s" and "%c" take wide arguments, "%S", "%hs", "%C" and "%hc" narrow ones (UTF-8), "%ls"
// and "%ws" wide ones; "%I64d", "%I32d" and "%Id" sized as on Windows, "%p" as sixteen upper-case
// hex digits. The format is spelt once for the C library and vswprintf writes the line: numbers,
// widths, precisions and flags as the C library has them, in the C locale whatever the process
// set. Writes at most bound - 1 characters and a terminator (nothing when bound is 0), cuts what
// does not fit, and answers the number of characters written. Never raises.
size_t FormatWide(wchar_t* buffer, size_t bound, const wchar_t* format, ...) noexcept;
size_t FormatWideV(wchar_t* buffer, size_t bound, const wchar_t* format, va_list args) noexcept;

} // namespace CvnAudioComponent
