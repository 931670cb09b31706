#include "Common/Member.h"

#include <optional>
#include <vector>

#include "Common/Journal.h"
#include "runtime/Exception.h"

namespace CvnAudioCore::Common {

using Platform::ref;
using Platform::String;

MemberBase::MemberBase(MemberTable* owner, const wchar_t* name) noexcept
    : owner_(owner)
    , name_(name) {
    owner->Register(this);
}

void MemberBase::CheckFault() const {
    HRESULT hr = fault_.load(std::memory_order_relaxed);
    if (FAILED(hr)) Platform::ThrowHResult(hr, L"injected failure of " + FullName());
}

String MemberBase::FullName() const {
    return owner_->Path() + owner_->Separator() + name_;
}

void MemberBase::Refuse(const wchar_t* why) const {
    throw Platform::InvalidArgumentException(FullName() + L" " + why);
}

ref<Platform::Object> MemberBase::GetBoxed() const {
    Refuse(L"is a method, not a value");
}
void MemberBase::SetBoxed(const ref<Platform::Object>&) {
    Refuse(L"is a method, not a value");
}
void MemberBase::SetText(const String&) {
    Refuse(L"is a method, not a value");
}
String MemberBase::ValueText() const {
    return L"(method)";
}
void MemberBase::SetJson(const Json&, const JsonPlace& place) {
    place.Fail("names a method, not a value");
}
void MemberBase::SetItemBoxed(uint32_t, const ref<Platform::Object>&) {
    Refuse(L"holds no items that can be set");
}
void MemberBase::SetItemText(uint32_t, const String&) {
    Refuse(L"holds no items that can be set");
}
void MemberBase::SetAnswer(const std::optional<String>&) {
    Refuse(L"is no method that answers");
}

void Method::Enter(std::initializer_list<String> args) const {
    std::wstring text = FullName().Str() + L"(";
    bool first = true;
    for (auto& a : args) {
        if (!first) text += L", ";
        text += a.View();
        first = false;
    }
    text += L")";
    Journal::Record(String(std::move(text)));
    CheckFault();
}

MemberBase* MemberTable::Find(std::wstring_view name) const noexcept {
    for (auto* m : members_)
        if (name == m->Name()) return m;
    return nullptr;
}

String MemberTable::Path() const {
    std::lock_guard l(pathLock_);
    return path_;
}

void MemberTable::Path(String path) {
    std::lock_guard l(pathLock_);
    path_ = std::move(path);
}

void MemberTable::ApplyJson(const Json& object, const JsonPlace& place) {
    if (!object.is_object()) place.Fail("expected an object of " + ClassName().ToUtf8() + " members");
    // A member whose value depends on another (a boost and its maximum, an index and its list)
    // is tried again once the others are in, so the order of the keys does not matter; what is
    // still refused when no more values go in is reported at its place.
    struct Given {
        MemberBase* member;
        const Json* value;
        JsonPlace place;
    };
    std::vector<Given> pending;
    for (auto& [key, value] : object.items()) {
        auto* member = Find(Platform::FromUtf8(key));
        if (!member) place.Child(key).Fail(ClassName().ToUtf8() + " has no member of that name");
        pending.push_back({member, &value, place.Child(key)});
    }
    while (!pending.empty()) {
        std::vector<Given> refused;
        std::optional<ScenarioError> first;
        for (auto& g : pending) {
            try {
                g.member->SetJson(*g.value, g.place);
            } catch (const ScenarioError& e) {
                if (!first) first = e;
                refused.push_back(g);
            }
        }
        if (refused.size() == pending.size()) throw *first;
        pending = std::move(refused);
    }
}

void MemberTable::ClearFaults() noexcept {
    for (auto* m : members_)
        m->Fail(S_OK);
}

void MemberTable::ClearAnswers() {
    for (auto* m : members_)
        if (m->CanAnswer()) m->SetAnswer(std::nullopt);
}

void MemberTable::MarkInitial() {
    for (auto* m : members_)
        m->MarkInitial();
}

} // namespace CvnAudioCore::Common
