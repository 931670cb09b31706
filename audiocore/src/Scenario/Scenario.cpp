#include "Scenario/Scenario.h"

#include <dlfcn.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "Common/Walk.h"
#include "Scenario/JsonShape.h"

namespace CvnAudioCore::Embedded {
std::string_view DesktopScenario();
}

namespace CvnAudioCore::Scenario {

using Common::Json;
using Common::JsonPlace;
using Common::MemberTable;
using Platform::String;

namespace {

constexpr const char* kSections[][2] = {
    {"skin", "Skin"},          {"app", "AppInformation"},    {"driver", "DriverInformation"},
    {"apo", "ApoInformation"}, {"power", "PowerMgrSetting"}, {"system", "SystemInformation"},
    {"service", "Service"},    {"jackinfo", "JackInfo"}};

const Json* Field(const Json& object, const char* key) {
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

std::string RequiredString(const Json& object, const char* key, const JsonPlace& place) {
    const Json* v = Field(object, key);
    if (!v) place.Fail(std::string("needs \"") + key + "\"");
    if (!v->is_string() || v->get<std::string>().empty())
        place.Child(key).Fail("expected a non-empty string, found " + Common::Details::JsonKind(*v));
    return v->get<std::string>();
}

// The object without the keys the reader takes itself, for the generic member reader.
Json Without(const Json& object, std::initializer_list<const char*> keys) {
    Json rest = Json::object();
    for (auto& item : object.items()) {
        const std::string& k = item.key(); // named: a lambda cannot capture a structured binding in clang 14
        if (std::none_of(keys.begin(), keys.end(), [&](const char* key) { return k == key; })) rest[k] = item.value();
    }
    return rest;
}

MemberTable& TableFor(RAudioCoreImpl& core, const char* member) {
    auto* property = core.Find(Platform::FromUtf8(member));
    return *Common::TableOf(property->GetBoxed());
}

Jack::JackPanel ReadPanel(const Json& entry, const JsonPlace& place) {
    std::string panel = RequiredString(entry, "panel", place);
    if (panel == "digital") return Jack::JackPanel::Digital;
    if (panel == "front") return Jack::JackPanel::Front;
    if (panel == "rear") return Jack::JackPanel::Rear;
    if (panel == "rear2") return Jack::JackPanel::Rear2;
    place.Child("panel").Fail("expected \"digital\", \"front\", \"rear\" or \"rear2\"");
}

// The retasking item at nCurrentRtskItemSelectedIndex is the selected one, and only it: an
// IsSelected given against the index is refused, not changed.
void CheckRtskSelection(const Jack::RJackItemImpl& jack, const Json& entry, const JsonPlace& place) {
    const Json* items = Field(entry, "RtskItemsVector");
    if (!items || !items->is_array()) return;
    int32_t index = jack.nCurrentRtskItemSelectedIndex_.Peek();
    for (size_t i = 0; i < items->size(); ++i) {
        const Json* selected = (*items)[i].is_object() ? Field((*items)[i], "IsSelected") : nullptr;
        if (!selected || !selected->is_boolean() || selected->get<bool>() == (static_cast<int32_t>(i) == index))
            continue;
        place.Child("RtskItemsVector")
            .Child(i)
            .Child("IsSelected")
            .Fail("contradicts nCurrentRtskItemSelectedIndex " + std::to_string(index));
    }
}

void ReadJacks(const Json& jacks, const JsonPlace& place, RAudioCoreImpl& core) {
    if (!jacks.is_array()) place.Fail("expected an array of jacks");
    std::set<std::string> ids;
    std::set<int32_t> keys;
    for (size_t i = 0; i < jacks.size(); ++i) {
        const Json& entry = jacks[i];
        JsonPlace at = place.Child(i);
        if (!entry.is_object()) at.Fail("expected an object describing a jack");
        auto jack = Platform::make<Jack::RJackItemImpl>();
        std::string id = RequiredString(entry, "id", at);
        if (!ids.insert(id).second) at.Child("id").Fail("a second jack with the id \"" + id + "\"");
        jack->Id = String::FromUtf8(id);
        jack->Panel = ReadPanel(entry, at);
        jack->Key = static_cast<int32_t>(i + 1);
        if (const Json* key = Field(entry, "key")) {
            if (!key->is_number_integer() || key->get<int64_t>() <= 0 || key->get<int64_t>() > INT32_MAX)
                at.Child("key").Fail("expected a positive whole number");
            jack->Key = key->get<int32_t>();
        }
        if (!keys.insert(jack->Key).second)
            at.Child("key").Fail("a second jack with the key " + std::to_string(jack->Key));
        jack->Path(L"jack[" + jack->Id + L"]");
        jack->ApplyJson(Without(entry, {"id", "panel", "key"}), at);
        CheckRtskSelection(*jack, entry, at);
        core.LoadJack(std::move(jack));
    }
}

// The default flags a present endpoint of a flow gives, to be kept as given. A flow whose endpoints
// name no default takes as its default the first that does not say it is none; when every one says
// so, the file is refused rather than changed.
struct DefaultsGiven {
    struct Entry {
        ref<AudioDevice::RAudioDeviceImpl> device;
        JsonPlace place;
        bool notDefault, notCommunication;
    };
    std::vector<Entry> present;

    static bool GivenFalse(const Json& entry, const char* key) {
        const Json* v = Field(entry, key);
        return v && v->is_boolean() && !v->get<bool>();
    }
    void Add(const ref<AudioDevice::RAudioDeviceImpl>& device, const Json& entry, const JsonPlace& place) {
        present.push_back(
            {device, place, GivenFalse(entry, "IsDefaultDevice"), GivenFalse(entry, "IsDefaultCommunicationDevice")});
    }
    void Settle() const {
        for (bool render : {true, false}) {
            Settle(render, "IsDefaultDevice", &AudioDevice::RAudioDeviceImpl::IsDefaultDevice_, &Entry::notDefault);
            Settle(render, "IsDefaultCommunicationDevice",
                   &AudioDevice::RAudioDeviceImpl::IsDefaultCommunicationDevice_, &Entry::notCommunication);
        }
    }

private:
    template <class Flag>
    void Settle(bool render, const char* key, Flag AudioDevice::RAudioDeviceImpl::*flag,
                bool Entry::*givenFalse) const {
        const Entry* first = nullptr;
        const Entry* chosen = nullptr;
        for (auto& e : present) {
            if (e.device->IsRenderDevice_.Peek() != render) continue;
            if (((*e.device).*flag).Peek()) return;
            if (!first) first = &e;
            if (!chosen && !(e.*givenFalse)) chosen = &e;
        }
        if (!first) return;
        if (!chosen)
            first->place.Child(key).Fail(
                std::string("every present endpoint of this flow is given as not the ") +
                (givenFalse == &Entry::notDefault ? "default" : "default communication endpoint"));
        ((*chosen->device).*flag).Force(true);
    }
};

// Line and column (from 1) of the character at index.
std::string SyntaxReason(const nlohmann::json::parse_error& e) {
    std::string what = e.what();
    auto at = what.find("column ");
    auto colon = what.find(": ", at == std::string::npos ? 0 : at);
    return colon == std::string::npos ? what : what.substr(colon + 2);
}

std::filesystem::path LibraryDir() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&LibraryDir), &info) && info.dli_fname)
        return std::filesystem::path(info.dli_fname).parent_path();
    return std::filesystem::current_path();
}

} // namespace

