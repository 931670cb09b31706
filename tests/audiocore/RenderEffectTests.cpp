// The render effect's own behaviour: presets set the gains and their flags, a moved gain makes
// the item savable, user presets are saved, overwritten and deleted, environments and pitch stay
// within their ranges.
#include <array>

#include "CoreFixture.h"
#include "runtime/Exception.h"

namespace CoreTest {

namespace {
using AudioDevice::ApoEffect::RCvnRenderApoEffect;

ref<RCvnRenderApoEffect> Effect() {
    return DeviceNamed(L"Speakers")->CvnRenderEffect();
}
std::array<float, 10> Gains(const ref<RCvnRenderApoEffect>& e) {
    return {e->EqGain0(), e->EqGain1(), e->EqGain2(), e->EqGain3(), e->EqGain4(),
            e->EqGain5(), e->EqGain6(), e->EqGain7(), e->EqGain8(), e->EqGain9()};
}
std::array<bool, 4> EqFlags(const ref<RCvnRenderApoEffect>& e) {
    return {e->IsEqPop(), e->IsEqLive(), e->IsEqClub(), e->IsEqRock()};
}
} // namespace

TEST_F(CoreTest, AnEqualizerPresetSetsTheGainsAndItsFlag) {
    auto e = Effect();
    e->EqPreset(4);
    EXPECT_EQ(EqFlags(e), (std::array<bool, 4>{false, false, false, true}));
    EXPECT_EQ(e->EqGain0(), 4.0f);
    EXPECT_FALSE(e->IsCurrentEqItemSavable());

    e->IsEqLive(true); // a preset's button chooses it
    EXPECT_EQ(e->EqPreset(), 2);
    EXPECT_EQ(EqFlags(e), (std::array<bool, 4>{false, true, false, false}));
    e->IsEqLive(false); // and unchecking the current one goes back to flat
    EXPECT_EQ(e->EqPreset(), 0);
    EXPECT_EQ(Gains(e), (std::array<float, 10>{}));

    ChangeLog log(e);
    e->EqGain3(2.5f);
    EXPECT_TRUE(e->IsCurrentEqItemSavable());
    EXPECT_EQ(log.names, (std::vector<std::wstring>{L"EqGain3", L"IsCurrentEqItemSavable"}));
    EXPECT_THROW(e->EqGain3(12.5f), Platform::InvalidArgumentException);
    EXPECT_EQ(e->EqGain3(), 2.5f);

    e->EqPreset(99); // outside the list: the current one stays, and is reported
    EXPECT_EQ(e->EqPreset(), 0);
}

TEST_F(CoreTest, UserPresetsAreSavedSelectedOverwrittenAndDeleted) {
    auto e = Effect();
    EXPECT_EQ(e->SaveCurrentEqItem(L"", true), 2);
    EXPECT_EQ(e->SaveCurrentEqItem(L"Pop", true), 2) << "a built-in preset's name";
    e->EqPreset(0);

    e->EqGain1(6);
    EXPECT_EQ(e->SaveCurrentEqItem(L"Night", true), 0);
    EXPECT_EQ(e->EqPreset(), 5);
    EXPECT_FALSE(e->IsCurrentEqItemSavable());
    EXPECT_TRUE(e->IsCurrentEqItemDeletable());

    e->EqPreset(1);
    EXPECT_FALSE(e->IsCurrentEqItemDeletable());
    e->EqGain9(-3);
    EXPECT_EQ(e->SaveCurrentEqItem(L"Night", false), 1) << "kept: the name is taken";
    EXPECT_EQ(e->SaveCurrentEqItem(L"Night", true), 0);
    EXPECT_EQ(e->EqPreset(), 5) << "overwritten in its place";
    EXPECT_EQ(e->EqGain9(), -3.0f);
    EXPECT_EQ(e->EqGain1(), -0.5f) << "Pop's gain, saved over the old one";

    e->EqPreset(2);
    e->DeleteCurrentEqItem(); // a built-in preset stays
    EXPECT_EQ(e->EqPreset(), 2);
    e->EqPreset(5);
    e->DeleteCurrentEqItem();
    EXPECT_EQ(e->EqPreset(), 0);
    e->EqPreset(5);
    EXPECT_EQ(e->EqPreset(), 0) << "the preset is gone";
}

TEST_F(CoreTest, EnvironmentsAndPitchStayWithinTheirRanges) {
    auto e = Effect();
    e->EaxPreset(2);
    EXPECT_TRUE(e->IsEaxBathroom());
    e->IsEaxAuditorium(true);
    EXPECT_EQ(e->EaxPreset(), 5);
    EXPECT_FALSE(e->IsEaxBathroom());
    e->EaxPreset(6);
    EXPECT_EQ(e->EaxPreset(), 5);
    e->IsEaxAuditorium(false);
    EXPECT_EQ(e->EaxPreset(), 0);

    e->PitchShift(3);
    EXPECT_EQ(e->PitchShiftStr(), L"+3");
    e->PitchShift(9);
    EXPECT_EQ(e->PitchShift(), 5);
    e->PitchShift(-40);
    EXPECT_EQ(e->PitchShift(), -5);
    EXPECT_EQ(e->PitchShiftStr(), L"-5");
}

} // namespace CoreTest
