#include "Testing/RCoreControl.h"

#include "Common/CoreThread.h"
#include "Common/EventThread.h"
#include "Common/Journal.h"
#include "Common/UiDispatcher.h"
#include "Factories.h"
#include "Scenario/JsonShape.h"
#include "Scenario/Scenario.h"
#include "Testing/Path.h"

namespace CvnAudioCore::Testing {

using Common::Json;
using Common::JsonPlace;
using Windows::Foundation::Collections::Vector;

namespace {
ref<RAudioCoreImpl> Core() {
    return RAudioCoreImpl::Current();
}

StringList ListOf(std::vector<String> items) {
    return Platform::make<Vector<String>>(std::move(items));
}

void Replace(ref<RAudioCoreImpl> core) {
    RAudioCoreImpl::MakeCurrent(std::move(core));
    Common::Journal::Clear();
    Factories::ForEachStatics([](Common::MemberTable& t) {
        t.ClearFaults();
        t.ClearAnswers();
    });
}

ref<Platform::Object> ItemOf(const Target& t) {
    return t.member->GetBoxed().as<Windows::Foundation::Collections::IBindableVector>()->GetAtObject(*t.item);
}

Target ResolveAnswering(RAudioCoreImpl& core, const String& path) {
    Target t = ResolveMember(core, path);
    if (!t.member->CanAnswer())
        throw Platform::InvalidArgumentException(L"core path \"" + path + L"\": names no method that answers");
    return t;
}
} // namespace

ref<RCoreControlImpl> RCoreControlImpl::Instance() {
    static RCoreControlImpl* control = Platform::make<RCoreControlImpl>().detach(); // one for the process
    return ref<RCoreControlImpl>(control);
}

void RCoreControlImpl::LoadScenario(String nameOrPath) {
    Replace(Scenario::LoadNamed(nameOrPath));
}

void RCoreControlImpl::LoadScenarioText(String json, String source) {
    Replace(Scenario::Load(json.ToUtf8(), source.IsEmpty() ? "scenario" : source.ToUtf8()));
}

String RCoreControlImpl::ScenarioName() {
    return Core()->ScenarioName();
}

ref<Platform::Object> RCoreControlImpl::GetValue(String path) {
    auto core = Core();
    Target t = ResolveMember(*core, path);
    return t.item ? ItemOf(t) : t.member->GetBoxed();
}

String RCoreControlImpl::GetText(String path) {
    auto core = Core();
    Target t = ResolveMember(*core, path);
    if (!t.item) return t.member->ValueText();
    auto item = ItemOf(t);
    if (!item || Platform::is_boxed<String>(item)) return Common::Details::Quote(Platform::unbox<String>(item));
    return Platform::DisplayText(item);
}

void RCoreControlImpl::SetValue(String path, ref<Platform::Object> value) {
    auto core = Core();
    Target t = ResolveMember(*core, path);
    if (t.item)
        t.member->SetItemBoxed(*t.item, value);
    else
        t.member->SetBoxed(value);
}

void RCoreControlImpl::SetText(String path, String text) {
    auto core = Core();
    Target t = ResolveMember(*core, path);
    if (t.item)
        t.member->SetItemText(*t.item, text);
    else
        t.member->SetText(text);
}

void RCoreControlImpl::RaisePropertyChanged(String path) {
    auto core = Core();
    Target t = Resolve(*core, path);
    t.table->MemberChanged(t.member ? String(t.member->Name()) : String());
}

StringList RCoreControlImpl::Describe(String path) {
    auto core = Core();
    Target t = Resolve(*core, path);
    if (t.member) { // a member that holds a core object describes that object
        auto value = t.member->GetBoxed();
        auto* table = Common::TableOf(value);
        if (!table)
            throw Platform::InvalidArgumentException(L"core path \"" + path + L"\": names a value, not an object");
        t = {table, nullptr, value};
    }
    std::vector<String> lines;
    for (auto* m : t.table->Members()) {
        std::wstring line = m->Name();
        if (m->IsMethod() && m->CanAnswer()) {
            String answer = m->ValueText();
            line += L"(): " + Platform::FromUtf8(m->TypeName());
            if (!answer.IsEmpty()) line += L" answers " + answer.Str();
        } else if (m->IsMethod()) {
            line += L"()";
        } else
            line += L": " + Platform::FromUtf8(m->TypeName()) + L" = " + m->ValueText().Str();
        lines.emplace_back(std::move(line));
    }
    return ListOf(std::move(lines));
}

StringList RCoreControlImpl::Roots() {
    return ListOf(RootNames());
}

String RCoreControlImpl::AddDevice(String json) {
    auto core = Core();
    ref<AudioDevice::RAudioDeviceImpl> device;
    try {
        std::string text = json.ToUtf8();
        Scenario::CheckJsonShape(text, "added endpoint");
        Json entry = Json::parse(text, nullptr, true, true);
        device = Scenario::ReadDevice(entry, JsonPlace(), *core);
    } catch (const nlohmann::json::exception& e) {
        throw Platform::InvalidArgumentException(L"added endpoint: " + String::FromUtf8(e.what()));
    } catch (const Common::ScenarioError& e) {
        throw Platform::InvalidArgumentException(String::FromUtf8("added endpoint: " + e.Place() + ": " + e.Reason()));
    }
    String id = device->sEndpointId_.Peek();
    auto devices = core->Devices();
    for (auto& other : devices->All()) {
        String name = device->Name_.Peek();
        // device[KEY] takes an id or a name: each key names one endpoint.
        if (other->sEndpointId_.Peek() == id || other->Name_.Peek() == name || other->Name_.Peek() == id ||
            other->sEndpointId_.Peek() == name)
            throw Platform::InvalidArgumentException(
                L"added endpoint: an endpoint with this id or name exists, as its id or its name");
    }
    device->MarkInitial();
    bool present = device->IsPlugged_.Peek();
    Common::UiDispatcher::Run([devices, device, present] { devices->Add(device, present); });
    return id;
}

void RCoreControlImpl::RemoveDevice(String key) {
    auto core = Core();
    auto devices = core->Devices();
    auto device = devices->FindOne(key.View());
    if (!device) throw Platform::InvalidArgumentException(L"no endpoint has the id or name \"" + key + L"\"");
    Common::UiDispatcher::Run([devices, device] { devices->Remove(device); });
}

void RCoreControlImpl::PlugJack(String key, bool plugged) {
    auto core = Core();
    auto jack = core->Jacks()->Find(key.View());
    if (!jack) throw Platform::InvalidArgumentException(L"no jack has the id or name \"" + key + L"\"");
    jack->IsPlugged_.Assign(plugged);
}

bool RCoreControlImpl::RaiseOnCoreThread() {
    return Common::EventThread::OnCoreThread();
}
void RCoreControlImpl::RaiseOnCoreThread(bool value) {
    Common::EventThread::OnCoreThread(value);
}
void RCoreControlImpl::SuspendService() {
    Core()->Connection()->Suspend();
}
void RCoreControlImpl::ResumeService() {
    Core()->Connection()->Resume();
}
void RCoreControlImpl::RaiseServiceChanged(String text, int32_t command, int32_t value) {
    Core()->Connection()->Notify(std::move(text), command, value);
}
void RCoreControlImpl::WaitForCoreThread() {
    Common::CoreThread::WaitIdle();
}

void RCoreControlImpl::Fail(String path, HRESULT code) {
    auto core = Core();
    ResolveMember(*core, path).member->Fail(code);
}

void RCoreControlImpl::SetAnswer(String path, String text) {
    auto core = Core();
    ResolveAnswering(*core, path).member->SetAnswer(text);
}

void RCoreControlImpl::ClearAnswer(String path) {
    auto core = Core();
    ResolveAnswering(*core, path).member->SetAnswer(std::nullopt);
}

void RCoreControlImpl::ClearFailures() {
    Core()->ForEachObject([](Common::MemberTable& t) { t.ClearFaults(); });
    Factories::ForEachStatics([](Common::MemberTable& t) { t.ClearFaults(); });
}

StringList RCoreControlImpl::TakeJournal() {
    return ListOf(Common::Journal::Take());
}

StringList RCoreControlImpl::TakeReads() {
    return ListOf(Common::Journal::TakeReads());
}

} // namespace CvnAudioCore::Testing
