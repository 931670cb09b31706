#include "xaml/Documents/TextElements.h"

#include <algorithm>

#include "xaml/PropertyMacros.h"
#include "appmodel/Launcher.h"
#include "runtime/Exception.h"
#include "xaml/Markup/XamlTypeRegistry.h"
#include "xaml/Markup/XamlValueConversion.h"
#include "xaml/UIElement.h"

namespace Windows::UI::Xaml::Documents {

using Platform::box;
using Platform::ref;
using Platform::String;
using Windows::Foundation::EventRegistrationToken;

CVN_REGISTER_DP(TextElement, FontSize, double, box(14.0), nullptr)
CVN_REGISTER_DP(TextElement, Foreground, ref<Media::Brush>, nullptr, nullptr)
CVN_REGISTER_DP(TextElement, FontWeight, Windows::UI::Text::FontWeight, box(Windows::UI::Text::FontWeight{}), nullptr)

namespace {
void NotifyOwner(DependencyObject* owner) {
    if (!owner) return;
    if (auto* host = static_cast<Details::ITextHost*>(owner->QueryInterface(Details::ITextHost::IID)))
        host->OnInlinesChanged();
}
} // namespace

ref<UIElement> TextElement::ContainingElement() const {
    DependencyObject* p = owner_;
    for (int depth = 0; p && depth < 256; ++depth) {
        if (auto* ui = static_cast<UIElement*>(p->QueryInterface(UIElement::IID))) return ref<UIElement>(ui);
        auto* te = static_cast<TextElement*>(p->QueryInterface(TextElement::IID));
        p = te ? te->owner_ : nullptr;
    }
    return nullptr;
}

InlineCollection::InlineCollection(DependencyObject* owner, std::function<void()> changed)
    : owner_(owner)
    , changed_(std::move(changed)) {}

InlineCollection::~InlineCollection() {
    DetachOwner();
}

void InlineCollection::DetachOwner() noexcept {
    for (auto& i : items_)
        Release(i);
    owner_ = nullptr;
    changed_ = nullptr;
}

void InlineCollection::Adopt(const ref<Inline>& i) {
    if (!i) throw Platform::NullReferenceException(L"null inline");
    if (i->TextOwner()) throw Platform::InvalidArgumentException(L"the inline already belongs to another text");
    i->SetTextOwner(owner_);
}

void InlineCollection::Release(const ref<Inline>& i) noexcept {
    if (i && i->TextOwner() == owner_) i->SetTextOwner(nullptr);
}

ref<Inline> InlineCollection::GetAt(uint32_t index) const {
    if (index >= items_.size()) throw Platform::OutOfBoundsException();
    return items_[index];
}

bool InlineCollection::IndexOf(const ref<Inline>& value, uint32_t& index) const {
    auto it = std::find(items_.begin(), items_.end(), value);
    index = it == items_.end() ? 0 : static_cast<uint32_t>(it - items_.begin());
    return it != items_.end();
}

void InlineCollection::SetAt(uint32_t index, ref<Inline> value) {
    if (index >= items_.size()) throw Platform::OutOfBoundsException();
    if (items_[index] == value) return;
    Adopt(value);
    Release(items_[index]);
    items_[index] = std::move(value);
    if (changed_) changed_();
}

void InlineCollection::InsertAt(uint32_t index, ref<Inline> value) {
    if (index > items_.size()) throw Platform::OutOfBoundsException();
    Adopt(value);
    items_.insert(items_.begin() + index, std::move(value));
    if (changed_) changed_();
}

void InlineCollection::RemoveAt(uint32_t index) {
    if (index >= items_.size()) throw Platform::OutOfBoundsException();
    Release(items_[index]);
    items_.erase(items_.begin() + index);
    if (changed_) changed_();
}

void InlineCollection::RemoveAtEnd() {
    if (items_.empty()) throw Platform::OutOfBoundsException();
    RemoveAt(Size() - 1);
}

void InlineCollection::Clear() {
    for (auto& i : items_)
        Release(i);
    items_.clear();
    if (changed_) changed_();
}

void InlineCollection::ReplaceAll(std::vector<ref<Inline>> values) {
    for (auto& i : items_)
        Release(i);
    items_.clear();
    for (auto& v : values) {
        Adopt(v);
        items_.push_back(v);
    }
    if (changed_) changed_();
}

String InlineCollection::PlainText() const {
    std::wstring s;
    for (auto& i : items_)
        s += i->PlainText().View();
    return String(std::move(s));
}

CVN_REGISTER_DP(Run, Text, String, nullptr, nullptr)

Run::Run(String text) {
    Text(text);
}

void Run::OnDependencyPropertyChanged(const ref<DependencyProperty>& dp, const ref<Platform::Object>& oldValue,
                                      const ref<Platform::Object>& newValue) {
    Inline::OnDependencyPropertyChanged(dp, oldValue, newValue);
    if (dp == TextProperty()) NotifyOwner(TextOwner());
}

Span::Span()
    : inlines_(Platform::make<InlineCollection>(this, [this] { OnInlinesChanged(); })) {}

Span::~Span() {
    inlines_->DetachOwner();
}

void Span::OnInlinesChanged() {
    NotifyOwner(TextOwner());
}

CVN_REGISTER_DP(Hyperlink, NavigateUri, ref<Windows::Foundation::Uri>, nullptr, nullptr)

CVN_EVENT_ACCESSORS(Hyperlink, Click, HyperlinkClickHandler, click_)

void Hyperlink::OnClick() {
    CheckAccess();
    ref<Hyperlink> self(this);
    click_.raise(self, Platform::make<HyperlinkClickEventArgs>(self));
    if (auto uri = NavigateUri()) Windows::System::Launcher::LaunchUriAsync(uri);
}

namespace {
void RegisterTypes(Markup::Details::XamlTypeRegistry& r) {
    r.RegisterConverter(L"Windows.UI.Text.FontWeight", [](const String& t) -> ref<Platform::Object> {
        static const std::pair<const wchar_t*, uint16_t> kNames[] = {
            {L"Thin", 100},      {L"ExtraLight", 200}, {L"Light", 300},     {L"SemiLight", 350},
            {L"Normal", 400},    {L"Medium", 500},     {L"SemiBold", 600},  {L"Bold", 700},
            {L"ExtraBold", 800}, {L"Black", 900},      {L"ExtraBlack", 950}};
        for (auto& [n, w] : kNames)
            if (t.View() == n) return box(Windows::UI::Text::FontWeight{w});
        auto v = Markup::Details::ParseInteger(t.View());
        if (!v || *v < 1 || *v > 999) throw Platform::InvalidArgumentException(L"\"" + t + L"\" is not a font weight");
        return box(Windows::UI::Text::FontWeight{static_cast<uint16_t>(*v)});
    });
    r.RegisterConverter(L"Windows.UI.Xaml.Media.FontFamily",
                        [](const String& t) -> ref<Platform::Object> { return Platform::make<Media::FontFamily>(t); });
    constexpr const wchar_t* kDependencyObject = L"Windows.UI.Xaml.DependencyObject";
    r.Type<TextElement>(L"Windows.UI.Xaml.Documents.TextElement", kDependencyObject)
        .NotCreatable()
        .Dps({TextElement::FontSizeProperty(), TextElement::ForegroundProperty(), TextElement::FontWeightProperty()});
    r.Type<Inline>(L"Windows.UI.Xaml.Documents.Inline", L"Windows.UI.Xaml.Documents.TextElement").NotCreatable();
    r.Type<Run>(L"Windows.UI.Xaml.Documents.Run", L"Windows.UI.Xaml.Documents.Inline")
        .Dps({Run::TextProperty()})
        .Content(L"Text");
    r.Type<LineBreak>(L"Windows.UI.Xaml.Documents.LineBreak", L"Windows.UI.Xaml.Documents.Inline");
    auto span = r.Type<Span>(L"Windows.UI.Xaml.Documents.Span", L"Windows.UI.Xaml.Documents.Inline");
    Details::InlinesMember(span);
    r.Type<Bold>(L"Windows.UI.Xaml.Documents.Bold", L"Windows.UI.Xaml.Documents.Span");
    r.Type<Hyperlink>(L"Windows.UI.Xaml.Documents.Hyperlink", L"Windows.UI.Xaml.Documents.Span")
        .Dps({Hyperlink::NavigateUriProperty()})
        .Events({L"Click"});
}
Markup::Details::XamlTypeRegistration gTypes(&RegisterTypes);
} // namespace

} // namespace Windows::UI::Xaml::Documents
