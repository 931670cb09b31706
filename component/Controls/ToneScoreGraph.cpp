#include "Controls/ToneScoreGraph.h"

#include <algorithm>
#include <cmath>

#include "App/ActivatableClass.h"
#include "App/Log.h"
#include "xaml/Controls/Button.h"

namespace CvnAudioComponent {

using Windows::Foundation::Point;
using Windows::UI::Xaml::Thickness;
using Windows::UI::Xaml::Visibility;

namespace {
constexpr int32_t kRefreshId = 28;
constexpr uint32_t kTones = 8;

const wchar_t* const kToneLabels[kTones] = {L"125", L"250", L"500", L"1K", L"2K", L"3K", L"4K", L"8K"};
struct Label {
    const wchar_t* text;
    Thickness margin;
};
const Label kScoreLabels[] = {{L"100", {0, 0, 2, 0}},  {L"90", {0, 50, 2, 0}},  {L"80", {0, 100, 2, 0}},
                              {L"70", {0, 150, 2, 0}}, {L"60", {0, 200, 2, 0}}, {L"40", {0, 295, 2, 0}}};
const Label kCompensationLabels[] = {{L"100", {2, 0, 0, 0}},  {L"80", {2, 60, 0, 0}},  {L"60", {2, 120, 0, 0}},
                                     {L"40", {2, 180, 0, 0}}, {L"20", {2, 240, 0, 0}}, {L"0", {2, 295, 0, 0}}};

float ToneX(uint32_t i) {
    return static_cast<float>(25.0 + 71.0 * i);
}
// 100 is the plot's top, 0 its bottom.
float ValueY(float v) {
    return (1.0f - v / 100.0f) * 300.0f;
}
// A NaN would place nothing anywhere: it counts as 0.
float Finite(float v) {
    return std::isnan(v) ? 0.0f : v;
}

Visibility ShownIf(bool shown) {
    return shown ? Visibility::Visible : Visibility::Collapsed;
}
void SetVisibility(const Platform::ref<Windows::UI::Xaml::UIElement>& e, Visibility v) {
    if (e) e->Visibility(v);
}
} // namespace

ToneScoreGraph::ToneScoreGraph() {
    Log(L"CvnAudioComponent::ToneScoreGraph::ToneScoreGraph 32 ");
    using Windows::UI::Xaml::Media::PointCollection;
    XAxisLengthStore_ = Platform::make<PointCollection>(std::vector<Point>{{0, 0}, {551, 0}});
    YAxisLengthStore_ = Platform::make<PointCollection>(std::vector<Point>{{0, 0}, {0, 300}});
    XTextMarginStore_ = {68, 0, 0, 0};
    YTextMarginStore_ = {0, 30, 0, 0};
    using Vector = Platform::Collections::Vector<Platform::ref<TextData>>;
    xAxisText(Platform::make<Vector>());
    yAxisText(Platform::make<Vector>());
    GraphPointColl_L(Platform::make<PointCollection>());
    GraphPointColl_R(Platform::make<PointCollection>());
    CompensationList_L(Platform::make<Vector>());
    CompensationList_R(Platform::make<Vector>());
    GraphPointList_L(Platform::make<Vector>());
    GraphPointList_R(Platform::make<Vector>());
    yCompensationAxisText(Platform::make<Vector>());
    for (uint32_t i = 0; i < kTones; ++i)
        xAxisText()->Append(Platform::make<TextData>(kToneLabels[i], Thickness{ToneX(i), 0, 0, 0}));
    for (const auto& l : kScoreLabels)
        yAxisText()->Append(Platform::make<TextData>(l.text, l.margin));
    for (const auto& l : kCompensationLabels)
        yCompensationAxisText()->Append(Platform::make<TextData>(l.text, l.margin));
    InitializeComponent();
    SetTag();
    Log(L"CvnAudioComponent::ToneScoreGraph::ToneScoreGraph 93 ");
}

void* ToneScoreGraph::QueryInterface(const Platform::Guid& iid) noexcept {
    if (iid == __IToneScoreGraphPublicNonVirtuals::IID) return static_cast<__IToneScoreGraphPublicNonVirtuals*>(this);
    if (iid == IToneScoreGraphDrawing::IID) return static_cast<IToneScoreGraphDrawing*>(this);
    return UserControlBase<ToneScoreGraph>::QueryInterface(iid);
}

Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
ToneScoreGraph::GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) {
    return ConnectBindings<ToneScoreGraph_obj1_Bindings, GraphBarBindings<12>, GraphBarBindings<14>,
                           GraphMarkerBindings<18>, GraphMarkerBindings<20>, GraphLabelBindings<23, 24>,
                           GraphLabelBindings<27>>(connectionId, target);
}

