#pragma once
// How each member type of the core compares, prints, boxes and is read from a scenario or from
// the text of a control command.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>

#include "Common/ImplOf.h"
#include "Common/Member.h"
#include "CvnAudioCore/AudioDevice/ApoEffect/CompensationRecord.h"
#include "CvnAudioCore/AudioDevice/ApoEffect/ScoreRecord.h"
#include "CvnAudioCore/AudioDevice/eEndpointFormFactor.h"
#include "runtime/Box.h"
#include "runtime/Collections.h"

namespace CvnAudioCore::Common {

namespace Details {
[[noreturn]] void BadText(const Platform::String& text, std::string_view type);
bool ParseBool(const Platform::String& text, bool& out) noexcept;
bool ParseInt64(const Platform::String& text, int64_t& out) noexcept;
bool ParseDouble(const Platform::String& text, double& out) noexcept;
Platform::String Quote(const Platform::String& s);
Platform::String FormFactorName(AudioDevice::eEndpointFormFactor f);
bool ParseFormFactor(std::wstring_view name, AudioDevice::eEndpointFormFactor& out) noexcept;
Platform::String ObjectText(const Platform::ref<Platform::Object>& o);
std::string JsonKind(const Json& j);
// Control-interface text that holds JSON (a list, a record), read as a scenario value would be.
Json ParseJsonText(const Platform::String& text, std::string_view type);
template <class Read> auto FromJsonText(const Platform::String& text, std::string_view type, Read&& read) {
    Json j = ParseJsonText(text, type);
    try {
        return read(j, JsonPlace());
    } catch (const ScenarioError& e) {
        throw Platform::InvalidArgumentException(L"\"" + text + L"\" is not a " + Platform::String::FromUtf8(type) +
                                                 L": " + Platform::String::FromUtf8(e.Place() + ": " + e.Reason()));
    }
}
Platform::String JsonText(const Platform::String& s);
Platform::String NumberText(float v);
} // namespace Details

template <class T> struct ValueTraits;

// Plain values: the default is T{}, equality is ==, boxing is exact.
template <class T> struct ScalarTraits {
    static T Default() { return T{}; }
    static bool Equal(const T& a, const T& b) { return a == b; }
    static Platform::ref<Platform::Object> Box(const T& v) { return Platform::box(v); }
    static T Unbox(const Platform::ref<Platform::Object>& o) { return Platform::unbox<T>(o); }
};

template <> struct ValueTraits<bool> : ScalarTraits<bool> {
    static constexpr std::string_view Name = "Boolean";
    static Platform::String Text(bool v) { return v ? L"true" : L"false"; }
    static bool FromText(const Platform::String& s) {
        bool v;
        if (!Details::ParseBool(s, v)) Details::BadText(s, Name);
        return v;
    }
    static bool FromJson(const Json& j, const JsonPlace& p, MemberTable&, const wchar_t*) {
        if (!j.is_boolean()) p.Fail("expected true or false, found " + Details::JsonKind(j));
        return j.get<bool>();
    }
};

template <class T> struct IntegerTraits : ScalarTraits<T> {
    static Platform::String Text(T v) { return std::to_wstring(v); }
    static T FromText(const Platform::String& s) {
        int64_t v;
        if (!Details::ParseInt64(s, v) || v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max())
            Details::BadText(s, ValueTraits<T>::Name);
        return static_cast<T>(v);
    }
    static T FromJson(const Json& j, const JsonPlace& p, MemberTable&, const wchar_t*) {
        if (j.is_number_integer()) {
            if (j.is_number_unsigned()) {
                auto u = j.get<uint64_t>();
                if (u <= static_cast<uint64_t>(std::numeric_limits<T>::max())) return static_cast<T>(u);
            } else {
                auto v = j.get<int64_t>();
                if (v >= std::numeric_limits<T>::min() && v <= std::numeric_limits<T>::max()) return static_cast<T>(v);
            }
            p.Fail("the number is out of the " + std::string(ValueTraits<T>::Name) + " range");
        }
        p.Fail("expected a whole number, found " + Details::JsonKind(j));
    }
};
template <> struct ValueTraits<int32_t> : IntegerTraits<int32_t> { static constexpr std::string_view Name = "Int32"; };
template <> struct ValueTraits<int64_t> : IntegerTraits<int64_t> { static constexpr std::string_view Name = "Int64"; };

template <class T> struct FloatTraits : ScalarTraits<T> {
    // NaN equals NaN, so a NaN written twice is no change.
    static bool Equal(const T& a, const T& b) { return a == b || (std::isnan(a) && std::isnan(b)); }
    static Platform::String Text(T v) { return Platform::DisplayText(Platform::box(v)); }
    static T FromText(const Platform::String& s) {
        double v;
        // A driver's value is a finite number the type holds: no infinity stands in for one too large.
        if (!Details::ParseDouble(s, v) || !std::isfinite(v) || std::fabs(v) > std::numeric_limits<T>::max())
            Details::BadText(s, ValueTraits<T>::Name);
        return static_cast<T>(v);
    }
    static T FromJson(const Json& j, const JsonPlace& p, MemberTable&, const wchar_t*) { return Read(j, p); }
    // A number the type holds: none beyond its range stands in as infinity.
    static T Read(const Json& j, const JsonPlace& p) {
        if (!j.is_number()) p.Fail("expected a number, found " + Details::JsonKind(j));
        double v = j.get<double>();
        if (std::fabs(v) > std::numeric_limits<T>::max())
            p.Fail("the number is beyond the range of " + std::string(ValueTraits<T>::Name));
        return static_cast<T>(v);
    }
};
template <> struct ValueTraits<float> : FloatTraits<float> { static constexpr std::string_view Name = "Single"; };
template <> struct ValueTraits<double> : FloatTraits<double> { static constexpr std::string_view Name = "Double"; };

template <> struct ValueTraits<Platform::String> : ScalarTraits<Platform::String> {
    static constexpr std::string_view Name = "String";
    static Platform::String Text(const Platform::String& v) { return Details::Quote(v); }
    static Platform::String FromText(const Platform::String& s) { return s; }
    static Platform::String FromJson(const Json& j, const JsonPlace& p, MemberTable&, const wchar_t*) {
        if (!j.is_string()) p.Fail("expected a string, found " + Details::JsonKind(j));
        return Platform::String::FromUtf8(j.get<std::string>());
    }
};

template <> struct ValueTraits<AudioDevice::eEndpointFormFactor> : ScalarTraits<AudioDevice::eEndpointFormFactor> {
    using T = AudioDevice::eEndpointFormFactor;
    static constexpr std::string_view Name = "eEndpointFormFactor";
    static T Default() { return T::UnknownFormFactor; }
    static Platform::String Text(T v) { return Details::FormFactorName(v); }
    static T FromText(const Platform::String& s) {
        T v;
        if (!Details::ParseFormFactor(s.View(), v)) Details::BadText(s, Name);
        return v;
    }
    static T FromJson(const Json& j, const JsonPlace& p, MemberTable&, const wchar_t*) {
        T v;
        if (!j.is_string() || !Details::ParseFormFactor(Platform::FromUtf8(j.get<std::string>()), v))
            p.Fail("expected a form factor name (Speakers, Headphones, Microphone, SPDIF, ...)");
        return v;
    }
};

// The calibration records: sixteen Singles, boxed as exactly the record type; a scenario and the
// control interface give them as an array of sixteen numbers.
template <class Kind>
struct ValueTraits<AudioDevice::ApoEffect::ToneRecord<Kind>> : ScalarTraits<AudioDevice::ApoEffect::ToneRecord<Kind>> {
    using T = AudioDevice::ApoEffect::ToneRecord<Kind>;
    static constexpr std::string_view Name = Platform::TypeInfo<T>::Name;
    static bool Equal(const T& a, const T& b) {
        for (uint32_t i = 0; i < T::ValueCount; ++i)
            if (!ValueTraits<float>::Equal(a.Values[i], b.Values[i])) return false;
        return true;
    }
    static Platform::String Text(const T& v) {
        std::wstring out = L"[";
        for (uint32_t i = 0; i < T::ValueCount; ++i) {
            if (i) out += L", ";
            out += Details::NumberText(v.Values[i]).View();
        }
        return Platform::String(out + L"]");
    }
    static T FromText(const Platform::String& s) {
        return Details::FromJsonText(s, Name, [](const Json& j, const JsonPlace& p) { return Read(j, p); });
    }
    static T FromJson(const Json& j, const JsonPlace& p, MemberTable&, const wchar_t*) { return Read(j, p); }

private:
    static T Read(const Json& j, const JsonPlace& p) {
        if (!j.is_array())
            p.Fail("expected an array of " + std::to_string(T::ValueCount) + " numbers, found " + Details::JsonKind(j));
        if (j.size() != T::ValueCount)
            p.Fail("expected " + std::to_string(T::ValueCount) + " numbers, found " + std::to_string(j.size()));
        T v;
        for (uint32_t i = 0; i < T::ValueCount; ++i)
            v.Values[i] = ValueTraits<float>::Read(j[i], p.Child(i));
        return v;
    }
};

// Vectors of strings, observable or plain: equal when they hold the same strings; a scenario and
// the control interface give them as a JSON array of strings; the control interface reaches an
// item as NAME[N].
template <class V> struct StringVectorTraits {
    using T = Platform::ref<V>;
    static constexpr bool ValueItems = true;
    static T Default() { return Platform::make<Windows::Foundation::Collections::Vector<Platform::String>>(); }
    static bool Equal(const T& a, const T& b) {
        if (a == b) return true;
        if (!a || !b) return false;
        return a->GetMany() == b->GetMany();
    }
    static Platform::ref<Platform::Object> Box(const T& v) { return Platform::ref<Platform::Object>(v); }
    static T Unbox(const Platform::ref<Platform::Object>& o) { return o ? o.template as<V>() : T(); }
    static Platform::String Text(const T& v) {
        if (!v) return L"null";
        std::wstring out = L"[";
        bool first = true;
        for (auto& item : v->GetMany()) {
            if (!first) out += L", ";
            out += Details::JsonText(item).View();
            first = false;
        }
        return Platform::String(out + L"]");
    }
    static T FromText(const Platform::String& s) {
        return Details::FromJsonText(s, ValueTraits<T>::Name,
                                     [](const Json& j, const JsonPlace& p) { return Read(j, p); });
    }
    static T FromJson(const Json& j, const JsonPlace& p, MemberTable&, const wchar_t*) { return Read(j, p); }
    static void SetItem(const T& v, uint32_t index, Platform::String item) { v->SetAt(index, std::move(item)); }

private:
    static T Read(const Json& j, const JsonPlace& p) {
        if (!j.is_array()) p.Fail("expected an array of strings, found " + Details::JsonKind(j));
        std::vector<Platform::String> items;
        for (size_t i = 0; i < j.size(); ++i) {
            if (!j[i].is_string()) p.Child(i).Fail("expected a string, found " + Details::JsonKind(j[i]));
            items.push_back(Platform::String::FromUtf8(j[i].template get<std::string>()));
        }
        return Platform::make<Windows::Foundation::Collections::Vector<Platform::String>>(std::move(items));
    }
};
template <>
struct ValueTraits<Platform::ref<Windows::Foundation::Collections::IVector<Platform::String>>>
    : StringVectorTraits<Windows::Foundation::Collections::IVector<Platform::String>> {
    static constexpr std::string_view Name = "IVector<String>";
};
template <>
struct ValueTraits<Platform::ref<Windows::Foundation::Collections::IObservableVector<Platform::String>>>
    : StringVectorTraits<Windows::Foundation::Collections::IObservableVector<Platform::String>> {
    static constexpr std::string_view Name = "IObservableVector<String>";
};

// Objects: identity, boxed as themselves; a scenario gives a core object as a JSON object of its
// members (or null for none).
template <class I> struct ValueTraits<Platform::ref<I>> {
    using T = Platform::ref<I>;
    static constexpr std::string_view Name = Platform::TypeInfo<I>::Name;
    static T Default() { return nullptr; }
    static bool Equal(const T& a, const T& b) { return a == b; }
    static Platform::ref<Platform::Object> Box(const T& v) { return Platform::ref<Platform::Object>(v); }
    static T Unbox(const Platform::ref<Platform::Object>& o) { return o.template as<I>(); }
    static Platform::String Text(const T& v) { return Details::ObjectText(Platform::ref<Platform::Object>(v)); }
    static T FromText(const Platform::String& s) { Details::BadText(s, Name); }
    static T FromJson(const Json& j, const JsonPlace& p, MemberTable& parent, const wchar_t* member) {
        return FromJsonAt(j, p, parent.Path() + parent.Separator() + member);
    }
    static T FromJsonAt(const Json& j, const JsonPlace& p, const Platform::String& path) {
        if (j.is_null()) return nullptr;
        if constexpr (HasImpl<I>) {
            if (!j.is_object())
                p.Fail("expected an object of " + std::string(Name) + " members, found " + Details::JsonKind(j));
            auto impl = Platform::make<typename ImplOf<I>::type>();
            impl->Path(path);
            impl->ApplyJson(j, p);
            return T(impl);
        } else {
            p.Fail("a " + std::string(Name) + " is made by the core, not by a scenario");
        }
    }
};

// Collections of core objects: a scenario gives them as a JSON array of objects.
template <class I>
struct ValueTraits<Platform::ref<Windows::Foundation::Collections::IObservableVector<Platform::ref<I>>>> {
    using T = Platform::ref<Windows::Foundation::Collections::IObservableVector<Platform::ref<I>>>;
    static constexpr std::string_view Name = "IObservableVector";
    static T Default() { return Platform::make<Windows::Foundation::Collections::Vector<Platform::ref<I>>>(); }
    static bool Equal(const T& a, const T& b) { return a == b; }
    static Platform::ref<Platform::Object> Box(const T& v) { return Platform::ref<Platform::Object>(v); }
    static T Unbox(const Platform::ref<Platform::Object>& o) {
        return o.template as<Windows::Foundation::Collections::IObservableVector<Platform::ref<I>>>();
    }
    static Platform::String Text(const T& v) {
        return v ? L"[" + Platform::String(std::to_wstring(v->Size())) + L" items]" : L"null";
    }
    static T FromText(const Platform::String& s) { Details::BadText(s, Name); }
    static T FromJson(const Json& j, const JsonPlace& p, MemberTable& parent, const wchar_t* member) {
        if (!j.is_array()) p.Fail("expected an array, found " + Details::JsonKind(j));
        std::vector<Platform::ref<I>> items;
        Platform::String base = parent.Path() + parent.Separator() + member;
        for (size_t i = 0; i < j.size(); ++i) {
            auto item = ValueTraits<Platform::ref<I>>::FromJsonAt(
                j[i], p.Child(i), base + L"[" + Platform::String(std::to_wstring(i)) + L"]");
            if (!item) p.Child(i).Fail("an item may not be null");
            items.push_back(std::move(item));
        }
        return Platform::make<Windows::Foundation::Collections::Vector<Platform::ref<I>>>(std::move(items));
    }
};

// Maps the core keeps itself.
template <class K, class V> struct ValueTraits<Platform::ref<Windows::Foundation::Collections::IObservableMap<K, V>>> {
    using T = Platform::ref<Windows::Foundation::Collections::IObservableMap<K, V>>;
    static constexpr std::string_view Name = "IObservableMap";
    static T Default() { return Platform::make<Windows::Foundation::Collections::Map<K, V>>(); }
    static bool Equal(const T& a, const T& b) { return a == b; }
    static Platform::ref<Platform::Object> Box(const T& v) { return Platform::ref<Platform::Object>(v); }
    static T Unbox(const Platform::ref<Platform::Object>& o) {
        return o.template as<Windows::Foundation::Collections::IObservableMap<K, V>>();
    }
    static Platform::String Text(const T& v) {
        return v ? L"{" + Platform::String(std::to_wstring(v->Size())) + L" entries}" : L"null";
    }
    static T FromText(const Platform::String& s) { Details::BadText(s, Name); }
    static T FromJson(const Json&, const JsonPlace& p, MemberTable&, const wchar_t*) {
        p.Fail("a map is made by the core, not by a scenario");
    }
};

} // namespace CvnAudioCore::Common
