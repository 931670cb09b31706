#include "Converter/RUlvJackImageConverter.h"

#include <string>

#include "App/ActivatableClass.h"
#include "Converter/JackImageTable.h"
#include "Converter/PackageImagePath.h"
#include "runtime/Box.h"
#include "xaml/Media/Imaging/BitmapSource.h"

namespace CvnAudioComponent {

namespace {

constexpr int32_t kLastIndex = 49;
constexpr int32_t kSixPointThree = 49;
// The skin's pictures of the 3.5 mm jacks by colour code 1 to 11.
constexpr const wchar_t* kAnalog[] = {L"analog_4", L"analog_6",    L"analog_1",      L"analog_2",
                                      L"analog_7", L"analog_5",    L"analog_yellow", L"analog_purple",
                                      L"analog_3", L"analog_gold", L"analog_silver"};

// The package path under Assets/, empty for no picture.
std::wstring PicturePath(int32_t index) {
    if (index < 0 || index > kLastIndex) return {};
    if (index == kSixPointThree) return L"ulv/6.3mm_in.png";
    if (index >= 1 && index <= 11) return std::wstring(L"ulv/") + kAnalog[index - 1] + L".png";
    if (index >= 31 && index <= 41) return L"ulv/digital_in.png";
    std::wstring shared = JackImageName(index, JackImageLook::Light);
    return shared.empty() ? shared : L"Jacks/" + shared;
}

} // namespace

Platform::ref<Platform::Object> RUlvJackImageConverter::Convert(Platform::ref<Platform::Object> value,
                                                                Windows::UI::Xaml::Interop::TypeName,
                                                                Platform::ref<Platform::Object>, Platform::String) {
    std::wstring path = PicturePath(Platform::unbox<int32_t>(value));
    if (path.empty()) return nullptr;
    return Platform::make<Windows::UI::Xaml::Media::Imaging::BitmapImage>(
        PackageImageUri(UlvSkinned(L"Assets/" + path)));
}

} // namespace CvnAudioComponent

CVN_ACTIVATABLE_CLASS("CvnAudioComponent.RUlvJackImageConverter",
                      ::CvnAudioComponent::DefaultActivationFactory<::CvnAudioComponent::RUlvJackImageConverter>)
