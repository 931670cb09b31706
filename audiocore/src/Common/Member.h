#pragma once
// The members of a core object by name: what the control interface, the scenario reader, the
// journal and failure injection work through.
#include <atomic>
#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

#include "Common/ScenarioError.h"
#include "runtime/Object.h"

namespace CvnAudioCore::Common {

class MemberTable;

// One property or method of a core object.
class MemberBase {
public:
    MemberBase(MemberTable* owner, const wchar_t* name) noexcept;
    MemberBase(const MemberBase&) = delete;
    MemberBase& operator=(const MemberBase&) = delete;
    virtual ~MemberBase() = default;

    const wchar_t* Name() const noexcept { return name_; }
    MemberTable& Owner() const noexcept { return *owner_; }
    virtual bool IsMethod() const noexcept { return false; }
    virtual std::string_view TypeName() const = 0;

    // The driver's side: no failure injection, no journal. Values are boxed as exactly the
    // member's type. Methods have no value (InvalidArgumentException).
    virtual Platform::ref<Platform::Object> GetBoxed() const;
    virtual void SetBoxed(const Platform::ref<Platform::Object>& value);
    virtual void SetText(const Platform::String& text);
    virtual Platform::String ValueText() const;
    virtual void SetJson(const Json& value, const JsonPlace& place);
    // A member that holds a vector of values (not core objects) reaches its items as NAME[N]; the
    // index is checked by the caller.
    virtual bool HasValueItems() const noexcept { return false; }
    virtual void SetItemBoxed(uint32_t index, const Platform::ref<Platform::Object>& value);
    virtual void SetItemText(uint32_t index, const Platform::String& text);
    // A method that answers can be given the answer it returns (text read by the answer's type)
    // until it is cleared (nullopt).
    virtual bool CanAnswer() const noexcept { return false; }
    virtual void SetAnswer(const std::optional<Platform::String>& text);
    // Back to the value the scenario gave.
    virtual void Restore() {}
    virtual void MarkInitial() {}

    // Failure injection: every call of the member fails with code until it is 0 again.
    void Fail(HRESULT code) noexcept { fault_.store(code, std::memory_order_relaxed); }
    void CheckFault() const;

    // "path.Name" (or "Class::Name" for statics), as the journal and messages name the member.
    Platform::String FullName() const;

protected:
    [[noreturn]] void Refuse(const wchar_t* why) const;

private:
    MemberTable* owner_;
    const wchar_t* name_;
    std::atomic<HRESULT> fault_{0};
};

// A method: its calls are journaled and can be made to fail.
class Method : public MemberBase {
public:
    using MemberBase::MemberBase;
    bool IsMethod() const noexcept override { return true; }
    std::string_view TypeName() const override { return "method"; }
    // A call that changes something: journaled with its arguments' text, then the failure check.
    void Enter(std::initializer_list<Platform::String> args = {}) const;
    // A call that only asks: the failure check alone.
    void Ask() const { CheckFault(); }
};

// The members of one object, in declaration order, with the lock that guards their values and
// the object's place in the core (its path) for the journal and the control interface.
class MemberTable {
public:
    MemberTable() = default;
    MemberTable(const MemberTable&) = delete;
    MemberTable& operator=(const MemberTable&) = delete;
    virtual ~MemberTable() = default;

    void Register(MemberBase* member) { members_.push_back(member); }
    const std::vector<MemberBase*>& Members() const noexcept { return members_; }
    MemberBase* Find(std::wstring_view name) const noexcept;

    Platform::String Path() const;
    void Path(Platform::String path);
    // Statics are named Class::Member, objects path.Member.
    virtual const wchar_t* Separator() const noexcept { return L"."; }
    // The class name in messages ("RAudioDevice").
    virtual Platform::String ClassName() const = 0;

    std::mutex& ValueLock() const noexcept { return valueLock_; }
    // A member's value changed (or is to be read again); a notifying object tells its listeners.
    virtual void MemberChanged(const Platform::String& name) { (void)name; }

    // Sets the members named by a JSON object, in document order; an unknown name is an error.
    void ApplyJson(const Json& object, const JsonPlace& place);
    void ClearFaults() noexcept;
    void ClearAnswers();
    void MarkInitial();

private:
    std::vector<MemberBase*> members_;
    mutable std::mutex valueLock_;
    mutable std::mutex pathLock_;
    Platform::String path_;
};

// The table of a core object, or null for an object of another library.
MemberTable* TableOf(const Platform::ref<Platform::Object>& object) noexcept;

} // namespace CvnAudioCore::Common
