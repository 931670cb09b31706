#pragma once
#pragma GCC visibility push(default)
#include <atomic>
#include <compare>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace Platform {

// Immutable runtime string. Null and empty are the same value. Wide characters, as the
// component's code and formats are written for them; UTF-8 at the edges.
class String {
public:
    String() noexcept = default;
    String(std::nullptr_t) noexcept {}
    String(const wchar_t* s);
    String(const wchar_t* s, size_t n);
    String(std::wstring_view s);
    String(const std::wstring& s)
        : String(std::wstring_view(s)) {}
    String(const String& o) noexcept
        : r_(o.r_) {
        if (r_) r_->refs.fetch_add(1, std::memory_order_relaxed);
    }
    String(String&& o) noexcept
        : r_(std::exchange(o.r_, nullptr)) {}
    String& operator=(const String& o) noexcept {
        String(o).swap(*this);
        return *this;
    }
    String& operator=(String&& o) noexcept {
        String(std::move(o)).swap(*this);
        return *this;
    }
    ~String() {
        if (r_ && r_->refs.fetch_sub(1, std::memory_order_acq_rel) == 1) Free(r_);
    }
    void swap(String& o) noexcept { std::swap(r_, o.r_); }

    static String FromUtf8(std::string_view utf8);
    std::string ToUtf8() const;

    const wchar_t* Data() const noexcept { return r_ ? r_->Chars() : L""; }
    uint32_t Length() const noexcept { return r_ ? r_->size : 0; }
    bool IsEmpty() const noexcept { return Length() == 0; }
    std::wstring_view View() const noexcept {
        return r_ ? std::wstring_view(r_->Chars(), r_->size) : std::wstring_view();
    }
    std::wstring Str() const { return std::wstring(View()); }

    bool operator==(const String& o) const noexcept { return View() == o.View(); }
    std::strong_ordering operator<=>(const String& o) const noexcept { return View().compare(o.View()) <=> 0; }
    bool operator==(const wchar_t* o) const noexcept { return View() == std::wstring_view(o ? o : L""); }

    friend String operator+(const String& a, const String& b);
    friend String operator+(const String& a, const wchar_t* b) { return a + String(b); }
    friend String operator+(const wchar_t* a, const String& b) { return String(a) + b; }

    bool StartsWith(std::wstring_view p) const noexcept { return View().starts_with(p); }
    bool Contains(std::wstring_view p) const noexcept { return View().find(p) != std::wstring_view::npos; }

private:
    // One allocation: the count and length, then the characters and a terminator.
    struct Rep {
        std::atomic<uint32_t> refs;
        uint32_t size;
        const wchar_t* Chars() const noexcept { return reinterpret_cast<const wchar_t*>(this + 1); }
    };
    static Rep* Make(size_t n, wchar_t*& chars);
    static void Free(Rep* r) noexcept;

    Rep* r_ = nullptr;
};

// Ordinal comparison, as the runtime's CompareOrdinal.
inline int CompareOrdinal(const String& a, const String& b) noexcept {
    int c = a.View().compare(b.View());
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

std::string ToUtf8(std::wstring_view s);
std::wstring FromUtf8(std::string_view s);
// UTF-8 into a caller's fixed buffer (the counterpart of WideCharToMultiByte), for callers that
// may not allocate: whole characters only, at most bound - 1 bytes and a terminator, so a character
// that would straddle the bound is left out with all that follows. Characters that are not
// Unicode scalar values become U+FFFD, as ToUtf8 writes them. Answers the bytes written before
// the terminator.
size_t ToUtf8(std::wstring_view s, char* buffer, size_t bound) noexcept;

std::ostream& operator<<(std::ostream& os, const String& s);

} // namespace Platform

template <> struct std::hash<Platform::String> {
    size_t operator()(const Platform::String& s) const noexcept { return std::hash<std::wstring_view>()(s.View()); }
};

#pragma GCC visibility pop
