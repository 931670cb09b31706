#include "Converter/RUlvDeviceImageConverter.h"

#include <string_view>

#include "App/ActivatableClass.h"
#include "Converter/PackageImagePath.h"
#include "runtime/Box.h"
#include "runtime/Uri.h"
#include "xaml/Media/Imaging/BitmapSource.h"

namespace CvnAudioComponent {

using CvnAudioCore::AudioDevice::eEndpointFormFactor;

namespace {

struct DevicePicture {
    eEndpointFormFactor formFactor;
    std::wstring_view normal;
    std::wstring_view pressed;
};
constexpr DevicePicture kPictures[] = {
    {eEndpointFormFactor::Speakers, L"speaker icon_default_over.png", L"speaker icon_down.png"},
    {eEndpointFormFactor::LineLevel, L"line in icon_default_over.png", L"line in icon_down.png"},
    {eEndpointFormFactor::Headphones, L"HDaudio_default_over.png", L"HDaudio_down.png"},
    {eEndpointFormFactor::Microphone, L"mic icon_default_over.png", L"mic icon_down.png"},
    {eEndpointFormFactor::SPDIF, L"digital output_default_over.png", L"digital output_down.png"},
    {eEndpointFormFactor::StereoMix, L"other device_default.png", L"other device_down.png"},
};
// At the package root, not in the component's folder; never in a skin's colour.
constexpr std::wstring_view kUnknown = L"ms-appx:///Assets/MainTabIcon24x24/19unknow.png";
constexpr std::wstring_view kPressedParameter = L"Down";

} // namespace

std::wstring RUlvDeviceImageConverter::Address(eEndpointFormFactor formFactor, bool pressed) {
    for (const DevicePicture& p : kPictures)
        if (p.formFactor == formFactor)
            return std::wstring(L"ms-appx:///CvnAudioComponent/Assets/ulv/") +
                   std::wstring(pressed ? p.pressed : p.normal);
    return std::wstring(kUnknown);
}

Platform::ref<Platform::Object> RUlvDeviceImageConverter::Convert(Platform::ref<Platform::Object> value,
                                                                  Windows::UI::Xaml::Interop::TypeName,
                                                                  Platform::ref<Platform::Object> parameter,
                                                                  Platform::String) {
    auto formFactor = Platform::unbox<eEndpointFormFactor>(value);
    bool pressed = Platform::unbox<Platform::String>(parameter).View() == kPressedParameter;
    std::wstring address = Address(formFactor, pressed);
    if (pressed) address = UlvSkinned(std::move(address));
    return Platform::make<Windows::UI::Xaml::Media::Imaging::BitmapImage>(
        Platform::make<Windows::Foundation::Uri>(Platform::String(std::move(address))));
}

} // namespace CvnAudioComponent

CVN_ACTIVATABLE_CLASS("CvnAudioComponent.RUlvDeviceImageConverter",
                      ::CvnAudioComponent::DefaultActivationFactory<::CvnAudioComponent::RUlvDeviceImageConverter>)