ref<AudioDevice::RAudioDeviceImpl> ReadDevice(const Json& entry, const JsonPlace& place, RAudioCoreImpl& core) {
    if (!entry.is_object()) place.Fail("expected an object describing an endpoint");
    auto device = Platform::make<AudioDevice::RAudioDeviceImpl>();
    String id = String::FromUtf8(RequiredString(entry, "id", place));
    String name = String::FromUtf8(RequiredString(entry, "name", place));
    device->Path(L"device[" + name + L"]");
    device->sEndpointId_.Force(id);
    device->Name_.Force(name);

    std::string flow = RequiredString(entry, "flow", place);
    if (flow != "render" && flow != "capture") place.Child("flow").Fail("expected \"render\" or \"capture\"");
    device->IsRenderDevice_.Force(flow == "render");
    device->IsCaptureDevice_.Force(flow == "capture");

    RequiredString(entry, "formFactor", place);
    device->FormFactor_.SetJson(entry.at("formFactor"), place.Child("formFactor"));

    bool plugged = true;
    if (const Json* jack = Field(entry, "jack")) {
        if (!jack->is_string()) place.Child("jack").Fail("expected the id of a jack");
        auto item = core.Jacks()->Find(Platform::FromUtf8(jack->get<std::string>()));
        if (!item || item->Id.ToUtf8() != jack->get<std::string>())
            place.Child("jack").Fail("no jack has the id \"" + jack->get<std::string>() + "\"");
        device->JackKey(item->Id);
        plugged = item->IsPlugged_.Peek();
    }
    device->IsPlugged_.Force(plugged);
    if (const Json* internal = Field(entry, "internal")) {
        if (!internal->is_boolean()) place.Child("internal").Fail("expected true or false");
        device->IsInternal(internal->get<bool>());
    }

    Json rest = Without(entry, {"id", "name", "flow", "formFactor", "jack", "internal"});
    device->ApplyJson(rest, place);
    device->SettleEffects(place);
    std::vector<std::wstring> given;
    for (auto& [k, v] : rest.items())
        given.push_back(Platform::FromUtf8(k));
    device->DeriveDefaults(given, core.SystemInformation_.Peek()->IsDeskTop());
    return device;
}

