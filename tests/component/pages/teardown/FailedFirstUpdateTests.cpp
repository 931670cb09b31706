// Every page and control with markup, built while a getter its first update reads fails, then
// released: the build fails or shows what it can, and nothing of it is reached or kept afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "CvnAudioCore/CvnAudioCore.h"
#include "runtime/ObjectCensus.h"
#include "support/PageFrameFixture.h"
#include "support/ReportedErrors.h"
#include "xaml/Application.h"
#include "xaml/Controls/Page.h"
#include "xaml/Controls/UserControl.h"

namespace {

using Platform::ref;
using Platform::String;

// The classes with markup beside their code: the file names are the class names.
std::vector<std::string> ClassesWithMarkup() {
    std::vector<std::string> names;
    for (auto& entry : std::filesystem::recursive_directory_iterator(std::string(CVN_SOURCE_DIR) + "/component"))
        if (entry.path().extension() == ".xaml") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

class FailedFirstUpdateTest : public CvnTest::PageFrameFixture, public testing::WithParamInterface<const char*> {
protected:
    enum class Kind { Page, Control, Other };

    static String FullName(const std::string& name) { return String::FromUtf8("CvnAudioComponent." + name); }

    static Kind KindOf(const std::string& name) {
        auto type = Windows::UI::Xaml::Application::Current()->FindXamlType(FullName(name));
        for (auto base = type; base; base = base->BaseType()) {
            if (base->FullName() == L"Windows.UI.Xaml.Controls.Page") return Kind::Page;
            if (base->FullName() == L"Windows.UI.Xaml.Controls.UserControl") return Kind::Control;
        }
        return Kind::Other;
    }

    // The parameters a page is tried with: nothing, then each endpoint of the scenario.
    static std::vector<ref<Platform::Object>> Parameters() {
        std::vector<ref<Platform::Object>> parameters{nullptr};
        auto devices = CvnAudioCore::RAudioCore::Instance()->MMPlatform()->AudioDevices();
        for (uint32_t i = 0; i < devices->Size(); ++i)
            parameters.push_back(devices->GetAt(i));
        return parameters;
    }

    // Builds the class into the window (a page through the frame, a control as the frame's
    // content), then releases it. True when the build raised nothing.
    bool BuildAndRelease(const std::string& name, Kind kind, const ref<Platform::Object>& parameter) {
        bool built = true;
        {
            // A frame of its own for each build, so no back stack or cache keeps an earlier one.
            auto frame = Platform::make<Windows::UI::Xaml::Controls::Frame>();
            Host().Window()->Content(frame);
            try {
                if (kind == Kind::Page) {
                    frame->Navigate({FullName(name), Windows::UI::Xaml::Interop::TypeKind::Custom}, parameter);
                } else {
                    auto type = Windows::UI::Xaml::Application::Current()->FindXamlType(FullName(name));
                    frame->Content(type->ActivateInstance());
                }
                Host().Pump();
            } catch (...) {
                built = false;
            }
            Host().Window()->Content(nullptr);
            frame->Content(nullptr);
        }
        Host().Pump();
        return built && CvnTest::TakeReportedErrors().empty();
    }

    int Alive(const std::string& name) {
        auto alive = Platform::Census::LiveClassNames();
        return static_cast<int>(std::count(alive.begin(), alive.end(), FullName(name)));
    }
};

TEST_P(FailedFirstUpdateTest, EveryPageAndControlBuiltWhileAGetterFailsIsReleasedWhole) {
    if (!Platform::Census::Started()) Platform::Census::Start();
    int faults = 0;
    std::set<std::string> covered;
    {
        StartWithoutMainPage(GetParam());
        auto core = Core();
        core->TakeReads(); // recording starts
        for (const auto& name : ClassesWithMarkup()) {
            Kind kind = KindOf(name);
            if (kind == Kind::Other) continue;
            SCOPED_TRACE(name);
            auto parameters = kind == Kind::Page ? Parameters() : std::vector<ref<Platform::Object>>{nullptr};
            for (const auto& parameter : parameters) {
                core->TakeReads();
                if (!BuildAndRelease(name, kind, parameter)) continue;
                std::vector<std::string> reads;
                for (auto& r : core->TakeReads()->GetMany())
                    reads.push_back(r.ToUtf8());
                if (reads.empty()) continue;
                // Up to ten getters spread over the build, the first and the last among them, each
                // fail in turn.
                std::set<std::string> chosen{reads.back()};
                for (size_t i = 0; i < reads.size(); i += (reads.size() + 9) / 10)
                    chosen.insert(reads[i]);
                for (const auto& read : chosen) {
                    SCOPED_TRACE(read);
                    core->Fail(String::FromUtf8(read), E_FAIL);
                    BuildAndRelease(name, kind, parameter);
                    core->ClearFailures();
                    EXPECT_EQ(Alive(name), 0) << "kept after a failed build";
                    ++faults;
                }
                covered.insert(name);
                break; // one parameter that reads the core is enough for a class
            }
        }
        CvnTest::TakeReportedErrors();
    }
    if (std::string(GetParam()) == "laptop") {
        EXPECT_TRUE(covered.count("CvnPersonalAudioPage"));
    }
    EXPECT_GT(faults, 0);
}

INSTANTIATE_TEST_SUITE_P(Scenarios, FailedFirstUpdateTest, testing::Values("desktop", "laptop", "ulv", "halvor"));

} // namespace
