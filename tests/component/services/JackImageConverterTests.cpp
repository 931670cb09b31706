// The jack picture converters (index to the picture of the connector's kind and colour, light and
// dark) and the retasking icon converter (function code, the skin's flag and the theme).
#include <string>

#include "App/ActivatableClass.h"
#include "App/ModuleObject.h"
#include "Converter/RDarkJackImageConverter.h"
#include "Converter/RJackImageConverter.h"
#include "Converter/RRtskItemImageConverter.h"
#include "ServicesFixture.h"
#include "runtime/Uri.h"
#include "xaml/Media/Imaging/BitmapSource.h"

namespace ServicesTest {
namespace {

using CvnAudioComponent::RDarkJackImageConverter;
using CvnAudioComponent::RJackImageConverter;
using CvnAudioComponent::RRtskItemImageConverter;
using Windows::UI::Xaml::ApplicationTheme;
using Windows::UI::Xaml::Data::IValueConverter;
using Windows::UI::Xaml::Interop::TypeName;
using Windows::UI::Xaml::Media::Imaging::BitmapImage;

constexpr const wchar_t* kJacks = L"ms-appx:///CvnAudioComponent/Assets/Jacks/";
constexpr const wchar_t* kSulmar = L"ms-appx:///CvnAudioComponent/Assets/Sulmar/";

// The address of the image the converter makes for the value.
std::string Address(const ref<IValueConverter>& converter, const ref<Object>& value) {
    auto image =
        converter->Convert(value, TypeName{L"Windows.UI.Xaml.Media.ImageSource"}, nullptr, String()).as<BitmapImage>();
    if (!image) return "(no image)";
    return image->UriSource()->AbsoluteUri().ToUtf8();
}

TEST_F(ServicesTest, AJackIndexGivesThePictureOfItsKindAndColour) {
    struct Case {
        int32_t index;
        const wchar_t* light;
        const wchar_t* dark;
    } cases[] = {
        {4, L"Green.png", L"Green.png"},
        {19, L"RCA_Green.png", L"RCA_Green.png"},
        {34, L"OPT_Green.png", L"OPT_Green.png"},
        {1, L"Black.png", L"Black.png"},
        {10, L"Gold.png", L"Gold.png"},
        {11, L"Silver.png", L"Silver.png"},
        {14, L"White.png", L"White.png"},
        {29, L"RCA_White.png", L"RCA_White.png"},
        {44, L"OPT_White.png", L"OPT_White.png"},
        {45, L"HDMI_Vert.png", L"HDMI_Vert.png"},
        {46, L"HDMI.png", L"HDMI.png"},
        {47, L"InternalMic.png", L"InternalMicDark.png"},
        {48, L"InternalSpk.png", L"InternalSpkDark.png"},
        {49, L"QI.png", L"QI.png"},
        {50, L"Type-C.png", L"Type-C.png"},
        // No picture: the folder alone, which loads nothing.
        {0, L"", L""},
        {12, L"", L""},
        {13, L"", L""},
        {15, L"", L""},
        {27, L"", L""},
        {28, L"", L""},
        {30, L"", L""},
        {42, L"", L""},
        {43, L"", L""},
        {-1, L"", L""},
        {51, L"", L""},
        {52, L"", L""},
        {1000, L"", L""},
        {INT32_MIN, L"", L""},
    };
    auto light = make<RJackImageConverter>();
    auto dark = make<RDarkJackImageConverter>();
    for (const Case& c : cases) {
        EXPECT_EQ(Address(light, box(c.index)), ToUtf8(kJacks) + ToUtf8(c.light)) << c.index;
        EXPECT_EQ(Address(dark, box(c.index)), ToUtf8(kJacks) + ToUtf8(c.dark)) << c.index;
    }
    EXPECT_NE(light->Convert(box(4), TypeName{}, nullptr, String()),
              light->Convert(box(4), TypeName{}, nullptr, String()))
        << "a new image every time";
}

TEST_F(ServicesTest, EveryJackPictureOfTheTableIsInThePackage) {
    auto light = make<RJackImageConverter>();
    auto dark = make<RDarkJackImageConverter>();
    for (int32_t index = 0; index <= 50; ++index) {
        for (const ref<IValueConverter>& converter : {ref<IValueConverter>(light), ref<IValueConverter>(dark)}) {
            auto image = converter->Convert(box(index), TypeName{}, nullptr, String()).as<BitmapImage>();
            Pump();
            bool named = image->UriSource()->AbsoluteUri().View().ends_with(L".png");
            EXPECT_EQ(image->PixelWidth() > 0, named) << index << " " << image->UriSource()->AbsoluteUri().ToUtf8();
        }
    }
}

TEST_F(ServicesTest, ARetaskCodeGivesItsIconDarkOnlyUnderTheFlagInTheDarkTheme) {
    struct Case {
        int32_t code;
        const wchar_t* icon; // the light file; the dark one has "_Dark" before "_256"
    } cases[] = {
        {1, L"ic_mic"},
        {2, L"ic_connection_headphone"},
        {32, L"ic_connection_headset"},
        {33, L"ic_connection_headset"},
        {35, L"ic_connection_headset"},
        {31, nullptr},
        {36, nullptr},
        {0, nullptr},
        {3, nullptr},
        {-1, nullptr},
    };
    auto control = CvnAudioCore::Testing::RCoreControl::Get();
    auto converter = make<RRtskItemImageConverter>();
    for (bool flag : {false, true}) {
        control->SetValue(L"skin.UseDarkRtskIcons", box(flag));
        for (ApplicationTheme theme : {ApplicationTheme::Light, ApplicationTheme::Dark}) {
            app->RequestedTheme(theme);
            bool dark = flag && theme == ApplicationTheme::Dark;
            for (const Case& c : cases) {
                std::string expected = ToUtf8(kSulmar);
                if (c.icon) expected += ToUtf8(c.icon) + (dark ? "_Dark_256.png" : "_256.png");
                EXPECT_EQ(Address(converter, box(c.code)), expected)
                    << c.code << " flag " << flag << " dark theme " << (theme == ApplicationTheme::Dark);
                if (c.icon) {
                    auto image = converter->Convert(box(c.code), TypeName{}, nullptr, String()).as<BitmapImage>();
                    Pump();
                    EXPECT_GT(image->PixelWidth(), 0) << "the icon is in the package: " << expected;
                }
            }
        }
    }
    // Without the flag the theme is not asked; a failing flag is the core's error.
    control->SetValue(L"skin.UseDarkRtskIcons", box(true));
    control->Fail(L"skin.UseDarkRtskIcons", E_FAIL);
    EXPECT_THROW(Address(converter, box(1)), Platform::Exception);
    control->ClearFailures();
}

TEST_F(ServicesTest, JackConvertersRefuseOtherValuesAndHaveNoWayBack) {
    for (const wchar_t* name : {L"CvnAudioComponent.RJackImageConverter", L"CvnAudioComponent.RDarkJackImageConverter",
                                L"CvnAudioComponent.RRtskItemImageConverter"}) {
        auto factory = CvnAudioComponent::GetActivationFactory(name).as<Windows::Foundation::IActivationFactory>();
        const int32_t before = CvnAudioComponent::ModuleObject::LiveCount();
        auto converter = factory->ActivateInstance().as<IValueConverter>();
        EXPECT_EQ(CvnAudioComponent::ModuleObject::LiveCount(), before + 1) << ToUtf8(name);
        EXPECT_THROW(Address(converter, nullptr), NullReferenceException) << ToUtf8(name);
        for (ref<Object> other : {box(4.0), box(L"4"), box(true), box(int64_t{4})})
            EXPECT_THROW(Address(converter, other), InvalidCastException) << ToUtf8(name);
        EXPECT_THROW(converter->ConvertBack(box(4), TypeName{}, nullptr, String()), NotImplementedException)
            << ToUtf8(name);
    }
}

} // namespace
} // namespace ServicesTest
