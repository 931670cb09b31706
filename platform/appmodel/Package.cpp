#include "appmodel/Package.h"

#include <cstdlib>
#include <filesystem>
#include <mutex>

#include "appmodel/StoragePath.h"
#include "runtime/Exception.h"

namespace Windows::ApplicationModel {

namespace fs = std::filesystem;
using Platform::ref;

namespace {
struct Installed {
    std::mutex m;
    std::string path;
    bool set = false;
};
Installed& I() {
    static auto* i = new Installed; // lives for the process
    return *i;
}

std::string DefaultPath() {
    if (const char* env = std::getenv("CVN_PACKAGE_DIR"); env && *env) return env;
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return (fs::current_path(ec) / "package").string();
    return (exe.parent_path().parent_path() / "package").string();
}
} // namespace

ref<Package> Package::Current() {
    static auto* package = new ref<Package>(Platform::make<Package>()); // lives for the process
    return *package;
}

ref<Windows::Storage::StorageFolder> Package::InstalledLocation() const {
    return Platform::make<Windows::Storage::StorageFolder>(InstalledPath(), true);
}

void Package::SetInstalledPath(std::string path) {
    std::lock_guard l(I().m);
    I().path = std::move(path);
    I().set = true;
}

std::string Package::InstalledPath() {
    std::lock_guard l(I().m);
    if (!I().set) {
        I().path = DefaultPath();
        I().set = true;
    }
    return I().path;
}

std::string Package::ResolveApplicationUri(const ref<Windows::Foundation::Uri>& uri) {
    if (!uri) throw Platform::InvalidArgumentException(L"null URI");
    return ResolveApplicationUri(*uri);
}

std::string Package::ResolveApplicationUri(const Windows::Foundation::Uri& uri) {
    if (uri.SchemeName() != L"ms-appx")
        throw Platform::InvalidArgumentException(L"not a URI of the package: " + uri.AbsoluteUri());
    auto host = uri.Host();
    if (!host.IsEmpty() && host != L"cvnaudio")
        throw Platform::InvalidArgumentException(L"a URI of another package: " + uri.AbsoluteUri());
    std::wstring_view path = uri.Path().View();
    while (!path.empty() && path.front() == L'/')
        path.remove_prefix(1);
    return Windows::Storage::Details::Join(InstalledPath(), Platform::String(path)).string();
}

std::vector<uint8_t> Package::ReadApplicationUri(const ref<Windows::Foundation::Uri>& uri) {
    return Windows::Storage::Details::ReadFile(ResolveApplicationUri(uri));
}

} // namespace Windows::ApplicationModel
