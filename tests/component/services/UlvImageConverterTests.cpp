// The Ulv skin's device and jack picture converters: form factor (normal or pressed) and jack
// index to the skin's pictures, the pressed and skin pictures in the colour scheme's folder.
#include <string>

#include "App/ActivatableClass.h"
#include "App/ModuleObject.h"
#include "Converter/RUlvDeviceImageConverter.h"
#include "Converter/RUlvJackImageConverter.h"
#include "ServicesFixture.h"
#include "runtime/Uri.h"
#include "xaml/Media/Imaging/BitmapSource.h"

namespace ServicesTest {
namespace {

using CvnAudioComponent::RUlvDeviceImageConverter;
using CvnAudioComponent::RUlvJackImageConverter;
using CvnAudioCore::AudioDevice::eEndpointFormFactor;
using Windows::UI::Xaml::Data::IValueConverter;
using Windows::UI::Xaml::Interop::TypeName;
using Windows::UI::Xaml::Media::Imaging::BitmapImage;

constexpr const char* kComponent = "ms-appx:///CvnAudioComponent/Assets/";
constexpr const char* kUnknown = "ms-appx:///Assets/MainTabIcon24x24/19unknow.png";

struct Skin {
    bool blue, gray;
    const char* folder; // the skin's folder of the Ulv pictures
};
constexpr Skin kSkins[] = {
    {false, false, "ulv"}, {true, false, "ulv_blue"}, {false, true, "ulv_gray"}, {true, true, "ulv_blue"}};

void UseSkin(const Skin& skin) {
    auto control = CvnAudioCore::Testing::RCoreControl::Get();
    control->SetValue(L"skin.IsBlueSkin", box(skin.blue));
    control->SetValue(L"skin.IsGraySkin", box(skin.gray));
}

// The address of the picture made for the value, "(none)" for no picture. Checks that the package
// has the picture, so an address that loads nothing fails here.
std::string Picture(const ref<IValueConverter>& converter, const ref<Object>& value, const ref<Object>& parameter) {
    auto result = converter->Convert(value, TypeName{L"Windows.UI.Xaml.Media.ImageSource"}, parameter, String());
    if (!result) return "(none)";
    auto image = result.as<BitmapImage>();
    std::string address = image->UriSource()->AbsoluteUri().ToUtf8();
    UiDispatcher().RunUntilIdle();
    EXPECT_GT(image->PixelWidth(), 0) << "not in the package: " << address;
    return address;
}

std::string DescribeSkin(const Skin& skin) {
    return std::string(" blue ") + (skin.blue ? "1" : "0") + " gray " + (skin.gray ? "1" : "0");
}

TEST_F(ServicesTest, UlvDevicePictureByFormFactorPressedOnlyForDownAndOnlyThenInTheSkin) {
    struct Case {
        int32_t formFactor;
        const char* normal;  // under Assets/ulv/, or the full fallback address
        const char* pressed; // under the skin's folder, or the full fallback address
    } cases[] = {
        {1, "speaker icon_default_over.png", "speaker icon_down.png"},
        {2, "line in icon_default_over.png", "line in icon_down.png"},
        {3, "HDaudio_default_over.png", "HDaudio_down.png"},
        {4, "mic icon_default_over.png", "mic icon_down.png"},
        {8, "digital output_default_over.png", "digital output_down.png"},
        {11, "other device_default.png", "other device_down.png"},
        // Headset and the unlisted values: the icon at the package root, in no skin's colour.
        {5, nullptr, nullptr},
        {0, nullptr, nullptr},
        {7, nullptr, nullptr},
        {10, nullptr, nullptr},
        {12, nullptr, nullptr},
        {-1, nullptr, nullptr},
    };
    auto converter = make<RUlvDeviceImageConverter>();
    for (const Skin& skin : kSkins) {
        UseSkin(skin);
        for (const Case& c : cases) {
            auto value = box(static_cast<eEndpointFormFactor>(c.formFactor));
            const std::string normal = c.normal ? std::string(kComponent) + "ulv/" + c.normal : kUnknown;
            const std::string pressed = c.pressed ? std::string(kComponent) + skin.folder + "/" + c.pressed : kUnknown;
            const std::string label = std::to_string(c.formFactor) + DescribeSkin(skin);
            EXPECT_EQ(Picture(converter, value, box(L"Down")), pressed) << label;
            EXPECT_EQ(Picture(converter, value, box(L"down")), normal) << label << " lower case";
            EXPECT_EQ(Picture(converter, value, nullptr), normal) << label << " no parameter";
            EXPECT_EQ(Picture(converter, value, box(L"Down ")), normal) << label;
        }
    }
    auto value = box(eEndpointFormFactor::Speakers);
    EXPECT_NE(converter->Convert(value, TypeName{}, nullptr, String()),
              converter->Convert(value, TypeName{}, nullptr, String()))
        << "a new image every time";
}

TEST_F(ServicesTest, UlvJackPictureByIndexInTheSkinOutsideTheSharedJackFolder) {
    struct Case {
        int32_t index;
        const char* ulv;    // a picture of the skin's folder
        const char* shared; // a picture of Assets/Jacks, the same in every skin
    } cases[] = {
        {1, "analog_4.png", nullptr},
        {2, "analog_6.png", nullptr},
        {3, "analog_1.png", nullptr},
        {4, "analog_2.png", nullptr},
        {5, "analog_7.png", nullptr},
        {6, "analog_5.png", nullptr},
        {7, "analog_yellow.png", nullptr},
        {8, "analog_purple.png", nullptr},
        {9, "analog_3.png", nullptr},
        {10, "analog_gold.png", nullptr},
        {11, "analog_silver.png", nullptr},
        {14, nullptr, "White.png"},
        {16, nullptr, "RCA_Black.png"},
        {18, nullptr, "RCA_Blue.png"},
        {26, nullptr, "RCA_Silver.png"},
        {29, nullptr, "RCA_White.png"},
        {31, "digital_in.png", nullptr},
        {34, "digital_in.png", nullptr},
        {41, "digital_in.png", nullptr},
        {44, nullptr, "OPT_White.png"},
        {45, nullptr, "HDMI_Vert.png"},
        {46, nullptr, "HDMI.png"},
        {47, nullptr, "InternalMic.png"},
        {48, nullptr, "InternalSpk.png"},
        {49, "6.3mm_in.png", nullptr},
        // No picture.
        {0, nullptr, nullptr},
        {12, nullptr, nullptr},
        {13, nullptr, nullptr},
        {15, nullptr, nullptr},
        {30, nullptr, nullptr},
        {42, nullptr, nullptr},
        {43, nullptr, nullptr},
        {50, nullptr, nullptr},
        {-1, nullptr, nullptr},
        {INT32_MIN, nullptr, nullptr},
        {INT32_MAX, nullptr, nullptr},
    };
    auto converter = make<RUlvJackImageConverter>();
    for (const Skin& skin : kSkins) {
        UseSkin(skin);
        for (const Case& c : cases) {
            std::string expected = "(none)";
            if (c.ulv) expected = std::string(kComponent) + skin.folder + "/" + c.ulv;
            if (c.shared) expected = std::string(kComponent) + "Jacks/" + c.shared;
            EXPECT_EQ(Picture(converter, box(c.index), box(L"Down")), expected) << c.index << DescribeSkin(skin);
        }
        // Every index of the table that has an entry names a picture of the package.
        for (int32_t index = 0; index <= 49; ++index)
            Picture(converter, box(index), nullptr);
    }
}

TEST_F(ServicesTest, UlvConvertersRefuseOtherValuesAndHaveNoWayBack) {
    auto device = make<RUlvDeviceImageConverter>();
    auto jack = make<RUlvJackImageConverter>();
    EXPECT_THROW(Picture(device, nullptr, nullptr), NullReferenceException);
    EXPECT_THROW(Picture(jack, nullptr, nullptr), NullReferenceException);
    for (ref<Object> other : {box(int32_t{1}), box(1.0), box(L"Speakers"), box(true)})
        EXPECT_THROW(Picture(device, other, nullptr), InvalidCastException) << DisplayText(other).ToUtf8();
    EXPECT_THROW(Picture(device, box(eEndpointFormFactor::Speakers), box(true)), InvalidCastException)
        << "a parameter that is not a text";
    for (ref<Object> other : {box(3.0), box(L"3"), box(true), box(int64_t{3})})
        EXPECT_THROW(Picture(jack, other, nullptr), InvalidCastException) << DisplayText(other).ToUtf8();

    // A failing skin flag is the core's error, not a plain picture.
    auto control = CvnAudioCore::Testing::RCoreControl::Get();
    control->Fail(L"skin.IsBlueSkin", E_FAIL);
    EXPECT_THROW(Picture(jack, box(3), nullptr), Platform::Exception);
    EXPECT_THROW(Picture(device, box(eEndpointFormFactor::Speakers), box(L"Down")), Platform::Exception);
    control->ClearFailures();

    for (const wchar_t* name :
         {L"CvnAudioComponent.RUlvDeviceImageConverter", L"CvnAudioComponent.RUlvJackImageConverter"}) {
        auto factory = CvnAudioComponent::GetActivationFactory(name).as<Windows::Foundation::IActivationFactory>();
        const int32_t before = CvnAudioComponent::ModuleObject::LiveCount();
        auto converter = factory->ActivateInstance().as<IValueConverter>();
        EXPECT_EQ(CvnAudioComponent::ModuleObject::LiveCount(), before + 1) << ToUtf8(name);
        EXPECT_THROW(converter->ConvertBack(box(3), TypeName{}, nullptr, String()), NotImplementedException)
            << ToUtf8(name);
    }
}

} // namespace
} // namespace ServicesTest
