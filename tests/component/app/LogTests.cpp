#include <sys/mman.h>

#include <future>
#include <thread>

#include "runtime/String.h"
#include "LogFixture.h"
#include "tracing/DebugOutput.h"

using namespace CvnAudioComponent;
using CvnTest::LogFixture;

namespace {

// A string argument that crashes the process if anything reads it.
class UnreadableText {
public:
    UnreadableText()
        : page_(mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0)) {}
    ~UnreadableText() { munmap(page_, 4096); }
    const wchar_t* get() const { return static_cast<const wchar_t*>(page_); }

private:
    void* page_;
};

std::string Utf8(const std::wstring& w) {
    return Platform::ToUtf8(w);
}

} // namespace

TEST_F(LogFixture, DisabledLogFormatsNothingAndTakesNoLock) {
    // Not enabled at all, and enabled without flag bit 0: both closed at the gate.
    for (ULONG flags : {0u, 0x2u, 0xFFFFFFFEu}) {
        if (flags) Enable(TRACE_LEVEL_VERBOSE, flags);
        UnreadableText unreadable;
        Log(L"%s %d value=%s", L"CvnAudioComponent::Test::Disabled", 1, unreadable.get());

        // The lock is held elsewhere; a disabled call must still come straight back.
        std::promise<void> locked, release;
        std::thread holder([&] {
            std::lock_guard l(*logLock.load());
            locked.set_value();
            release.get_future().wait();
        });
        locked.get_future().wait();
        auto call = std::async(std::launch::async, [] { Log(L"%s %d ", L"CvnAudioComponent::Test::Disabled", 2); });
        bool returned = call.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
        release.set_value();
        holder.join();
        EXPECT_TRUE(returned) << "a disabled Log waited for the lock (flags " << flags << ")";
    }
    EXPECT_TRUE(TracedLines().empty());
}

TEST_F(LogFixture, SendsAtInformationLevelWithFlagBitZero) {
    struct Case {
        UCHAR level;
        ULONG flags;
        bool sent;
    };
    for (Case c : {Case{3, 1, false}, Case{4, 1, true}, Case{5, 0x3, true}, Case{5, 0x2, false}, Case{1, 1, false}}) {
        Enable(c.level, c.flags);
        Log(L"%s %d IsSupportHarmonicTuning=%d",
            L"CvnAudioComponent::PeloraZintRenderPage::bHarmonicTuningVisible::get", 120, 1);
        auto lines = TracedLines();
        if (c.sent) {
            EXPECT_EQ(
                lines,
                std::vector<std::string>{"CvnAudioComponent::PeloraZintRenderPage::bHarmonicTuningVisible::get 120 "
                                         "IsSupportHarmonicTuning=1"})
                << "level " << int(c.level) << " flags " << c.flags;
        } else {
            EXPECT_TRUE(lines.empty()) << "level " << int(c.level) << " flags " << c.flags;
        }
    }
    // Disabled again: nothing.
    trace.Session().DisableProvider(TraceMessages::ControlGuid);
    Log(L"CvnAudioComponent::App::Init 46 ");
    EXPECT_TRUE(TracedLines().empty());
}

TEST_F(LogFixture, WideStringsAndLiteralsAsWritten) {
    Enable();
    Log(L"CvnAudioComponent::App::Init 46 ");
    Log(L"%s %d argument=%s", L"CvnAudioComponent::App::OnActivated", 162, L"CvnUWP_JackToast_300");
    Log(L"%s %d Name=%s Gain=%.1f", L"CvnAudioComponent::Test::Unicode", 7, L"Lautsprecher \u00FCber \u20AC", 2.5);
    EXPECT_EQ(TracedLines(), (std::vector<std::string>{
                                 "CvnAudioComponent::App::Init 46 ",
                                 "CvnAudioComponent::App::OnActivated 162 argument=CvnUWP_JackToast_300",
                                 "CvnAudioComponent::Test::Unicode 7 Name=Lautsprecher \xC3\xBC"
                                 "ber \xE2\x82\xAC Gain=2.5",
                             }));
}

