#pragma once
#pragma GCC visibility push(default)
#include <string>
#include <vector>

#include "appmodel/StorageFolder.h"
#include "runtime/Uri.h"

namespace Windows::ApplicationModel {

// The installed package: markup, dictionaries and images in the folder the host names. By
// default that is $CVN_PACKAGE_DIR, else the folder "package" beside the folder of the program
// (the build's layout: bin/ and package/).
class CVN_API Package final : public Platform::Implements<Package, Platform::Object> {
public:
    CVN_TYPE("Windows.ApplicationModel.Package")

    static Platform::ref<Package> Current();

    Platform::ref<Windows::Storage::StorageFolder> InstalledLocation() const;
    Platform::String DisplayName() const { return L"CvnAudio"; }

    // Host side.
    static void SetInstalledPath(std::string path);
    static std::string InstalledPath();

    // The file an "ms-appx:///folder/name" URI names in the package (a host part, if any, must be
    // the package's name). Another scheme, or a path that leaves the package, raises
    // InvalidArgumentException.
    static std::string ResolveApplicationUri(const Platform::ref<Windows::Foundation::Uri>& uri);
    static std::string ResolveApplicationUri(const Windows::Foundation::Uri& uri);
    // Its bytes, for the platform's own synchronous readers (the markup loader); a missing file
    // raises HRESULT_FILE_NOT_FOUND.
    static std::vector<uint8_t> ReadApplicationUri(const Platform::ref<Windows::Foundation::Uri>& uri);
};

} // namespace Windows::ApplicationModel

#pragma GCC visibility pop
