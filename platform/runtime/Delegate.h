#pragma once
#pragma GCC visibility push(default)
#include <functional>
#include <memory>
#include <type_traits>

#include "runtime/Exception.h"
#include "runtime/Object.h"

namespace Platform {

template <class Sig> class Delegate;

// A callable handler. Bound to an object weakly (Delegate(weak, &T::Method) or Delegate::Weak),
// it does nothing once the object is gone but raise TargetGoneException (the disconnected
// error), which tells an event source to drop it. While it runs, the target is held strongly.
template <class R, class... A> class Delegate<R(A...)> {
public:
    using Signature = R(A...);

    Delegate() noexcept = default;
    Delegate(std::nullptr_t) noexcept {}

    template <class F>
        requires(!std::is_same_v<std::decay_t<F>, Delegate> && std::is_invocable_r_v<R, F&, A...>)
    Delegate(F&& f) : fn_(std::make_shared<const std::function<R(A...)>>(std::forward<F>(f))) {}

    template <class T, class M>
        requires std::is_member_function_pointer_v<M>
    Delegate(T* target, M method) : Delegate(Weak(target, method)) {}

    // Holds target weakly and calls method on it.
    template <class T, class M>
        requires std::is_member_function_pointer_v<M>
    static Delegate Weak(T* target, M method) {
        weak<T> w(target);
        return Delegate([w, method](A... a) -> R {
            ref<T> s = w.lock();
            if (!s) throw TargetGoneException();
            return (s.get()->*method)(std::forward<A>(a)...);
        });
    }
    // Holds target weakly and calls f(target, args...).
    template <class T, class F>
        requires std::is_invocable_r_v<R, F&, T*, A...>
    static Delegate WeakLambda(T* target, F f) {
        weak<T> w(target);
        return Delegate([w, f = std::move(f)](A... a) mutable -> R {
            ref<T> s = w.lock();
            if (!s) throw TargetGoneException();
            return f(s.get(), std::forward<A>(a)...);
        });
    }

    R operator()(A... a) const {
        if (!fn_) Details::ThrowNullReference();
        return (*fn_)(std::forward<A>(a)...);
    }
    explicit operator bool() const noexcept { return static_cast<bool>(fn_); }
    bool operator==(const Delegate& o) const noexcept { return fn_ == o.fn_; }

private:
    std::shared_ptr<const std::function<R(A...)>> fn_;
};

} // namespace Platform

#pragma GCC visibility pop
