#include "HostTree.h"

#include "ElementQuery.h"
#include "runtime/Box.h"
#include "xaml/AttachedServices.h"
#include "xaml/Controls/Image.h"
#include "xaml/Controls/ItemsControl.h"
#include "xaml/FrameworkElement.h"
#include "xaml/Media/Imaging/BitmapSource.h"

#include <algorithm>
#include <cstdio>

namespace CvnHost {

using Platform::ref;
using Platform::String;
using Windows::UI::Xaml::UIElement;

namespace {

std::string Quoted(const String& s) {
    return "\"" + s.ToUtf8() + "\"";
}

bool IsString(const ref<Platform::Object>& v) {
    auto* pv = v ? static_cast<Windows::Foundation::IPropertyValue*>(
                       v->QueryInterface(Windows::Foundation::IPropertyValue::IID))
                 : nullptr;
    return pv && pv->Type() == Windows::Foundation::PropertyType::String;
}

// name=value for a property the element has; shown says whether that value is worth a line.
void Add(std::string& line, const ref<Platform::Object>& e, const wchar_t* name,
         bool (*shown)(const ref<Platform::Object>&), bool quote) {
    auto v = ReadProperty(e, name);
    if (!v || !shown(*v)) return;
    String text = ValueText(*v);
    line += " " + Platform::ToUtf8(name) + "=" + (quote ? Quoted(text) : text.ToUtf8());
}

bool NonEmptyString(const ref<Platform::Object>& v) {
    return IsString(v) && !ValueText(v).IsEmpty();
}
bool Always(const ref<Platform::Object>&) {
    return true;
}
bool IsFalse(const ref<Platform::Object>& v) {
    auto b = v.try_as<Platform::IBox<bool>>();
    return b && !b->Value();
}
bool NonNull(const ref<Platform::Object>& v) {
    return static_cast<bool>(v);
}

void AddRange(std::string& line, const ref<Platform::Object>& e) {
    auto value = ReadProperty(e, L"Value");
    auto min = ReadProperty(e, L"Minimum");
    auto max = ReadProperty(e, L"Maximum");
    if (!value || !min || !max) return;
    line += " Value=" + ValueText(*value).ToUtf8() + " (" + ValueText(*min).ToUtf8() + ".." + ValueText(*max).ToUtf8() +
            ")";
}

// What an element shows first: an accessible name or a text, in document order.
String FirstText(const ref<UIElement>& element) {
    String text;
    ForEachElement(element, [&](const ref<UIElement>& e, int) {
        if (!text.IsEmpty() || IsCollapsed(e)) return false;
        text = Windows::UI::Xaml::Automation::AutomationProperties::GetName(e);
        if (text.IsEmpty()) text = ShownText(ref<Platform::Object>(e));
        return text.IsEmpty();
    });
    return text;
}

// What an item's container shows first.
String ContainerText(const ref<Platform::Object>& items, const ref<Platform::Object>& index) {
    auto control = items.try_as<Windows::UI::Xaml::Controls::ItemsControl>();
    auto i = index.try_as<Platform::IBox<int32_t>>();
    return FirstText(control && i ? control->ContainerFromIndex(i->Value()).try_as<UIElement>() : nullptr);
}

void AddSelection(std::string& line, const ref<Platform::Object>& e) {
    auto index = ReadProperty(e, L"SelectedIndex");
    if (!index) return;
    line += " SelectedIndex=" + ValueText(*index).ToUtf8();
    auto item = ReadProperty(e, L"SelectedItem");
    if (!item || !*item) return;
    // An item of data reads as what its container shows (a device tile by the device's name), an
    // item of the markup as what it shows itself.
    auto element = item->try_as<UIElement>();
    String text = element ? ShownText(*item) : ContainerText(e, *index);
    if (text.IsEmpty() && element) text = FirstText(element);
    if (text.IsEmpty()) text = ValueText(*item);
    if (!text.IsEmpty()) line += " (" + Quoted(text) + ")";
}

// The colour of the middle pixel of a pixel image, straight (not premultiplied) ARGB.
std::string MiddlePixel(const ref<Windows::UI::Xaml::Media::Imaging::WriteableBitmap>& bitmap) {
    int32_t w = bitmap->PixelWidth(), h = bitmap->PixelHeight();
    auto buffer = bitmap->PixelBuffer();
    size_t at = (static_cast<size_t>(h / 2) * static_cast<size_t>(w) + static_cast<size_t>(w / 2)) * 4;
    if (!buffer || w <= 0 || h <= 0 || at + 4 > buffer->Length()) return {};
    const uint8_t* p = buffer->Data() + at; // B, G, R, A
    auto straight = [a = p[3]](uint8_t c) {
        return a ? static_cast<unsigned>(std::min(255, (c * 255 + a / 2) / a)) : 0u;
    };
    char text[16];
    std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", p[3], straight(p[2]), straight(p[1]), straight(p[0]));
    return text;
}

// An image: where its picture comes from, its size in pixels and, for a picture held as pixels
// (the accent-tinted images), the colour of its middle pixel.
void AddImage(std::string& line, const ref<Platform::Object>& e) {
    if (!e.try_as<Windows::UI::Xaml::Controls::Image>()) return;
    auto source = ReadProperty(e, L"Source");
    if (!source || !*source) {
        line += " Source=null";
        return;
    }
    using namespace Windows::UI::Xaml::Media::Imaging;
    if (auto bitmap = source->try_as<BitmapImage>()) {
        line += " Source=" + ValueText(bitmap->UriSource()).ToUtf8();
    } else {
        line += " Source=" + TypeLabel(**source).ToUtf8();
    }
    if (auto pixels = source->try_as<BitmapSource>())
        line += " " + std::to_string(pixels->PixelWidth()) + "x" + std::to_string(pixels->PixelHeight());
    if (auto writeable = source->try_as<WriteableBitmap>()) {
        std::string pixel = MiddlePixel(writeable);
        if (!pixel.empty()) line += " pixel=" + pixel;
    }
}

} // namespace

std::string DescribeForTree(const ref<UIElement>& element, bool all) {
    ref<Platform::Object> e(element);
    std::string line = TypeLabel(*element).ToUtf8();
    if (auto fe = element.try_as<Windows::UI::Xaml::FrameworkElement>(); fe && !fe->Name().IsEmpty())
        line += " #" + fe->Name().ToUtf8();
    if (all && IsCollapsed(element)) line += " Visibility=Collapsed";
    if (all && IsHeldOut(element)) line += " (not shown)";
    if (auto text = ReadProperty(e, L"Text"); text && NonEmptyString(*text))
        line += " Text=" + Quoted(ValueText(*text));
    Add(line, e, L"Content", NonEmptyString, true);
    Add(line, e, L"Header", NonEmptyString, true);
    Add(line, e, L"Title", NonEmptyString, true);
    Add(line, e, L"Data", NonNull, true);
    Add(line, e, L"IsChecked", Always, false);
    Add(line, e, L"IsOn", Always, false);
    AddRange(line, e);
    AddSelection(line, e);
    Add(line, e, L"IsEnabled", IsFalse, false);
    AddImage(line, e);
    Add(line, e, L"AutomationProperties.Name", NonEmptyString, true);
    Add(line, e, L"AutomationProperties.AutomationId", NonEmptyString, true);
    if (auto tip = ReadProperty(e, L"ToolTipService.ToolTip"); tip && NonNull(*tip))
        line += " ToolTip=" + Quoted(ValueText(*tip));
    return line;
}

std::string TreeText(const ref<UIElement>& root, bool all) {
    std::string out;
    ForEachElement(root, [&](const ref<UIElement>& e, int depth) {
        if (!all && (IsCollapsed(e) || IsHeldOut(e))) return false;
        out.append(static_cast<size_t>(depth) * 2, ' ');
        out += DescribeForTree(e, all);
        out += '\n';
        return true;
    });
    return out;
}

} // namespace CvnHost
