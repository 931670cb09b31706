#include "App/Log.h"

#include <cstdarg>

#include "App/WideFormat.h"
#include "runtime/String.h"
#include "tracing/DebugOutput.h"
#include "tracing/LocalTime.h"

namespace CvnAudioComponent {

std::atomic<uint32_t> debugOutputSwitch{0};
std::atomic<std::recursive_mutex*> logLock{nullptr};

namespace {
constexpr size_t kLineBuffer = 999; // characters, and bytes for the UTF-8 form
constexpr size_t kLineBound = 998;  // terminator included
} // namespace

void InitLogging() noexcept {
    static std::once_flag once;
    // Recursive, as a critical section is: whoever receives a line (a trace consumer, the
    // debugger observer) runs on the logging thread and may log again.
    std::call_once(once, [] { logLock.store(new std::recursive_mutex, std::memory_order_release); });
    SetUpTraceProvider();
    debugOutputSwitch.store(0);
}

void LogLine(const wchar_t* format, ...) noexcept {
    std::recursive_mutex* lock = logLock.load(std::memory_order_acquire);
    if (!lock) return;
    std::lock_guard guard(*lock);

    wchar_t line[kLineBuffer] = {};
    va_list values;
    va_start(values, format);
    FormatWideV(line, kLineBound, format, values);
    va_end(values);

    TraceControlBlock* block = traceControlBlockList.load(std::memory_order_relaxed);
    if (block && (block->EnableFlags.load(std::memory_order_relaxed) & 1)) {
        char utf8[kLineBuffer] = {};
        Platform::ToUtf8(line, utf8, kLineBound);
        if (TraceControlBlock* b = InformationTraceBlock())
            TraceLogMessage(b->LoggerHandle.load(std::memory_order_relaxed), utf8);
    }

    if (debugOutputSwitch.load(std::memory_order_relaxed) != 0) {
        SYSTEMTIME now;
        GetLocalTime(&now);
        wchar_t text[kLineBuffer] = {};
        FormatWide(text, kLineBound, L"%02d:%02d:%02d:%03d  %s\n", now.wHour, now.wMinute, now.wSecond,
                   now.wMilliseconds, line);
        OutputDebugStringW(text);
    }
}

} // namespace CvnAudioComponent
