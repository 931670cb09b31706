#include "Controls/SoundWaveGraph.h"

#include "App/ActivatableClass.h"
#include "xaml/CoreDispatcher.h"
#include "xaml/Media/Animation/Storyboard.h"

namespace CvnAudioComponent {

namespace {
constexpr int32_t kWaveListId = 2;
} // namespace

SoundWaveGraph::SoundWaveGraph() {
    WaveDataVector(Platform::make<Platform::Collections::Vector<double>>());
    InitializeComponent();
    for (double height : kWaveHeights)
        WaveDataVector()->Append(height);
    SetTag();
}

void* SoundWaveGraph::QueryInterface(const Platform::Guid& iid) noexcept {
    if (iid == __ISoundWaveGraphPublicNonVirtuals::IID) return static_cast<__ISoundWaveGraphPublicNonVirtuals*>(this);
    return UserControlBase<SoundWaveGraph>::QueryInterface(iid);
}

Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
SoundWaveGraph::GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) {
    return ConnectBindings<SoundWaveGraph_obj1_Bindings, SoundWaveGraph_obj3_Bindings>(connectionId, target);
}

void SoundWaveGraph::ConnectElement(int32_t connectionId, const Platform::ref<Platform::Object>& target) {
    if (connectionId == kWaveListId) Store(WaveList, target);
}

// The peak-meter task calls this from the pool: only the UI thread touches the list.
// The posted work holds the graph weakly: work the dispatcher refuses dies on the calling thread,
// and must not take the graph with it there.
void SoundWaveGraph::SetPlayState(bool playing) {
    Platform::weak<SoundWaveGraph> graph(this);
    Dispatcher()->RunAsync(Windows::UI::Core::CoreDispatcherPriority::High,
                           Windows::UI::Core::DispatchedHandler([graph, playing] {
                               auto self = graph.lock();
                               if (self && self->WaveList) self->WaveList->Opacity(playing ? 1.0 : 0.0);
                           }));
}

void SoundWaveGraph::PlayAnimation(int32_t mode, bool play) {
    const wchar_t* key = mode == 1 ? L"WaveLineFlash_Test" : mode == 2 ? L"WaveLineFlash_Manully" : nullptr;
    if (!key) return;
    auto storyboard = Resources()->Lookup(Platform::String(key)).as<Windows::UI::Xaml::Media::Animation::Storyboard>();
    if (play)
        storyboard->Begin();
    else
        storyboard->Stop();
}

} // namespace CvnAudioComponent

CVN_ACTIVATABLE_CLASS("CvnAudioComponent.SoundWaveGraph",
                      ::CvnAudioComponent::DefaultActivationFactory<::CvnAudioComponent::SoundWaveGraph>)
