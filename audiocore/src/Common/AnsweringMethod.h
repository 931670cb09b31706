#pragma once
// A method that returns a value. Its calls are journaled and can be made to fail as any method's;
// besides, the control interface can set the answer it gives. A set answer stands for the core's
// whole reply: the method's own work does not run until the answer is cleared.
#include <optional>

#include "Common/Member.h"
#include "Common/ValueTraits.h"

namespace CvnAudioCore::Common {

template <class T> class AnsweringMethod final : public Method {
    using Traits = ValueTraits<T>;

public:
    using Method::Method;

    // Journals the call with its arguments' text, checks for an injected failure, then answers
    // the set answer or, when none is set, what own() does and returns.
    template <class Own> T Call(std::initializer_list<Platform::String> args, Own&& own) const {
        Enter(args);
        if (auto set = Answer()) return *std::move(set);
        return own();
    }

    std::string_view TypeName() const override { return Traits::Name; }
    bool CanAnswer() const noexcept override { return true; }
    void SetAnswer(const std::optional<Platform::String>& text) override {
        std::optional<T> value;
        if (text) value = Traits::FromText(*text);
        std::lock_guard l(lock_);
        answer_ = std::move(value);
    }
    // The set answer's text, or empty when the method gives its own.
    Platform::String ValueText() const override {
        auto set = Answer();
        return set ? Traits::Text(*set) : Platform::String();
    }

private:
    std::optional<T> Answer() const {
        std::lock_guard l(lock_);
        return answer_;
    }

    mutable std::mutex lock_;
    std::optional<T> answer_;
};

} // namespace CvnAudioCore::Common

// A method member that answers a T: Name##Method_.Call(args, own).
#define CVN_CORE_ANSWERING_METHOD(T, Name) ::CvnAudioCore::Common::AnsweringMethod<T> Name##Method_{this, L"" #Name};
