// The sound wave's bindings: the list over the heights, and each bar's height from its item.
#include "Controls/SoundWaveGraph.h"
#include "XamlBindingInfo/Targets.h"
#include "runtime/Box.h"
#include "runtime/Exception.h"

namespace CvnAudioComponent {

using namespace XamlBindingInfo;

void SoundWaveGraph_obj1_Bindings::Declare(Rows& rows) {
    rows.oneWay(2, Targets::ItemsSource, rows.root() / CVN_MEMBER(WaveDataVector));
}

void SoundWaveGraph_obj3_Bindings::Connect(int32_t connectionId, Platform::ref<Platform::Object> target) {
    if (connectionId == RootConnectionId) bar_ = target.as<Windows::UI::Xaml::Shapes::Rectangle>();
}

void SoundWaveGraph_obj3_Bindings::ProcessBindings(Platform::ref<Platform::Object> item, int32_t, int32_t phase,
                                                   int32_t& nextPhase) {
    nextPhase = -1;
    if (phase < 0) throw Platform::InvalidArgumentException(L"a negative phase");
    if (phase != 0) return;
    SetDataRoot(item);
    DropDataContextSubscription();
    initialized_ = true;
    Update_(DataRoot(), ItemPhase(0));
}

void SoundWaveGraph_obj3_Bindings::Update_(double root, uint32_t phase) {
    if ((phase & (ONE_TIME_MASK)) == 0) return;
    if (auto bar = bar_.lock()) bar->Height(root);
}

} // namespace CvnAudioComponent
