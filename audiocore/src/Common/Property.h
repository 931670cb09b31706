#pragma once
// A notifying property of a core object. A class declares its properties by expanding its
// published list (CVN_<CLASS>_PROPERTIES) with CVN_CORE_IMPLEMENT_RO and CVN_CORE_IMPLEMENT_RW:
// each becomes a Property<T> member named Foo_ with the interface's getter and setter.
//
// - The getter is thread-safe and returns the current value.
// - The setter (the panel's call) is journaled, can be made to fail, and stores the value; a
//   change raises PropertyChanged with the member's exact name, an equal value raises nothing.
// - Assign is the core's and the driver's own way to change the value, with the same rule.
// - A class adds behaviour in its constructor: Validate refuses a value by throwing, Coerce
//   replaces it (a coerced write is reported even when nothing changed, so that bindings read
//   the kept value back), OnChanged runs after the notification, OnAssigned after every write.
#include <functional>
#include <memory>

#include "Common/AnsweringMethod.h"
#include "Common/Journal.h"
#include "Common/Member.h"
#include "Common/ValueTraits.h"
#include "runtime/Exception.h"

namespace CvnAudioCore::Common {

enum class Access { ReadOnly, ReadWrite };

template <class T> class Property final : public MemberBase {
    using Traits = ValueTraits<T>;

public:
    Property(MemberTable* owner, const wchar_t* name, Access access)
        : MemberBase(owner, name)
        , value_(Traits::Default())
        , initial_(value_)
        , access_(access) {}

    T Get() const {
        if (Journal::RecordingReads()) Journal::RecordRead(FullName());
        CheckFault();
        return Peek();
    }
    T Peek() const {
        std::lock_guard l(Owner().ValueLock());
        return value_;
    }
    void Set(T value) {
        Journal::Record(FullName() + L" = " + Traits::Text(value));
        CheckFault();
        Assign(std::move(value));
    }
    // Returns true when the value changed.
    bool Assign(T value) {
        const Hooks* hooks = hooks_.get();
        if (hooks && hooks->validate) hooks->validate(value);
        bool coerced = false;
        if (hooks && hooks->coerce) {
            T kept = hooks->coerce(value);
            coerced = !Traits::Equal(kept, value);
            value = std::move(kept);
        }
        bool changed = Store(value, coerced);
        if (hooks && hooks->assigned) hooks->assigned(value);
        return changed;
    }
    // The core's own change, past Validate and Coerce (a default flag moving to another endpoint).
    bool Force(T value) { return Store(std::move(value), false); }

    void Validate(std::function<void(const T&)> f) { MadeHooks().validate = std::move(f); }
    void Coerce(std::function<T(const T&)> f) { MadeHooks().coerce = std::move(f); }
    void OnChanged(std::function<void(const T&)> f) { MadeHooks().changed = std::move(f); }
    // What follows every write past Validate, a changed value or not (a command the driver acts
    // on each time it is given), after OnChanged.
    void OnAssigned(std::function<void(const T&)> f) { MadeHooks().assigned = std::move(f); }
    // Kept by the core itself (collections, event sources): neither a scenario nor the control
    // interface replaces it.
    void Managed() noexcept { managed_ = true; }

    std::string_view TypeName() const override { return Traits::Name; }
    Platform::ref<Platform::Object> GetBoxed() const override { return Traits::Box(Peek()); }
    void SetBoxed(const Platform::ref<Platform::Object>& value) override {
        CheckSettable();
        Assign(Traits::Unbox(value));
    }
    void SetText(const Platform::String& text) override {
        CheckSettable();
        Assign(Traits::FromText(text));
    }
    Platform::String ValueText() const override { return Traits::Text(Peek()); }
    bool HasValueItems() const noexcept override {
        if constexpr (requires { Traits::ValueItems; })
            return Traits::ValueItems;
        else
            return false;
    }
    void SetItemBoxed(uint32_t index, const Platform::ref<Platform::Object>& value) override {
        if constexpr (requires { Traits::ValueItems; }) {
            CheckSettable();
            Traits::SetItem(Peek(), index, Platform::unbox<Platform::String>(value));
        } else {
            MemberBase::SetItemBoxed(index, value);
        }
    }
    void SetItemText(uint32_t index, const Platform::String& text) override {
        if constexpr (requires { Traits::ValueItems; }) {
            CheckSettable();
            Traits::SetItem(Peek(), index, text);
        } else {
            MemberBase::SetItemText(index, text);
        }
    }
    void SetJson(const Json& value, const JsonPlace& place) override {
        if (managed_) place.Fail("is kept by the core and cannot be given");
        T v = Traits::FromJson(value, place, Owner(), Name());
        try {
            Assign(v);
        } catch (const Platform::Exception& e) {
            place.Fail(e.Message().ToUtf8());
        }
        // A value the core would keep another in place of (an index outside its list) is no value
        // of the scenario: refused, never changed without a word.
        if (!Traits::Equal(Peek(), v)) place.Fail("out of range: the core keeps " + ValueText().ToUtf8() + " instead");
    }
    void Restore() override { Assign(Peek(initial_)); }
    void MarkInitial() override {
        T v = Peek();
        std::lock_guard l(Owner().ValueLock());
        initial_ = std::move(v);
    }
    bool IsReadOnly() const noexcept { return access_ == Access::ReadOnly; }

private:
    bool Store(T value, bool coerced) {
        bool changed;
        {
            std::lock_guard l(Owner().ValueLock());
            changed = !Traits::Equal(value_, value);
            if (changed) value_ = value;
        }
        if (!changed) {
            if (coerced) Owner().MemberChanged(Name());
            return false;
        }
        Owner().MemberChanged(Name());
        if (const Hooks* hooks = hooks_.get(); hooks && hooks->changed) hooks->changed(value);
        return true;
    }

    T Peek(const T& field) const {
        std::lock_guard l(Owner().ValueLock());
        return field;
    }
    void CheckSettable() const {
        if (managed_) Refuse(L"is kept by the core");
    }

    // The behaviour a class adds, set from its constructor; most properties have none, so it
    // lives apart and a device's many properties stay small.
    struct Hooks {
        std::function<void(const T&)> validate;
        std::function<T(const T&)> coerce;
        std::function<void(const T&)> changed;
        std::function<void(const T&)> assigned;
    };
    Hooks& MadeHooks() {
        if (!hooks_) hooks_ = std::make_unique<Hooks>();
        return *hooks_;
    }

    T value_;
    T initial_;
    Access access_;
    bool managed_ = false;
    std::unique_ptr<Hooks> hooks_;
};

} // namespace CvnAudioCore::Common

