#pragma once
// The calibration's sound wave: one bar per height of WaveDataVector, shown while sound plays.
#include <array>

#include "Controls/SoundWaveGraphInterface.h"
#include "Pages/StoredProperty.h"
#include "XamlBindingInfo/DeclaredBindings.h"
#include "XamlBindingInfo/PageBase.h"
#include "XamlBindingInfo/ValueTypeXamlBindings.h"
#include "runtime/Collections.h"
#include "xaml/Controls/ItemsControl.h"
#include "xaml/Shapes/Shapes.h"

namespace CvnAudioComponent {

class SoundWaveGraph final : public UserControlBase<SoundWaveGraph>, public __ISoundWaveGraphPublicNonVirtuals {
public:
    CVN_TYPE("CvnAudioComponent.SoundWaveGraph")
    SoundWaveGraph();

    using Heights = Platform::ref<Windows::Foundation::Collections::IObservableVector<double>>;
    CVN_STORED_PROPERTY(Heights, WaveDataVector, nullptr)

    void SetPlayState(bool playing) override;
    void PlayAnimation(int32_t mode, bool play) override;

    void* QueryInterface(const Platform::Guid& iid) noexcept override;

    Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
    GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) override;

protected:
    void ConnectElement(int32_t connectionId, const Platform::ref<Platform::Object>& target) override;

private:
    static constexpr std::array<double, 30> kWaveHeights{6,  7,  8,  9,  10, 20, 25, 35, 42, 55, 65, 59, 43, 30, 20,
                                                         25, 15, 12, 12, 10, 8,  7,  6,  5,  4,  3,  3,  2,  2,  3};

    Platform::ref<Windows::UI::Xaml::Controls::ItemsControl> WaveList;
};

// The wave list over the heights, one-way.
class SoundWaveGraph_obj1_Bindings final
    : public XamlBindingInfo::PageBindings<SoundWaveGraph_obj1_Bindings, SoundWaveGraph> {
public:
    static void Declare(Rows& rows);
};

// One bar of the wave: its height is the item, a Double, set once per item.
class SoundWaveGraph_obj3_Bindings final : public XamlBindingInfo::ValueTypeXamlBindings<double> {
public:
    static constexpr int32_t RootConnectionId = 3;
    static constexpr bool IsTemplate = true;

    void Connect(int32_t connectionId, Platform::ref<Platform::Object> target) override;
    void ReleaseAllListeners() override {}
    void Recycle() override { RecycleTemplate(); }
    void ProcessBindings(Platform::ref<Platform::Object> item, int32_t itemIndex, int32_t phase,
                         int32_t& nextPhase) override;
    void Update_(double root, uint32_t phase) override;

private:
    // The bar holds these bindings as its template extension: they hold it weakly.
    Platform::weak<Windows::UI::Xaml::Shapes::Rectangle> bar_;
};

} // namespace CvnAudioComponent