void ToneScoreGraph::ConnectElement(int32_t connectionId, const Platform::ref<Platform::Object>& target) {
    switch (connectionId) {
    case 3:
        Store(CompensationLegend, target);
        break;
    case 7:
        Store(RightEarPanel, target);
        break;
    case 9:
        Store(CompensationAxisTitle, target);
        break;
    case 11:
        Store(LeftBarList, target);
        break;
    case 13:
        Store(RightBarList, target);
        break;
    case 16:
        Store(RightLine, target);
        break;
    case 19:
        Store(RightMarkerList, target);
        break;
    case 26:
        Store(CompensationAxisList, target);
        break;
    case kRefreshId:
        target.as<Windows::UI::Xaml::Controls::Button>()->Click({this, &ToneScoreGraph::RefreshBtn_Click});
        break;
    default:
        break;
    }
}

void ToneScoreGraph::RefreshBtn_Click(Platform::ref<Platform::Object>,
                                      Platform::ref<Windows::UI::Xaml::RoutedEventArgs>) {
    UpdateBindings();
}

void ToneScoreGraph::DrawScoreLine(const CvnAudioCore::AudioDevice::ApoEffect::ScoreRecord& record, bool isHeadphone) {
    GraphPointColl_L()->Clear();
    GraphPointColl_R()->Clear();
    GraphPointList_L()->Clear();
    GraphPointList_R()->Clear();
    const auto right = ShownIf(isHeadphone);
    SetVisibility(RightEarPanel, right);
    SetVisibility(RightLine, right);
    SetVisibility(RightMarkerList, right);
    Log(L"CvnAudioComponent::ToneScoreGraph::DrawScoreLine 127 ");
    for (uint32_t ear = 0; ear < 2; ++ear) {
        auto markers = ear == 0 ? GraphPointList_L() : GraphPointList_R();
        auto line = ear == 0 ? GraphPointColl_L() : GraphPointColl_R();
        for (uint32_t i = 0; i < kTones; ++i) {
            const float v = record.At(i, ear);
            const float x = ToneX(i);
            const float y = ValueY(Finite(v));
            markers->Append(Platform::make<TextData>(Platform::String(), Thickness{x - 4.0, y - 4.0, 0, 0}));
            line->Append(Point{x, y});
            Log(L"%s %d ch=%d i=%d score=%f x=%f y=%f", L"CvnAudioComponent::ToneScoreGraph::DrawScoreLine", 149,
                static_cast<int>(ear), static_cast<int>(i), static_cast<double>(v), static_cast<double>(x),
                static_cast<double>(y));
        }
    }
    Log(L"CvnAudioComponent::ToneScoreGraph::DrawScoreLine 168 ");
    UpdateBindings();
    Log(L"CvnAudioComponent::ToneScoreGraph::DrawScoreLine 170 ");
}

void ToneScoreGraph::DrawCompensationLine(const CvnAudioCore::AudioDevice::ApoEffect::CompensationRecord& record,
                                          bool isOn, bool isHeadphone) {
    Log(L"%s %d isOn=%d isHeadphone=%d", L"CvnAudioComponent::ToneScoreGraph::DrawCompensationLine", 176, isOn ? 1 : 0,
        isHeadphone ? 1 : 0);
    const auto shown = ShownIf(isOn);
    if (CompensationLegend) CompensationLegend->Opacity(isOn ? 1.0 : 0.0);
    SetVisibility(CompensationAxisList, shown);
    SetVisibility(LeftBarList, shown);
    SetVisibility(RightBarList, shown);
    SetVisibility(CompensationAxisTitle, shown);
    if (!isOn) return;
    CompensationList_L()->Clear();
    CompensationList_R()->Clear();
    Log(L"CvnAudioComponent::ToneScoreGraph::DrawCompensationLine 210 ");
    for (uint32_t ear = 0; ear < 2; ++ear) {
        auto bars = ear == 0 ? CompensationList_L() : CompensationList_R();
        for (uint32_t i = 0; i < kTones; ++i) {
            const float v = record.At(i, ear);
            const float x = ToneX(i);
            // A bar cannot stand below the plot's bottom nor grow above its top.
            const float y = ValueY(std::clamp(Finite(v), 0.0f, 100.0f));
            bars->Append(Platform::make<TextData>(Platform::String(), Thickness{x, y, 0, 0}, 300.0 - y));
            Log(L"%s %d ch=%d i=%d score=%f x=%f y=%f", L"CvnAudioComponent::ToneScoreGraph::DrawCompensationLine", 230,
                static_cast<int>(ear), static_cast<int>(i), static_cast<double>(v), static_cast<double>(x),
                static_cast<double>(y));
        }
    }
    Log(L"CvnAudioComponent::ToneScoreGraph::DrawCompensationLine 235 ");
    UpdateBindings();
    Log(L"CvnAudioComponent::ToneScoreGraph::DrawCompensationLine 237 ");
}

} // namespace CvnAudioComponent

CVN_ACTIVATABLE_CLASS("CvnAudioComponent.ToneScoreGraph",
                      ::CvnAudioComponent::DefaultActivationFactory<::CvnAudioComponent::ToneScoreGraph>)
