#pragma once
// The Sulmar jack-configuration page: for each jack, what is plugged into it, chosen from the
// jack's functions. Navigated to without a parameter; its bindings are evaluated once.
#include "XamlBindingInfo/DeclaredBindings.h"
#include "XamlBindingInfo/DevicePageProperties.h"
#include "XamlBindingInfo/PageBase.h"
#include "Pages/Jack/JackTemplateRows.h"

namespace CvnAudioComponent {

class SulmarJackConfigurePage final : public PageBase<SulmarJackConfigurePage>, public AudioCoreProperty {
public:
    CVN_TYPE("CvnAudioComponent.SulmarJackConfigurePage")
    SulmarJackConfigurePage();

    Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
    GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) override;
};

class SulmarJackConfigurePage_obj1_Bindings final
    : public XamlBindingInfo::PageBindings<SulmarJackConfigurePage_obj1_Bindings, SulmarJackConfigurePage> {
public:
    static void Declare(Rows& rows);
};

// JackItemRtskListTemplate: a jack's function choices.
class SulmarJackConfigurePage_obj50_Bindings final
    : public XamlBindingInfo::TemplateBindings<SulmarJackConfigurePage_obj50_Bindings, JackRows::kRtskListRoot,
                                               CvnAudioCore::Jack::RJackItem> {
public:
    static void Declare(Rows& rows) { JackRows::JackItemRtskList(rows); }
};

// RtskChoiceTemplate: one choice with its check mark, icon and text.
class SulmarJackConfigurePage_obj55_Bindings final
    : public XamlBindingInfo::TemplateBindings<SulmarJackConfigurePage_obj55_Bindings, JackRows::kChoiceRoot,
                                               CvnAudioCore::Jack::RRtskItem> {
public:
    static void Declare(Rows& rows) { JackRows::RtskChoice(rows); }
};

} // namespace CvnAudioComponent
