// The component's own pages, controls and converters: made by name through the type information
// (and through a frame), named by their Tag, their members read and written on live objects.
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "App/ActivatableClass.h"
#include "CvnAudioCore/Testing/RCoreControl.h"
#include "Controls/TextData.h"
#include "PageFixture.h"
#include "Pages/Enrollment/CvnGen5MicBssPage.h"
#include "Shell/MainPageFlags.h"
#include "runtime/Exception.h"
#include "xaml/Controls/Page.h"
#include "xaml/Controls/UserControl.h"
#include "xaml/Data/IValueConverter.h"
#include "xaml/Media/Geometry.h"
#include "xaml/ValueTypes.h"

namespace TypeInfoTest {
namespace {

using namespace CvnAudioCore::AudioDevice;
using Windows::UI::Xaml::FrameworkElement;
using Windows::UI::Xaml::Thickness;
using Windows::UI::Xaml::Interop::TypeKind;

// Every class of the component the type table creates, with what it is built on.
enum class Kind { Page, UserControl, Converter, Item };
struct OwnClass {
    const wchar_t* name;
    Kind kind;
    bool tag = true;
};
const OwnClass kOwnClasses[] = {
    {L"MainPage", Kind::Page},
    {L"UlvMicPage", Kind::Page},
    {L"CvnMicPage", Kind::Page},
    {L"UlvMainPage", Kind::Page},
    {L"DolbyWrcPage", Kind::Page},
    {L"ForteMicPage", Kind::Page},
    {L"AudioInfoPage", Kind::Page},
    {L"AudioMainPage", Kind::Page},
    {L"DtsRenderPage", Kind::Page},
    {L"UlvMicBssPage", Kind::Page},
    {L"UlvRenderPage", Kind::Page},
    {L"CvnMicBssPage", Kind::Page},
    {L"CvnRenderPage", Kind::Page},
    {L"DtsConnectPage", Kind::Page},
    {L"AudioDevicePage", Kind::Page},
    {L"Gen4MicMavetPage", Kind::Page},
    {L"SpeakerTestPage", Kind::Page},
    {L"ClearvalePage", Kind::Page},
    {L"UnsupportedPage", Kind::Page, false},
    {L"PeloraForteMicPage", Kind::Page},
    {L"CvnMicBssExtPage", Kind::Page},
    {L"CvnMicPresetPage", Kind::Page},
    {L"SpkConfigurePage", Kind::Page},
    {L"SynapticsMicPage", Kind::Page},
    {L"PeloraDtsRenderPage", Kind::Page},
    {L"PeloraZintRenderPage", Kind::Page},
    {L"AudioSettingsPage", Kind::Page},
    {L"DefaultFormatPage", Kind::Page},
    {L"Gen4SpeakerNNPage", Kind::Page},
    {L"JackConfigurePage", Kind::Page},
    {L"CvnGen5MicBssPage", Kind::Page, false},
    {L"CvnMicBssMavetPage", Kind::Page},
    {L"CvnMicBssPeloraPage", Kind::Page},
    {L"UlvSpkConfigurePage", Kind::Page},
    {L"PowerManagementPage", Kind::Page},
    {L"LumetFennaMicPage", Kind::Page},
    {L"ImpedanceSensingPage", Kind::Page},
    {L"UlvDefaultFormatPage", Kind::Page},
    {L"CvnMicBssDravonPage", Kind::Page},
    {L"CvnPersonalAudioPage", Kind::Page, false},
    {L"BrillaneRenderPage", Kind::Page},
    {L"KemoraGen4SpkNNPage", Kind::Page},
    {L"UlvRoomCorrectionPage", Kind::Page},
    {L"CvnGen5MicBssPeloraPage", Kind::Page, false},
    {L"CvnMicBssPeloraAmicPage", Kind::Page},
    {L"LumetDolbyRenderPage", Kind::Page},
    {L"HalvorSpeakerTestPage", Kind::Page},
    {L"SulmarJackConfigurePage", Kind::Page},
    {L"SulmarJackConfigureDtPage", Kind::Page},
    {L"SoundWaveGraph", Kind::UserControl},
    {L"ToneScoreGraph", Kind::UserControl},
    {L"ToneListenGraph", Kind::UserControl},
    {L"EqualizerControl", Kind::UserControl},
    {L"RoomCorrectionControl", Kind::UserControl},
    {L"UlvSpeakerTestControl", Kind::UserControl},
    {L"TextData", Kind::Item},
    {L"RJackImageConverter", Kind::Converter},
    {L"RDeviceImageConverter", Kind::Converter},
    {L"RUlvJackImageConverter", Kind::Converter},
    {L"RRtskItemImageConverter", Kind::Converter},
    {L"RDarkJackImageConverter", Kind::Converter},
    {L"RUlvDeviceImageConverter", Kind::Converter},
    {L"Converter.RImageAccentConverter", Kind::Converter},
    {L"Converter.RUlvImagePathConverter", Kind::Converter},
};

std::wstring FullName(const OwnClass& c) {
    return std::wstring(L"CvnAudioComponent.") + c.name;
}
std::wstring ClassPart(const OwnClass& c) {
    std::wstring n = c.name;
    return n.substr(n.rfind(L'.') == std::wstring::npos ? 0 : n.rfind(L'.') + 1);
}

TEST_F(PageTest, EveryOwnClassIsMadeByNameWithItsBaseAndTag) {
    EXPECT_EQ(std::size(kOwnClasses), 64u);
    for (auto& c : kOwnClasses) {
        SCOPED_TRACE(Platform::ToUtf8(c.name));
        auto type = Type(FullName(c).c_str());
        ASSERT_TRUE(type);
        EXPECT_TRUE(type->IsConstructible());
        EXPECT_FALSE(type->IsBindable());
        auto base = type->BaseType();
        const wchar_t* expectedBase = c.kind == Kind::Page          ? L"Windows.UI.Xaml.Controls.Page"
                                      : c.kind == Kind::UserControl ? L"Windows.UI.Xaml.Controls.UserControl"
                                                                    : L"Object";
        EXPECT_EQ(base->FullName(), expectedBase);

        auto made = type->ActivateInstance();
        ASSERT_TRUE(made);
        EXPECT_EQ(made->GetRuntimeClassName(), String(FullName(c)));
        EXPECT_NE(made, type->ActivateInstance()) << "a new object each time";
        switch (c.kind) {
        case Kind::Page:
        case Kind::UserControl: {
            auto element = made.as<FrameworkElement>();
            EXPECT_EQ(c.kind == Kind::Page, static_cast<bool>(made.try_as<Windows::UI::Xaml::Controls::Page>()));
            std::wstring tag = L"CvnAudioComponent::" + ClassPart(c) + L"::" + ClassPart(c);
            if (c.tag)
                EXPECT_EQ(unbox<String>(element->Tag()), String(tag));
            else
                EXPECT_FALSE(element->Tag());
            break;
        }
        case Kind::Converter:
            EXPECT_TRUE(made.try_as<Windows::UI::Xaml::Data::IValueConverter>());
            break;
        case Kind::Item:
            break;
        }
    }
}

TEST_F(PageTest, FactoriesServeEveryRuntimeClassThatExists) {
    std::set<std::wstring> served;
    for (auto name : CvnAudioComponent::ActivatableClassNames())
        served.emplace(name);
    std::vector<std::wstring> expected = {L"CvnAudioComponent.BandData",
                                          L"CvnAudioComponent.CvnAudioComponent_RS5_XamlTypeInfo.XamlMetaDataProvider"};
    for (auto& c : kOwnClasses)
        expected.push_back(FullName(c));
    for (auto& name : expected) {
        EXPECT_TRUE(served.count(name)) << Platform::ToUtf8(name);
        auto factory = CvnAudioComponent::GetActivationFactory(name).as<Windows::Foundation::IActivationFactory>();
        EXPECT_EQ(factory->ActivateInstance()->GetRuntimeClassName(), String(name));
    }
    EXPECT_THROW(CvnAudioComponent::GetActivationFactory(L"CvnAudioComponent.NoSuchPage"), ClassNotRegisteredException);
}

TEST_F(PageTest, FrameMakesAPageByNameAndHandsItTheDevice) {
    auto device = FirstPlaybackDevice();
    ASSERT_TRUE(frame->Navigate({L"CvnAudioComponent.CvnRenderPage", TypeKind::Custom}, device));
    auto page = frame->Content();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->GetRuntimeClassName(), L"CvnAudioComponent.CvnRenderPage");
    EXPECT_EQ(Member(L"CvnAudioComponent.CvnRenderPage", L"AD")->GetValue(page), ref<Object>(device));

