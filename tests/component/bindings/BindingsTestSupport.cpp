#include "BindingsTestSupport.h"

#include <fstream>
#include <unistd.h>

#include "TestBindingsPage.h"
#include "TestDevicePage.h"
#include "TestHostedControl.h"
#include "TestRowsPage.h"
#include "appmodel/Package.h"

namespace CvnBindingTest {

ref<Windows::UI::Xaml::Markup::IXamlType> TestType::BaseType() {
    if (base_.IsEmpty()) return nullptr;
    return Windows::UI::Xaml::Application::Current()->FindXamlType(base_);
}

TestMetadataProvider::TestMetadataProvider() {
    auto add = [this](const wchar_t* name, const wchar_t* base, std::function<ref<Platform::Object>()> create) {
        types_[name] = make<TestType>(name, base, std::move(create));
    };
    add(L"CvnAudioComponent.TestBindingsPage", L"Windows.UI.Xaml.Controls.Page",
        [] { return ref<Platform::Object>(make<TestBindingsPage>()); });
    add(L"CvnAudioComponent.TestDevicePage", L"Windows.UI.Xaml.Controls.Page",
        [] { return ref<Platform::Object>(make<TestDevicePage>()); });
    add(L"CvnAudioComponent.TestRowsPage", L"Windows.UI.Xaml.Controls.Page",
        [] { return ref<Platform::Object>(make<TestRowsPage>()); });
    add(L"CvnAudioComponent.TestHostedControl", L"Windows.UI.Xaml.Controls.UserControl",
        [] { return ref<Platform::Object>(make<TestHostedControl>()); });
    add(L"CvnBindingTest.PageTextConverter", L"", [] { return ref<Platform::Object>(make<TextConverter>(L"page:")); });
}

ref<Windows::UI::Xaml::Markup::IXamlType> TestMetadataProvider::GetXamlType(String fullName) {
    auto it = types_.find(fullName);
    return it == types_.end() ? nullptr : it->second;
}

void BindingsTest::SetUp() {
    dispatcher = Windows::UI::Core::CoreDispatcher::CreateForCurrentThread();
    window = Windows::UI::Xaml::Window::CreateForCurrentThread();
    app = make<Windows::UI::Xaml::Application>();
    Windows::UI::Xaml::Application::SetCurrent(app);
    app->AddMetadataProvider(make<TestMetadataProvider>());
    app->Resources()->Insert(Platform::box(String(L"TestTextConverter")), appText);
    app->Resources()->Insert(Platform::box(String(L"AppOnlyConverter")), appText);
    app->Resources()->Insert(Platform::box(String(L"TestIntEqualConverter")), intEqual);
    app->Resources()->Insert(Platform::box(String(L"IntEqualToValueConverter")), intEqual);
    app->Resources()->Insert(Platform::box(String(L"ReverseStateConverter")), reverse);
    app->Resources()->Insert(Platform::box(String(L"MultiLanguageBindConverter")), keyText);
    package = std::filesystem::temp_directory_path() / ("cvn-binding-tests-" + std::to_string(::getpid()) + "-" +
                                                        testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(package / "CvnAudioComponent");
    for (auto name : {"TestBindingsPage.xaml", "TestDevicePage.xaml", "TestRowsPage.xaml", "TestHostedControl.xaml"})
        std::filesystem::copy_file(std::filesystem::path(CVN_SOURCE_DIR) / "tests/component/bindings" / name,
                                   package / "CvnAudioComponent" / name,
                                   std::filesystem::copy_options::overwrite_existing);
    Windows::ApplicationModel::Package::SetInstalledPath(package.string());
}

void BindingsTest::TearDown() {
    window->Close();
    Pump();
    Windows::UI::Xaml::Application::SetCurrent(nullptr);
    app = nullptr;
    dispatcher->Shutdown();
    std::filesystem::remove_all(package);
}

} // namespace CvnBindingTest
