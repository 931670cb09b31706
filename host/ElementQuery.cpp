#include "ElementQuery.h"

#include <cwchar>
#include <vector>

#include "NumberArgs.h"
#include "runtime/Box.h"
#include "xaml/Application.h"
#include "xaml/AttachedServices.h"
#include "xaml/Controls/ContentDialog.h"
#include "xaml/Controls/ItemsControl.h"
#include "xaml/Controls/Primitives/Popup.h"
#include "xaml/FrameworkElement.h"
#include "xaml/Media/Animation/Storyboard.h"
#include "xaml/Markup/XamlTypeRegistry.h"
#include "xaml/Media/VisualTreeHelper.h"
#include "xaml/Window.h"

namespace CvnHost {

using Platform::ref;
using Platform::String;
using Windows::UI::Xaml::UIElement;
using Windows::UI::Xaml::Markup::Details::XamlMemberDef;
using Windows::UI::Xaml::Markup::Details::XamlTypeRegistry;

namespace {

const XamlMemberDef* FrameworkMember(const Platform::Object& o, const String& name) {
    auto& registry = XamlTypeRegistry::Instance();
    auto* type = registry.TypeOf(&o);
    return type ? registry.FindMember(type, name) : nullptr;
}

// A property's value, and whether its type is String.
struct Typed {
    ref<Platform::Object> value;
    bool isString = false;
};

bool IsStringType(const Windows::UI::Xaml::Interop::TypeName& type) {
    return type.Name == L"String";
}

std::optional<Typed> ReadMember(const ref<Platform::Object>& o, const XamlMemberDef& m) {
    if (m.dp) {
        auto d = o.try_as<Windows::UI::Xaml::DependencyObject>();
        if (!d) return std::nullopt;
        return Typed{d->GetValue(m.dp), IsStringType(m.dp->PropertyType())};
    }
    if (m.get) return Typed{m.get(o), IsStringType(m.type)};
    return std::nullopt;
}

// "Owner.Name": an attached property of a framework type.
std::optional<Typed> ReadAttached(const ref<Platform::Object>& o, const String& name) {
    auto dot = name.View().find(L'.');
    if (dot == std::wstring_view::npos) return std::nullopt;
    auto& registry = XamlTypeRegistry::Instance();
    auto* owner = registry.FindByShortName(String(name.View().substr(0, dot)));
    if (!owner) return std::nullopt;
    auto* m = registry.FindMember(owner, String(name.View().substr(dot + 1)));
    if (!m || !m->dp) return std::nullopt;
    return ReadMember(o, *m);
}

// A member of an application type, declared on its type or one of its bases.
std::optional<Typed> ReadApplicationMember(const ref<Platform::Object>& o, const String& name) {
    auto app = Windows::UI::Xaml::Application::Current();
    if (!app) return std::nullopt;
    try {
        for (auto type = app->FindXamlType(o->GetRuntimeClassName()); type; type = type->BaseType())
            if (auto member = type->GetMember(name)) {
                auto memberType = member->Type();
                return Typed{member->GetValue(o), memberType && memberType->FullName() == L"String"};
            }
    } catch (const Platform::NotImplementedException&) {
        // The framework's own types answer no members through the providers; the registry has
        // already been asked about them.
    }
    return std::nullopt;
}

std::optional<Typed> ReadTyped(const ref<Platform::Object>& element, const String& name) {
    if (!element) return std::nullopt;
    // Resources[KEY]: an entry of the element's own resources.
    if (std::wstring_view n = name.View(); n.starts_with(L"Resources[") && n.ends_with(L"]")) {
        auto fe = element.try_as<Windows::UI::Xaml::FrameworkElement>();
        if (!fe) return std::nullopt;
        ref<Platform::Object> value;
        auto key = Platform::box(String(n.substr(10, n.size() - 11)));
        if (!fe->Resources()->TryLookup(key, value)) return std::nullopt;
        return Typed{value};
    }
    if (auto* m = FrameworkMember(*element, name))
        if (auto v = ReadMember(element, *m)) return v;
    if (auto v = ReadAttached(element, name)) return v;
    return ReadApplicationMember(element, name);
}

// "Windows.Foundation.IReference`1<Windows.UI.Xaml.Visibility>" -> "Windows.UI.Xaml.Visibility"
String BoxedTypeName(const Platform::Object& boxed) {
    String name = boxed.GetRuntimeClassName(); // the view below reads it
    std::wstring_view n = name.View();
    auto open = n.find(L'<');
    if (open == std::wstring_view::npos || n.back() != L'>') return {};
    return String(n.substr(open + 1, n.size() - open - 2));
}

bool IsTextValue(const ref<Platform::Object>& v) {
    auto* pv = v ? static_cast<Windows::Foundation::IPropertyValue*>(
                       v->QueryInterface(Windows::Foundation::IPropertyValue::IID))
                 : nullptr;
    return pv && pv->Type() == Windows::Foundation::PropertyType::String;
}

String TextOf(const ref<Platform::Object>& element, const wchar_t* member, bool stringsOnly) {
    auto v = ReadProperty(element, member);
    if (!v || !*v) return {};
    if (stringsOnly && !IsTextValue(*v)) return {};
    return ValueText(*v);
}

// One part of an address.
struct AddressPart {
    bool byText = false;
    String key;
    int occurrence = 1;   // #N
    bool counted = false; // #N was written
    int item = -1;        // [N]
};

std::vector<AddressPart> ParseAddress(const std::string& address) {
    std::wstring a = Platform::FromUtf8(address);
    std::vector<AddressPart> parts;
    size_t i = 0;
    auto fail = [&](const std::string& why) { throw CommandError("bad address \"" + address + "\": " + why); };
    while (true) {
        AddressPart p;
        std::wstring key;
        if (i < a.size() && a[i] == L'@') {
            p.byText = true;
            ++i;
            if (i < a.size() && a[i] == L'"') {
                auto close = a.find(L'"', i + 1);
                if (close == std::wstring::npos) fail("unclosed quote");
                key = a.substr(i + 1, close - i - 1);
                i = close + 1;
            } else {
                while (i < a.size() && a[i] != L'#' && a[i] != L'[' && a[i] != L'/')
                    key += a[i++];
            }
        } else {
            while (i < a.size() && a[i] != L'#' && a[i] != L'[' && a[i] != L'/')
                key += a[i++];
        }
        if (key.empty()) fail("a part names nothing");
        p.key = String(key);
        // An item's [N] may hold blanks around its number, as a command line's word keeps them.
        auto blanks = [&](wchar_t end) {
            while (end && i < a.size() && (a[i] == L' ' || a[i] == L'\t'))
                ++i;
        };
        auto number = [&](wchar_t end) {
            blanks(end);
            size_t start = i;
            while (i < a.size() && iswdigit(a[i]))
                ++i;
            if (i == start) fail("a number is missing");
            std::string digits(a.begin() + static_cast<std::ptrdiff_t>(start),
                               a.begin() + static_cast<std::ptrdiff_t>(i));
            int n = ParseWholeNumberAs<int>(digits, "a number in an address");
            blanks(end);
            if (end) {
                if (i >= a.size() || a[i] != end) fail("unclosed [");
                ++i;
            }
            return n;
        };
        if (i < a.size() && a[i] == L'#') {
            ++i;
            p.occurrence = number(0);
            p.counted = true;
            if (p.occurrence < 1) fail("#N counts from 1");
        }
        if (i < a.size() && a[i] == L'[') {
            ++i;
            p.item = number(L']');
        }
        parts.push_back(std::move(p));
        if (i == a.size()) break;
        if (a[i] != L'/') fail("unexpected character after a part");
        ++i;
    }
    return parts;
}

bool Matches(const ref<UIElement>& e, const AddressPart& p) {
    if (!p.byText) {
        auto fe = e.try_as<Windows::UI::Xaml::FrameworkElement>();
        return fe && fe->Name() == p.key;
    }
    return ShownText(ref<Platform::Object>(e)) == p.key ||
           Windows::UI::Xaml::Automation::AutomationProperties::GetName(e) == p.key;
}

// The index-th item container of an items control.
ref<UIElement> ItemContainer(const ref<UIElement>& element, int index) {
    auto items = element.try_as<Windows::UI::Xaml::Controls::ItemsControl>();
    if (!items) return nullptr;
    return items->ContainerFromIndex(index).try_as<UIElement>();
}

} // namespace

std::optional<ref<Platform::Object>> ReadProperty(const ref<Platform::Object>& element, const String& name) {
    auto typed = ReadTyped(element, name);
    if (!typed) return std::nullopt;
    return typed->value;
}

std::optional<PropertyReading> ReadPropertyAsPrinted(const ref<Platform::Object>& element, const String& name) {
    auto typed = ReadTyped(element, name);
    if (!typed) return std::nullopt;
    // A string property holds no null: without a value its text is empty.
    bool empty = !typed->value ? typed->isString : IsTextValue(typed->value) && ValueText(typed->value).IsEmpty();
    return PropertyReading{typed->value, empty ? String(L"\"\"") : ValueText(typed->value)};
}

String ValueText(const ref<Platform::Object>& value) {
    if (!value) return L"null";
    if (auto* pv = static_cast<Windows::Foundation::IPropertyValue*>(
            value->QueryInterface(Windows::Foundation::IPropertyValue::IID))) {
        if (pv->Type() == Windows::Foundation::PropertyType::OtherType) {
            String text = pv->ValueText();
            wchar_t* end = nullptr;
            long long n = std::wcstoll(text.Data(), &end, 10);
            if (!text.IsEmpty() && end && *end == 0) {
                String name = XamlTypeRegistry::Instance().EnumName(BoxedTypeName(*value), n);
                if (!name.IsEmpty()) return name;
            }
        }
        return pv->ValueText();
    }
    if (value.try_as<UIElement>()) {
        String shown = ShownText(value);
        return shown.IsEmpty() ? TypeLabel(*value) : shown;
    }
    if (auto uri = value.try_as<Windows::Foundation::Uri>()) return uri->AbsoluteUri();
    if (auto story = value.try_as<Windows::UI::Xaml::Media::Animation::Storyboard>())
        switch (story->GetCurrentState()) {
        case Windows::UI::Xaml::Media::Animation::ClockState::Active:
            return L"Active";
        case Windows::UI::Xaml::Media::Animation::ClockState::Filling:
            return L"Filling";
        case Windows::UI::Xaml::Media::Animation::ClockState::Stopped:
            return L"Stopped";
        }
    return Platform::DisplayText(value);
}

String TypeLabel(const Platform::Object& element) {
    auto& registry = XamlTypeRegistry::Instance();
    String runtime = element.GetRuntimeClassName();
    if (auto* def = registry.FindByFullName(runtime)) return def->shortName;
    std::wstring_view n = runtime.View();
    auto dot = n.rfind(L'.');
    return dot == std::wstring_view::npos ? runtime : String(n.substr(dot + 1));
}

String ShownText(const ref<Platform::Object>& element) {
    static constexpr std::pair<const wchar_t*, bool> kShown[] = {
        {L"Text", false}, {L"Content", true}, {L"Header", true}};
    for (auto [member, stringsOnly] : kShown) {
        String t = TextOf(element, member, stringsOnly);
        if (!t.IsEmpty()) return t;
    }
    return {};
}

bool IsCollapsed(const ref<UIElement>& element) {
    return element->Visibility() == Windows::UI::Xaml::Visibility::Collapsed;
}

bool IsHeldOut(const ref<UIElement>& element) {
    if (element->IsInLiveTree()) return false;
    auto parent = element->VisualParent();
    return parent && parent->IsInLiveTree();
}

bool IsShown(const ref<UIElement>& element) {
    for (auto e = element; e; e = e->VisualParent())
        if (IsCollapsed(e) || IsHeldOut(e)) return false;
    return true;
}

void ForEachElement(const ref<UIElement>& root, const std::function<bool(const ref<UIElement>&, int)>& visit) {
    struct Walk {
        const std::function<bool(const ref<UIElement>&, int)>& visit;
        void operator()(const ref<UIElement>& e, int depth) const {
            if (!visit(e, depth)) return;
            for (size_t i = 0; i < e->VisualChildCount(); ++i)
                (*this)(e->VisualChild(i), depth + 1);
        }
    };
    if (root) Walk{visit}(root, 0);
}

ref<Windows::UI::Xaml::Documents::Hyperlink> FindHyperlink(const ref<UIElement>& root, const std::string& address) {
    using Windows::UI::Xaml::FrameworkElement;
    using Windows::UI::Xaml::Documents::Hyperlink;
    ref<UIElement> scope = root;
    std::string name = address;
    if (auto slash = address.rfind('/'); slash != std::string::npos) {
        scope = FindElement(root, address.substr(0, slash));
        name = address.substr(slash + 1);
    }
    if (name.empty() || name[0] == '@') return nullptr;
    String key = String::FromUtf8(name);
    // Shown inside the scope: its text block is the scope or below it.
    auto inside = [&](const ref<Hyperlink>& link) {
        for (auto e = link ? link->ContainingElement() : nullptr; e; e = e->VisualParent())
            if (e == scope) return true;
        return false;
    };
    ref<Hyperlink> found;
    auto look = [&](const ref<Windows::UI::Xaml::Details::NameScope>& names) {
        if (auto link = names ? names->Find(key).try_as<Hyperlink>() : nullptr; inside(link)) found = link;
    };
    if (auto fe = scope.try_as<FrameworkElement>()) look(fe->DeclaringNameScope());
    ForEachElement(scope, [&](const ref<UIElement>& e, int) {
        if (!found)
            if (auto fe = e.try_as<FrameworkElement>()) look(fe->OwnNameScope());
        return !found;
    });
    return found;
}

namespace {

// The element an address names below root. With only, a text that is the address's last part
// names the first element showing it that takes the command (none: CommandError); #N and an
// item container keep their own meaning.
ref<UIElement> Find(const ref<UIElement>& root, const std::string& address, const Takes* only) {
    if (!root) throw CommandError("the window shows nothing");
    ref<UIElement> scope = root;
    bool first = true;
    auto parts = ParseAddress(address);
    for (size_t n = 0; n < parts.size(); ++n) {
        const auto& part = parts[n];
        const Takes* takes =
            only && n + 1 == parts.size() && part.byText && !part.counted && part.item < 0 ? only : nullptr;
        ref<UIElement> found;
        int seen = 0;
        ForEachElement(scope, [&](const ref<UIElement>& e, int depth) {
            if (found) return false;
            // Text is what a person reads, so it is looked for only where a person can see.
            if (part.byText && (IsCollapsed(e) || IsHeldOut(e))) return false;
            if ((depth > 0 || first) && Matches(e, part) && (!takes || (*takes)(e)) && ++seen == part.occurrence) {
                found = e;
                return false;
            }
            return true;
        });
        if (!found)
            throw CommandError("no element " + std::string(part.byText ? "showing " : "named ") + part.key.ToUtf8() +
                               (part.occurrence > 1 ? " #" + std::to_string(part.occurrence) : "") +
                               (first ? "" : " in the part before it"));
        if (part.item >= 0) {
            auto container = ItemContainer(found, part.item);
            if (!container)
                throw CommandError(part.key.ToUtf8() +
                                   (found.try_as<Windows::UI::Xaml::Controls::ItemsControl>()
                                        ? " has no item container "
                                        : " is no items control: no item ") +
                                   std::to_string(part.item));
            found = container;
        }
        scope = found;
        first = false;
    }
    return scope;
}

} // namespace

ref<UIElement> FindElement(const ref<UIElement>& root, const std::string& address, const Takes& takes) {
    if (takes) {
        try {
            return Find(root, address, &takes);
        } catch (const CommandError&) {
            // no element showing the text takes it: the first that shows it, as without a command
        }
    }
    return Find(root, address, nullptr);
}

std::vector<ref<UIElement>> ShownRoots(const ref<UIElement>& windowRoot) {
    std::vector<ref<UIElement>> roots;
    if (windowRoot) roots.push_back(windowRoot);
    auto window = Windows::UI::Xaml::Window::Current();
    if (!window) return roots;
    auto open = Windows::UI::Xaml::Media::VisualTreeHelper::GetOpenPopups(window);
    for (auto& popup : open->GetMany())
        if (!popup->VisualParent()) roots.push_back(popup); // one in the tree is shown where it is
    return roots;
}

namespace {
// The open dialog is a root of its own (one declared in a page is also found in the page).
ref<UIElement> DialogRoot() {
    return Windows::UI::Xaml::Controls::ContentDialog::OpenDialog();
}
} // namespace

ref<UIElement> FindShownElement(const ref<UIElement>& windowRoot, const std::string& address, const Takes& takes) {
    auto roots = ShownRoots(windowRoot);
    if (auto dialog = DialogRoot()) roots.push_back(dialog);
    if (roots.empty()) throw CommandError("the window shows nothing");
    // An element that takes the command wherever it is shown, before one that only shows the text.
    if (takes)
        for (auto& root : roots) {
            try {
                return Find(root, address, &takes);
            } catch (const CommandError&) {
            }
        }
    std::optional<CommandError> first;
    for (auto& root : roots) {
        try {
            return Find(root, address, nullptr);
        } catch (const CommandError& e) {
            if (!first) first = e;
        }
    }
    throw *first;
}

namespace {
// An element that shows the address's text and would take the command, but that a person cannot
// see (it, or a panel around it, is collapsed).
ref<UIElement> UnshownTaker(const ref<UIElement>& windowRoot, const std::string& address, const Takes& takes) {
    auto parts = ParseAddress(address);
    if (!parts.back().byText) return nullptr;
    auto roots = ShownRoots(windowRoot);
    if (auto dialog = DialogRoot()) roots.push_back(dialog);
    ref<UIElement> found;
    for (auto& root : roots)
        ForEachElement(root, [&](const ref<UIElement>& e, int) {
            if (!found && Matches(e, parts.back()) && takes(e) && !IsShown(e)) found = e;
            return !found;
        });
    return found;
}

std::string Label(const ref<UIElement>& e) {
    std::string label = TypeLabel(*e).ToUtf8();
    auto fe = e.try_as<Windows::UI::Xaml::FrameworkElement>();
    if (fe && !fe->Name().IsEmpty()) label += " #" + fe->Name().ToUtf8();
    return label;
}
} // namespace

std::string NotTaken(const ref<UIElement>& windowRoot, const std::string& address, const ref<UIElement>& element,
                     const Takes& takes, const std::string& why) {
    std::string text = address + " is a " + TypeLabel(*element).ToUtf8() + why;
    if (auto unshown = UnshownTaker(windowRoot, address, takes))
        return text + "; the " + Label(unshown) + " that shows it is not shown (tree --all shows it)";
    return text + NearestTaker(windowRoot, element, takes);
}

std::string UnshownHint(const ref<UIElement>& windowRoot, const std::string& address, const Takes& takes) {
    // Only an element a person sees is meant in its place.
    Takes shown = [&](const ref<UIElement>& e) { return takes(e) && IsShown(e); };
    try {
        auto found = FindShownElement(windowRoot, address);
        return IsShown(found) ? std::string() : NearestTaker(windowRoot, found, shown);
    } catch (const CommandError&) {
        // no element shows the text where a person can see it
    }
    auto unshown = UnshownTaker(windowRoot, address, takes);
    if (!unshown) return {};
    return "; the " + Label(unshown) + " that shows it is not shown (tree --all shows it)" +
           NearestTaker(windowRoot, unshown, shown);
}

std::string NearestTaker(const ref<UIElement>& windowRoot, const ref<UIElement>& element, const Takes& takes) {
    // The nearest shown element that takes it: below the parent or the grandparent, at most two
    // levels further down than the element itself.
    ref<UIElement> near;
    auto around = element->VisualParent();
    for (int level = 1; around && !near && level <= 2; ++level, around = around->VisualParent()) {
        ForEachElement(around, [&](const ref<UIElement>& e, int depth) {
            if (near || IsCollapsed(e) || IsHeldOut(e)) return false;
            if (takes(e)) near = e;
            return !near && depth < level + 2;
        });
    }
    if (!near) return {};
    // Named as a person would address it, when that address finds it.
    std::string label = Label(near);
    auto fe = near.try_as<Windows::UI::Xaml::FrameworkElement>();
    std::string name = fe ? fe->Name().ToUtf8() : std::string();
    std::vector<std::string> addresses;
    for (String shown : {Windows::UI::Xaml::Automation::AutomationProperties::GetName(near), ShownText(near)})
        if (!shown.IsEmpty() && shown.View().find(L'"') == std::wstring_view::npos)
            addresses.push_back("@\"" + shown.ToUtf8() + "\"");
    if (!name.empty()) addresses.push_back(name);
    for (auto& candidate : addresses) {
        try {
            if (FindShownElement(windowRoot, candidate, takes) == near)
                return "; did you mean " + candidate + " (" + label + ")?";
        } catch (const CommandError&) {
        }
    }
    return "; did you mean the " + label + " beside it?";
}

ref<Windows::UI::Xaml::Documents::Hyperlink> FindShownHyperlink(const ref<UIElement>& windowRoot,
                                                                const std::string& address) {
    auto roots = ShownRoots(windowRoot);
    if (auto dialog = DialogRoot()) roots.push_back(dialog);
    for (auto& root : roots) {
        try {
            if (auto link = FindHyperlink(root, address)) return link;
        } catch (const CommandError&) {
            // its scope is in another root
        }
    }
    return nullptr;
}

} // namespace CvnHost
