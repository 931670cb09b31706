#pragma once
// The jack-configuration page of the advanced settings: the jacks by panel with their pictures
// and function choices, and the jack-detection switches. Navigated to without a parameter: it
// reads the core itself, and reads it again when the core's service connection resumes.
#include "XamlBindingInfo/DeclaredBindings.h"
#include "XamlBindingInfo/DevicePageProperties.h"
#include "XamlBindingInfo/EventSubscription.h"
#include "XamlBindingInfo/PageBase.h"
#include "Pages/Jack/JackTemplateRows.h"

namespace CvnAudioComponent {

class JackConfigurePage final : public PageBase<JackConfigurePage>, public AudioCoreProperty {
public:
    CVN_TYPE("CvnAudioComponent.JackConfigurePage")
    JackConfigurePage();

    Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
    GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) override;

protected:
    void OnNavigatedTo(const Platform::ref<Windows::UI::Xaml::Navigation::NavigationEventArgs>& e) override;
    void OnNavigatedFrom(const Platform::ref<Windows::UI::Xaml::Navigation::NavigationEventArgs>& e) override;

private:
    // The core's service connection is back: the core reads its jacks again, the page rebinds.
    void RpcOnResuming();

    // A second navigation replaces the registration; the page's end removes it.
    EventSubscription resuming_;
};

class JackConfigurePage_obj1_Bindings final
    : public XamlBindingInfo::PageBindings<JackConfigurePage_obj1_Bindings, JackConfigurePage> {
public:
    static void Declare(Rows& rows) { JackRows::JackConfigure(rows, JackRows::Variant::Standard); }
};

// JackDongleTemplate: a dongle's name and its jacks.
class JackConfigurePage_obj20_Bindings final
    : public XamlBindingInfo::TemplateBindings<JackConfigurePage_obj20_Bindings, JackRows::kDongleRoot,
                                               CvnAudioCore::Jack::RJackDongle> {
public:
    static void Declare(Rows& rows) { JackRows::JackDongle(rows); }
};

// JackRtskSelectorTemplate: a jack's picture with its label or its function box.
class JackConfigurePage_obj30_Bindings final
    : public XamlBindingInfo::TemplateBindings<JackConfigurePage_obj30_Bindings, JackRows::kSelectorRoot,
                                               CvnAudioCore::Jack::RJackItem> {
public:
    static void Declare(Rows& rows) { JackRows::JackRtskSelector(rows, JackRows::Variant::Standard); }
};

// RtskTextTemplate: a function's text in the box.
class JackConfigurePage_obj40_Bindings final
    : public XamlBindingInfo::TemplateBindings<JackConfigurePage_obj40_Bindings, JackRows::kRtskTextRoot,
                                               CvnAudioCore::Jack::RRtskItem> {
public:
    static void Declare(Rows& rows) { JackRows::RtskText(rows); }
};

// JackPictureTemplate: a digital jack's picture and label.
class JackConfigurePage_obj45_Bindings final
    : public XamlBindingInfo::TemplateBindings<JackConfigurePage_obj45_Bindings, JackRows::kPictureRoot,
                                               CvnAudioCore::Jack::RJackItem> {
public:
    static void Declare(Rows& rows) { JackRows::JackPicture(rows, JackRows::Variant::Standard); }
};

} // namespace CvnAudioComponent
