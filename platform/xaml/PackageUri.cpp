#include "xaml/PackageUri.h"

#include "appmodel/Package.h"
#include "runtime/Exception.h"

namespace Windows::UI::Xaml::Details {

std::string ResolvePackageUri(const Windows::Foundation::Uri& uri) {
    if (uri.SchemeName() == L"ms-appx") return Windows::ApplicationModel::Package::ResolveApplicationUri(uri);
    if (uri.SchemeName() == L"file") return uri.Path().ToUtf8();
    throw Platform::InvalidArgumentException(L"cannot load markup from " + uri.AbsoluteUri());
}

} // namespace Windows::UI::Xaml::Details
