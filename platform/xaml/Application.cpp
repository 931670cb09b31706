#include "xaml/Application.h"

#include "runtime/Exception.h"
#include "xaml/Markup/MarkupLoader.h"

namespace Windows::UI::Xaml {

using Platform::ref;
using Platform::String;

namespace {
std::mutex gCurrentMutex;
ref<Application> gCurrent;
} // namespace

Application::Application() {
    {
        std::lock_guard l(gCurrentMutex);
        if (gCurrent) return;
        gCurrent = ref<Application>(this);
    }
    Markup::Details::MarkupLoader::MetadataChanged();
}

Application::~Application() = default;

ref<Application> Application::Current() {
    std::lock_guard l(gCurrentMutex);
    return gCurrent;
}

void Application::SetCurrent(ref<Application> app) {
    ref<Application> old;
    {
        std::lock_guard l(gCurrentMutex);
        old = std::exchange(gCurrent, std::move(app));
    }
    Markup::Details::MarkupLoader::MetadataChanged();
}

ref<ResourceDictionary> Application::Resources() const {
    std::lock_guard l(m_);
    if (!resources_) resources_ = Platform::make<ResourceDictionary>();
    return resources_;
}

void Application::Resources(ref<ResourceDictionary> value) {
    std::lock_guard l(m_);
    resources_ = std::move(value);
}

ApplicationTheme Application::RequestedTheme() const {
    std::lock_guard l(m_);
    return theme_;
}

void Application::RequestedTheme(ApplicationTheme theme) {
    std::lock_guard l(m_);
    theme_ = theme;
}

void Application::LoadComponent(ref<Platform::Object> component, ref<Windows::Foundation::Uri> resourceLocator,
                                Controls::Primitives::ComponentResourceLocation) {
    if (!component) throw Platform::NullReferenceException(L"LoadComponent needs a component");
    if (!resourceLocator) throw Platform::NullReferenceException(L"LoadComponent needs a URI");
    Markup::Details::MarkupLoader::LoadComponent(component, *resourceLocator);
}

void Application::AddMetadataProvider(ref<Markup::IXamlMetadataProvider> provider) {
    if (!provider) throw Platform::NullReferenceException(L"null metadata provider");
    {
        std::lock_guard l(m_);
        providers_.push_back(std::move(provider));
    }
    Markup::Details::MarkupLoader::MetadataChanged();
}

void Application::ClearMetadataProviders() {
    {
        std::lock_guard l(m_);
        providers_.clear();
    }
    Markup::Details::MarkupLoader::MetadataChanged();
}

ref<Markup::IXamlType> Application::FindXamlType(const String& fullName) {
    if (fullName.IsEmpty()) return nullptr;
    std::vector<ref<Markup::IXamlMetadataProvider>> providers;
    {
        std::lock_guard l(m_);
        providers = providers_;
    }
    if (auto own = ref<Application>(this).try_as<Markup::IXamlMetadataProvider>())
        providers.insert(providers.begin(), own);
    for (auto& p : providers)
        if (auto t = p->GetXamlType(fullName)) return t;
    return nullptr;
}

namespace Details {
String CurrentThemeKey() {
    auto app = Application::Current();
    return app && app->RequestedTheme() == ApplicationTheme::Dark ? String(L"Dark") : String(L"Light");
}
} // namespace Details

} // namespace Windows::UI::Xaml
