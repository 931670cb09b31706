#pragma once
// The rows page over a fresh model named "first", not yet shown.
#include "BindingsTestSupport.h"
#include "TestRowsPage.h"

namespace CvnBindingTest {

class RowsPageTest : public BindingsTest {
protected:
    void SetUp() override {
        BindingsTest::SetUp();
        page = make<TestRowsPage>();
        model = Model(L"first");
        page->Model(model);
    }
    template <class E> ref<E> Named(const wchar_t* name) { return Find<E>(page, name); }

    ref<TestRowsPage> page;
    ref<TestModel> model;
};

} // namespace CvnBindingTest
