#pragma once
// What the two speaker test pages share: the ten buttons and their one click handler, the
// navigation, and the bindings, which differ only in whether the speaker buttons get their
// accessible names. Each page adds its type, its markup and its bindings class.
#include <array>

#include "Controls/RoomCorrectionControl.h"
#include "Controls/SpeakerButtonRows.h"
#include "XamlBindingInfo/BindingRows.h"
#include "XamlBindingInfo/DevicePageProperties.h"
#include "XamlBindingInfo/PageBase.h"
#include "xaml/Controls/Button.h"
#include "xaml/Controls/Primitives/ToggleButton.h"

namespace CvnAudioComponent {

// The click of a test button: "ButtonTestAllSpeakers" and "ButtonStopTestAllSpeakers" start and
// stop the test of all speakers, any other sender tests the speaker its Tag names, the number
// as RUtils reads it. Without a device or speaker configuration nothing happens.
void SpeakerTestClick(const Platform::ref<Platform::Object>& sender,
                      const Platform::ref<CvnAudioCore::AudioDevice::RAudioDevice>& device);

// The connection ids of both markups.
namespace SpeakerTestIds {
constexpr int32_t kTestAll = 2, kStopTestAll = 3, kFirstSpeaker = 4, kRoomOffered = 12, kRoomOn = 13, kFirstLine = 14,
                  kRoomCorrection = 20;
}

template <class Self> class SpeakerTestPageBase : public PageBase<Self>, public AudioDeviceProperty<Self> {
protected:
    void ConnectElement(int32_t connectionId, const Platform::ref<Platform::Object>& target) override {
        using namespace SpeakerTestIds;
        Windows::UI::Xaml::RoutedEventHandler click{static_cast<Self*>(this), &SpeakerTestPageBase::Button_Click};
        if (connectionId == kTestAll) {
            this->Store(ButtonTestAllSpeakers, target);
            ButtonTestAllSpeakers->Click(click);
        } else if (connectionId == kStopTestAll) {
            this->Store(ButtonStopTestAllSpeakers, target);
            ButtonStopTestAllSpeakers->Click(click);
        } else if (connectionId >= kFirstSpeaker && connectionId < kFirstSpeaker + 8) {
            auto& button = ButtonSpeaker[static_cast<size_t>(connectionId - kFirstSpeaker)];
            this->Store(button, target);
            button->Click(click);
        }
    }
    void OnNavigatedTo(const Platform::ref<Windows::UI::Xaml::Navigation::NavigationEventArgs>& e) override {
        this->NavigatedToDevice(e);
    }

private:
    void Button_Click(Platform::ref<Platform::Object> sender, Platform::ref<Windows::UI::Xaml::RoutedEventArgs>) {
        SpeakerTestClick(sender, this->AD());
    }

    Platform::ref<Windows::UI::Xaml::Controls::Button> ButtonTestAllSpeakers, ButtonStopTestAllSpeakers;
    std::array<Platform::ref<Windows::UI::Xaml::Controls::Primitives::ToggleButton>, 8> ButtonSpeaker;
};

// The rows of both pages, in the table's order: the test buttons' names and the running test,
// the speaker buttons checked by the speaker sounding and shown by their groups (with their
// names when speakerNames), the two room-correction containers, the six lines, and the device
// handed to the room-correction control.
template <class Root> void DeclareSpeakerTestRows(XamlBindingInfo::Rows<Root>& rows, bool speakerNames) {
    using namespace XamlBindingInfo;
    using namespace SpeakerTestIds;
    auto AD = rows.root() / CVN_MEMBER(AD);
    auto speakers = AD / CVN_MEMBER(SpeakerConfigure);
    auto playing = speakers / CVN_MEMBER(IsPlaying);
    rows.staticText(kTestAll, Targets::AutomationName, L"IDS_HRTF_PLAY");
    rows.oneWay(kTestAll, Targets::Visibility, playing, XamlBindingInfo::Converter{L"ReverseStateConverter"});
    rows.staticText(kStopTestAll, Targets::AutomationName, L"IDS_HRTF_STOP");
    rows.oneWay(kStopTestAll, Targets::Visibility, playing);
    SpeakerButtonRows(rows, speakers, kFirstSpeaker);
    if (speakerNames) SpeakerButtonNameRows(rows, kFirstSpeaker, true);
    rows.oneWay(kRoomOffered, Targets::Visibility, speakers / CVN_MEMBER(RoomCorrectionVisible));
    rows.oneWay(kRoomOn, Targets::Visibility, speakers / CVN_MEMBER(RoomSetting) / CVN_MEMBER(RoomCorrectionEnable));
    SpeakerLineRows(rows, speakers, kFirstLine);
    rows.oneTime(kRoomCorrection, CVN_SETTER(RoomCorrectionControl, AD), AD);
}

} // namespace CvnAudioComponent
