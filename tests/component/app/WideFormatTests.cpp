#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "App/WideFormat.h"

using CvnAudioComponent::FormatWide;

namespace {
template <class... A> std::wstring Fmt(const wchar_t* format, A... values) {
    wchar_t buf[256];
    size_t n = FormatWide(buf, 256, format, values...);
    EXPECT_EQ(n, std::wcslen(buf));
    return buf;
}

// One row of the log formats' table: the line expected, the format, and the line it gave.
struct LogFormatRow {
    std::wstring expected;
    const wchar_t* format;
    std::wstring written;
};
template <class... A> LogFormatRow R(const wchar_t* expected, const wchar_t* format, A... values) {
    wchar_t line[998]; // as long as a log line
    size_t n = FormatWide(line, 998, format, values...);
    EXPECT_EQ(n, std::wcslen(line)) << format;
    return {expected, format, line};
}
} // namespace

TEST(WideFormatTest, WindowsConventions) {
    // Strings: %s and %c are wide in a wide format; %S, %hs, %C, %hc narrow (UTF-8 here).
    EXPECT_EQ(Fmt(L"%s|%ls|%ws", L"w\u00FC", L"l", L"x"), L"w\u00FC|l|x");
    EXPECT_EQ(Fmt(L"%S|%hs|%hS", "n\xC3\xBC", "h", "H"), L"n\u00FC|h|H");
    EXPECT_EQ(Fmt(L"%c%C%hc%lc", L'\u20AC', 'a', 'b', L'c'), L"\u20ACabc");
    EXPECT_EQ(Fmt(L"[%5s][%-5s][%.2s][%*s]", L"ab", L"ab", L"abcd", 3, L"z"), L"[   ab][ab   ][ab][  z]");
    EXPECT_EQ(Fmt(L"%s %hs", static_cast<const wchar_t*>(nullptr), static_cast<const char*>(nullptr)),
              L"(null) (null)");
    // Numbers as the C library has them, Windows size prefixes included.
    EXPECT_EQ(Fmt(L"%d %i %u %x %X %o", -5, 7, 4000000000u, 255, 255, 8), L"-5 7 4000000000 ff FF 10");
    EXPECT_EQ(Fmt(L"%02d:%02d:%03d", 3, 14, 7), L"03:14:007");
    EXPECT_EQ(Fmt(L"%+d % d %-4d| %#x %08.3f", 5, 5, 5, 255, 3.14159), L"+5  5 5   | 0xff 0003.142");
    EXPECT_EQ(Fmt(L"%I64d %I64u %lld %I32d %zu %ld", INT64_MIN, UINT64_MAX, 1LL << 40, -1, size_t{9}, -7L),
              L"-9223372036854775808 18446744073709551615 1099511627776 -1 9 -7");
    EXPECT_EQ(Fmt(L"%hd %hhu", 70000, 300), L"4464 44");
    EXPECT_EQ(Fmt(L"%f %.1f %e %g %Lf", 2.5, 0.05, 1234.5, 0.0001, 1.5L), L"2.500000 0.1 1.234500e+03 0.0001 1.500000");
    EXPECT_EQ(Fmt(L"%p", reinterpret_cast<void*>(0xABCDEF)), L"0000000000ABCDEF");
    EXPECT_EQ(Fmt(L"100%% %d%%", 5), L"100% 5%");
    // Values the caller passes as bool or float are promoted, as any variadic call does.
    EXPECT_EQ(Fmt(L"%d %f", true, 1.25f), L"1 1.250000");
    // What is not a conversion shows as written; %n writes nothing.
    int untouched = 42;
    EXPECT_EQ(Fmt(L"a%qb %n|%", &untouched), L"a%qb |%");
    EXPECT_EQ(untouched, 42);
}

