#pragma once
// The calibration's hearing-test graph: eight tone bars, the target and the curves measured so far,
// on a plot area of 380 x 200.
#include <array>

#include "Controls/GraphItemBindings.h"
#include "Controls/ToneGraphProperties.h"
#include "Controls/ToneListenGraphInterface.h"
#include "XamlBindingInfo/DeclaredBindings.h"
#include "XamlBindingInfo/PageBase.h"
#include "xaml/Shapes/Shapes.h"

namespace CvnAudioComponent {

class ToneListenGraph final : public UserControlBase<ToneListenGraph>,
                              public ToneGraphProperties,
                              public __IToneListenGraphPublicNonVirtuals {
public:
    CVN_TYPE("CvnAudioComponent.ToneListenGraph")
    ToneListenGraph();

    double GraphWidth() const { return 380.0; }
    double GraphHeight() const { return 200.0; }
    CVN_STORED_PROPERTY(Points, GraphPointColl_Target, nullptr)
    CVN_STORED_PROPERTY(Points, GraphPointColl_L_8, nullptr)
    CVN_STORED_PROPERTY(Points, GraphPointColl_L_7, nullptr)
    CVN_STORED_PROPERTY(Points, GraphPointColl_L_6, nullptr)
    CVN_STORED_PROPERTY(Points, GraphPointColl_L_5, nullptr)
    CVN_STORED_PROPERTY(Points, GraphPointColl_L_4, nullptr)
    CVN_STORED_PROPERTY(Points, GraphPointColl_L_3, nullptr)
    CVN_STORED_PROPERTY(Points, GraphPointColl_L_2, nullptr)
    CVN_STORED_PROPERTY(Points, GraphPointColl_L_1, nullptr)
    CVN_STORED_PROPERTY(Items, GraphPointList_Target, nullptr)

    void UpdateBindings() override { UserControlBase<ToneListenGraph>::UpdateBindings(); }
    void ToneLineLight(int32_t tone, bool light) override;

    void* QueryInterface(const Platform::Guid& iid) noexcept override;

    Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
    GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) override;

protected:
    void ConnectElement(int32_t connectionId, const Platform::ref<Platform::Object>& target) override;

private:
    void RefreshBtn_Click(Platform::ref<Platform::Object> sender, Platform::ref<Windows::UI::Xaml::RoutedEventArgs> e);

    using Bar = Platform::ref<Windows::UI::Xaml::Shapes::Rectangle>;
    std::array<Bar, 8> toneBars_;
    std::array<Bar, 8> highlightBars_;
};

// The axes, their labels, the plot's size and the left markers, from the graph itself.
class ToneListenGraph_obj1_Bindings final
    : public XamlBindingInfo::PageBindings<ToneListenGraph_obj1_Bindings, ToneListenGraph> {
public:
    static void Declare(Rows& rows);
};

} // namespace CvnAudioComponent
