// Which page each frame of the device page shows, from the endpoint's capability flags and the
// skin's, and that each is given the page's own device.
#include "DevicePageFixture.h"

namespace DevicePageTests {
namespace {

using RoutingTest = DevicePageTest;

// A row goes through the loop below in one piece: its flags are set, its endpoint is added and
// opened, and the six page names are compared as one vector. It therefore also fixes which frames
// stay empty.
struct Case {
    const char* what;
    // The loop writes false to each of these after the row, whatever they held before, so a row
    // should name only flags that are false by default.
    std::vector<const char*> flags; // core paths set true for the case (skin, app, driver, apo)
    // JSON members without the enclosing braces. The loop puts them after an id and a name of its
    // own, so a row gives neither.
    std::string device;             // the endpoint's scenario members
    // ImpedanceFrame, ContentFrame1 ... ContentFrame5
    std::vector<std::string> frames;
};

// An endpoint of that kind with further members.
std::string Endpoint(const char* kind, const std::string& members) {
    // The comma is left out when there are no members, because the caller closes the object right
    // after this text and a trailing comma would not be valid JSON.
    return std::string(kind) + (members.empty() ? "" : ", ") + members;
}
// Without members the microphone has no effect object at all. Rows use that to show what a skin
// flag does alone: Lumet Fenna and Pelora BSS still get their page, Mavet gets none.
std::string Mic(const std::string& members = "") {
    return Endpoint(R"("flow": "capture", "formFactor": "Microphone")", members);
}
// The playback counterpart of Mic. Rows that need headphones or a digital output call Endpoint
// directly, because the form factor takes part in the choice.
std::string Speakers(const std::string& members = "") {
    return Endpoint(R"("flow": "render", "formFactor": "Speakers")", members);
}

// Many rows meet several conditions at once, so that the expected page proves which test comes
// first. The Forte row, for example, has the Lumet Fenna skin and Forte, Synaptics, BSS, preset
// and capture support together, and must give ForteMicPage. All rows share one core, so what a row
// sets has to be undone before the next.
TEST_F(RoutingTest, CapabilityAndSkinFlagsChooseThePageOfEachFrame) {
    const std::string bss = R"("CvnCaptureBssEffect": {"IsSupport": true})";
    const std::string preset = R"("CvnCapturePresetApoEffect": {"IsSupport": true})";
    const std::string capture = R"("CvnCaptureEffect": {"IsSupport": true})";
    // Three supported effects in one endpoint. With no skin flag the result must be CvnMicBssPage,
    // which shows that BSS is tested before the other two.
    const std::string allMic = bss + ", " + preset + ", " + capture;
    // Often added as the competitor that must lose: with Brillane beside it the page is
    // BrillaneRenderPage. On the digital output with the Pelora skin it is what remains once DTS
    // is passed over.
    const std::string cvnRender = R"("CvnRenderEffect": {"IsSupport": true})";
    // Support alone does not decide this one. The same text gives PeloraDtsRenderPage with the
    // Pelora skin and a DTS application, DtsRenderPage with the skin only, and no page on a Pelora
    // Zint digital output.
    const std::string dts = R"("DtsRenderEffect": {"IsSupport": true})";
    // Expected in the first frame of each render row, even where the endpoint has no effect
    // objects or the core has removed the render pages. Capture rows expect that frame empty.
    const std::string imp = "ImpedanceSensingPage";
    // Every row needs all six entries, with an empty string for a frame without a page, since
    // vectors of different length never compare equal. A new row belongs beside the rule it
    // competes with, and should also meet the condition of a later rule if it is to prove the
    // order.
    const std::vector<Case> cases = {
        // The microphone chain: the first test that holds.
        {"Gen5 Pelora before Gen5",
         {},
         Mic(R"("CvnCaptureBssEffect": {"IsSupport": true, "IsGen5PeloraSupport": true, "IsGen5Support": true})"),
         {"", "CvnGen5MicBssPeloraPage", "", "", "", ""}},
        {"Gen5",
         {},
         Mic(R"("CvnCaptureBssEffect": {"IsSupport": true, "IsGen5Support": true})"),
         {"", "CvnGen5MicBssPage", "", "", "", ""}},
        {"Forte before the skins and BSS",
         {"skin.IsLumetFennaEdition"},
         Mic(R"("FtCaptureApoEffect": {"IsSupport": true}, "SyCaptureApoEffect": {"IsSupport": true}, )" + allMic),
         {"", "ForteMicPage", "", "", "", ""}},
        {"Synaptics",
         {"skin.IsDravonEdition"},
         Mic(R"("SyCaptureApoEffect": {"IsSupport": true}, )" + bss),
         {"", "SynapticsMicPage", "", "", "", ""}},
        {"Lumet Fenna for every microphone",
         {"skin.IsLumetFennaEdition", "skin.IsDravonEdition"},
         Mic(),
         {"", "LumetFennaMicPage", "", "", "", ""}},
        {"Dravon",
         {"skin.IsDravonEdition", "skin.IsPeloraBssEdition"},
         Mic(allMic),
         {"", "CvnMicBssDravonPage", "", "", "", ""}},
        {"Pelora BSS",
         {"skin.IsPeloraBssEdition", "skin.IsPeloraAmicEdition"},
         Mic(),
         {"", "CvnMicBssPeloraPage", "", "", "", ""}},
        {"Pelora Amic",
         {"skin.IsPeloraAmicEdition", "skin.IsMavetEdition"},
         Mic(bss),
         {"", "CvnMicBssPeloraAmicPage", "", "", "", ""}},
        {"Mavet BSS",
         {"skin.IsMavetEdition", "skin.IsMavetGen4Edition"},
         Mic(bss),
         {"", "CvnMicBssMavetPage", "", "", "", ""}},
        {"Mavet Gen4", {"skin.IsMavetGen4Edition"}, Mic(bss), {"", "Gen4MicMavetPage", "", "", "", ""}},
        {"BSS ends the chain before preset and capture", {}, Mic(allMic), {"", "CvnMicBssPage", "", "", "", ""}},
        {"a Mavet skin without BSS support",
         {"skin.IsMavetEdition"},
         Mic(R"("CvnCaptureBssEffect": {"IsSupport": false}, )" + preset),
         {"", "CvnMicPresetPage", "", "", "", ""}},
        {"capture", {}, Mic(capture), {"", "CvnMicPage", "", "", "", ""}},
        {"a microphone without effect objects", {"skin.IsMavetEdition"}, Mic(), {"", "", "", "", "", ""}},

        // The playback chain.
        {"Pelora DTS",
         {"skin.IsPeloraEdition", "app.HasDTSAudioProcessingAppInstalled"},
         Speakers(dts + ", " + cvnRender),
         {imp, "PeloraDtsRenderPage", "", "", "", ""}},
        {"Pelora without a DTS application",
         {"skin.IsPeloraEdition"},
         Speakers(dts),
         {imp, "DtsRenderPage", "", "", "", ""}},
        {"Pelora on a digital output: neither the Pelora page nor DTS",
         {"skin.IsPeloraEdition", "app.HasDTSCustomAppInstalled"},
         Endpoint(R"("flow": "render", "formFactor": "SPDIF")", dts + ", " + cvnRender),
         {imp, "CvnRenderPage", "", "", "", ""}},
        {"Pelora Zint with Tonarium",
         {"skin.IsPeloraZintEdition", "app.HasNahimicTonarium3AppInstalled"},
         Speakers(cvnRender),
         {imp, "PeloraZintRenderPage", "", "", "", ""}},
        {"Pelora Zint with harmonic tuning on headphones",
         {"skin.IsPeloraZintEdition", "driver.IsSupportHarmonicTuning"},
         Endpoint(R"("flow": "render", "formFactor": "Headphones")", cvnRender),
         {imp, "PeloraZintRenderPage", "", "", "", ""}},
        {"harmonic tuning on speakers is no Zint page",
         {"skin.IsPeloraZintEdition", "driver.IsSupportHarmonicTuning"},
         Speakers(cvnRender),
         {imp, "CvnRenderPage", "", "", "", ""}},
        {"Pelora Zint on a digital output: no DTS",
         {"skin.IsPeloraZintEdition", "app.HasNahimicEcholens3AppInstalled"},
         Endpoint(R"("flow": "render", "formFactor": "SPDIF")", dts),
         {imp, "", "", "", "", ""}},
        {"DTS", {}, Speakers(dts + ", " + cvnRender), {imp, "DtsRenderPage", "", "", "", ""}},
        {"DTS of the fourth generation",
         {},
         Speakers(R"("DtsV4RenderEffect": {"IsSupport": true})"),
         {imp, "DtsRenderPage", "", "", "", ""}},
        {"Lumet Dolby",
         {},
         Speakers(R"("CvnRenderEffect": {"IsSupport": true, "IsLumetDolbySupport": true})"),
         {imp, "LumetDolbyRenderPage", "", "", "", ""}},
        {"Dolby",
         {},
         Speakers(R"("DaxRenderEffect": {"IsSupport": true}, "BrRenderEffect": {"IsSupport": true})"),
         {imp, "DolbyWrcPage", "", "", "", ""}},
        {"Brillane",
         {},
         Speakers(R"("BrRenderEffect": {"IsSupport": true}, )" + cvnRender),
         {imp, "BrillaneRenderPage", "", "", "", ""}},
        {"the panel's own sound effects", {}, Speakers(cvnRender), {imp, "CvnRenderPage", "", "", "", ""}},
        {"a render device without effect objects", {}, Speakers(), {imp, "", "", "", "", ""}},

        // The speaker noise-reduction page, whatever the playback chain chose.
        {"noise reduction alone",
         {},
         Speakers(R"("CvnRenderEffect": {"IsSupport": false, "IsRenderAinrVisible": true})"),
         {imp, "", "Gen4SpeakerNNPage", "", "", ""}},
        {"Kemora noise reduction",
         {"skin.IsKemoraEdition"},
         Speakers(R"("CvnRenderEffect": {"IsSupport": true, "IsRenderAinrVisible": true})"),
         {imp, "CvnRenderPage", "KemoraGen4SpkNNPage", "", "", ""}},
        {"noise reduction removed by the core",
         {"apo.IsSpeakerNNPageRemoved"},
         Speakers(R"("CvnRenderEffect": {"IsSupport": true, "IsRenderAinrVisible": true})"),
         {imp, "CvnRenderPage", "", "", "", ""}},
        {"render pages removed by the core",
         {"apo.IsRenderPageRemoved"},
         Speakers(R"("CvnRenderEffect": {"IsSupport": true, "IsRenderAinrVisible": true})"),
         {imp, "", "", "", "", ""}},

        // DTS Connect, default format and speaker configuration follow their own flags.
        {"the three own frames",
         {},
         Speakers(R"("DtsConnectEffect": {"IsSupport": true}, "SpeakerConfigure": {"IsSupport": true},
                     "SupportFormatItemList": [{"sFormatDesc": "16 Bit, 48000 Hz"}], )" +
                  cvnRender),
         {imp, "CvnRenderPage", "", "DtsConnectPage", "DefaultFormatPage", "SpkConfigurePage"}},
        {"a DTS Connect effect that is not supported",
         {},
         Speakers(R"("DtsConnectEffect": {"IsSupport": false})"),
         {imp, "", "", "", "", ""}},
        {"a microphone's own frames",
         {},
         Mic(R"("DtsConnectEffect": {"IsSupport": true}, "IsDefaultFormatVisible": true)"),
         {"", "", "", "DtsConnectPage", "DefaultFormatPage", ""}},
        {"neither a microphone nor a render device",
         {},
         Endpoint(R"("flow": "capture", "formFactor": "LineLevel")",
                  R"("DtsConnectEffect": {"IsSupport": true}, )" + capture),
         {"", "", "", "DtsConnectPage", "", ""}},

        // Halvor: the speaker configuration comes first, the other roles one frame later; no DTS.
        {"Halvor",
         {"skin.IsHalvorEdition"},
         Speakers(R"("DtsConnectEffect": {"IsSupport": true}, "SpeakerConfigure": {"IsSupport": true},
                     "IsDefaultFormatVisible": true,
                     "CvnRenderEffect": {"IsSupport": true, "IsRenderAinrVisible": true}, )" +
                  dts),
         {imp, "SpkConfigurePage", "CvnRenderPage", "Gen4SpeakerNNPage", "DtsConnectPage", "DefaultFormatPage"}},
        {"Halvor microphone", {"skin.IsHalvorEdition"}, Mic(bss), {"", "", "CvnMicBssPage", "", "", ""}},
    };

