#pragma once
// The item templates of the Ulv main page: the jack icon of a digital jack, the jack with its
// function box, a function's text in the box, and the device tile. Each layout area holds its
// own copy of every template, under its own root id; a template's elements follow its root in
// document order, so one declaration serves every copy, given the copy's root id and layout.
#include <cstdint>

#include "CvnAudioCore/AudioDevice/RAudioDevice.h"
#include "CvnAudioCore/Jack/RJackItem.h"
#include "CvnAudioCore/Jack/RRtskItem.h"
#include "XamlBindingInfo/DeclaredBindings.h"

namespace CvnAudioComponent::UlvTemplates {

// The layout area a copy belongs to: RS5_Grid, the one this build shows, or nonRS5_Grid.
enum class Copy { RS5, NonRS5 };

void JackIcon(XamlBindingInfo::Rows<CvnAudioCore::Jack::RJackItem>& rows, int32_t root);
void JackRetask(XamlBindingInfo::Rows<CvnAudioCore::Jack::RJackItem>& rows, int32_t root, Copy copy);
void RetaskChoice(XamlBindingInfo::Rows<CvnAudioCore::Jack::RRtskItem>& rows);
void DeviceTile(XamlBindingInfo::Rows<CvnAudioCore::AudioDevice::RAudioDevice>& rows, int32_t root, Copy copy);

template <int32_t Root>
class JackIconBindings final
    : public XamlBindingInfo::TemplateBindings<JackIconBindings<Root>, Root, CvnAudioCore::Jack::RJackItem> {
public:
    static void Declare(XamlBindingInfo::Rows<CvnAudioCore::Jack::RJackItem>& rows) { JackIcon(rows, Root); }
};

template <int32_t Root, Copy C>
class JackRetaskBindings final
    : public XamlBindingInfo::TemplateBindings<JackRetaskBindings<Root, C>, Root, CvnAudioCore::Jack::RJackItem> {
public:
    static void Declare(XamlBindingInfo::Rows<CvnAudioCore::Jack::RJackItem>& rows) { JackRetask(rows, Root, C); }
};

template <int32_t Root>
class RetaskChoiceBindings final
    : public XamlBindingInfo::TemplateBindings<RetaskChoiceBindings<Root>, Root, CvnAudioCore::Jack::RRtskItem> {
public:
    static void Declare(XamlBindingInfo::Rows<CvnAudioCore::Jack::RRtskItem>& rows) { RetaskChoice(rows); }
};

template <int32_t Root, Copy C>
class DeviceTileBindings final : public XamlBindingInfo::TemplateBindings<DeviceTileBindings<Root, C>, Root,
                                                                          CvnAudioCore::AudioDevice::RAudioDevice> {
public:
    static void Declare(XamlBindingInfo::Rows<CvnAudioCore::AudioDevice::RAudioDevice>& rows) {
        DeviceTile(rows, Root, C);
    }
};

} // namespace CvnAudioComponent::UlvTemplates

namespace CvnAudioComponent {

// The copies, by their root ids: the device tiles, the digital jacks' icons, the jack lists of
// the front panel and the two back-panel lists, each with the text template of its function box.
using UlvMainPage_obj340_Bindings = UlvTemplates::DeviceTileBindings<340, UlvTemplates::Copy::RS5>;
using UlvMainPage_obj258_Bindings = UlvTemplates::JackIconBindings<258>;
using UlvMainPage_obj266_Bindings = UlvTemplates::JackRetaskBindings<266, UlvTemplates::Copy::RS5>;
using UlvMainPage_obj273_Bindings = UlvTemplates::RetaskChoiceBindings<273>;
using UlvMainPage_obj278_Bindings = UlvTemplates::JackRetaskBindings<278, UlvTemplates::Copy::RS5>;
using UlvMainPage_obj285_Bindings = UlvTemplates::RetaskChoiceBindings<285>;
using UlvMainPage_obj287_Bindings = UlvTemplates::JackRetaskBindings<287, UlvTemplates::Copy::RS5>;
using UlvMainPage_obj294_Bindings = UlvTemplates::RetaskChoiceBindings<294>;
using UlvMainPage_obj170_Bindings = UlvTemplates::DeviceTileBindings<170, UlvTemplates::Copy::NonRS5>;
using UlvMainPage_obj89_Bindings = UlvTemplates::JackIconBindings<89>;
using UlvMainPage_obj97_Bindings = UlvTemplates::JackRetaskBindings<97, UlvTemplates::Copy::NonRS5>;
using UlvMainPage_obj104_Bindings = UlvTemplates::RetaskChoiceBindings<104>;
using UlvMainPage_obj109_Bindings = UlvTemplates::JackRetaskBindings<109, UlvTemplates::Copy::NonRS5>;
using UlvMainPage_obj116_Bindings = UlvTemplates::RetaskChoiceBindings<116>;
using UlvMainPage_obj118_Bindings = UlvTemplates::JackRetaskBindings<118, UlvTemplates::Copy::NonRS5>;
using UlvMainPage_obj125_Bindings = UlvTemplates::RetaskChoiceBindings<125>;

} // namespace CvnAudioComponent
