#pragma once
// The picture of a jack by its connector kind and colour ("JackImageConverter"), and its dark
// twin, which differs for the internal microphone and speaker only.
#include "Converter/JackImageTable.h"
#include "Converter/ValueConverterShell.h"
#include "runtime/Box.h"
#include "xaml/Media/Imaging/BitmapSource.h"

namespace CvnAudioComponent {

// A new bitmap of ms-appx:///CvnAudioComponent/Assets/Jacks/ + name.
Platform::ref<Windows::UI::Xaml::Media::ImageSource> JackImage(const std::wstring& name);

// value: a boxed Int32 picture index (null: NullReferenceException, another type:
// InvalidCastException). Always a new image; an index without a picture gives the folder address.
template <class Self, JackImageLook Look> class JackImageConverterOf : public ValueConverterShell<Self> {
public:
    Platform::ref<Platform::Object> Convert(Platform::ref<Platform::Object> value, Windows::UI::Xaml::Interop::TypeName,
                                            Platform::ref<Platform::Object>, Platform::String) override {
        return GetImageByIndex(Platform::unbox<int32_t>(value));
    }
    static Platform::ref<Windows::UI::Xaml::Media::ImageSource> GetImageByIndex(int32_t index) {
        return JackImage(JackImageName(index, Look));
    }
};

class RJackImageConverter final : public JackImageConverterOf<RJackImageConverter, JackImageLook::Light> {
public:
    CVN_TYPE("CvnAudioComponent.RJackImageConverter")
};

} // namespace CvnAudioComponent
