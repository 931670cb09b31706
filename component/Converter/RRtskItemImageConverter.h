#pragma once
// The icon of a jack retasking choice by its function code ("RtskItemImageConverter").
#include "Converter/ValueConverterShell.h"
#include "xaml/Media/Imaging/BitmapSource.h"

namespace CvnAudioComponent {

class RRtskItemImageConverter final : public ValueConverterShell<RRtskItemImageConverter> {
public:
    CVN_TYPE("CvnAudioComponent.RRtskItemImageConverter")

    // value: a boxed Int32 code (null: NullReferenceException, another type: InvalidCastException).
    Platform::ref<Platform::Object> Convert(Platform::ref<Platform::Object> value,
                                            Windows::UI::Xaml::Interop::TypeName targetType,
                                            Platform::ref<Platform::Object> parameter,
                                            Platform::String language) override;

    // A new image of the code's icon, dark under the skin's flag in the application's dark theme;
    // a code without an icon gives the folder address, which shows nothing.
    static Platform::ref<Windows::UI::Xaml::Media::ImageSource> GetImageByCode(int32_t code);
};

} // namespace CvnAudioComponent
