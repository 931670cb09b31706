// cvn-host as a new user drives the playback page: the speakers chosen in the main page, the
// page's tree, a preset chosen (the sliders follow), one saved under a name, and what the core
// received.
#include <gtest/gtest.h>

#include "support/HostProgram.h"

namespace {

TEST(CvnRenderPageHost, APersonChoosesAPresetAndSavesOne) {
    auto r = CvnTest::RunHostProgram("--script in", R"(select PlaybackDevicesPageListView 0
tree EqPresetComboBox
select EqPresetComboBox 4
expect EqSlider0 Value 4
expect EqSlider9 Value 5
expect EqPresetName Text Rock
set EqSlider3 1.5
expect SavePresetButton IsEnabled True
click SavePresetButton
set PresetNameTextBox Evening
dialog primary
expect EqPresetName Text Evening
expect core device[Speakers].CvnRenderEffect.EqPresetNames[0] Evening
expect DeletePresetButton IsEnabled True
core calls
)");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_NE(r.out.find("ComboBoxItem Content=\"Rock\""), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("device[Speakers].CvnRenderEffect.EqPreset = 4"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("device[Speakers].CvnRenderEffect.EqGain3 = 1.5"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("device[Speakers].CvnRenderEffect.SaveCurrentEqItem(\"Evening\", true)"), std::string::npos)
        << r.out;
}

} // namespace
