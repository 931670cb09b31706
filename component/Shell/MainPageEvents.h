#pragma once
// The subscriptions a main page holds while it is navigated to, the same in every edition's main
// page: a change of the resource qualifiers (theme, language, scale) and the core's device change.
// Each handler holds the page weakly; the page removes both in OnNavigatedFrom.
#include "CvnAudioCore/Delegates.h"
#include "CvnAudioCore/RAudioCore.h"
#include "XamlBindingInfo/EventSubscription.h"
#include "runtime/Collections.h"

namespace CvnAudioComponent::MainPageEvents {

using QualifierValuesChangedHandler =
    Windows::Foundation::Collections::MapChangedEventHandler<Platform::String, Platform::String>;

// The current view's qualifier values, from the resource manager's default context.
EventSubscription QualifierValuesChanged(QualifierValuesChangedHandler handler);
// The core's platform device-changed wrapper.
EventSubscription DeviceChanged(const Platform::ref<CvnAudioCore::RAudioCore>& core,
                                CvnAudioCore::WASAPI::MMAudioDeviceChangedHandler handler);

} // namespace CvnAudioComponent::MainPageEvents
