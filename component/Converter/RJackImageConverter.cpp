#include "Converter/RJackImageConverter.h"

#include "App/ActivatableClass.h"
#include "Converter/PackageImagePath.h"
#include "xaml/Media/Imaging/BitmapSource.h"

namespace CvnAudioComponent {

Platform::ref<Windows::UI::Xaml::Media::ImageSource> JackImage(const std::wstring& name) {
    return Platform::make<Windows::UI::Xaml::Media::Imaging::BitmapImage>(PackageImageUri(L"Assets/Jacks/" + name));
}

} // namespace CvnAudioComponent

CVN_ACTIVATABLE_CLASS("CvnAudioComponent.RJackImageConverter",
                      ::CvnAudioComponent::DefaultActivationFactory<::CvnAudioComponent::RJackImageConverter>)
