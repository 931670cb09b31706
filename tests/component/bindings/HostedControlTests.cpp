// A hosted control's plain setter, called by its page's rows, and closable controls.
#include <gtest/gtest.h>

#include <thread>

#include "TestHostedControl.h"
#include "TestRowsPageFixture.h"
#include "runtime/IClosable.h"
#include "xaml/Controls/TextBlock.h"

using namespace CvnBindingTest;
using Windows::Foundation::IClosable;
using Windows::UI::Xaml::Controls::TextBlock;

namespace {

String CaptionOf(const ref<TestHostedControl>& control) {
    return control->FindName(L"Caption").as<TextBlock>()->Text();
}

TEST_F(RowsPageTest, APlainSetterIsCalledAtEveryEvaluationWithNullAndEqualValues) {
    auto hosted = page->Hosted;
    auto hostedChild = page->HostedChild;
    auto child = Model(L"child");
    model->SetChildSilently(child);

    page->UpdateBindings();
    page->UpdateBindings(); // the same model again
    ASSERT_EQ(hosted->given.size(), 2u);
    EXPECT_EQ(hosted->given[1].lock(), model);
    EXPECT_EQ(CaptionOf(hosted), L"first") << "the control did not refresh from the value it was given";
    EXPECT_EQ(CaptionOf(hostedChild), L"child");

    model->Raise(L"Child"); // a change that brings the same child
    EXPECT_EQ(hostedChild->given.size(), 3u) << "an equal value was not given to the one-way setter";
    EXPECT_EQ(hosted->given.size(), 2u) << "a one-time setter ran on a change";
    model->Child(nullptr);
    ASSERT_EQ(hostedChild->given.size(), 4u);
    EXPECT_FALSE(hostedChild->Model());

    page->Model(nullptr);
    page->UpdateBindings();
    ASSERT_EQ(hosted->given.size(), 3u) << "a null value was not given";
    EXPECT_FALSE(hosted->Model());
    EXPECT_EQ(hostedChild->given.size(), 4u) << "a setter below a null ran";
}

TEST_F(BindingsTest, AClosableControlReleasesOnceWhetherClosedOrReleased) {
    int releases = TestHostedControl::releases;
    auto m = Model(L"m");
    auto control = make<TestHostedControl>();
    control->Model(m);
    EXPECT_EQ(m->Listeners(), 1u);

    auto closable = control.as<IClosable>();
    closable->Close();
    EXPECT_EQ(TestHostedControl::releases, releases + 1);
    EXPECT_EQ(m->Listeners(), 0u) << "the bindings outlived the close";
    EXPECT_EQ(m->RefCount(), 1) << "the control kept its model";
    closable->Close();
    EXPECT_EQ(TestHostedControl::releases, releases + 1) << "a second close ran the release again";
    EXPECT_THROW(control->Model(), Platform::ObjectDisposedException);
    EXPECT_THROW(control->Model(m), Platform::ObjectDisposedException);
    EXPECT_THROW(control->UpdateBindings(), Platform::ObjectDisposedException);
    Platform::weak<TestHostedControl> gone(control);
    control = nullptr;
    closable = nullptr;
    EXPECT_FALSE(gone.lock());
    EXPECT_EQ(TestHostedControl::releases, releases + 1) << "the last release after a close ran it again";

    // Never closed: the last reference runs the release, once.
    control = make<TestHostedControl>();
    control->Model(m);
    control = nullptr;
    EXPECT_EQ(TestHostedControl::releases, releases + 2);
    EXPECT_EQ(m->Listeners(), 0u);
}

TEST_F(BindingsTest, AClosableControlReleasedOnAnotherThreadReleasesOnItsOwn) {
    int releases = TestHostedControl::releases;
    auto m = Model(L"m");
    auto control = make<TestHostedControl>();
    control->Model(m);
    std::thread([c = std::move(control)]() mutable { c = nullptr; }).join();
    EXPECT_EQ(TestHostedControl::releases, releases) << "released off its thread";
    Pump();
    EXPECT_EQ(TestHostedControl::releases, releases + 1);
    EXPECT_EQ(m->Listeners(), 0u);
}

} // namespace
