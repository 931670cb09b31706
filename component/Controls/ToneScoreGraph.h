#pragma once
// The calibration's score graph: the measured curves of both ears and their compensation, on a
// plot area of 550 x 300.
#include "Controls/GraphItemBindings.h"
#include "Controls/ToneGraphProperties.h"
#include "Controls/ToneScoreGraphInterface.h"
#include "XamlBindingInfo/DeclaredBindings.h"
#include "XamlBindingInfo/PageBase.h"
#include "xaml/Shapes/Shapes.h"

namespace CvnAudioComponent {

class ToneScoreGraph final : public UserControlBase<ToneScoreGraph>,
                             public ToneGraphProperties,
                             public __IToneScoreGraphPublicNonVirtuals,
                             public IToneScoreGraphDrawing {
public:
    CVN_TYPE("CvnAudioComponent.ToneScoreGraph")
    ToneScoreGraph();

    double GraphWidth() const { return 550.0; }
    double GraphHeight() const { return 300.0; }

    void UpdateBindings() override { UserControlBase<ToneScoreGraph>::UpdateBindings(); }
    void DrawScoreLine(const CvnAudioCore::AudioDevice::ApoEffect::ScoreRecord& record, bool isHeadphone) override;
    void DrawCompensationLine(const CvnAudioCore::AudioDevice::ApoEffect::CompensationRecord& record, bool isOn,
                              bool isHeadphone) override;

    void* QueryInterface(const Platform::Guid& iid) noexcept override;

    Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
    GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) override;

protected:
    void ConnectElement(int32_t connectionId, const Platform::ref<Platform::Object>& target) override;

private:
    void RefreshBtn_Click(Platform::ref<Platform::Object> sender, Platform::ref<Windows::UI::Xaml::RoutedEventArgs> e);

    using Element = Platform::ref<Windows::UI::Xaml::UIElement>;
    Element RightEarPanel;
    Element CompensationAxisTitle;
    Element CompensationAxisList;
    Element LeftBarList;
    Element RightBarList;
    Element RightLine;
    Element RightMarkerList;
    Element CompensationLegend;
};

// The axes, the two ears' lines, markers and bars, and the titles and legends from the string table.
class ToneScoreGraph_obj1_Bindings final
    : public XamlBindingInfo::PageBindings<ToneScoreGraph_obj1_Bindings, ToneScoreGraph> {
public:
    static void Declare(Rows& rows);
};

} // namespace CvnAudioComponent
