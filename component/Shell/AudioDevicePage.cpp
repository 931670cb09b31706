/*
 * Shows one audio endpoint and decides which feature pages are hosted beneath its controls.
 * Navigation subscribes to the service's resume event, takes the endpoint from the parameter into
 * AD, and then routes the frames, in that order, because routing reads AD. Routing tests the
 * endpoint's effects, the skin's edition flags and the installed applications, and turns them into
 * page names, where an empty name means a hidden frame. A resume refreshes the bound values only,
 * and leaving the page ends the subscription.
 */
#include "Shell/AudioDevicePage.h"

#include <array>
#include <functional>

#include "App/ActivatableClass.h"
#include "CvnAudioCore/CvnAudioCore.h"
#include "XamlBindingInfo/PageNavigation.h"
#include "XamlBindingInfo/UiThreadWork.h"

namespace CvnAudioComponent {

using CvnAudioCore::RAudioCore;
using CvnAudioCore::RSkin;
using CvnAudioCore::AudioDevice::RAudioDevice;
using Platform::ref;
using Platform::String;
using Windows::UI::Xaml::Visibility;
// Page has a member named Frame.
using FrameRef = ref<Windows::UI::Xaml::Controls::Frame>;
namespace Apo = CvnAudioCore::AudioDevice::ApoEffect;

namespace {

// A test on an object the core may not hand out (an effect the endpoint lacks): none is false.
template <class O, class Test> bool Holds(const ref<O>& object, Test test) {
    // The null check comes first, so the test never runs on a missing object. std::invoke lets the
    // test be a member function pointer as well as a plain callable.
    return object && std::invoke(test, *object);
}
// IsSupport is taken from the common base, so one template serves every effect type derived from
// it.
template <class Effect> bool Supports(const ref<Effect>& effect) {
    return Holds(effect, &Apo::RApoEffectBase::IsSupport);
}
// Only the skin may be null here. The core is dereferenced without a check, so callers must have
// one.
bool SkinFlag(const ref<RAudioCore>& core, bool (RSkin::*flag)() const) {
    return Holds(core->Skin(), flag);
}

// The first microphone page whose test holds; every flag is read afresh.
String MicrophonePage(const ref<RAudioDevice>& device, const ref<RAudioCore>& core) {
    // The order is the rule: a device that passes several tests gets the page of the first. The
    // narrower Pelora test must stay ahead of the plain Gen5 test, or a device passing both would
    // get the plain page.
    if (Holds(device->CvnCaptureBssEffect(), &Apo::RCvnCaptureBssApoEffect::IsGen5PeloraSupport))
        return L"CvnGen5MicBssPeloraPage";
    if (Holds(device->CvnCaptureBssEffect(), &Apo::RCvnCaptureBssApoEffect::IsGen5Support)) return L"CvnGen5MicBssPage";
    if (Supports(device->FtCaptureApoEffect())) return L"ForteMicPage";
    if (Supports(device->SyCaptureApoEffect())) return L"SynapticsMicPage";
    // These four editions decide by skin alone, without asking whether the capture effect is
    // supported. They come after the FT and SY effects, so a supported one of those still wins
    // over the edition.
    if (SkinFlag(core, &RSkin::IsLumetFennaEdition)) return L"LumetFennaMicPage";
    if (SkinFlag(core, &RSkin::IsDravonEdition)) return L"CvnMicBssDravonPage";
    if (SkinFlag(core, &RSkin::IsPeloraBssEdition)) return L"CvnMicBssPeloraPage";
    if (SkinFlag(core, &RSkin::IsPeloraAmicEdition)) return L"CvnMicBssPeloraAmicPage";
    // Here the edition only chooses among pages for a supported effect. On a Mavet skin without
    // that support, the whole block is skipped and the preset and plain capture tests below still
    // get their turn.
    if (Supports(device->CvnCaptureBssEffect())) {
        if (SkinFlag(core, &RSkin::IsMavetEdition)) return L"CvnMicBssMavetPage";
        if (SkinFlag(core, &RSkin::IsMavetGen4Edition)) return L"Gen4MicMavetPage";
        return L"CvnMicBssPage";
    }
    if (Supports(device->CvnCapturePresetApoEffect())) return L"CvnMicPresetPage";
    if (Supports(device->CvnCaptureEffect())) return L"CvnMicPage";
    // No test held. The empty name makes ShowInFrame hide the frame.
    return {};
}

bool AnyDtsAppInstalled(const ref<RAudioCore>& core) {
    using CvnAudioCore::RAppInformation;
    auto app = core->AppInformation();
    // One installed application is enough. A missing AppInformation fails all four tests, so the
    // answer is false.
    return Holds(app, &RAppInformation::HasDTSCustomAppInstalled) ||
           Holds(app, &RAppInformation::HasDTSHPXv1AppInstalled) ||
           Holds(app, &RAppInformation::HasDTSUltraAppInstalled) ||
           Holds(app, &RAppInformation::HasDTSAudioProcessingAppInstalled);
}

bool ZintApplies(const ref<RAudioDevice>& device, const ref<RAudioCore>& core) {
    using CvnAudioCore::RAppInformation;
    auto app = core->AppInformation();
    // The headphone condition belongs to the harmonic-tuning test alone. Either installed
    // application makes the page apply to any endpoint that reaches this call.
    return Holds(app, &RAppInformation::HasNahimicTonarium3AppInstalled) ||
           Holds(app, &RAppInformation::HasNahimicEcholens3AppInstalled) ||
           (Holds(core->DriverInformation(), &CvnAudioCore::RDriverInformation::IsSupportHarmonicTuning) &&
            device->IsHeadphone());
}

bool DtsSupported(const ref<RAudioDevice>& device) {
    // Support is asked by endpoint id through static functions, so no effect object of the device
    // is needed.
    return Apo::RDtsRenderApoEffect::IsSupported(device->sEndpointId()) ||
           Apo::RDtsV4RenderApoEffect::IsSupported(device->sEndpointId());
}

// The first playback page whose test holds.
String PlaybackPage(const ref<RAudioDevice>& device, const ref<RAudioCore>& core) {
    // The two application-dependent pages come first. When their extra conditions fail, the same
    // skin falls through to the general tests: a Pelora skin with no DTS application can still
    // reach DtsRenderPage below.
    if (SkinFlag(core, &RSkin::IsPeloraEdition) && !device->IsDigitalDevice() && AnyDtsAppInstalled(core))
        return L"PeloraDtsRenderPage";
    if (SkinFlag(core, &RSkin::IsPeloraZintEdition) && !device->IsDigitalDevice() && ZintApplies(device, core))
        return L"PeloraZintRenderPage";
    // The Halvor edition never gets this page, and the Pelora and PeloraZint editions do not get
    // it on an SPDIF endpoint. An SPDIF endpoint on a Pelora skin therefore moves on to the Dolby
    // tests even where DTS is supported. The endpoint query stands last, so it runs only when the
    // cheaper tests pass.
    if (!SkinFlag(core, &RSkin::IsHalvorEdition) &&
        !((SkinFlag(core, &RSkin::IsPeloraEdition) || SkinFlag(core, &RSkin::IsPeloraZintEdition)) &&
          device->FormFactor() == CvnAudioCore::AudioDevice::eEndpointFormFactor::SPDIF) &&
        DtsSupported(device))
        return L"DtsRenderPage";
    if (Holds(device->CvnRenderEffect(), &Apo::RCvnRenderApoEffect::IsLumetDolbySupport))
        return L"LumetDolbyRenderPage";
    if (Supports(device->DaxRenderEffect())) return L"DolbyWrcPage";
    if (Supports(device->BrRenderEffect())) return L"BrillaneRenderPage";
    // The general effect page is the last resort, after every vendor-specific page has been ruled
    // out.
    if (device->SupportCvnSoundEffect()) return L"CvnRenderPage";
    return {};
}

// The speaker noise-reduction page, whatever the playback chain chose.
String SpeakerNoiseReductionPage(const ref<RAudioDevice>& device, const ref<RAudioCore>& core) {
    // Both conditions are needed: the effect must report the feature visible, and the core must
    // not have removed the page. A missing ApoInformation counts as not removed.
    if (!Holds(device->CvnRenderEffect(), &Apo::RCvnRenderApoEffect::IsRenderAinrVisible) ||
        Holds(core->ApoInformation(), &CvnAudioCore::RApoInformation::IsSpeakerNNPageRemoved))
        return {};
    return SkinFlag(core, &RSkin::IsKemoraEdition) ? L"KemoraGen4SpkNNPage" : L"Gen4SpeakerNNPage";
}

} // namespace

AudioDevicePage::AudioDevicePage() {
    InitializeComponent();
    SetTag();
}

Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
AudioDevicePage::GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) {
    // The first class binds the page itself, the second each instance of the analog-path template
    // rooted at id 17.
    return ConnectBindings<AudioDevicePage_obj1_Bindings, AudioDevicePage_obj17_Bindings>(connectionId, target);
}

