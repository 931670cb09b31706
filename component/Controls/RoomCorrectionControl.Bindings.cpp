// The room correction's bindings in update order: the groups' places (one-time) and visibilities,
// the boxes' width, their texts (distances both ways, written when a box loses the focus), then
// the accessible names, each speaker's key put into its role's text.
#include <string>

#include "Controls/RoomCorrectionControl.h"
#include "XamlBindingInfo/Targets.h"

namespace CvnAudioComponent {

using namespace XamlBindingInfo;
using C = RoomCorrectionControl;

namespace {
// "IDS_SPK_REAR_R*IDS_XXX_LEVEL".
std::wstring NameKey(int32_t channel, const wchar_t* role) {
    static const wchar_t* speakers[8] = {L"IDS_SPK_FRONT_L",   L"IDS_SPK_FRONT_R", L"IDS_SPK_CENTER",
                                         L"IDS_SPK_SUBWOOFER", L"IDS_SPK_REAR_L",  L"IDS_SPK_REAR_R",
                                         L"IDS_SPK_SIDE_L",    L"IDS_SPK_SIDE_R"};
    return std::wstring(speakers[channel]) + L"*" + role;
}
} // namespace

void RoomCorrectionControl_obj1_Bindings::Declare(Rows& rows) {
    auto self = rows.root();
    auto speakers = self / CVN_MEMBER(AD) / CVN_MEMBER(SpeakerConfigure);
    auto center = speakers / CVN_MEMBER(CenterSpeakerSupVisible);
    auto side = speakers / CVN_MEMBER(SideSpeakerSupVisible);
    auto rear = speakers / CVN_MEMBER(RearSpeakerSupVisible);
    auto subwoofer = speakers / CVN_MEMBER(SubwooferSpeakerSupVisible);
    auto rightX = self / CVN_MEMBER(RightX);
    auto sideY = self / CVN_MEMBER(SideY);
    auto rearY = self / CVN_MEMBER(RearY);

    rows.oneTime(C::kCenterGroup, Targets::CanvasLeft, self / CVN_MEMBER(CenterX));
    rows.oneTime(C::kCenterGroup, Targets::CanvasTop, self / CVN_MEMBER(CenterY));
    rows.oneWay(C::kCenterGroup, Targets::Visibility, center);
    rows.oneTime(C::kSideLeftGroup, Targets::CanvasTop, sideY);
    rows.oneWay(C::kSideLeftGroup, Targets::Visibility, side);
    rows.oneTime(C::kRearLeftGroup, Targets::CanvasTop, rearY);
    rows.oneWay(C::kRearLeftGroup, Targets::Visibility, rear);
    rows.oneTime(C::kFrontRightGroup, Targets::CanvasLeft, rightX);
    rows.oneTime(C::kSubwooferGroup, Targets::CanvasLeft, self / CVN_MEMBER(SubwooferX));
    rows.oneTime(C::kSubwooferGroup, Targets::CanvasTop, self / CVN_MEMBER(SubwooferY));
    rows.oneWay(C::kSubwooferGroup, Targets::Visibility, subwoofer);
    rows.oneTime(C::kSideRightGroup, Targets::CanvasLeft, rightX);
    rows.oneTime(C::kSideRightGroup, Targets::CanvasTop, sideY);
    rows.oneWay(C::kSideRightGroup, Targets::Visibility, side);
    rows.oneTime(C::kRearRightGroup, Targets::CanvasLeft, rightX);
    rows.oneTime(C::kRearRightGroup, Targets::CanvasTop, rearY);
    rows.oneWay(C::kRearRightGroup, Targets::Visibility, rear);

    auto width = self / CVN_MEMBER(TextBoxWidth);
    for (int32_t ch = 0; ch < 8; ++ch) {
        rows.oneTime(C::LevelBox(ch), Targets::Width, width);
        if (ch != 3) rows.oneTime(C::DistanceBox(ch), Targets::Width, width);
    }

    auto room = speakers / CVN_MEMBER(RoomSetting);
    rows.oneWay(C::LevelBox(0), Targets::TextBoxText, room / CVN_MEMBER(SpkTrim0));
    rows.oneWay(C::LevelBox(1), Targets::TextBoxText, room / CVN_MEMBER(SpkTrim1));
    rows.oneWay(C::LevelBox(2), Targets::TextBoxText, room / CVN_MEMBER(SpkTrim2));
    rows.oneWay(C::LevelBox(3), Targets::TextBoxText, room / CVN_MEMBER(SpkTrim3));
    rows.oneWay(C::LevelBox(4), Targets::TextBoxText, room / CVN_MEMBER(SpkTrim4));
    rows.oneWay(C::LevelBox(5), Targets::TextBoxText, room / CVN_MEMBER(SpkTrim5));
    rows.oneWay(C::LevelBox(6), Targets::TextBoxText, room / CVN_MEMBER(SpkTrim6));
    rows.oneWay(C::LevelBox(7), Targets::TextBoxText, room / CVN_MEMBER(SpkTrim7));
    rows.twoWay(C::DistanceBox(0), Targets::TextBoxText, room / CVN_MEMBER(SpkDistance0), WriteBack::Unchanged{});
    rows.twoWay(C::DistanceBox(1), Targets::TextBoxText, room / CVN_MEMBER(SpkDistance1), WriteBack::Unchanged{});
    rows.twoWay(C::DistanceBox(2), Targets::TextBoxText, room / CVN_MEMBER(SpkDistance2), WriteBack::Unchanged{});
    rows.twoWay(C::DistanceBox(4), Targets::TextBoxText, room / CVN_MEMBER(SpkDistance4), WriteBack::Unchanged{});
    rows.twoWay(C::DistanceBox(5), Targets::TextBoxText, room / CVN_MEMBER(SpkDistance5), WriteBack::Unchanged{});
    rows.twoWay(C::DistanceBox(6), Targets::TextBoxText, room / CVN_MEMBER(SpkDistance6), WriteBack::Unchanged{});
    rows.twoWay(C::DistanceBox(7), Targets::TextBoxText, room / CVN_MEMBER(SpkDistance7), WriteBack::Unchanged{});

    for (int32_t ch = 0; ch < 8; ++ch) {
        auto name = [&](int32_t id, const wchar_t* role) {
            // The parameter is copied as the row is made.
            auto key = NameKey(ch, role);
            rows.oneTime(id, Targets::AutomationName, self, Converter{L"MultiLanguageReplaceConverter", key.c_str()});
        };
        int32_t level = C::LevelBox(ch);
        name(level, L"IDS_XXX_LEVEL");
        name(level + 1, L"IDS_XXX_LEVEL_UP");
        name(level + 2, L"IDS_XXX_LEVEL_DOWN");
        if (ch == 3) continue;
        int32_t distance = C::DistanceBox(ch);
        name(distance, L"IDS_XXX_DISTANCE");
        name(distance + 1, L"IDS_XXX_DISTANCE_INC");
        name(distance + 2, L"IDS_XXX_DISTANCE_DEC");
    }
}

} // namespace CvnAudioComponent
