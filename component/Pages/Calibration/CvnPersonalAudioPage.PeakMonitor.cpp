// The peak monitor: the loop that reads the meter while the test plays, its start, stop and release.
#include "Pages/Calibration/CvnPersonalAudioPage.h"

#include "App/Log.h"
#include "Pages/Calibration/CvnPersonalAudioPageIds.h"
#include "appmodel/ThreadPool.h"
#include "runtime/Clock.h"
#include "runtime/Exception.h"

namespace CvnAudioComponent {

using namespace CvnPersonalAudioIds;
using Platform::ref;

namespace {

constexpr const wchar_t* kMonitorName = L"CvnAudioComponent::CvnPersonalAudioPage::MonitorPeakValue";
constexpr const wchar_t* kLoopName = L"CvnAudioComponent::CvnPersonalAudioPage::PeakMonitorLoop";

} // namespace

// A start while the loop still runs, stopping included, starts nothing; a stop while idle does
// nothing. The loop holds the page until it ends or the page unloads.
void CvnPersonalAudioPage::MonitorPeakValue(bool start) {
    Log(L"%s %d  start=%d IsPeakMonitoring=%d ", kMonitorName, 1509, static_cast<int>(start),
        static_cast<int>(monitor_.load() != Monitor::Idle));
    if (!start) {
        auto running = Monitor::Running;
        if (monitor_.compare_exchange_strong(running, Monitor::Stopping)) Log(L"%s %d  end ", kMonitorName, 1551);
        return;
    }
    auto idle = Monitor::Idle;
    if (!monitor_.compare_exchange_strong(idle, Monitor::Running)) return;
    Log(L"%s %d  start ", kMonitorName, 1513);
    auto hold = std::make_shared<MonitorHold>();
    hold->page = ref<CvnPersonalAudioPage>(this);
    monitorHold_ = hold;
    monitorTask_ = Windows::System::Threading::ThreadPool::RunAsync(Windows::System::Threading::WorkItemHandler(
        [hold](ref<Windows::Foundation::IAsyncAction>) { PeakMonitorLoop(hold); }));
}

// Each pass runs with the page held under the hold's lock; the sleep between passes holds nothing.
// A failed pass (a meter that cannot be read) is reported at once and ends the loop as a stop does.
void CvnPersonalAudioPage::PeakMonitorLoop(const std::shared_ptr<MonitorHold>& hold) {
    ref<CvnPersonalAudioPage> last; // let go after the lock: its final release goes to the UI thread
    for (bool first = true;; first = false) {
        {
            std::lock_guard lock(hold->lock);
            auto* page = hold->page.get();
            if (!page) return; // the page unloaded and let go of the loop
            auto logStop = [page](int line) {
                Log(L"%s %d  cancelMonitorPeak = %d ", kLoopName, line,
                    static_cast<int>(page->monitor_.load() == Monitor::Stopping));
            };
            if (first) logStop(1522);
            logStop(1526);
            bool end = page->monitor_.load() != Monitor::Running;
            if (!end) {
                try {
                    page->PeakMonitorPass();
                } catch (...) {
                    Platform::ReportUnhandledException(std::current_exception(), "thread pool work item");
                    end = true;
                }
            }
            if (end) {
                page->EndPeakMonitor();
                last = std::move(hold->page);
                break;
            }
        }
        ::Sleep(50);
    }
}

void CvnPersonalAudioPage::PeakMonitorPass() {
    auto device = rCurrentAudioDevice();
    float meter = device ? device->Meter() : 0.0f;
    int32_t ch = IsLeftEar() ? 0 : 1;
    int32_t tone = currTone_;
    Log(L"%s %d currTone=%d ch=%d meter=%f ", kLoopName, 1536, tone, ch, static_cast<double>(meter));
    if (tone < 8) {
        int32_t page = currPage_;
        if (page == ePageLeftEarTest || page == ePageRightEarTest)
            SetPlayState(TestWave(), meter > 0.0001f);
        else if (page == ePageCustomize)
            SetPlayState(CustomizeWave(), meter > 0.0001f);
    }
}

// Switched off before the state goes idle, so a loop started next is not overridden.
void CvnPersonalAudioPage::EndPeakMonitor() {
    SetPlayState(TestWave(), false);
    monitor_ = Monitor::Idle;
}

// On the UI thread, when the page unloads: a loop still running (waited for if it is in a pass)
// lets go of the page here, and the next start begins a new one.
void CvnPersonalAudioPage::LetGoOfPeakMonitor() {
    auto hold = std::move(monitorHold_);
    if (!hold) return;
    ref<CvnPersonalAudioPage> page;
    {
        std::lock_guard lock(hold->lock);
        page = std::move(hold->page);
    }
    if (page) EndPeakMonitor();
}

} // namespace CvnAudioComponent