TEST(WideFormatTest, CutsAtTheBound) {
    wchar_t buf[8];
    std::fill(std::begin(buf), std::end(buf), L'#');
    EXPECT_EQ(FormatWide(buf, 5, L"%s%d", L"abc", 12345), 4u);
    EXPECT_EQ(std::wstring(buf), L"abc1");
    EXPECT_EQ(buf[5], L'#') << "nothing past the bound";
    EXPECT_EQ(FormatWide(buf, 1, L"xyz"), 0u);
    EXPECT_EQ(buf[0], L'\0');
    EXPECT_EQ(FormatWide(buf, 0, L"xyz"), 0u);
    EXPECT_EQ(FormatWide(buf, 8, nullptr), 0u);
    // Huge widths and precisions are cut, not honoured beyond the line.
    wchar_t line[998];
    EXPECT_EQ(FormatWide(line, 998, L"%999999999d|%.999999999f", 1, 1.0), 997u);
    EXPECT_EQ(FormatWide(line, 998, L"%*d", 5000, 5), 997u);
    EXPECT_EQ(FormatWide(line, 998, L"%*d|", -3, 5), 4u);
    EXPECT_EQ(std::wstring(line), L"5  |") << "a negative width from the arguments left-justifies";
}

TEST(WideFormatTest, EveryLogFormatOfTheComponent) {
    // Each format the component's Log calls use, with values of the types their callers pass,
    // and the line the component has always written for it.
    const wchar_t* kName = L"CvnAudioComponent::CvnPersonalAudioPage::OnServiceEvent";
    const wchar_t* null = nullptr;
    const LogFormatRow rows[] = {
        R(L"CvnAudioComponent::CvnPersonalAudioPage::OnServiceEvent 84 ", L"%s %d ", kName, 84),
        R(L"CvnAudioComponent::CvnGen5MicBssPage::~CvnGen5MicBssPage 82 ", L"%s%s %d ",
          L"CvnAudioComponent::CvnGen5MicBssPage::", L"~CvnGen5MicBssPage", 82),
        R(L"CvnAudioComponent::CvnPersonalAudioPage::OnServiceEvent 585  CustomizePanel_L ",
          L"%s %d  CustomizePanel_L ", kName, 585),
        R(L"CvnAudioComponent::CvnPersonalAudioPage::OnServiceEvent 591  CustomizePanel_R ",
          L"%s %d  CustomizePanel_R ", kName, 591),
        R(L"CvnAudioComponent::CvnPersonalAudioPage::OnServiceEvent 781  Device Changed ", L"%s %d  Device Changed ",
          kName, 781),
        R(L"CvnAudioComponent::CvnPersonalAudioPage::OnServiceEvent 799  Restart All", L"%s %d  Restart All", kName,
          799),
        R(L"CvnAudioComponent::CvnPersonalAudioPage::OnServiceEvent 805  Restart Left", L"%s %d  Restart Left", kName,
          805),
        R(L"CvnAudioComponent::CvnPersonalAudioPage::OnServiceEvent 811  Restart Right", L"%s %d  Restart Right", kName,
          811),
        R(L"CvnAudioComponent::CvnPersonalAudioPage::OnServiceEvent 895  "
          L"SRV_CMD_NotifyCvnSoundCalibrationFlowProgressRate",
          L"%s %d  SRV_CMD_NotifyCvnSoundCalibrationFlowProgressRate", kName, 895),
        R(L"CvnAudioComponent::CvnPersonalAudioPage::OnServiceEvent 675  end ", L"%s %d  end ", kName, 675),
        R(L"CvnAudioComponent::CvnPersonalAudioPage::OnServiceEvent 680  start ", L"%s %d  start ", kName, 680),
        R(L"CvnAudioComponent::CvnPersonalAudioPage::OnServiceEvent 445 AD->CvnCaptureBssEffect->SpeakerTraceEnable "
          L"set true",
          L"%s %d AD->CvnCaptureBssEffect->SpeakerTraceEnable set true", kName, 445),
        R(L"CvnAudioComponent::CvnPersonalAudioPage::OnServiceEvent 373 Feature Generating 20s timeout",
          L"%s %d Feature Generating 20s timeout", kName, 373),
        R(L"CvnAudioComponent::CvnPersonalAudioPage::OnServiceEvent 110 SCS_Idle", L"%s %d SCS_Idle", kName, 110),
        R(L"CvnAudioComponent::CvnPersonalAudioPage::OnServiceEvent 523 SRV_CMD_NotifyCvnGen5EnrollFail",
          L"%s %d SRV_CMD_NotifyCvnGen5EnrollFail", kName, 523),
        R(L"CvnAudioComponent::CvnPersonalAudioPage::OnServiceEvent 482 SRV_CMD_NotifyCvnGen5NoiseTooLoudEvent",
          L"%s %d SRV_CMD_NotifyCvnGen5NoiseTooLoudEvent", kName, 482),
        R(L"CvnAudioComponent::CvnPersonalAudioPage::OnServiceEvent 486 SRV_CMD_NotifyCvnGen5SpeechTooQuietEvent",
          L"%s %d SRV_CMD_NotifyCvnGen5SpeechTooQuietEvent", kName, 486),
        R(L"CvnAudioComponent::CvnPersonalAudioPage::OnServiceEvent 515 SRV_CMD_UpdateCvnGen5MicUniTrackSpkEnrollScore",
          L"%s %d SRV_CMD_UpdateCvnGen5MicUniTrackSpkEnrollScore", kName, 515),
        R(L"CvnAudioComponent::CvnPersonalAudioPage::OnServiceEvent 519 SRV_CMD_UpdateCvnGen5NoiseLevel",
          L"%s %d SRV_CMD_UpdateCvnGen5NoiseLevel", kName, 519),
        R(L"CvnAudioComponent::CvnPersonalAudioPage::OnServiceEvent 527 SRV_CMD_UpdateCvnGen6MicUniTrackSpkEnrollScore",
          L"%s %d SRV_CMD_UpdateCvnGen6MicUniTrackSpkEnrollScore", kName, 527),
        R(L"CvnAudioComponent::CvnPersonalAudioPage::OnServiceEvent 250 SpeakerTrackingDialog->Hide()",
          L"%s %d SpeakerTrackingDialog->Hide()", kName, 250),
        R(L"CvnAudioComponent::CvnPersonalAudioPage::OnServiceEvent 364 SpkEnroll_DetectScore_Pause",
          L"%s %d SpkEnroll_DetectScore_Pause", kName, 364),
        R(L"CvnAudioComponent::CvnPersonalAudioPage::OnServiceEvent 379 SpkEnroll_DetectScore_Start",
          L"%s %d SpkEnroll_DetectScore_Start", kName, 379),
        R(L"CvnAudioComponent::CvnPersonalAudioPage::OnServiceEvent 578 SpkEnroll_Idle", L"%s %d SpkEnroll_Idle", kName,
          578),
        R(L"CvnAudioComponent::CvnPersonalAudioPage::OnServiceEvent 361 SpkEnroll_Train_Pause",
          L"%s %d SpkEnroll_Train_Pause", kName, 361),
        R(L"CvnAudioComponent::CvnPersonalAudioPage::OnServiceEvent 365 SpkEnroll_Train_Start",
          L"%s %d SpkEnroll_Train_Start", kName, 365),
        R(L"CvnAudioComponent::CvnPersonalAudioPage::OnServiceEvent 335 timerStart", L"%s %d timerStart", kName, 335),
        R(L"CvnAudioComponent::CvnPersonalAudioPage::OnServiceEvent 1308  Enable=1 ", L"%s %d  Enable=%d ", kName, 1308,
          1),
        R(L"CvnAudioComponent::CvnPersonalAudioPage::OnServiceEvent 1351  ePage=-1 ", L"%s %d  ePage=%d ", kName, 1351,
          -1),
        R(L"CvnAudioComponent::CvnPersonalAudioPage::OnServiceEvent 539  m_isTesting=0", L"%s %d  m_isTesting=%d",
          kName, 539, 0),
        R(L"CvnAudioComponent::CvnPersonalAudioPage::OnServiceEvent 895  no dispatcher, progress 100 dropped",
          L"%s %d  no dispatcher, progress %d dropped", kName, 895, 100),
        R(L"CvnAudioComponent::CvnPersonalAudioPage::OnServiceEvent 688  cancelMonitorPeak = 1 ",
          L"%s %d  cancelMonitorPeak = %d ", kName, 688, 1),
        R(L"CvnAudioComponent::CvnPersonalAudioPage::OnServiceEvent 90 IsSupportHarmonicTuning=0",
          L"%s %d IsSupportHarmonicTuning=%d", kName, 90, 0),
        R(L"CvnAudioComponent::CvnPersonalAudioPage::OnServiceEvent 231 LaunchCvnGen5SpkTrackEnroll IsExtMic=1",
          L"%s %d LaunchCvnGen5SpkTrackEnroll IsExtMic=%d", kName, 231, 1),
        R(L"CvnAudioComponent::CvnPersonalAudioPage::OnServiceEvent 763 SelIdx=2147483647", L"%s %d SelIdx=%d", kName,
          763, 2147483647),
        R(L"CvnAudioComponent::CvnPersonalAudioPage::OnServiceEvent 347 WarningNumber=-2147483648",
          L"%s %d WarningNumber=%d", kName, 347, -2147483647 - 1),
        R(L"CvnAudioComponent::CvnPersonalAudioPage::OnServiceEvent 1578 currentState=3", L"%s %d currentState=%d",
          kName, 1578, 3),
        R(L"CvnAudioComponent::CvnPersonalAudioPage::OnServiceEvent 843 profileCount=12", L"%s %d profileCount=%d",
          kName, 843, 12),
        R(L"CvnAudioComponent::CvnPersonalAudioPage::OnServiceEvent 772 use default device SelIdx=-1",
          L"%s %d use default device SelIdx=%d", kName, 772, -1),
        R(L"CvnAudioComponent::CvnPersonalAudioPage::OnServiceEvent 671  start=1 IsPeakMonitoring=0 ",
          L"%s %d  start=%d IsPeakMonitoring=%d ", kName, 671, 1, 0),
        R(L"CvnAudioComponent::CvnPersonalAudioPage::OnServiceEvent 220 ShowContenDialogDelayFromUri=0 "
          L"m_SpeakerTrackingDialogIsOpened=1",
          L"%s %d ShowContenDialogDelayFromUri=%d m_SpeakerTrackingDialogIsOpened=%d", kName, 220, 0, 1),
        R(L"CvnAudioComponent::CvnPersonalAudioPage::OnServiceEvent 161 isOn=1 isHeadphone=1",
          L"%s %d isOn=%d isHeadphone=%d", kName, 161, 1, 1),
        R(L"CvnAudioComponent::CvnPersonalAudioPage::OnServiceEvent 217 tone=6  light=0 ", L"%s %d tone=%d  light=%d ",
          kName, 217, 6, 0),
        R(L"CvnAudioComponent::CvnPersonalAudioPage::OnServiceEvent 945  currPage=4 "
          L"SRV_CMD_NotifyCvnSoundCalibrationFlowPlayState nIndex=65535",
          L"%s %d  currPage=%d SRV_CMD_NotifyCvnSoundCalibrationFlowPlayState nIndex=%d", kName, 945, 4, 65535),
        R(L"CvnAudioComponent::CvnPersonalAudioPage::OnServiceEvent 209 "
          L"Argument=ms-settings:CvnPersonalAudio?device=\u00C9couteurs \u20AC \U0001F50A",
          L"%s %d Argument=%s", kName, 209, L"ms-settings:CvnPersonalAudio?device=\u00C9couteurs \u20AC \U0001F50A"),
        R(L"CvnAudioComponent::CvnPersonalAudioPage::OnServiceEvent 162 argument=(null)", L"%s %d argument=%s", kName,
          162, null),
        R(L"CvnAudioComponent::CvnPersonalAudioPage::OnServiceEvent 236 "
          L"EnpId={0.0.0.00000000}.{1f3e9b2c-77aa-4d3e-9c1a-0123456789ab} ",
          L"%s %d EnpId=%s ", kName, 236, L"{0.0.0.00000000}.{1f3e9b2c-77aa-4d3e-9c1a-0123456789ab}"),
        R(L"CvnAudioComponent::CvnPersonalAudioPage::OnServiceEvent 259 tone=3 Light=1 light2=1",
          L"%s %d tone=%d Light=%s light2=%d", kName, 259, 3, L"1", 1),
        R(L"CvnAudioComponent::CvnPersonalAudioPage::OnServiceEvent 566 db=-12.500000 mute=0", L"%s %d db=%f mute=%d",
          kName, 566, -12.5, 0),
        R(L"CvnAudioComponent::CvnPersonalAudioPage::OnServiceEvent 566 db=0.123456 mute=1", L"%s %d db=%f mute=%d",
          kName, 566, 0.1234565, 1),
        R(L"CvnAudioComponent::CvnPersonalAudioPage::OnServiceEvent 1536 currTone=7 ch=1 meter=0.000000 ",
          L"%s %d currTone=%d ch=%d meter=%f ", kName, 1536, 7, 1, 1e-7),
        R(L"CvnAudioComponent::CvnPersonalAudioPage::OnServiceEvent 149 ch=0 i=11 score=87.250000 x=1234567.000000 "
          L"y=-0.000000",
          L"%s %d ch=%d i=%d score=%f x=%f y=%f", kName, 149, 0, 11, 87.25, 1234567.0, -0.0000005),
        R(L"CvnAudioComponent::CvnPersonalAudioPage::OnServiceEvent 230 ch=1 i=0 "
          L"score=-1000000000000000019884624838656.000000 x=-0.000000 y=0.666667",
          L"%s %d ch=%d i=%d score=%f x=%f y=%f", kName, 230, 1, 0, -1e30, -1e-300, 2.0 / 3.0),
        R(L"CvnAudioComponent::CvnPersonalAudioPage::OnServiceEvent 306 failed: 0x8000ffff", L"%s %d failed: 0x%08x",
          kName, 306, 0x8000FFFFu),
        R(L"CvnAudioComponent::CvnPersonalAudioPage::OnServiceEvent 306 failed: 0x0000001f", L"%s %d failed: 0x%08x",
          kName, 306, 0x1Fu),
        R(L" h=300 w=420 rh=1080 rw=1920", L" h=%d w=%d rh=%d rw=%d", 300, 420, 1080, 1920),
        R(L" popup->VerticalOffset=-16 popup->VerticalOffset=0", L" popup->VerticalOffset=%d popup->VerticalOffset=%d",
          -16, 0),
        R(L"09:05:00:007  CvnAudioComponent::App::InitDebug 51 \n", L"%02d:%02d:%02d:%03d  %s\n", 9, 5, 0, 7,
          L"CvnAudioComponent::App::InitDebug 51 "),
        R(L"23:59:59:999  \n", L"%02d:%02d:%02d:%03d  %s\n", 23, 59, 59, 999, L""),
        R(L"CvnAudioComponent::ToneListenGraph::ToneLineLight 252 ",
          L"CvnAudioComponent::ToneListenGraph::ToneLineLight 252 "),
        R(L"CvnAudioComponent::CvnPersonalAudioPage::OnCustomizeSlider Changed \u00B1 \U0001F50A",
          L"CvnAudioComponent::CvnPersonalAudioPage::OnCustomizeSlider Changed \u00B1 \U0001F50A"),
        R(L"CvnAudioComponent::CvnPersonalAudioPage::OnServiceEvent 566 db=inf mute=0", L"%s %d db=%f mute=%d", kName,
          566, __builtin_inf(), 0),
        R(L"CvnAudioComponent::CvnPersonalAudioPage::OnServiceEvent 566 db=-nan mute=0", L"%s %d db=%f mute=%d", kName,
          566, -__builtin_nan(""), 0),
    };
    for (const LogFormatRow& row : rows)
        EXPECT_EQ(row.written, row.expected) << row.format;
}
