#include "xaml/Media/Imaging/BitmapSource.h"

#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <unordered_map>
#include <iterator>

#include "runtime/Exception.h"
#include "xaml/CoreDispatcher.h"
#include "xaml/Markup/XamlTypeRegistry.h"
#include "xaml/Media/Imaging/PngCodec.h"
#include "xaml/PackageUri.h"

namespace Windows::UI::Xaml::Media::Imaging {

using Platform::box;
using Platform::ref;
using Platform::String;
using Windows::Foundation::EventRegistrationToken;
using Windows::Storage::Streams::IRandomAccessStream;

namespace {
constexpr uint64_t kMaxFileBytes = uint64_t{64} << 20;

// The sizes of the image files this UI thread opened, while each file stays the same one
// unchanged: pages show the same icons again and again.
struct KnownImage {
    struct stat file {};
    uint32_t width = 0, height = 0;
};
std::unordered_map<std::string, KnownImage>& KnownImages() {
    thread_local std::unordered_map<std::string, KnownImage> known;
    return known;
}
bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec &&
           a.st_ctim.tv_sec == b.st_ctim.tv_sec && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}
bool KnownImageSize(const std::string& path, uint32_t& width, uint32_t& height) {
    auto& known = KnownImages();
    auto it = known.find(path);
    struct stat now {};
    if (it == known.end() || ::stat(path.c_str(), &now) != 0 || !SameFile(now, it->second.file)) return false;
    width = it->second.width;
    height = it->second.height;
    return true;
}
void RememberImageSize(const std::string& path, uint32_t width, uint32_t height) {
    auto& known = KnownImages();
    if (known.size() >= 256) known.clear(); // bounded; the icons come back at once
    KnownImage k;
    if (::stat(path.c_str(), &k.file) != 0) return;
    k.width = width;
    k.height = height;
    known[path] = k;
}
} // namespace

CVN_REGISTER_DP(BitmapSource, PixelWidth, int32_t, box(int32_t{0}), nullptr)
CVN_REGISTER_DP(BitmapSource, PixelHeight, int32_t, box(int32_t{0}), nullptr)

std::vector<uint8_t> BitmapSource::ReadAll(const ref<IRandomAccessStream>& stream) {
    if (!stream) throw Platform::NullReferenceException(L"SetSource needs a stream");
    return stream->ReadBytes(kMaxFileBytes);
}

void BitmapSource::SetSource(const ref<IRandomAccessStream>& stream) {
    CheckAccess();
    auto size = Details::ReadPngSize(ReadAll(stream));
    PixelWidth(static_cast<int32_t>(size.width));
    PixelHeight(static_cast<int32_t>(size.height));
}

// BitmapImage

CVN_REGISTER_DP(BitmapImage, UriSource, ref<Windows::Foundation::Uri>, nullptr, nullptr)
CVN_REGISTER_DP(BitmapImage, DecodePixelWidth, int32_t, box(int32_t{0}), nullptr)
CVN_REGISTER_DP(BitmapImage, DecodePixelHeight, int32_t, box(int32_t{0}), nullptr)
CVN_REGISTER_DP(BitmapImage, DecodePixelType, Imaging::DecodePixelType, box(Imaging::DecodePixelType::Physical),
                nullptr)

BitmapImage::BitmapImage() = default;
BitmapImage::BitmapImage(ref<Windows::Foundation::Uri> uri) {
    UriSource(uri);
}
BitmapImage::~BitmapImage() = default;

String BitmapImage::ToString() const {
    auto uri = UriSource();
    return uri ? uri->AbsoluteUri() : String(L"BitmapImage");
}

void BitmapImage::OnDependencyPropertyChanged(const ref<DependencyProperty>& dp, const ref<Platform::Object>& oldValue,
                                              const ref<Platform::Object>& newValue) {
    BitmapSource::OnDependencyPropertyChanged(dp, oldValue, newValue);
    if (dp != UriSourceProperty() && dp != DecodePixelWidthProperty() && dp != DecodePixelHeightProperty()) return;
    uint64_t generation = ++generation_;
    auto dispatcher = Dispatcher();
    if (!dispatcher || dispatcher->IsShutdown()) return;
    // An image dropped before its pass loads nothing; that is no failure to report. Nobody awaits
    // the load, so it is posted without an action to complete.
    dispatcher->Post([w = Platform::weak<BitmapImage>(this), generation] {
        if (auto self = w.lock()) self->Load(generation);
    });
}

void BitmapImage::Load(uint64_t generation) {
    if (generation != generation_) return; // a later change loads again
    auto uri = UriSource();
    if (!uri) return;
    ref<BitmapImage> self(this);
    Details::DecodedImage size;
    try {
        auto path = Xaml::Details::ResolvePackageUri(*uri);
        if (!KnownImageSize(path, size.width, size.height)) {
            std::ifstream in(path, std::ios::binary | std::ios::ate);
            if (!in) throw Platform::FailureException(L"cannot open " + uri->AbsoluteUri());
            auto length = static_cast<std::streamoff>(in.tellg());
            if (length < 0) length = 0;
            if (static_cast<uint64_t>(length) > kMaxFileBytes)
                throw Platform::FailureException(L"the image file is too large");
            std::vector<uint8_t> bytes(static_cast<size_t>(length));
            in.seekg(0);
            in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
            bytes.resize(static_cast<size_t>(std::max<std::streamsize>(in.gcount(), 0)));
            size = Details::ReadPngSize(bytes);
            RememberImageSize(path, size.width, size.height);
        }
    } catch (const Platform::Exception& e) {
        failed_.raise(ref<Platform::Object>(self), Platform::make<ExceptionRoutedEventArgs>(self, e.Message()));
        return;
    }
    Opened(size.width, size.height);
}

