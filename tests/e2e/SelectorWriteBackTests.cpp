// Every list whose selection is the core's index: left without a selection (its items given again,
// its chosen item gone), it writes -1 as it is; the core keeps its index and announces it again,
// so the list shows the core's choice once more (and writes that equal index back once).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/PageFrameFixture.h"
#include "xaml/Controls/Primitives/Selector.h"

namespace {

using Platform::ref;
using Platform::String;
using Windows::UI::Xaml::Controls::Primitives::Selector;

class SelectorWriteBackTest : public CvnTest::PageFrameFixture {};

TEST_F(SelectorWriteBackTest, NoSelectionIsWrittenAndTheListShowsTheCoresChoiceAgain) {
    struct Case {
        const char* scenario;
        const wchar_t* page;
        const char* device; // the navigation parameter, "" for none
        const char* list;
        const char* member; // the core's index
    };
    const Case cases[] = {
        {"", L"CvnRenderPage", "Speakers", "EqPresetComboBox", "device[Speakers].CvnRenderEffect.EqPreset"},
        {"", L"CvnRenderPage", "Speakers", "EaxPresetComboBox", "device[Speakers].CvnRenderEffect.EaxPreset"},
        {"zint", L"PeloraZintRenderPage", "Headphones", "HarmonicTuningComboBox", "driver.HarmonicTuningSelIdx"},
        {"zint", L"PeloraZintRenderPage", "Headphones", "EqPresetComboBox",
         "device[Headphones].CvnRenderEffect.EqPreset"},
        {"vendors", L"BrillaneRenderPage", "Brillane Speakers", "PresetComboBox",
         "device[Brillane Speakers].BrRenderEffect.Preset"},
        {"ulv", L"UlvRenderPage", "Headphones", "EqPresetComboBox", "device[Headphones].CvnRenderEffect.EqPreset"},
        {"ulv", L"UlvRenderPage", "Headphones", "EaxPresetComboBox", "device[Headphones].CvnRenderEffect.EaxPreset"},
        {"ulv", L"UlvSpkConfigurePage", "Speakers", "HeadphonePowerComboBox",
         "device[Speakers].SpeakerConfigure.HeadphonePowerIndex"},
        {"ulv", L"UlvSpkConfigurePage", "Speakers", "ChannelConfigureComboBox",
         "device[Speakers].SupportChannelConfigureItemSelectedIndex"},
        {"ulv", L"UlvDefaultFormatPage", "Speakers", "DefaultFormatComboBox",
         "device[Speakers].SupportFormatItemSelectedIndex"},
        {"", L"SpkConfigurePage", "Speakers", "ChannelConfigureComboBox",
         "device[Speakers].SupportChannelConfigureItemSelectedIndex"},
        {"", L"ImpedanceSensingPage", "Headphones", "AutoPowerList",
         "device[Headphones].SpeakerConfigure.HeadphonePowerIndex"},
        {"", L"ImpedanceSensingPage", "Headphones", "HeadphonePowerList",
         "device[Headphones].SpeakerConfigure.HeadphonePowerIndex"},
        {"", L"ImpedanceSensingPage", "Headphones", "AmpLevelList",
         "device[Headphones].SpeakerConfigure.PeloraZintAmpLevelMode"},
        {"", L"DefaultFormatPage", "Speakers", "FormatList", "device[Speakers].SupportFormatItemSelectedIndex"},
        {"", L"JackConfigurePage", "", "FrontJackList[0]/RetaskComboBox",
         "jack[front-green].nCurrentRtskItemSelectedIndex"},
        {"sulmar", L"SulmarJackConfigurePage", "", "FrontJackList[1]/RtskChoiceList",
         "jack[front-pink].nCurrentRtskItemSelectedIndex"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.list) + " of " + String(c.page).ToUtf8());
        StartWithoutMainPage(c.scenario);
        Core()->SetText(String::FromUtf8(c.member), L"1");
        NavigateTo(c.page, *c.device ? ref<Platform::Object>(Device(c.device)) : nullptr);
        auto list = Find<Selector>(c.list);
        ASSERT_TRUE(list);
        ASSERT_EQ(list->SelectedIndex(), 1);
        TakeCoreCalls();

        list->SelectedIndex(-1);
        Host().Pump();
        EXPECT_EQ(TakeCoreCalls(),
                  (std::vector<std::string>{std::string(c.member) + " = -1", std::string(c.member) + " = 1"}));
        EXPECT_EQ(list->SelectedIndex(), 1) << "the core's choice, shown again";
        EXPECT_EQ(Core()->GetText(String::FromUtf8(c.member)), L"1");
        EXPECT_EQ(TakeErrors(), "");
        TearDown();
    }
}

} // namespace
