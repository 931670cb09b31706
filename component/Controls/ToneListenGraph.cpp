#include "Controls/ToneListenGraph.h"

#include "App/ActivatableClass.h"
#include "App/Log.h"
#include "xaml/Controls/Button.h"
#include "xaml/CoreDispatcher.h"

namespace CvnAudioComponent {

using Windows::UI::Xaml::Thickness;

namespace {
constexpr int32_t kRefreshId = 9;
constexpr int32_t kFirstToneBarId = 10;
constexpr int32_t kFirstHighlightBarId = 18;
constexpr int32_t kBars = 8;

const wchar_t* const kTones[kBars] = {L"125", L"250", L"500", L"1K", L"2K", L"3K", L"4K", L"8K"};
// Each tone's bar stands on the bottom of the 200-pixel plot at its label.
constexpr double kBarHeights[kBars] = {80, 100, 120, 160, 160, 100, 80, 60};
constexpr double LabelX(int i) {
    return 23.5 + 47.0 * i;
}
constexpr Thickness BarMargin(int i) {
    return {LabelX(i), 200.0 - kBarHeights[i], 0, 0};
}

Platform::ref<Windows::UI::Xaml::Media::PointCollection> Line(float x, float y) {
    return Platform::make<Windows::UI::Xaml::Media::PointCollection>(
        std::vector<Windows::Foundation::Point>{{0, 0}, {x, y}});
}
} // namespace

ToneListenGraph::ToneListenGraph() {
    Log(L"CvnAudioComponent::ToneListenGraph::ToneListenGraph 34 ");
    XAxisLengthStore_ = Line(381, 0);
    YAxisLengthStore_ = Line(0, 200);
    XTextMarginStore_ = {47, 0, 0, 0};
    YTextMarginStore_ = {0, 20, 0, 0};
    using Vector = Platform::Collections::Vector<Platform::ref<TextData>>;
    xAxisText(Platform::make<Vector>());
    yAxisText(Platform::make<Vector>());
    GraphPointList_L(Platform::make<Vector>());
    for (int i = 0; i < kBars; ++i)
        xAxisText()->Append(Platform::make<TextData>(kTones[i], Thickness{LabelX(i), 0, 0, 0}));
    InitializeComponent();
    for (int i = 0; i < kBars; ++i)
        if (toneBars_[i]) toneBars_[i]->Height(kBarHeights[i]);
    for (int i = 0; i < kBars; ++i)
        if (toneBars_[i]) toneBars_[i]->Margin(BarMargin(i));
    for (int i = 0; i < kBars; ++i)
        if (highlightBars_[i]) highlightBars_[i]->Height(kBarHeights[i]);
    for (int i = 0; i < kBars; ++i)
        if (highlightBars_[i]) highlightBars_[i]->Margin(BarMargin(i));
    SetTag();
    Log(L"CvnAudioComponent::ToneListenGraph::ToneListenGraph 201 ");
}

void* ToneListenGraph::QueryInterface(const Platform::Guid& iid) noexcept {
    if (iid == __IToneListenGraphPublicNonVirtuals::IID) return static_cast<__IToneListenGraphPublicNonVirtuals*>(this);
    return UserControlBase<ToneListenGraph>::QueryInterface(iid);
}

Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
ToneListenGraph::GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) {
    return ConnectBindings<ToneListenGraph_obj1_Bindings, GraphLabelBindings<3>, GraphLabelBindings<6>,
                           GraphMarkerBindings<27>>(connectionId, target);
}

void ToneListenGraph::ConnectElement(int32_t connectionId, const Platform::ref<Platform::Object>& target) {
    if (connectionId == kRefreshId) {
        target.as<Windows::UI::Xaml::Controls::Button>()->Click({this, &ToneListenGraph::RefreshBtn_Click});
    } else if (connectionId >= kFirstToneBarId && connectionId < kFirstToneBarId + kBars) {
        Store(toneBars_[static_cast<size_t>(connectionId - kFirstToneBarId)], target);
    } else if (connectionId >= kFirstHighlightBarId && connectionId < kFirstHighlightBarId + kBars) {
        Store(highlightBars_[static_cast<size_t>(connectionId - kFirstHighlightBarId)], target);
    }
}

void ToneListenGraph::RefreshBtn_Click(Platform::ref<Platform::Object>,
                                       Platform::ref<Windows::UI::Xaml::RoutedEventArgs>) {
    UpdateBindings();
}

// Any thread: only the UI thread touches the bar.
void ToneListenGraph::ToneLineLight(int32_t tone, bool light) {
    Log(L"%s %d tone=%d  light=%d ", L"CvnAudioComponent::ToneListenGraph::ToneLineLight", 217, tone, light ? 1 : 0);
    Bar bar = tone >= 1 && tone <= kBars ? highlightBars_[static_cast<size_t>(tone - 1)] : nullptr;
    Log(L"CvnAudioComponent::ToneListenGraph::ToneLineLight 252 ");
    if (!bar) return;
    Platform::ref<ToneListenGraph> self(this);
    Dispatcher()->RunAsync(
        Windows::UI::Core::CoreDispatcherPriority::High, Windows::UI::Core::DispatchedHandler([self, tone, light, bar] {
            Log(L"%s %d tone=%d Light=%s light2=%d",
                L"CvnAudioComponent::ToneListenGraph::ToneLineLight::<lambda>::operator ()", 259, tone,
                light ? L"1" : L"0", light ? 1 : 0);
            bar->Visibility(light ? Windows::UI::Xaml::Visibility::Visible : Windows::UI::Xaml::Visibility::Collapsed);
        }));
}

} // namespace CvnAudioComponent

CVN_ACTIVATABLE_CLASS("CvnAudioComponent.ToneListenGraph",
                      ::CvnAudioComponent::DefaultActivationFactory<::CvnAudioComponent::ToneListenGraph>)
