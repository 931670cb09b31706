#pragma once
// The component's pages on a UI thread with a window and an application whose metadata provider
// is the component's and whose resources hold the host's converters, and the package folder where
// the component's markup is installed.
#include "Converters/ApplicationConverters.h"
#include "TypeInfoFixture.h"
#include "appmodel/Package.h"
#include "xaml/Application.h"
#include "xaml/Controls/Frame.h"
#include "xaml/CoreDispatcher.h"
#include "xaml/Window.h"

namespace TypeInfoTest {

class PageTest : public TypeInfoTest {
protected:
    void SetUp() override {
        TypeInfoTest::SetUp();
        dispatcher = Windows::UI::Core::CoreDispatcher::CreateForCurrentThread();
        window = Windows::UI::Xaml::Window::CreateForCurrentThread();
        app = make<Windows::UI::Xaml::Application>();
        Windows::UI::Xaml::Application::SetCurrent(app);
        app->AddMetadataProvider(provider);
        CvnHost::Converters::RegisterApplicationConverters(*app->Resources()); // the pages' texts
        previousPackage = Windows::ApplicationModel::Package::InstalledPath();
        Windows::ApplicationModel::Package::SetInstalledPath(CVN_PACKAGE_DIR);
        frame = make<Windows::UI::Xaml::Controls::Frame>();
        window->Content(frame);
    }
    void TearDown() override {
        frame = nullptr;
        window->Close();
        dispatcher->RunUntilIdle();
        Windows::UI::Xaml::Application::SetCurrent(nullptr);
        app = nullptr;
        window = nullptr;
        dispatcher->Shutdown();
        Windows::ApplicationModel::Package::SetInstalledPath(previousPackage);
    }
    // A new object of the component's class, made by the type information's activator.
    ref<Object> Activate(const wchar_t* fullName) {
        auto t = Type(fullName);
        if (!t) throw NullReferenceException(String(L"no type ") + fullName);
        return t->ActivateInstance();
    }

    ref<Windows::UI::Core::CoreDispatcher> dispatcher;
    ref<Windows::UI::Xaml::Window> window;
    ref<Windows::UI::Xaml::Application> app;
    ref<Windows::UI::Xaml::Controls::Frame> frame;
    std::string previousPackage;
};

} // namespace TypeInfoTest
