#include "Converter/RRtskItemImageConverter.h"

#include <string>
#include <string_view>

#include "App/ActivatableClass.h"
#include "Converter/PackageImagePath.h"
#include "CvnAudioCore/CvnAudioCore.h"
#include "runtime/Box.h"
#include "xaml/Application.h"

namespace CvnAudioComponent {

namespace {

struct RtskIcon {
    int32_t firstCode;
    int32_t lastCode;
    std::wstring_view light;
    std::wstring_view dark;
};
constexpr RtskIcon kIcons[] = {
    {1, 1, L"ic_mic_256.png", L"ic_mic_Dark_256.png"},
    {2, 2, L"ic_connection_headphone_256.png", L"ic_connection_headphone_Dark_256.png"},
    {32, 35, L"ic_connection_headset_256.png", L"ic_connection_headset_Dark_256.png"},
};

// The theme is read only under the skin's flag. Without a core or skin the light icons show.
bool DarkIcons() {
    auto core = CvnAudioCore::RAudioCore::Instance();
    auto skin = core ? core->Skin() : nullptr;
    if (!skin || !skin->UseDarkRtskIcons()) return false;
    return Windows::UI::Xaml::Application::Current()->RequestedTheme() == Windows::UI::Xaml::ApplicationTheme::Dark;
}

} // namespace

Platform::ref<Windows::UI::Xaml::Media::ImageSource> RRtskItemImageConverter::GetImageByCode(int32_t code) {
    std::wstring path = L"Assets/Sulmar/";
    bool dark = DarkIcons();
    for (const RtskIcon& icon : kIcons)
        if (code >= icon.firstCode && code <= icon.lastCode) path += dark ? icon.dark : icon.light;
    return Platform::make<Windows::UI::Xaml::Media::Imaging::BitmapImage>(PackageImageUri(path));
}

Platform::ref<Platform::Object> RRtskItemImageConverter::Convert(Platform::ref<Platform::Object> value,
                                                                 Windows::UI::Xaml::Interop::TypeName,
                                                                 Platform::ref<Platform::Object>, Platform::String) {
    return GetImageByCode(Platform::unbox<int32_t>(value));
}

} // namespace CvnAudioComponent

CVN_ACTIVATABLE_CLASS("CvnAudioComponent.RRtskItemImageConverter",
                      ::CvnAudioComponent::DefaultActivationFactory<::CvnAudioComponent::RRtskItemImageConverter>)
