#include "xaml/DependencyObject.h"

#include <algorithm>
#include <exception>

#include "runtime/Exception.h"
#include "xaml/InheritedProperties.h"

namespace Windows::UI::Xaml {

using Platform::ref;

namespace {
void CheckProperty(const ref<DependencyProperty>& dp) {
    if (!dp) throw Platform::NullReferenceException(L"null dependency property");
}
} // namespace

DependencyObject::DependencyObject()
    : dispatcher_(Core::CoreDispatcher::GetForCurrentThread()) {}

DependencyObject::~DependencyObject() = default;

DependencyObject::Extras& DependencyObject::TheExtras() const {
    if (!extras_) extras_.reset(new Extras);
    return *extras_;
}

void DependencyObject::CheckAccess() const {
    if (dispatcher_ && !dispatcher_->HasThreadAccess())
        throw Platform::WrongThreadException(L"the object belongs to another thread");
}

void DependencyObject::OnFinalRelease() noexcept {
    if (dispatcher_ && !dispatcher_->HasThreadAccess()) {
        ref<Core::CoreDispatcher> d = dispatcher_;
        d->RunOnOwnThread([this] { delete this; });
        return;
    }
    delete this;
}

const DependencyObject::Entry* DependencyObject::FindLocal(const DependencyProperty* dp) const noexcept {
    for (auto& e : local_)
        if (e.dp.get() == dp) return &e;
    return nullptr;
}

const DependencyObject::Entry* DependencyObject::FindStyle(const DependencyProperty* dp) const noexcept {
    if (!extras_) return nullptr;
    for (auto& e : extras_->style)
        if (e.dp.get() == dp) return &e;
    return nullptr;
}

const DependencyObject::Entry* DependencyObject::FindOwn(const DependencyProperty* dp) const noexcept {
    if (auto* e = FindLocal(dp)) return e;
    return FindStyle(dp);
}

ref<Platform::Object> DependencyObject::DefaultValue(const DependencyProperty* dp) const {
    auto md = dp->Metadata();
    auto create = md->CreateDefaultValue();
    if (!create) return md->DefaultValue();
    auto& defaults = TheExtras().defaults;
    for (auto& e : defaults)
        if (e.dp.get() == dp) return e.value;
    auto v = create();
    defaults.push_back(Entry{ref<DependencyProperty>(const_cast<DependencyProperty*>(dp)), v});
    return v;
}

ref<Platform::Object> DependencyObject::EffectiveValue(const DependencyProperty* dp) const {
    if (auto* e = FindOwn(dp)) return e->value;
    if (dp->Inherits()) {
        for (auto* p = InheritanceParent(); p; p = p->InheritanceParent())
            if (auto* e = p->FindOwn(dp)) return e->value;
    }
    return DefaultValue(dp);
}

ref<Platform::Object> DependencyObject::GetValue(const ref<DependencyProperty>& dp) const {
    CheckProperty(dp);
    CheckAccess();
    return EffectiveValue(dp.get());
}

ref<Platform::Object> DependencyObject::ReadLocalValue(const ref<DependencyProperty>& dp) const {
    CheckProperty(dp);
    CheckAccess();
    if (auto* e = FindLocal(dp.get())) return e->value;
    return DependencyProperty::UnsetValue();
}

void DependencyObject::SetValue(const ref<DependencyProperty>& dp, ref<Platform::Object> value) {
    if (DependencyProperty::IsUnset(value)) {
        ClearValue(dp);
        return;
    }
    CheckProperty(dp);
    CheckAccess();
    value = CoerceDependencyPropertyValue(dp, std::move(value));
    ref<Platform::Object> old = EffectiveValue(dp.get());
    if (auto* e = FindLocal(dp.get())) {
        const_cast<Entry*>(e)->value = value;
    } else {
        local_.push_back(Entry{dp, value});
    }
    if (!Platform::ValuesEqual(old, value)) RaiseChanged(dp, old, value);
}

void DependencyObject::ClearValue(const ref<DependencyProperty>& dp) {
    CheckProperty(dp);
    CheckAccess();
    auto it = std::find_if(local_.begin(), local_.end(), [&](const Entry& e) { return e.dp == dp; });
    if (it == local_.end()) return;
    ref<Platform::Object> old = std::move(it->value);
    local_.erase(it);
    ref<Platform::Object> now = EffectiveValue(dp.get());
    if (!Platform::ValuesEqual(old, now)) RaiseChanged(dp, old, now);
}

void DependencyObject::RaiseChanged(const ref<DependencyProperty>& dp, const ref<Platform::Object>& oldValue,
                                    const ref<Platform::Object>& newValue) {
    ref<DependencyObject> self(this); // a callback may drop the last outside reference
    if (auto cb = dp->Metadata()->ChangedCallback())
        cb(self, Platform::make<DependencyPropertyChangedEventArgs>(dp, oldValue, newValue));
    std::vector<std::pair<int64_t, DependencyPropertyChangedCallback>> toCall;
    if (extras_)
        for (auto& c : extras_->callbacks)
            if (c.dp == dp.get()) toCall.emplace_back(c.token, c.callback);
    // A callback that raises stops neither the others nor the element's own handling of the change
    // (a radio button still unchecks its partners); the first error is raised once all have run.
    std::exception_ptr failure;
    for (auto& [token, callback] : toCall) {
        // One unregistered by an earlier callback of this change is not called.
        bool live = std::any_of(extras_->callbacks.begin(), extras_->callbacks.end(),
                                [t = token](const Callback& c) { return c.token == t; });
        if (!live) continue;
        try {
            callback(self, dp);
        } catch (...) {
            if (!failure) failure = std::current_exception();
        }
    }
    OnDependencyPropertyChanged(dp, oldValue, newValue);
    if (dp->Inherits()) {
        ForEachInheritanceChild([&](DependencyObject& child) {
            if (!child.FindOwn(dp.get())) child.RaiseChanged(dp, oldValue, newValue);
        });
    }
    if (failure) std::rethrow_exception(failure);
}

void DependencyObject::ChangeInheritanceParent(const std::function<void()>& change) {
    auto props = Details::InheritedProperties();
    std::vector<ref<Platform::Object>> before;
    before.reserve(props.size());
    for (auto& dp : props)
        before.push_back(EffectiveValue(dp.get()));
    change();
    for (size_t i = 0; i < props.size(); ++i) {
        if (FindOwn(props[i].get())) continue;
        ref<Platform::Object> now = EffectiveValue(props[i].get());
        if (!Platform::ValuesEqual(before[i], now)) RaiseChanged(props[i], before[i], now);
    }
}

void DependencyObject::SetStyleValue(const ref<DependencyProperty>& dp, ref<Platform::Object> value) {
    CheckProperty(dp);
    CheckAccess();
    ref<Platform::Object> old = EffectiveValue(dp.get());
    if (auto* e = FindStyle(dp.get())) {
        const_cast<Entry*>(e)->value = value;
    } else {
        TheExtras().style.push_back(Entry{dp, value});
    }
    ref<Platform::Object> now = EffectiveValue(dp.get());
    if (!Platform::ValuesEqual(old, now)) RaiseChanged(dp, old, now);
}

void DependencyObject::ClearStyleValue(const ref<DependencyProperty>& dp) {
    CheckProperty(dp);
    CheckAccess();
    if (!extras_) return;
    auto& style = extras_->style;
    auto it = std::find_if(style.begin(), style.end(), [&](const Entry& e) { return e.dp == dp; });
    if (it == style.end()) return;
    ref<Platform::Object> old = EffectiveValue(dp.get());
    style.erase(it);
    ref<Platform::Object> now = EffectiveValue(dp.get());
    if (!Platform::ValuesEqual(old, now)) RaiseChanged(dp, old, now);
}

int64_t DependencyObject::RegisterPropertyChangedCallback(const ref<DependencyProperty>& dp,
                                                          DependencyPropertyChangedCallback callback) {
    CheckProperty(dp);
    CheckAccess();
    if (!callback) throw Platform::InvalidArgumentException(L"null property changed callback");
    auto& extras = TheExtras();
    int64_t token = ++extras.nextToken;
    extras.callbacks.push_back(Callback{dp.get(), token, std::move(callback)});
    return token;
}

void DependencyObject::UnregisterPropertyChangedCallback(const ref<DependencyProperty>& dp, int64_t token) {
    CheckProperty(dp);
    CheckAccess();
    if (!extras_) return;
    auto& callbacks = extras_->callbacks;
    auto it = std::find_if(callbacks.begin(), callbacks.end(),
                           [&](const Callback& c) { return c.dp == dp.get() && c.token == token; });
    if (it != callbacks.end()) callbacks.erase(it);
}

std::vector<std::pair<ref<DependencyProperty>, ref<Platform::Object>>> DependencyObject::LocalValues() const {
    CheckAccess();
    std::vector<std::pair<ref<DependencyProperty>, ref<Platform::Object>>> r;
    r.reserve(local_.size());
    for (auto& e : local_)
        r.emplace_back(e.dp, e.value);
    return r;
}

} // namespace Windows::UI::Xaml
