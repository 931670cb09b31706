#include "Converter/RUlvImagePathConverter.h"

#include <string>
#include <string_view>

#include "App/ActivatableClass.h"
#include "Converter/PackageImagePath.h"
#include "runtime/Box.h"
#include "xaml/Media/Imaging/BitmapSource.h"

namespace CvnAudioComponent::Converter {

namespace {
constexpr std::wstring_view kImageExtension = L".png";
} // namespace

Platform::ref<Platform::Object> RUlvImagePathConverter::Convert(Platform::ref<Platform::Object>,
                                                                Windows::UI::Xaml::Interop::TypeName,
                                                                Platform::ref<Platform::Object> parameter,
                                                                Platform::String) {
    std::wstring path = Platform::unbox<Platform::String>(parameter).Str();
    if (path.find(kImageExtension) == std::wstring::npos) return nullptr;
    return Platform::make<Windows::UI::Xaml::Media::Imaging::BitmapImage>(PackageImageUri(UlvSkinned(std::move(path))));
}

} // namespace CvnAudioComponent::Converter

CVN_ACTIVATABLE_CLASS(
    "CvnAudioComponent.Converter.RUlvImagePathConverter",
    ::CvnAudioComponent::DefaultActivationFactory<::CvnAudioComponent::Converter::RUlvImagePathConverter>)