// The ids must match the markup. Elements that are used only through binding rows have no case
// here and fall to the default.
void AudioDevicePage::ConnectElement(int32_t connectionId, const Platform::ref<Platform::Object>& target) {
    switch (connectionId) {
    case 8:
        Store(ImpedanceFrame, target);
        break;
    case 9:
        Store(ContentFrame1, target);
        break;
    case 10:
        Store(ContentFrame2, target);
        break;
    case 11:
        Store(ContentFrame3, target);
        break;
    case 12:
        Store(ContentFrame4, target);
        break;
    case 13:
        Store(ContentFrame5, target);
        break;
    case 27:
        Store(ButtonMicBoostUp, target);
        // The field is stored just before its handler is attached, since the subscription goes
        // through the field. Both boost buttons share one handler, which tells them apart by name.
        ButtonMicBoostUp->Click({this, &AudioDevicePage::MicBoost_Click});
        break;
    case 28:
        Store(ButtonMicBoostDown, target);
        ButtonMicBoostDown->Click({this, &AudioDevicePage::MicBoost_Click});
        break;
    default:
        break;
    }
}

void AudioDevicePage::OnNavigatedTo(const Platform::ref<Windows::UI::Xaml::Navigation::NavigationEventArgs>& e) {
    auto service = AC()->Service();
    // The subscription keeps the service together with the token and the remover, so it can be
    // ended later without asking the core for the service again.
    resuming_ = EventSubscription(service, service->RpcOnResuming({this, &AudioDevicePage::RpcOnResuming}),
                                  &CvnAudioCore::Win32Api::RServiceConnection::RpcOnResuming);
    // Anything but an endpoint is no device: the page stays empty.
    NavigatedToDevice(e, ParameterCast::Soft);
    RouteFrames();
}