void BitmapImage::Opened(uint32_t width, uint32_t height) {
    int64_t w = width, h = height, dw = DecodePixelWidth(), dh = DecodePixelHeight();
    if (dw > 0 && dh > 0) {
        w = dw;
        h = dh;
    } else if (dw > 0) {
        h = std::max<int64_t>(1, h * dw / w);
        w = dw;
    } else if (dh > 0) {
        w = std::max<int64_t>(1, w * dh / h);
        h = dh;
    }
    PixelWidth(static_cast<int32_t>(w));
    PixelHeight(static_cast<int32_t>(h));
    ref<BitmapImage> self(this);
    opened_.raise(ref<Platform::Object>(self), Platform::make<RoutedEventArgs>(self));
}

void BitmapImage::SetSource(const ref<IRandomAccessStream>& stream) {
    CheckAccess();
    auto size = Details::ReadPngSize(ReadAll(stream));
    ++generation_; // the stream replaces what UriSource would load
    Opened(size.width, size.height);
}

CVN_EVENT_ACCESSORS(BitmapImage, ImageOpened, RoutedEventHandler, opened_)
CVN_EVENT_ACCESSORS(BitmapImage, ImageFailed, ExceptionRoutedEventHandler, failed_)

// WriteableBitmap

namespace {
uint32_t CheckedSide(int32_t v) {
    if (v <= 0) throw Platform::InvalidArgumentException(L"a bitmap needs a width and a height above 0");
    return static_cast<uint32_t>(v);
}
} // namespace

WriteableBitmap::WriteableBitmap(int32_t pixelWidth, int32_t pixelHeight) {
    uint64_t w = CheckedSide(pixelWidth), h = CheckedSide(pixelHeight);
    if (w * h > Details::kMaxImagePixels) throw Platform::InvalidArgumentException(L"the bitmap is too large");
    buffer_ = Platform::make<Windows::Storage::Streams::Buffer>(std::vector<uint8_t>(w * h * 4));
    PixelWidth(pixelWidth);
    PixelHeight(pixelHeight);
}

WriteableBitmap::~WriteableBitmap() = default;

void WriteableBitmap::Invalidate() {
    CheckAccess();
    ++invalidations_;
}

void WriteableBitmap::SetSource(const ref<IRandomAccessStream>& stream) {
    CheckAccess();
    auto image = Details::DecodePng(ReadAll(stream));
    for (size_t i = 0; i + 3 < image.bgra.size(); i += 4) { // straight alpha to premultiplied
        unsigned a = image.bgra[i + 3];
        for (size_t c = 0; c < 3; ++c)
            image.bgra[i + c] = static_cast<uint8_t>((image.bgra[i + c] * a + 127) / 255);
    }
    buffer_ = Platform::make<Windows::Storage::Streams::Buffer>(std::move(image.bgra));
    PixelWidth(static_cast<int32_t>(image.width));
    PixelHeight(static_cast<int32_t>(image.height));
}

String WriteableBitmap::ToString() const {
    return L"WriteableBitmap " + String(std::to_wstring(PixelWidth())) + L"x" + String(std::to_wstring(PixelHeight()));
}

namespace {
void RegisterTypes(Markup::Details::XamlTypeRegistry& r) {
    r.RegisterEnum<Imaging::DecodePixelType>(
        L"Windows.UI.Xaml.Media.Imaging.DecodePixelType",
        {{L"Physical", Imaging::DecodePixelType::Physical}, {L"Logical", Imaging::DecodePixelType::Logical}});
    // "Assets/x.png" in markup names a file of the package.
    r.RegisterConverter(L"Windows.UI.Xaml.Media.ImageSource", [](const String& t) -> ref<Platform::Object> {
        String text = t;
        if (text.View().find(L':') == std::wstring_view::npos) text = L"ms-appx:///" + text;
        return Platform::make<BitmapImage>(Platform::make<Windows::Foundation::Uri>(text));
    });
    constexpr const wchar_t* kBitmapSource = L"Windows.UI.Xaml.Media.Imaging.BitmapSource";
    r.Type<ImageSource>(L"Windows.UI.Xaml.Media.ImageSource", L"Windows.UI.Xaml.DependencyObject").NotCreatable();
    r.Type<BitmapSource>(kBitmapSource, L"Windows.UI.Xaml.Media.ImageSource").NotCreatable();
    r.Type<BitmapImage>(L"Windows.UI.Xaml.Media.Imaging.BitmapImage", kBitmapSource)
        .Dps({BitmapImage::UriSourceProperty(), BitmapImage::DecodePixelWidthProperty(),
              BitmapImage::DecodePixelHeightProperty(), BitmapImage::DecodePixelTypeProperty()})
        .Events({L"ImageOpened", L"ImageFailed"});
}
Markup::Details::XamlTypeRegistration gTypes(&RegisterTypes);
} // namespace

} // namespace Windows::UI::Xaml::Media::Imaging
