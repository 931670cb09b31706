#pragma once
// The common state and default operations of every binding object: the initialized flag, the
// tracker, the data-context subscription of a template root and the converter lookup.
#include <cstdint>

#include "XamlBindingInfo/IXamlBindings.h"
#include "XamlBindingInfo/XamlBindingTrackingBase.h"
#include "runtime/Event.h"
#include "xaml/Data/IValueConverter.h"
#include "xaml/FrameworkElement.h"
#include "xaml/ResourceDictionary.h"

namespace XamlBindingInfo {

class XamlBindingsBase : public IXamlBindings, public IXamlBindingTracking {
public:
    explicit XamlBindingsBase(Platform::ref<XamlBindingTrackingBase> tracking);
    ~XamlBindingsBase() override;
    XamlBindingsBase(const XamlBindingsBase&) = delete;
    XamlBindingsBase& operator=(const XamlBindingsBase&) = delete;

    bool IsInitialized() override { return initialized_; }
    void StopTracking() override;
    // Page bindings: nothing. Item templates use RecycleTemplate.
    void Recycle() override {}
    void ProcessBindings(Platform::ref<Platform::Object> item, int32_t itemIndex, int32_t phase,
                         int32_t& nextPhase) override;
    void SubscribeForDataContextChanged(const Platform::ref<Windows::UI::Xaml::FrameworkElement>& element,
                                        const Platform::ref<XamlBindings>& handler) override;
    // For binding objects without elements loaded on demand.
    void DisconnectUnloadedObject(int32_t connectionId) override;

    // The element whose resources are searched before the application's, held weakly until the
    // first lookup reads its dictionary.
    void SetConverterLookupRoot(const Platform::ref<Windows::UI::Xaml::FrameworkElement>& root);
    // The converter under key: the lookup root's resources when they hold it, else the
    // application's (which raises for a key it does not hold). Null for a null entry; a resource
    // that is no converter raises the invalid-cast error. The root's dictionary is read once.
    Platform::ref<Windows::UI::Xaml::Data::IValueConverter> LookupConverter(const Platform::String& key);
    // The same algorithm, for binding classes that track nothing.
    Platform::ref<Windows::UI::Xaml::Data::IValueConverter> LookupConverter_Untracked(const Platform::String& key) {
        return LookupConverter(key);
    }
    // The Recycle of every item-template binding object.
    void RecycleTemplate() { ReleaseAllListeners(); }

    // A two-way element's property changed (the tracker forwards it).
    virtual void WriteBack(int32_t row, const Platform::ref<Windows::UI::Xaml::DependencyObject>& sender) {
        (void)row;
        (void)sender;
    }
    // Evaluates function binding number function of the plan, at the end of a pass.
    virtual void RunFunction(int function, uint32_t phase) {
        (void)function;
        (void)phase;
    }
    // The connection id of an element loaded on demand that these bindings hold, else 0.
    virtual int32_t UnloadableConnectionIdOf(const Windows::UI::Xaml::DependencyObject* element) const {
        (void)element;
        return 0;
    }

    XamlBindingTrackingBase& Tracker() const noexcept { return *tracking_; }

protected:
    // Removes the DataContextChanged handler of the template root, if one was added.
    void DropDataContextSubscription() noexcept;

    bool initialized_ = false;
    Platform::ref<XamlBindingTrackingBase> tracking_;

private:
    Platform::weak<Windows::UI::Xaml::FrameworkElement> converterLookupRoot_;
    Platform::ref<Windows::UI::Xaml::ResourceDictionary> localResources_;
    bool localResourcesRead_ = false;
    Platform::weak<Windows::UI::Xaml::FrameworkElement> dataContextElement_;
    Windows::Foundation::EventRegistrationToken dataContextToken_;
};

} // namespace XamlBindingInfo