#define CVN_CORE_IMPLEMENT_RO(T, Name)                                                                                 \
    ::CvnAudioCore::Common::Property<T> Name##_{this, L"" #Name, ::CvnAudioCore::Common::Access::ReadOnly};            \
    T Name() const override {                                                                                          \
        return Name##_.Get();                                                                                          \
    }

#define CVN_CORE_IMPLEMENT_RW(T, Name)                                                                                 \
    ::CvnAudioCore::Common::Property<T> Name##_{this, L"" #Name, ::CvnAudioCore::Common::Access::ReadWrite};           \
    T Name() const override {                                                                                          \
        return Name##_.Get();                                                                                          \
    }                                                                                                                  \
    void Name(T value) override {                                                                                      \
        Name##_.Set(std::move(value));                                                                                 \
    }

// An event of a published interface.
#define CVN_CORE_IMPLEMENT_EVENT(Handler, Name)                                                                        \
    ::Platform::Event<Handler> Name##Event_;                                                                           \
    ::Windows::Foundation::EventRegistrationToken Name(Handler handler) override {                                     \
        return Name##Event_.add(std::move(handler));                                                                   \
    }                                                                                                                  \
    void Name(::Windows::Foundation::EventRegistrationToken token) override {                                          \
        Name##Event_.remove(token);                                                                                    \
    }

// A method member: journaled and open to failure injection (Name##Method_.Enter(...)).
#define CVN_CORE_METHOD(Name) ::CvnAudioCore::Common::Method Name##Method_{this, L"" #Name};