    // A page that stores the device without updating, and one whose cast is soft.
    ASSERT_TRUE(frame->Navigate({L"CvnAudioComponent.DtsRenderPage", TypeKind::Custom}, device));
    EXPECT_EQ(Member(L"CvnAudioComponent.DtsRenderPage", L"AD")->GetValue(frame->Content()), ref<Object>(device));
    ASSERT_TRUE(frame->Navigate({L"CvnAudioComponent.AudioDevicePage", TypeKind::Custom}, box(String(L"x"))));
    EXPECT_FALSE(Member(L"CvnAudioComponent.AudioDevicePage", L"AD")->GetValue(frame->Content()));
    dispatcher->RunUntilIdle();

    // A name the type information does not hold makes no page.
    EXPECT_THROW(frame->Navigate({L"CvnAudioComponent.App", TypeKind::Custom}), ClassNotRegisteredException);
}

TEST_F(PageTest, EnrollmentPageTakesTheRequestFromTheMainPage) {
    using CvnAudioComponent::CvnGen5MicBssPage;
    // The request is taken only for a device with speaker tracking: without it no dialog opens.
    auto microphone = CvnAudioCore::RAudioCore::Instance()->MMPlatform()->RecordingDevices()->GetAt(0);
    auto taken = [&](const ref<Object>& device) {
        CvnAudioComponent::MainPageFlags::IsNavigatingFromUri = true;
        frame->Navigate({L"CvnAudioComponent.CvnGen5MicBssPage", TypeKind::Custom}, device);
        CvnAudioComponent::MainPageFlags::IsNavigatingFromUri = false;
        return frame->Content().as<CvnGen5MicBssPage>()->ShowContenDialogDelayFromUri;
    };
    EXPECT_FALSE(taken(microphone));
    EXPECT_FALSE(taken(FirstPlaybackDevice()));
    auto tracking = L"device[Microphone].CvnCaptureBssEffect.IsSpeakerTrackingVisible";
    CvnAudioCore::Testing::RCoreControl::Get()->SetText(tracking, L"true");
    EXPECT_TRUE(taken(microphone));
    frame->Navigate({L"CvnAudioComponent.CvnGen5MicBssPage", TypeKind::Custom}, microphone);
    EXPECT_FALSE(frame->Content().as<CvnGen5MicBssPage>()->ShowContenDialogDelayFromUri);
    CvnAudioCore::Testing::RCoreControl::Get()->SetText(tracking, L"false");
}

TEST_F(PageTest, DeviceAndCoreMembersOfLivePages) {
    auto device = FirstPlaybackDevice();
    auto first = Activate(L"CvnAudioComponent.CvnMicPage");
    auto second = Activate(L"CvnAudioComponent.UlvSpkConfigurePage");
    auto core = ref<Object>(CvnAudioCore::RAudioCore::Instance());
    EXPECT_EQ(Member(L"CvnAudioComponent.CvnMicPage", L"AC")->GetValue(first), core);
    EXPECT_EQ(Member(L"CvnAudioComponent.UlvSpkConfigurePage", L"AC")->GetValue(second), core);
    EXPECT_EQ(Member(L"CvnAudioComponent.MainPage", L"AC")->GetValue(Activate(L"CvnAudioComponent.MainPage")), core);

    auto ad = Member(L"CvnAudioComponent.CvnMicPage", L"AD");
    EXPECT_EQ(ad->Type()->FullName(), L"CvnAudioCore.AudioDevice.RAudioDevice");
    ad->SetValue(first, device);
    EXPECT_EQ(ad->GetValue(first), ref<Object>(device));
    EXPECT_THROW(ad->SetValue(first, core), InvalidCastException);
    EXPECT_EQ(ad->GetValue(first), ref<Object>(device)) << "a refused value leaves the page as it was";
    EXPECT_THROW(ad->GetValue(second), InvalidCastException) << "a page of another class";
    ad->SetValue(first, nullptr);
    EXPECT_FALSE(ad->GetValue(first));
    EXPECT_TRUE(Member(L"CvnAudioComponent.CvnMicPage", L"AC")->IsReadOnly());
    EXPECT_THROW(Member(L"CvnAudioComponent.CvnMicPage", L"AC")->SetValue(first, core), NullReferenceException);
    EXPECT_FALSE(Member(L"CvnAudioComponent.UnsupportedPage", L"AD"));
}

TEST_F(PageTest, TilePlacementTakesOnlyInt32) {
    auto page = Activate(L"CvnAudioComponent.CvnMicBssPage");
    auto row = Member(L"CvnAudioComponent.CvnMicBssPage", L"UniModeRow");
    row->SetValue(page, box(int32_t(2)));
    EXPECT_EQ(unbox<int32_t>(row->GetValue(page)), 2);
    for (auto wrong : {box(2.0), box(int64_t(2)), box(String(L"2"))}) {
        EXPECT_THROW(row->SetValue(page, wrong), InvalidCastException);
        EXPECT_EQ(unbox<int32_t>(row->GetValue(page)), 2);
    }
    EXPECT_THROW(row->SetValue(page, nullptr), NullReferenceException);
    EXPECT_EQ(unbox<int32_t>(Member(L"CvnAudioComponent.UlvMicBssPage", L"OffModeRow")
                                 ->GetValue(Activate(L"CvnAudioComponent.UlvMicBssPage"))),
              0);
}

TEST_F(PageTest, UlvMainPageFormulas) {
    auto page = Activate(L"CvnAudioComponent.UlvMainPage");
    auto read = [&](const wchar_t* member) { return Member(L"CvnAudioComponent.UlvMainPage", member)->GetValue(page); };
    EXPECT_TRUE(unbox<bool>(read(L"IsRS5")));
    EXPECT_EQ(unbox<double>(read(L"ScaleXY")), 1.0);
    EXPECT_EQ(unbox<float>(read(L"RenderHeight")), 960.0f);
    EXPECT_EQ(unbox<float>(read(L"RenderWidth")), 1530.0f);
    EXPECT_TRUE(is_boxed<float>(read(L"RenderWidth"))) << "a Single, not a Double";
    EXPECT_EQ(unbox<Thickness>(read(L"BorderWidth")), (Thickness{0, 0, 0, 0}));
    EXPECT_FALSE(unbox<bool>(read(L"RoomCorrectionListViewItemVisible"))) << "no current device";
    EXPECT_FALSE(read(L"Jack63mm"));
}

TEST_F(PageTest, RoomCorrectionSwapsCentreAndSubwoofer) {
    auto control = Activate(L"CvnAudioComponent.RoomCorrectionControl");
    auto member = [&](const wchar_t* name) { return Member(L"CvnAudioComponent.RoomCorrectionControl", name); };
    member(L"RightX")->SetValue(control, box(int32_t(120)));
    EXPECT_EQ(unbox<int32_t>(member(L"CenterX")->GetValue(control)), 0);
    EXPECT_EQ(unbox<int32_t>(member(L"SubwooferX")->GetValue(control)), 120);
    member(L"SwapCenterAndSubwoofer")->SetValue(control, box(true));
    EXPECT_EQ(unbox<int32_t>(member(L"CenterX")->GetValue(control)), 120);
    EXPECT_EQ(unbox<int32_t>(member(L"SubwooferX")->GetValue(control)), 0);
    EXPECT_TRUE(member(L"CenterX")->IsReadOnly());
}

TEST_F(PageTest, ToneGraphsHaveFixedPlotAreas) {
    struct Case {
        const wchar_t* type;
        double width, height;
    } cases[] = {{L"CvnAudioComponent.ToneScoreGraph", 550.0, 300.0},
                 {L"CvnAudioComponent.ToneListenGraph", 380.0, 200.0}};
    for (auto& c : cases) {
        auto graph = Activate(c.type);
        EXPECT_EQ(unbox<double>(Member(c.type, L"GraphWidth")->GetValue(graph)), c.width);
        EXPECT_EQ(unbox<double>(Member(c.type, L"GraphHeight")->GetValue(graph)), c.height);
        auto points = Member(c.type, L"GraphPointColl_L");
        EXPECT_EQ(points->Type()->FullName(), L"Windows.UI.Xaml.Media.PointCollection");
        auto collection = make<Windows::UI::Xaml::Media::PointCollection>();
        points->SetValue(graph, collection);
        EXPECT_EQ(points->GetValue(graph), ref<Object>(collection));
        EXPECT_THROW(points->SetValue(graph, make<CvnAudioComponent::TextData>()), InvalidCastException);
        EXPECT_EQ(points->GetValue(graph), ref<Object>(collection));
    }
}

TEST_F(PageTest, CalibrationPageWithoutADevice) {
    auto page = Activate(L"CvnAudioComponent.CvnPersonalAudioPage");
    auto member = [&](const wchar_t* name) { return Member(L"CvnAudioComponent.CvnPersonalAudioPage", name); };
    auto device = FirstPlaybackDevice();
    member(L"rCurrentAudioDevice")->SetValue(page, device);
    EXPECT_TRUE(unbox<bool>(member(L"CurrentAudioDeviceExist")->GetValue(page)));
    EXPECT_EQ(unbox<String>(member(L"SelDeviceName")->GetValue(page)), device->Name());
    member(L"rCurrentAudioDevice")->SetValue(page, nullptr);
    EXPECT_FALSE(unbox<bool>(member(L"CurrentAudioDeviceExist")->GetValue(page)));
    EXPECT_FALSE(member(L"CvnSoundCalibrationEffect")->GetValue(page));
    EXPECT_EQ(unbox<String>(member(L"SelDeviceName")->GetValue(page)), L"");
    EXPECT_EQ(unbox<int32_t>(member(L"SelDeviceIndex")->GetValue(page)), -1);
    EXPECT_FALSE(unbox<bool>(member(L"Enable")->GetValue(page)));
    member(L"Intensity")->SetValue(page, box(int32_t(3)));
    EXPECT_EQ(unbox<int32_t>(member(L"Intensity")->GetValue(page)), 0);
    EXPECT_EQ(member(L"SupportDeviceList")->Type()->FullName(),
              L"Windows.Foundation.Collections.IObservableVector`1<CvnAudioCore.AudioDevice.RAudioDevice>");
    EXPECT_TRUE(member(L"SupportDeviceList")->GetValue(page));
    EXPECT_TRUE(page.try_as<Windows::UI::Xaml::Data::INotifyPropertyChanged>());
}

TEST_F(PageTest, TextDataReadsItsStoredValues) {
    auto item = make<CvnAudioComponent::TextData>(L"1K", Thickness{164.5, 0, 0, 0}, 12.0);
    auto member = [&](const wchar_t* name) { return Member(L"CvnAudioComponent.TextData", name); };
    EXPECT_EQ(unbox<String>(member(L"Text")->GetValue(item)), L"1K");
    EXPECT_EQ(unbox<double>(member(L"Height")->GetValue(item)), 12.0);
    EXPECT_EQ(unbox<Thickness>(member(L"Margin")->GetValue(item)), (Thickness{164.5, 0, 0, 0}));
    EXPECT_FALSE(member(L"Text")->GetValue(Activate(L"CvnAudioComponent.TextData"))) << "null stays null";
    for (auto name : {L"Text", L"Height", L"Margin"})
        EXPECT_TRUE(member(name)->IsReadOnly());
}

} // namespace
} // namespace TypeInfoTest
