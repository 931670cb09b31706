/*
 * Ties the desktop Sulmar page to the row functions in JackRows. The binding classes hold no logic
 * of their own: each names its root element and item type and forwards to one shared function. The
 * page's differences from the standard one lie in the SulmarDesktop variant it passes and in the
 * two extra templates for choice lists.
 */
#pragma once
// The Sulmar desktop jack-configuration page: the jack-configuration page read once at loading,
// with the Sulmar choice lists for the front-panel jacks. Navigated to without a parameter; it
// follows only the switches, their visibility and the retasking heading afterwards.
#include "XamlBindingInfo/DeclaredBindings.h"
#include "XamlBindingInfo/DevicePageProperties.h"
#include "XamlBindingInfo/PageBase.h"
#include "Pages/Jack/JackTemplateRows.h"

namespace CvnAudioComponent {

class SulmarJackConfigureDtPage final : public PageBase<SulmarJackConfigureDtPage>, public AudioCoreProperty {
public:
    // The same name is registered by CVN_ACTIVATABLE_CLASS in the .cpp; the two strings have to
    // stay equal.
    CVN_TYPE("CvnAudioComponent.SulmarJackConfigureDtPage")
    SulmarJackConfigureDtPage();

    Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
    GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) override;
};

// The variant turns the section flags into one-time rows. The retasking heading and the switches
// are bound alike in both variants.
class SulmarJackConfigureDtPage_obj1_Bindings final
    : public XamlBindingInfo::PageBindings<SulmarJackConfigureDtPage_obj1_Bindings, SulmarJackConfigureDtPage> {
public:
    static void Declare(Rows& rows) { JackRows::JackConfigure(rows, JackRows::Variant::SulmarDesktop); }
};

class SulmarJackConfigureDtPage_obj20_Bindings final
    : public XamlBindingInfo::TemplateBindings<SulmarJackConfigureDtPage_obj20_Bindings, JackRows::kDongleRoot,
                                               CvnAudioCore::Jack::RJackDongle> {
public:
    static void Declare(Rows& rows) { JackRows::JackDongle(rows); }
};

// The variant changes only the box's accessible name, which is a fixed text here and not the
// jack's name.
class SulmarJackConfigureDtPage_obj30_Bindings final
    : public XamlBindingInfo::TemplateBindings<SulmarJackConfigureDtPage_obj30_Bindings, JackRows::kSelectorRoot,
                                               CvnAudioCore::Jack::RJackItem> {
public:
    static void Declare(Rows& rows) { JackRows::JackRtskSelector(rows, JackRows::Variant::SulmarDesktop); }
};

class SulmarJackConfigureDtPage_obj40_Bindings final
    : public XamlBindingInfo::TemplateBindings<SulmarJackConfigureDtPage_obj40_Bindings, JackRows::kRtskTextRoot,
                                               CvnAudioCore::Jack::RRtskItem> {
public:
    static void Declare(Rows& rows) { JackRows::RtskText(rows); }
};

// The variant leaves out the JackLabel row; picture and opacity are bound as on the standard page.
class SulmarJackConfigureDtPage_obj45_Bindings final
    : public XamlBindingInfo::TemplateBindings<SulmarJackConfigureDtPage_obj45_Bindings, JackRows::kPictureRoot,
                                               CvnAudioCore::Jack::RJackItem> {
public:
    static void Declare(Rows& rows) { JackRows::JackPicture(rows, JackRows::Variant::SulmarDesktop); }
};

// Shares its rows and root id with the obj50 class of SulmarJackConfigurePage, so an edit to
// JackItemRtskList changes both pages.
class SulmarJackConfigureDtPage_obj50_Bindings final
    : public XamlBindingInfo::TemplateBindings<SulmarJackConfigureDtPage_obj50_Bindings, JackRows::kRtskListRoot,
                                               CvnAudioCore::Jack::RJackItem> {
public:
    static void Declare(Rows& rows) { JackRows::JackItemRtskList(rows); }
};

// Bound to a single function choice, not to a jack: the items in a jack's RtskItemsVector are what
// this template shows.
class SulmarJackConfigureDtPage_obj55_Bindings final
    : public XamlBindingInfo::TemplateBindings<SulmarJackConfigureDtPage_obj55_Bindings, JackRows::kChoiceRoot,
                                               CvnAudioCore::Jack::RRtskItem> {
public:
    static void Declare(Rows& rows) { JackRows::RtskChoice(rows); }
};

} // namespace CvnAudioComponent