void AudioDevicePage::OnNavigatedFrom(const Platform::ref<Windows::UI::Xaml::Navigation::NavigationEventArgs>&) {
    // Without this, the service would go on calling a page the user has left.
    resuming_.Remove();
}

// The core may raise the resume on its own thread.
void AudioDevicePage::RpcOnResuming() {
    // Only the bindings are refreshed; the hosted pages are not chosen again.
    OnUiThread(this, [](AudioDevicePage& page) { page.UpdateBindings(); });
}

void AudioDevicePage::MicBoost_Click(Platform::ref<Platform::Object> sender,
                                     Platform::ref<Windows::UI::Xaml::RoutedEventArgs>) {
    auto name = sender.as<Windows::UI::Xaml::Controls::Button>()->Name();
    // The names must equal the element names in the markup. Any other sender yields 0 and is
    // ignored.
    int32_t step = name == L"ButtonMicBoostUp" ? 1 : name == L"ButtonMicBoostDown" ? -1 : 0;
    if (step == 0) return;
    // With no endpoint on the page there is nothing to step, and the click is dropped.
    if (auto device = AD()) device->StepMicBoost(step);
}

void AudioDevicePage::ShowInFrame(const FrameRef& frame, const String& page) {
    // An empty name only hides the frame and starts no navigation.
    if (page.IsEmpty()) {
        frame->Visibility(Visibility::Collapsed);
        return;
    }
    // An earlier routing may have collapsed this frame, so it has to be shown again explicitly.
    // The hosted page receives the current endpoint as its parameter.
    frame->Visibility(Visibility::Visible);
    NavigateToPage(frame, page, AD());
}

void AudioDevicePage::RouteFrames() {
    auto device = AD();
    const std::array<FrameRef, 5> content{ContentFrame1, ContentFrame2, ContentFrame3, ContentFrame4, ContentFrame5};
    // Without a device nothing below can be asked, so all six frames are hidden and none
    // navigates.
    if (!device) {
        ImpedanceFrame->Visibility(Visibility::Collapsed);
        for (auto& frame : content)
            frame->Visibility(Visibility::Collapsed);
        return;
    }
    auto core = AC();
    ShowInFrame(ImpedanceFrame, device->IsRenderDevice() ? String(L"ImpedanceSensingPage") : String());

    // The roles' frames; the Halvor edition puts the speaker configuration first.
    enum Role { Effect, SpeakerNoiseReduction, DtsConnect, DefaultFormat, SpeakerConfiguration };
    const size_t shift = SkinFlag(core, &RSkin::IsHalvorEdition) ? 1 : 0;
    // The role's number plus the shift, modulo five, picks the frame. Without the shift, Effect
    // takes ContentFrame1 and SpeakerConfiguration ContentFrame5. With it, SpeakerConfiguration
    // gives (4 + 1) % 5 = 0, ContentFrame1, and Effect moves to ContentFrame2. Two roles never
    // share a frame, so a new role needs a new frame too.
    auto frameOf = [&](Role role) { return content[(static_cast<size_t>(role) + shift) % content.size()]; };

    String effect, speakerNoiseReduction;
    // Both names start empty, and each branch fills only what applies. A microphone gets no
    // speaker page, and a removed render page takes the speaker noise-reduction page with it.
    if (device->IsMic()) {
        effect = MicrophonePage(device, core);
    } else if (device->IsRenderDevice() &&
               !Holds(core->ApoInformation(), &CvnAudioCore::RApoInformation::IsRenderPageRemoved)) {
        effect = PlaybackPage(device, core);
        speakerNoiseReduction = SpeakerNoiseReductionPage(device, core);
    }
    // Every role is passed on, even with an empty name, so that no frame keeps the state of an
    // earlier endpoint.
    ShowInFrame(frameOf(Effect), effect);
    ShowInFrame(frameOf(SpeakerNoiseReduction), speakerNoiseReduction);
    ShowInFrame(frameOf(DtsConnect), Supports(device->DtsConnectEffect()) ? String(L"DtsConnectPage") : String());
    ShowInFrame(frameOf(DefaultFormat), device->IsDefaultFormatVisible() ? String(L"DefaultFormatPage") : String());
    ShowInFrame(frameOf(SpeakerConfiguration), device->HasSpkConfigTab() ? String(L"SpkConfigurePage") : String());
}

} // namespace CvnAudioComponent

CVN_ACTIVATABLE_CLASS("CvnAudioComponent.AudioDevicePage",
                      ::CvnAudioComponent::DefaultActivationFactory<::CvnAudioComponent::AudioDevicePage>)
