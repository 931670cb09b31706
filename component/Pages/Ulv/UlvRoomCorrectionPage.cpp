#include "Pages/Ulv/UlvRoomCorrectionPage.h"

#include "App/ActivatableClass.h"
#include "Pages/Speaker/RoomCorrectionReset.h"

namespace CvnAudioComponent {

namespace {
constexpr int32_t kButtonReset = 6;
}

UlvRoomCorrectionPage::UlvRoomCorrectionPage() {
    InitializeComponent();
    SetTag();
}

Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
UlvRoomCorrectionPage::GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) {
    return ConnectBindings<UlvRoomCorrectionPage_obj1_Bindings>(connectionId, target);
}

void UlvRoomCorrectionPage::ConnectElement(int32_t connectionId, const Platform::ref<Platform::Object>& target) {
    if (connectionId != kButtonReset) return;
    Store(ButtonReset, target);
    ButtonReset->Click({this, &UlvRoomCorrectionPage::ButtonReset_Click});
}

void UlvRoomCorrectionPage::OnNavigatedTo(const Platform::ref<Windows::UI::Xaml::Navigation::NavigationEventArgs>& e) {
    NavigatedToDevice(e);
}

void UlvRoomCorrectionPage::ButtonReset_Click(Platform::ref<Platform::Object> sender,
                                              Platform::ref<Windows::UI::Xaml::RoutedEventArgs>) {
    ResetRoomCorrection(sender, AD());
}

} // namespace CvnAudioComponent

CVN_ACTIVATABLE_CLASS("CvnAudioComponent.UlvRoomCorrectionPage",
                      ::CvnAudioComponent::DefaultActivationFactory<::CvnAudioComponent::UlvRoomCorrectionPage>)
