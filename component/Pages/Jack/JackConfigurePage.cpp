/*
 * Connects the standard jack page to the rows shared in JackRows and keeps it in step with the
 * core's service connection. Arriving on the page subscribes to the resume event and evaluates the
 * bindings; leaving ends the subscription. A resume refreshes the core's jack data first and then
 * rebinds on the UI thread.
 */
#include "Pages/Jack/JackConfigurePage.h"

#include "App/ActivatableClass.h"
#include "App/Log.h"
#include "CvnAudioCore/CvnAudioCore.h"
#include "XamlBindingInfo/UiThreadWork.h"

namespace CvnAudioComponent {

JackConfigurePage::JackConfigurePage() {
    InitializeComponent();
    SetTag();
}

Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
JackConfigurePage::GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) {
    return ConnectBindings<JackConfigurePage_obj1_Bindings, JackConfigurePage_obj20_Bindings,
                           JackConfigurePage_obj30_Bindings, JackConfigurePage_obj40_Bindings,
                           JackConfigurePage_obj45_Bindings>(connectionId, target);
}

void JackConfigurePage::OnNavigatedTo(const Platform::ref<Windows::UI::Xaml::Navigation::NavigationEventArgs>&) {
    auto service = AC()->Service();
    resuming_ = EventSubscription(service, service->RpcOnResuming({this, &JackConfigurePage::RpcOnResuming}),
                                  &CvnAudioCore::Win32Api::RServiceConnection::RpcOnResuming);
    // Subscribed first, read second, so a resume that comes during this read still leads to a
    // refresh.
    UpdateBindings();
}

void JackConfigurePage::OnNavigatedFrom(const Platform::ref<Windows::UI::Xaml::Navigation::NavigationEventArgs>&) {
    resuming_.Remove();
}

void JackConfigurePage::RpcOnResuming() {
    Log(L"CvnAudioComponent::JackConfigurePage::RpcOnResuming 42 ");
    // Must come before the rebind is queued: the jack lists are one-time rows, so they take up new
    // jacks only when the bindings are evaluated again.
    CvnAudioCore::Jack::RJackInfo::Refresh();
    // The core may raise the resume on its own thread.
    OnUiThread(this, [](JackConfigurePage& page) { page.UpdateBindings(); });
}

} // namespace CvnAudioComponent

CVN_ACTIVATABLE_CLASS("CvnAudioComponent.JackConfigurePage",
                      ::CvnAudioComponent::DefaultActivationFactory<::CvnAudioComponent::JackConfigurePage>)
