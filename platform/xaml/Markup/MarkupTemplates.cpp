// Templates: their content kept as markup and built for each use; {TemplateBinding} to the templated control.
#include "xaml/Markup/MarkupTemplates.h"

#include "xaml/Controls/Control.h"
#include "xaml/FrameworkTemplate.h"
#include "xaml/Markup/MarkupContext.h"
#include "xaml/Markup/MarkupElements.h"
#include "xaml/Markup/MarkupValues.h"

namespace Windows::UI::Xaml::Markup::Details::Loading {

namespace {

// A template's content: its markup, made into elements for each use.
class MarkupTemplateContent final
    : public Platform::Implements<MarkupTemplateContent, Platform::Object, Xaml::Details::ITemplateContent> {
public:
    CVN_TYPE("Windows.UI.Xaml.Details.MarkupTemplateContent")
    MarkupTemplateContent(const Context& c, pugi::xml_node node, String target)
        : doc_(c.doc)
        , node_(node)
        , component_(c.component)
        , resources_(Snapshot(c.resources))
        , target_(std::move(target)) {}

    ref<DependencyObject> Build(const ref<DependencyObject>& templatedParent) override {
        Context c;
        c.doc = doc_;
        c.component = component_;
        c.scope = Platform::make<Xaml::Details::NameScope>();
        c.resources = Resolve(resources_);
        c.placement = templatedParent.try_as<FrameworkElement>();
        c.templatedParent = templatedParent;
        c.templateTarget = target_;
        c.current = node_;
        c.reusePlans = true;
        NestedLoad guard;
        auto root = Located(c, [&] { return BuildNode(c, node_).as<DependencyObject>(); });
        if (auto fe = root.try_as<FrameworkElement>()) fe->SetOwnNameScope(c.scope);
        ConnectAll(c, nullptr);
        return root;
    }

private:
    std::shared_ptr<const Document> doc_;
    pugi::xml_node node_;
    weak<Platform::Object> component_;
    std::vector<weak<ResourceDictionary>> resources_;
    String target_;
};

} // namespace

void BindToTemplatedParent(Context& c, const ref<Platform::Object>& instance, const MemberRef& target,
                           const String& sourceName) {
    auto parent = c.templatedParent.lock();
    if (!parent) return; // a template used outside a control: nothing to follow
    const XamlTypeDef* def = Registry().FindByFullName(c.templateTarget);
    if (!def) def = Registry().TypeOf(parent.get());
    const XamlMemberDef* source = def ? Registry().FindMember(def, sourceName) : nullptr;
    if (!source || !source->dp)
        throw Platform::InvalidArgumentException(L"no property \"" + sourceName + L"\" to bind to");
    if (!target.def || !target.def->dp)
        throw Platform::InvalidArgumentException(L"{TemplateBinding} sets dependency properties only");
    auto element = instance.as<DependencyObject>();
    auto targetDp = target.def->dp;
    auto sourceDp = source->dp;
    element->SetValue(targetDp, parent->GetValue(sourceDp));
    parent->RegisterPropertyChangedCallback(
        sourceDp, [w = weak<DependencyObject>(element), targetDp](ref<DependencyObject> s, ref<DependencyProperty> dp) {
            if (auto e = w.lock()) e->SetValue(targetDp, s->GetValue(dp));
        });
}

ref<Platform::Object> BuildTemplate(Context& c, pugi::xml_node n, const TypeRef& t) {
    ref<FrameworkTemplate> tmpl;
    String target;
    bool control = t.fullName == L"Windows.UI.Xaml.Controls.ControlTemplate";
    if (control)
        tmpl = Platform::make<Controls::ControlTemplate>();
    else if (t.def && t.def->create)
        tmpl = t.def->create().as<FrameworkTemplate>(); // DataTemplate, ItemsPanelTemplate
    else
        tmpl = Platform::make<DataTemplate>();
    for (auto a : n.attributes()) {
        std::string_view name = a.name();
        if (IsDirective(*c.doc, n, name)) continue;
        if (control && name == "TargetType") {
            auto tn = TypeNameFromText(c, n, Wide(a.value()));
            tmpl.as<Controls::ControlTemplate>()->TargetType(tn);
            target = tn.Name;
        } else {
            Fail(c, n, L"unknown member \"" + Wide(name) + L"\" of " + t.fullName);
        }
    }
    pugi::xml_node content;
    for (auto ch : ElementChildren(*c.doc, n)) {
        if (IsPropertyElement(ch)) Fail(c, ch, L"templates hold their content only");
        if (content) Fail(c, ch, L"a template holds one root element");
        content = ch;
    }
    if (content) tmpl->SetContent(Platform::make<MarkupTemplateContent>(c, content, target));
    return tmpl;
}

} // namespace Windows::UI::Xaml::Markup::Details::Loading