TEST_F(LogFixture, LongLineIsCutAndStillTerminated) {
    Enable();
    std::wstring longLine(2000, L'x');
    Log(L"%s", longLine.c_str());
    Log(longLine.c_str()); // as a format of its own, too
    auto lines = TracedLines();
    ASSERT_EQ(lines.size(), 2u);
    for (auto& l : lines)
        EXPECT_EQ(l, std::string(997, 'x')); // 998 with the terminator
}

TEST_F(LogFixture, MultiByteCharacterAtTheByteLimit) {
    // The wide line is at most 997 characters; its UTF-8 form at most 997 bytes plus the
    // terminator. A character that does not fit whole is left out, never cut.
    struct Case {
        std::wstring line;
        std::string expected;
    };
    std::wstring euros(997, L'\u20AC'); // 3 bytes each: 332 fit in 997 bytes
    Case cases[] = {
        {std::wstring(994, L'a') + L"\u20AC", std::string(994, 'a') + "\xE2\x82\xAC"}, // exactly 997 bytes
        {std::wstring(995, L'a') + L"\u20AC", std::string(995, 'a')},                  // would end at 998
        {std::wstring(996, L'a') + L"\U0001F50A", std::string(996, 'a')},              // 4 bytes at 996
        {std::wstring(993, L'a') + L"\U0001F50A", std::string(993, 'a') + "\xF0\x9F\x94\x8A"},
        {euros, Utf8(euros.substr(0, 332))},
    };
    Enable();
    for (auto& c : cases) {
        Log(L"%s", c.line.c_str());
        auto lines = TracedLines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].size(), c.expected.size());
        EXPECT_EQ(lines[0], c.expected);
    }
}

TEST_F(LogFixture, ControlCallbackCodes) {
    Enable(TRACE_LEVEL_VERBOSE, 0x11);
    TraceControlBlock& b = traceControlBlock;
    ASSERT_EQ(traceControlBlockList.load(), &b);
    EXPECT_EQ(b.EnableLevel.load(), TRACE_LEVEL_VERBOSE);
    EXPECT_EQ(b.EnableFlags.load(), 0x11u);
    EXPECT_EQ(b.LoggerHandle.load(), trace.Session().LoggerHandle(TraceMessages::ControlGuid));
    EXPECT_NE(b.RegistrationHandle, 0u);

    for (int code : {0, 1, 3, 6, 7, 8, 9, 42}) {
        ULONG size = 123;
        EXPECT_EQ(TraceControlCallback(static_cast<WMIDPREQUESTCODE>(code), &b, &size, nullptr), 87u) << code;
        EXPECT_EQ(size, 0u);
        EXPECT_EQ(b.EnableLevel.load(), TRACE_LEVEL_VERBOSE);
        EXPECT_EQ(b.EnableFlags.load(), 0x11u);
        EXPECT_EQ(b.LoggerHandle.load(), trace.Session().LoggerHandle(TraceMessages::ControlGuid));
    }

    trace.Session().DisableProvider(TraceMessages::ControlGuid);
    EXPECT_EQ(b.EnableLevel.load(), 0);
    EXPECT_EQ(b.EnableFlags.load(), 0u);
    EXPECT_EQ(b.LoggerHandle.load(), 0u);
}