    // The same core serves all rows, and the endpoints added to it are not removed between them,
    // so by the last row it holds one for each row before.
    auto core = Core();
    int n = 0;
    for (const auto& c : cases) {
        // All rows fail at the same source line, so the trace is what tells which row it was.
        SCOPED_TRACE(c.what);
        // The flags go in before the endpoint is added and its page opened, so that the page makes
        // its choice under them.
        for (auto* path : c.flags)
            core->SetText(String::FromUtf8(path), L"true");
        // The counter is raised here and used again for the name, so both carry the same number:
        // the first row is {routing-1} and "Case 1". A fresh id keeps a row from meeting an
        // endpoint that an earlier row added.
        std::string id = "{routing-" + std::to_string(++n) + "}";
        // For the third row this gives {"id": "{routing-3}", "name": "Case 3", ...} with the row's
        // members at the end. They follow a comma, so they must not be empty.
        std::string json = "{\"id\": \"" + id + "\", \"name\": \"Case " + std::to_string(n) + "\", " + c.device + "}";
        auto added = core->AddDevice(String::FromUtf8(json)).ToUtf8();
        // The endpoint is looked up by what AddDevice returned, not by the id composed above.
        auto device = Device(added);
        auto page = Open(device);
        // EXPECT and not ASSERT: a mismatch must not leave the test here, or the flags below would
        // stay set and the remaining rows would not run.
        EXPECT_EQ(AllFrames(page, device), c.frames);
        // Without this reset a skin would leak into later rows. With skin.IsLumetFennaEdition left
        // on, for example, a plain microphone could show LumetFennaMicPage where its row expects
        // no page.
        for (auto* path : c.flags)
            core->SetText(String::FromUtf8(path), L"false");
    }
}

} // namespace
} // namespace DevicePageTests
