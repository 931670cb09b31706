#pragma once
// The item templates the calibration's tone graphs share, all one-time over a TextData: a label
// (its text where its margin puts it) and a marker (only placed by its margin).
#include "Controls/TextData.h"
#include "XamlBindingInfo/DeclaredBindings.h"
#include "XamlBindingInfo/Targets.h"

namespace CvnAudioComponent {

template <int32_t RootId>
class GraphLabelBindings final
    : public XamlBindingInfo::TemplateBindings<GraphLabelBindings<RootId>, RootId, TextData> {
public:
    using Rows = typename XamlBindingInfo::TemplateBindings<GraphLabelBindings<RootId>, RootId, TextData>::Rows;
    static void Declare(Rows& rows) {
        using namespace XamlBindingInfo;
        rows.oneTime(RootId, Targets::Text, rows.root() / CVN_MEMBER(Text));
        rows.oneTime(RootId, Targets::Margin, rows.root() / CVN_MEMBER(Margin));
    }
};

template <int32_t RootId>
class GraphMarkerBindings final
    : public XamlBindingInfo::TemplateBindings<GraphMarkerBindings<RootId>, RootId, TextData> {
public:
    using Rows = typename XamlBindingInfo::TemplateBindings<GraphMarkerBindings<RootId>, RootId, TextData>::Rows;
    static void Declare(Rows& rows) {
        using namespace XamlBindingInfo;
        rows.oneTime(RootId, Targets::Margin, rows.root() / CVN_MEMBER(Margin));
    }
};

} // namespace CvnAudioComponent
