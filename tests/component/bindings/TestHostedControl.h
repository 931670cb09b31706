#pragma once
// A closable user control that a page hands a model to through a plain setter, as the playback
// pages hand their endpoint to their equaliser. It counts what it is given and what it releases.
#include <vector>

#include "TestModel.h"
#include "XamlBindingInfo/DeclaredBindings.h"
#include "XamlBindingInfo/PageBase.h"

namespace CvnBindingTest {

class TestHostedControl final : public CvnAudioComponent::ClosableUserControlBase<TestHostedControl> {
public:
    CVN_TYPE("CvnAudioComponent.TestHostedControl")
    TestHostedControl();

    ref<TestModel> Model() const {
        ThrowIfClosed();
        return model_;
    }
    // Refreshes the control's bindings at every call, also with the model it has.
    void Model(ref<TestModel> m) {
        ThrowIfClosed();
        given.push_back(m);
        model_ = std::move(m);
        UpdateBindings();
    }

    ref<Windows::UI::Xaml::Markup::IComponentConnector> GetBindingConnector(int32_t id,
                                                                            ref<Platform::Object> target) override;

    std::vector<Platform::weak<TestModel>> given; // every value the setter got, null included
    static int releases;                          // runs of the class's release, over all instances

protected:
    void OnClose() override;

private:
    ref<TestModel> model_;
};

class TestHostedControl_obj1_Bindings final
    : public XamlBindingInfo::PageBindings<TestHostedControl_obj1_Bindings, TestHostedControl> {
public:
    static void Declare(Rows& rows);
};

} // namespace CvnBindingTest
