#include "Common/ValueTraits.h"

#include <array>
#include <cerrno>
#include <cwctype>

namespace CvnAudioCore::Common::Details {

using AudioDevice::eEndpointFormFactor;
using Platform::String;

namespace {
constexpr std::array<std::pair<const wchar_t*, eEndpointFormFactor>, 12> kFormFactors{{
    {L"RemoteNetworkDevice", eEndpointFormFactor::RemoteNetworkDevice},
    {L"Speakers", eEndpointFormFactor::Speakers},
    {L"LineLevel", eEndpointFormFactor::LineLevel},
    {L"Headphones", eEndpointFormFactor::Headphones},
    {L"Microphone", eEndpointFormFactor::Microphone},
    {L"Headset", eEndpointFormFactor::Headset},
    {L"Handset", eEndpointFormFactor::Handset},
    {L"UnknownDigitalPassthrough", eEndpointFormFactor::UnknownDigitalPassthrough},
    {L"SPDIF", eEndpointFormFactor::SPDIF},
    {L"DigitalAudioDisplayDevice", eEndpointFormFactor::DigitalAudioDisplayDevice},
    {L"UnknownFormFactor", eEndpointFormFactor::UnknownFormFactor},
    {L"StereoMix", eEndpointFormFactor::StereoMix},
}};

std::wstring Trimmed(const String& s) {
    auto v = s.View();
    while (!v.empty() && std::iswspace(v.front()))
        v.remove_prefix(1);
    while (!v.empty() && std::iswspace(v.back()))
        v.remove_suffix(1);
    return std::wstring(v);
}
} // namespace

void BadText(const String& text, std::string_view type) {
    throw Platform::InvalidArgumentException(L"\"" + text + L"\" is not a " + String::FromUtf8(type));
}

bool ParseBool(const String& text, bool& out) noexcept {
    std::wstring t = Trimmed(text);
    for (auto& c : t)
        c = static_cast<wchar_t>(std::towlower(c));
    if (t == L"true" || t == L"1") return out = true, true;
    if (t == L"false" || t == L"0") return out = false, true;
    return false;
}

bool ParseInt64(const String& text, int64_t& out) noexcept {
    std::wstring t = Trimmed(text);
    if (t.empty()) return false;
    errno = 0;
    wchar_t* end = nullptr;
    long long v = std::wcstoll(t.c_str(), &end, 10);
    if (errno == ERANGE || end != t.c_str() + t.size()) return false;
    out = v;
    return true;
}

bool ParseDouble(const String& text, double& out) noexcept {
    std::wstring t = Trimmed(text);
    if (t.empty()) return false;
    wchar_t* end = nullptr;
    double v = std::wcstod(t.c_str(), &end);
    if (end != t.c_str() + t.size()) return false;
    out = v;
    return true;
}

String Quote(const String& s) {
    return L"\"" + s + L"\"";
}

String FormFactorName(eEndpointFormFactor f) {
    for (auto& [name, value] : kFormFactors)
        if (value == f) return name;
    return String(std::to_wstring(static_cast<int32_t>(f)));
}

bool ParseFormFactor(std::wstring_view name, eEndpointFormFactor& out) noexcept {
    for (auto& [n, value] : kFormFactors) {
        if (name == n) {
            out = value;
            return true;
        }
    }
    return false;
}

String ObjectText(const Platform::ref<Platform::Object>& o) {
    if (!o) return L"null";
    if (auto* table = TableOf(o)) {
        auto path = table->Path();
        if (!path.IsEmpty()) return path;
    }
    return o->GetRuntimeClassName();
}

Json ParseJsonText(const String& text, std::string_view type) {
    try {
        return Json::parse(text.ToUtf8());
    } catch (const nlohmann::json::parse_error&) {
        BadText(text, type);
    }
}

String JsonText(const String& s) {
    return String::FromUtf8(Json(s.ToUtf8()).dump());
}

String NumberText(float v) {
    return Platform::DisplayText(Platform::box(v));
}

std::string JsonKind(const Json& j) {
    if (j.is_null()) return "null";
    if (j.is_boolean()) return j.get<bool>() ? "true" : "false";
    if (j.is_number()) return "the number " + j.dump();
    if (j.is_string()) return "the string " + j.dump();
    if (j.is_array()) return "an array";
    return "an object";
}

} // namespace CvnAudioCore::Common::Details
