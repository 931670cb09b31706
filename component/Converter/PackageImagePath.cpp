#include "Converter/PackageImagePath.h"

#include <algorithm>
#include <string>
#include <utility>

#include "CvnAudioCore/CvnAudioCore.h"

namespace CvnAudioComponent {

Platform::String AccentImageKey(std::wstring_view packagePath) {
    std::wstring key = L"CvnAudioComponent\\";
    key += packagePath;
    std::replace(key.begin(), key.end(), L'/', L'\\');
    return Platform::String(std::move(key));
}

Platform::ref<Windows::Foundation::Uri> PackageImageUri(std::wstring_view packagePath) {
    std::wstring uri = L"ms-appx:///CvnAudioComponent/";
    uri += packagePath;
    return Platform::make<Windows::Foundation::Uri>(Platform::String(std::move(uri)));
}

std::wstring UlvSkinned(std::wstring path) {
    constexpr std::wstring_view kUlvFolder = L"Assets/ulv";
    auto skin = CvnAudioCore::RAudioCore::Instance()->Skin();
    const wchar_t* suffix = skin->IsBlueSkin() ? L"_blue" : skin->IsGraySkin() ? L"_gray" : nullptr;
    if (!suffix) return path;
    if (auto at = path.find(kUlvFolder); at != std::wstring::npos) path.insert(at + kUlvFolder.size(), suffix);
    return path;
}

} // namespace CvnAudioComponent
