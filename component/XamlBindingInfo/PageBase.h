#pragma once
// What every page and user control of the component shares, so that a page's own files hold only
// what is its own. The base composes the framework's Page (or UserControl) and answers the markup
// loader; each convention beyond that is a call the page makes at the step its table gives:
//
//     class AudioDevicePage final : public PageBase<AudioDevicePage>, public AudioDeviceProperty<AudioDevicePage> {
//     public:
//         CVN_TYPE("CvnAudioComponent.AudioDevicePage")
//         AudioDevicePage() { InitializeComponent(); SetTag(); }
//         ref<IComponentConnector> GetBindingConnector(int32_t id, ref<Object> target) override {
//             return ConnectBindings<AudioDevicePage_obj1_Bindings, AudioDevicePage_obj17_Bindings>(id, target);
//         }
//     protected:
//         void ConnectElement(int32_t id, const ref<Object>& target) override;   // named fields, events
//         void OnNavigatedTo(const ref<NavigationEventArgs>& e) override { NavigatedToDevice(e); }
//     };
//
// Event handlers wired in ConnectElement hold the page weakly: Delegate(this, &Page::Handler).
//
// A class that has a public destructor on the platform is closable: it derives from
// ClosablePageBase (ClosableUserControlBase) and puts what its destructor releases in OnClose.
// IClosable.Close, or the release of the last reference, runs it once, then drops the bindings
// and closes the composed base; a second Close does nothing, and the members that check
// ThrowIfClosed raise the object-disposed error.
#include <cstdint>
#include <string_view>

#include "App/ModuleObject.h"
#include "XamlBindingInfo/BindingConnector.h"
#include "XamlBindingInfo/IUnloadObjectHost.h"
#include "XamlBindingInfo/XamlBindings.h"
#include "runtime/Activation.h"
#include "runtime/Box.h"
#include "runtime/ErrorReport.h"
#include "runtime/IClosable.h"
#include "runtime/Uri.h"
#include "xaml/Application.h"
#include "xaml/Controls/Page.h"
#include "xaml/Markup/ComponentConnector.h"
#include "xaml/Markup/XamlBindingHelper.h"

namespace CvnAudioComponent {

namespace Details {
// "CvnAudioComponent.AudioDevicePage" → "AudioDevicePage".
constexpr std::string_view ClassPart(std::string_view runtimeName) {
    auto dot = runtimeName.rfind('.');
    return dot == std::string_view::npos ? runtimeName : runtimeName.substr(dot + 1);
}
Platform::String QualifiedConstructorName(std::string_view runtimeName);
Platform::String MarkupUri(std::string_view runtimeName);
Platform::ref<Platform::Object> ComposeBase(const wchar_t* baseClass, const Platform::ref<Platform::Object>& outer);
void CloseBase(Platform::ref<Platform::Object>& inner) noexcept;
[[noreturn]] void ThrowClosed();

template <class Self, class Base, bool Closable>
using PageImplements = std::conditional_t<
    Closable,
    Platform::Implements<Self, Base, Windows::UI::Xaml::Markup::IComponentConnector,
                         Windows::UI::Xaml::Markup::IComponentConnector2, XamlBindingInfo::IUnloadObjectHost,
                         Windows::Foundation::IClosable>,
    Platform::Implements<Self, Base, Windows::UI::Xaml::Markup::IComponentConnector,
                         Windows::UI::Xaml::Markup::IComponentConnector2, XamlBindingInfo::IUnloadObjectHost>>;
} // namespace Details

template <class Self, class Base = Windows::UI::Xaml::Controls::Page, bool Closable = false>
class PageBase : public Details::PageImplements<Self, Base, Closable>, public ModuleObject {
public:
    // Composes the framework's base through its factory, the page being the outer object.
    PageBase() {
        inner_ =
            Details::ComposeBase(BaseName(), Platform::ref<Platform::Object>(static_cast<Platform::Object*>(this)));
    }
    ~PageBase() override { Details::CloseBase(inner_); }

    // Closable classes: the class's release, once; then its bindings go and the base is closed.
    // A failing release still leaves the object closed, and the error goes on.
    // It overrides IClosable::Close only where the class is closable, so it cannot say override.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Winconsistent-missing-override"
#endif
    void Close() {
        static_assert(Closable, "only a closable page or control closes");
        if (closeState_ != CloseState::Open) return;
        closeState_ = CloseState::Closing;
        struct Closed {
            PageBase& self;
            ~Closed() { self.closeState_ = CloseState::Closed; }
        } closed{*this};
        OnClose();
        Bindings = nullptr;
        if (auto closable = inner_.template try_as<Windows::Foundation::IClosable>()) closable->Close();
        inner_ = nullptr;
    }
#if defined(__clang__)
#pragma clang diagnostic pop
#endif
    // Raises the object-disposed error once the object is closed (nothing for other classes).
    void ThrowIfClosed() const {
        if constexpr (Closable)
            if (closeState_ == CloseState::Closed) Details::ThrowClosed();
    }

    // Loads ms-appx:///CvnAudioComponent/<Class>.xaml into the page, once.
    void InitializeComponent() {
        ThrowIfClosed();
        if (contentLoaded_) return;
        contentLoaded_ = true;
        Windows::UI::Xaml::Application::LoadComponent(
            Platform::ref<Platform::Object>(static_cast<Platform::Object*>(this)),
            Platform::make<Windows::Foundation::Uri>(Details::MarkupUri(Self::TypeNameLiteral)),
            Windows::UI::Xaml::Controls::Primitives::ComponentResourceLocation::Nested);
    }

