#pragma once
// The item templates the calibration's tone graphs share, all one-time over a TextData: a label
// (its text where its margin puts it, the text block the root or inside it), a marker (only
// placed by its margin) and a bar (placed and as high as the item says).
#include "Controls/TextData.h"
#include "XamlBindingInfo/DeclaredBindings.h"
#include "XamlBindingInfo/Targets.h"

namespace CvnAudioComponent {

template <int32_t RootId, int32_t TextId = RootId>
class GraphLabelBindings final
    : public XamlBindingInfo::TemplateBindings<GraphLabelBindings<RootId, TextId>, RootId, TextData> {
public:
    using Rows = typename XamlBindingInfo::TemplateBindings<GraphLabelBindings<RootId, TextId>, RootId, TextData>::Rows;
    static void Declare(Rows& rows) {
        using namespace XamlBindingInfo;
        rows.oneTime(TextId, Targets::Text, rows.root() / CVN_MEMBER(Text));
        rows.oneTime(TextId, Targets::Margin, rows.root() / CVN_MEMBER(Margin));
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

template <int32_t RootId>
class GraphBarBindings final : public XamlBindingInfo::TemplateBindings<GraphBarBindings<RootId>, RootId, TextData> {
public:
    using Rows = typename XamlBindingInfo::TemplateBindings<GraphBarBindings<RootId>, RootId, TextData>::Rows;
    static void Declare(Rows& rows) {
        using namespace XamlBindingInfo;
        rows.oneTime(RootId, Targets::Height, rows.root() / CVN_MEMBER(Height));
        rows.oneTime(RootId, Targets::Margin, rows.root() / CVN_MEMBER(Margin));
    }
};

} // namespace CvnAudioComponent