TEST_F(LogFixture, SetUpOnceAndAgainAfterUnregistration) {
    std::recursive_mutex* lock = logLock.load();
    TRACEHANDLE registration = traceControlBlock.RegistrationHandle;
    InitLogging();
    EXPECT_EQ(logLock.load(), lock) << "the lock is initialised once";
    EXPECT_EQ(traceControlBlock.RegistrationHandle, registration) << "registered once while set up";

    Enable();
    UnregisterTraceProvider();
    EXPECT_EQ(traceControlBlockList.load(), nullptr);
    EXPECT_EQ(traceControlBlock.RegistrationHandle, 0u);
    Log(L"CvnAudioComponent::Test::AfterUnregister 1 ");
    EXPECT_TRUE(TracedLines().empty());

    // A later set-up registers again and the session, still enabled, switches it on at once.
    InitLogging();
    EXPECT_EQ(logLock.load(), lock);
    Log(L"CvnAudioComponent::App::InitDebug 40 ");
    EXPECT_EQ(TracedLines(), std::vector<std::string>{"CvnAudioComponent::App::InitDebug 40 "});
}

TEST_F(LogFixture, DebuggerOutputBehindItsSwitch) {
    std::vector<std::wstring> seen;
    auto previous = Platform::Tracing::SetDebugOutputObserver([&](std::wstring_view t) { seen.emplace_back(t); });
    Log(L"CvnAudioComponent::Test::Off 1 ");
    EXPECT_TRUE(seen.empty());

    debugOutputSwitch = 1; // with no trace session: the switch alone opens the gate
    Log(L"%s %d value=%s", L"CvnAudioComponent::Test::On", 2, L"\u00FC");
    Log(L"%s", std::wstring(2000, L'y').c_str());
    ASSERT_EQ(seen.size(), 2u);
    // "HH:MM:SS:mmm  line\n"
    const std::wstring& first = seen[0];
    ASSERT_GE(first.size(), 14u);
    for (size_t i : {0, 1, 3, 4, 6, 7, 9, 10, 11})
        EXPECT_TRUE(iswdigit(first[i])) << i;
    EXPECT_EQ(first.substr(2, 1) + first.substr(5, 1) + first.substr(8, 1), L":::");
    EXPECT_EQ(first.substr(12), L"  CvnAudioComponent::Test::On 2 value=\u00FC\n");
    EXPECT_EQ(seen[1].size(), 997u) << "the prefixed line keeps the bound";
    EXPECT_TRUE(TracedLines().empty());

    InitLogging(); // start-up turns it off
    Log(L"CvnAudioComponent::Test::Off 3 ");
    EXPECT_EQ(seen.size(), 2u);
    Platform::Tracing::SetDebugOutputObserver(std::move(previous));
}

TEST_F(LogFixture, AccentColourMessage) {
    Enable();
    ASSERT_NE(InformationTraceBlock(), nullptr);
    TraceAccentColor(InformationTraceBlock()->LoggerHandle.load(), 0x12 * 65536 + 0x34 * 256 + 0x56);
    auto records = trace.Take();
    ASSERT_EQ(records.size(), 1u);
    auto& r = records[0];
    EXPECT_EQ(r.MessageNumber, TraceMessages::AccentColorNumber);
    EXPECT_EQ(r.MessageFlags, 43u);
    EXPECT_EQ(Platform::Tracing::FormatTraceMessage(TraceMessages::DecoderFormat(r.MessageNumber), r),
              "CvnAudioComponent::RAppThemeManager::OnSystemColorChangedIdle 72 NewAccentColor=1193046");

    Enable(TRACE_LEVEL_WARNING, 1);
    EXPECT_EQ(InformationTraceBlock(), nullptr);
}

TEST(LogBeforeSetUpTest, DoesNothing) {
    if (logLock.load()) GTEST_SKIP() << "needs a process in which the log was never set up";
    std::vector<std::wstring> seen;
    auto previous = Platform::Tracing::SetDebugOutputObserver([&](std::wstring_view t) { seen.emplace_back(t); });
    debugOutputSwitch = 1;
    Log(L"CvnAudioComponent::Test::Early 1 ");
    debugOutputSwitch = 0;
    Platform::Tracing::SetDebugOutputObserver(std::move(previous));
    EXPECT_TRUE(seen.empty());
}