    void Connect(int32_t connectionId, Platform::ref<Platform::Object> target) override {
        ConnectElement(connectionId, target);
        contentLoaded_ = true;
    }
    // A page with bindings answers with ConnectBindings<...>.
    Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
    GetBindingConnector(int32_t, Platform::ref<Platform::Object>) override {
        return nullptr;
    }

    // Disconnects an element loaded on demand from the bindings, lets the page forget it, then
    // unloads it. Null does nothing.
    void UnloadObject(const Platform::ref<Windows::UI::Xaml::DependencyObject>& element) override {
        if (!element) return;
        if (Bindings)
            if (int32_t id = Bindings->UnloadableConnectionIdOf(element.get())) Bindings->DisconnectUnloadedObject(id);
        OnUnloadObject(element);
        Windows::UI::Xaml::Markup::XamlMarkupHelper::UnloadObject(element);
    }

    // The page's bindings object (null for a page without bindings, or before the markup loads).
    Platform::ref<XamlBindingInfo::XamlBindings> GetBindings() const noexcept { return Bindings; }
    // On the page's thread only: from another (a core event raised off the UI thread) they fail
    // with the wrong-thread error before the bindings are touched.
    void UpdateBindings() {
        this->CheckAccess();
        ThrowIfClosed();
        if (Bindings) Bindings->Update();
    }
    void StopTrackingBindings() {
        this->CheckAccess();
        ThrowIfClosed();
        if (Bindings) Bindings->StopTracking();
    }

    // "CvnAudioComponent::AudioDevicePage::AudioDevicePage".
    static Platform::String QualifiedConstructorName() {
        return Details::QualifiedConstructorName(Self::TypeNameLiteral);
    }

protected:
    // Named elements into their fields, the markup's events to their handlers.
    virtual void ConnectElement(int32_t connectionId, const Platform::ref<Platform::Object>& target) {
        (void)connectionId;
        (void)target;
    }
    // An element about to be unloaded: the page drops its fields into it.
    virtual void OnUnloadObject(const Platform::ref<Windows::UI::Xaml::DependencyObject>& element) { (void)element; }
    // Closable classes: what the class's destructor releases (its fields, its registrations).
    virtual void OnClose() {}

    // The last reference of a closable object that was not closed runs its release first, on the
    // object's own thread.
    void OnFinalRelease() noexcept override {
        if constexpr (Closable) {
            auto dispatcher = this->Dispatcher();
            if (dispatcher && !dispatcher->HasThreadAccess()) {
                dispatcher->RunOnOwnThread([this] { CloseAndDelete(); });
                return;
            }
            CloseAndDelete();
        } else {
            Base::OnFinalRelease();
        }
    }

    // Tag = the qualified constructor name, as a boxed string.
    void SetTag() { this->Tag(Platform::box(QualifiedConstructorName())); }

    // The connector of the binding scope rooted at connectionId: the page's own bindings for 1,
    // an item template's for its root. Null for any other id.
    template <class... BindingClasses>
    Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
    ConnectBindings(int32_t connectionId, const Platform::ref<Platform::Object>& target) {
        Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector> connector;
        ((connector || (connector = ConnectScope<BindingClasses>(connectionId, target))), ...);
        return connector;
    }

    // Casts a connected element to its field's type and stores it.
    template <class E> static void Store(Platform::ref<E>& field, const Platform::ref<Platform::Object>& target) {
        field = target.template as<E>();
    }

    Platform::ref<XamlBindingInfo::XamlBindings> Bindings;

private:
    static const wchar_t* BaseName() {
        if constexpr (std::is_base_of_v<Windows::UI::Xaml::Controls::Page, Base>)
            return L"Windows.UI.Xaml.Controls.Page";
        else
            return L"Windows.UI.Xaml.Controls.UserControl";
    }

    template <class B>
    Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
    ConnectScope(int32_t connectionId, const Platform::ref<Platform::Object>& target) {
        if (connectionId != B::RootConnectionId) return nullptr;
        if constexpr (!B::IsTemplate) {
            auto root = target.template as<Base>();
            Bindings = XamlBindingInfo::CreatePageBindings<B>(root);
            return Bindings;
        } else {
            return XamlBindingInfo::CreateTemplateBindings<B>(
                target.template as<Windows::UI::Xaml::FrameworkElement>(),
                Platform::ref<Windows::UI::Xaml::FrameworkElement>(
                    static_cast<Windows::UI::Xaml::FrameworkElement*>(this)));
        }
    }

    // Nobody waits for the last release: what its close raises is reported.
    void CloseAndDelete() noexcept {
        Platform::RunReported("the last release of a closable page", [this] { Close(); });
        delete this;
    }

    enum class CloseState { Open, Closing, Closed };

    Platform::ref<Platform::Object> inner_;
    bool contentLoaded_ = false;
    CloseState closeState_ = CloseState::Open;
};

// The same base for a user control.
template <class Self> using UserControlBase = PageBase<Self, Windows::UI::Xaml::Controls::UserControl>;
// The closable variants.
template <class Self> using ClosablePageBase = PageBase<Self, Windows::UI::Xaml::Controls::Page, true>;
template <class Self> using ClosableUserControlBase = PageBase<Self, Windows::UI::Xaml::Controls::UserControl, true>;

} // namespace CvnAudioComponent
