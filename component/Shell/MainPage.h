#pragma once
// The panel's main page: the playback and recording device lists, the tabs, and the content frame
// that shows the chosen device's page or tab page. Takes a page-name request as its parameter.
#include "Shell/MainPageFlags.h"
#include "XamlBindingInfo/DevicePageProperties.h"
#include "XamlBindingInfo/PageBase.h"

namespace CvnAudioComponent {

class MainPage final : public PageBase<MainPage>, public AudioCoreProperty, public MainPageFlags {
public:
    CVN_TYPE("CvnAudioComponent.MainPage")
    MainPage();

    // Selects the endpoint with this id in the playback list, else in the recording list.
    void SelectDeviceByEndpointId(const Platform::String& endpointId);
};

} // namespace CvnAudioComponent