ref<RAudioCoreImpl> Load(std::string_view text, const std::string& source) {
    try {
        CheckJsonShape(text, source);
        Json root = Json::parse(text.begin(), text.end(), nullptr, true, /*ignore_comments*/ true);
        JsonPlace place;
        if (!root.is_object()) place.Fail("expected an object describing a scenario");

        auto core = Platform::make<RAudioCoreImpl>();
        core->ScenarioName(String::FromUtf8(std::filesystem::path(source).stem().string()));
        for (auto& item : root.items()) {
            const std::string& key = item.key();
            bool known = key == "name" || key == "description" || key == "jacks" || key == "devices" ||
                         std::any_of(std::begin(kSections), std::end(kSections), [&](auto& s) { return key == s[0]; });
            if (!known) place.Child(key).Fail("a scenario has no part of that name");
        }
        if (const Json* name = Field(root, "name")) {
            if (!name->is_string()) place.Child("name").Fail("expected a string");
            core->ScenarioName(String::FromUtf8(name->get<std::string>()));
        }
        for (auto& [key, member] : kSections)
            if (const Json* section = Field(root, key)) TableFor(*core, member).ApplyJson(*section, place.Child(key));
        if (const Json* jacks = Field(root, "jacks")) ReadJacks(*jacks, place.Child("jacks"), *core);

        if (const Json* devices = Field(root, "devices")) {
            JsonPlace at = place.Child("devices");
            if (!devices->is_array()) at.Fail("expected an array of endpoints");
            std::set<std::wstring> ids, names;
            std::map<std::pair<bool, bool>, int> defaults; // (render, communication) -> count
            DefaultsGiven given;
            for (size_t i = 0; i < devices->size(); ++i) {
                auto device = ReadDevice((*devices)[i], at.Child(i), *core);
                std::wstring id = device->sEndpointId_.Peek().Str(), name = device->Name_.Peek().Str();
                // device[KEY] takes an id or a name: each key names one endpoint.
                if (names.count(id)) at.Child(i).Child("id").Fail("the name of another endpoint");
                if (ids.count(name)) at.Child(i).Child("name").Fail("the id of another endpoint");
                if (!ids.insert(id).second) at.Child(i).Child("id").Fail("a second endpoint with this id");
                if (!names.insert(name).second) at.Child(i).Child("name").Fail("a second endpoint with this name");
                bool present = device->IsPlugged_.Peek();
                bool render = device->IsRenderDevice_.Peek();
                if (present && device->IsDefaultDevice_.Peek() && ++defaults[{render, false}] > 1)
                    at.Child(i).Child("IsDefaultDevice").Fail("a second default endpoint of this flow");
                if (present && device->IsDefaultCommunicationDevice_.Peek() && ++defaults[{render, true}] > 1)
                    at.Child(i)
                        .Child("IsDefaultCommunicationDevice")
                        .Fail("a second default communication endpoint of this flow");
                if (present) given.Add(device, (*devices)[i], at.Child(i));
                core->Devices()->Load(std::move(device), present);
            }
            given.Settle();
        }
        core->Devices()->SettleDefaults();
        core->ForEachObject([](MemberTable& t) { t.MarkInitial(); });
        return core;
    } catch (const nlohmann::json::parse_error& e) {
        size_t column = 0;
        size_t line = LineOf(text, e.byte > 0 ? e.byte - 1 : 0, column);
        throw Platform::InvalidArgumentException(String::FromUtf8(
            source + ": line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + SyntaxReason(e)));
    } catch (const nlohmann::json::exception& e) {
        throw Platform::InvalidArgumentException(String::FromUtf8(source + ": " + e.what()));
    } catch (const Common::ScenarioError& e) {
        throw Platform::InvalidArgumentException(String::FromUtf8(source + ": " + e.Place() + ": " + e.Reason()));
    }
}

ref<RAudioCoreImpl> LoadBuiltIn() {
    return Load(Embedded::DesktopScenario(), "desktop (built in)");
}

// Far above any scenario; a file past it is refused unread.
constexpr uintmax_t kMaxScenarioBytes = uintmax_t{16} << 20;

ref<RAudioCoreImpl> LoadNamed(const String& nameOrPath) {
    std::string given = nameOrPath.ToUtf8();
    if (given == "desktop") return LoadBuiltIn();
    std::filesystem::path path(given);
    bool plainName = given.find('/') == std::string::npos && path.extension() != ".json";
    if (plainName) path = LibraryDir() / "scenarios" / (given + ".json");
    // Only a file of a scenario's size is read: a device or a pipe would be read without end.
    std::error_code ec;
    auto status = std::filesystem::status(path, ec);
    if (!ec && std::filesystem::exists(status)) {
        if (!std::filesystem::is_regular_file(status))
            throw Platform::InvalidArgumentException(String::FromUtf8(path.string() + ": not a regular file"));
        if (std::filesystem::file_size(path, ec) > kMaxScenarioBytes || ec)
            throw Platform::InvalidArgumentException(
                String::FromUtf8(path.string() + ": larger than " + std::to_string(kMaxScenarioBytes >> 20) + " MiB"));
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Platform::ThrowHResult(HRESULT_FILE_NOT_FOUND,
                               String::FromUtf8((plainName ? "no scenario named \"" + given + "\": " : std::string()) +
                                                "cannot read " + path.string()));
    }
    std::ostringstream text;
    text << in.rdbuf();
    auto core = Load(text.str(), path.string());
    return core;
}

} // namespace CvnAudioCore::Scenario
