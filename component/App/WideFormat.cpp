#include "App/WideFormat.h"

#include <cwchar>
#include <locale.h>

namespace CvnAudioComponent {

namespace {

// Room for a translated format. A format longer than any line is translated only as far as its
// literal text can reach the line; what does not fit is past the bound anyway.
constexpr size_t kFormatRoom = 2048;
// One conversion as the C library spells it: '%', five flags, width, precision, size, conversion.
constexpr size_t kSpecRoom = 32;

// The translated format so far; a piece that does not fit whole ends it.
class Spelling {
public:
    bool Append(const wchar_t* piece, size_t n) {
        if (full_ || n_ + n >= kFormatRoom) return !(full_ = true);
        wmemcpy(text_ + n_, piece, n);
        n_ += n;
        return true;
    }
    const wchar_t* Finish() {
        text_[n_] = L'\0';
        return text_;
    }

private:
    wchar_t text_[kFormatRoom];
    size_t n_ = 0;
    bool full_ = false;
};

// One conversion being spelt for the C library.
class Spec {
public:
    void Put(wchar_t c) {
        if (n_ < kSpecRoom - 1) text_[n_++] = c;
    }
    void Put(const wchar_t* s) {
        while (*s)
            Put(*s++);
    }
    void PutCount(size_t n) {
        wchar_t digits[24];
        size_t k = 0;
        do {
            digits[k++] = static_cast<wchar_t>(L'0' + n % 10);
            n /= 10;
        } while (n);
        while (k)
            Put(digits[--k]);
    }
    const wchar_t* Text() const { return text_; }
    size_t Length() const { return n_; }

private:
    wchar_t text_[kSpecRoom] = {};
    size_t n_ = 0;
};

bool IsDigit(wchar_t c) {
    return c >= L'0' && c <= L'9';
}

// Copies a width or precision: '*' as written, digits capped at the bound, past which every
// count prints the same line.
void CopyCount(const wchar_t*& p, Spec& out, size_t bound) {
    if (*p == L'*') {
        out.Put(*p++);
        return;
    }
    size_t n = 0;
    while (IsDigit(*p)) {
        if (n <= bound) n = n * 10 + static_cast<size_t>(*p - L'0');
        ++p;
    }
    out.PutCount(n < bound ? n : bound);
}

// A Windows size prefix, and how the C library spells it on an integer.
struct SizePrefix {
    const wchar_t* windows;
    const wchar_t* integer;
    bool Is(const wchar_t* text) const { return wcscmp(windows, text) == 0; }
};

const SizePrefix& ReadSize(const wchar_t*& p) {
    static constexpr SizePrefix kNone{L"", L""};
    static constexpr SizePrefix kPrefixes[] = {{L"hh", L"hh"}, {L"h", L"h"},    {L"ll", L"ll"}, {L"l", L"l"},
                                               {L"w", L"l"},   {L"L", L""},     {L"z", L"z"},   {L"j", L"j"},
                                               {L"t", L"t"},   {L"I64", L"ll"}, {L"I32", L""},  {L"I", L"z"}};
    for (const SizePrefix& prefix : kPrefixes) {
        size_t n = wcslen(prefix.windows);
        if (wcsncmp(p, prefix.windows, n) == 0) {
            p += n;
            return prefix;
        }
    }
    return kNone;
}

// Translates one conversion (p just past its '%') into out; answers false for text that is no
// conversion, which then shows as written. p ends past what was read.
bool Translate(const wchar_t*& p, Spec& out, size_t bound) {
    bool left = false, plus = false, space = false, alt = false, zero = false;
    for (;; ++p) {
        if (*p == L'-')
            left = true;
        else if (*p == L'+')
            plus = true;
        else if (*p == L' ')
            space = true;
        else if (*p == L'#')
            alt = true;
        else if (*p == L'0')
            zero = true;
        else
            break;
    }
    Spec counts; // width, then precision
    CopyCount(p, counts, bound);
    if (*p == L'.') {
        ++p;
        counts.Put(L'.');
        CopyCount(p, counts, bound);
    }
    const SizePrefix& size = ReadSize(p);
    wchar_t conv = *p;
    if (conv) ++p;

    auto flags = [&](bool all) {
        out.Put(L'%');
        if (left) out.Put(L'-');
        if (all && plus) out.Put(L'+');
        if (all && space) out.Put(L' ');
        if (all && alt) out.Put(L'#');
        if (all && zero) out.Put(L'0');
        out.Put(counts.Text());
    };
    switch (conv) {
    case L'%':
        out.Put(L"%%");
        return true;
    case L's':
    case L'S':
    case L'c':
    case L'C': {
        // Windows: lower case takes the format's own width (wide) unless 'h' makes it narrow;
        // upper case the other width unless 'l' or 'w' makes it wide. Narrow text is UTF-8.
        bool wide = conv == L's' || conv == L'c' ? !size.Is(L"h") : size.Is(L"l") || size.Is(L"w");
        flags(false);
        if (wide) out.Put(L'l');
        out.Put(conv == L's' || conv == L'S' ? L's' : L'c');
        return true;
    }
    case L'd':
    case L'i':
    case L'u':
    case L'o':
    case L'x':
    case L'X':
        flags(true);
        out.Put(size.integer);
        out.Put(conv);
        return true;
    case L'f':
    case L'F':
    case L'e':
    case L'E':
    case L'g':
    case L'G':
    case L'a':
    case L'A':
        flags(true);
        if (size.Is(L"L")) out.Put(L'L');
        out.Put(conv);
        return true;
    case L'p': {
        // As Windows shows a pointer: all sixteen hex digits, upper case, no prefix.
        out.Put(L'%');
        if (left) out.Put(L'-');
        const wchar_t* width = counts.Text();
        while (*width && *width != L'.')
            out.Put(*width++);
        out.Put(L".16zX");
        return true;
    }
    case L'n':
        // Takes its pointer and writes nothing through it, as the Windows library refuses to.
        out.Put(L"%.0ls");
        return true;
    default:
        return false;
    }
}

// Spells the Windows format for the C library: conversions translated, everything else kept.
const wchar_t* Translated(const wchar_t* format, size_t bound, Spelling& spelling) {
    size_t literal = 0; // characters the format shows as they stand; past the bound none shows
    const wchar_t* p = format;
    while (*p && literal < bound) {
        if (*p != L'%') {
            const wchar_t* run = p;
            while (*p && *p != L'%' && literal < bound)
                ++p, ++literal;
            if (!spelling.Append(run, static_cast<size_t>(p - run))) break;
            continue;
        }
        const wchar_t* start = p++;
        Spec spec;
        if (Translate(p, spec, bound)) {
            if (!spelling.Append(spec.Text(), spec.Length())) break;
            continue;
        }
        // Not a conversion: shown as written, its '%' doubled.
        if (!spelling.Append(L"%%", 2) || !spelling.Append(start + 1, static_cast<size_t>(p - start - 1))) break;
        literal += static_cast<size_t>(p - start);
    }
    return spelling.Finish();
}

// Narrow text is UTF-8, and numbers read the same, whatever locale the process has set.
locale_t FormatLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C.UTF-8", locale_t{});
    return locale;
}

} // namespace

size_t FormatWideV(wchar_t* buffer, size_t bound, const wchar_t* format, va_list args) noexcept {
    if (!buffer || bound == 0) return 0;
    // The C library leaves the buffer unterminated when the line is cut or a conversion fails.
    wmemset(buffer, L'\0', bound);
    if (!format) return 0;
    Spelling spelling;
    const wchar_t* translated = Translated(format, bound, spelling);
    locale_t locale = FormatLocale();
    locale_t previous = locale ? uselocale(locale) : locale_t{};
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    int n = vswprintf(buffer, bound, translated, args);
#pragma GCC diagnostic pop
    if (locale) uselocale(previous);
    if (n >= 0) return static_cast<size_t>(n);
    buffer[bound - 1] = L'\0';
    return wcslen(buffer);
}

size_t FormatWide(wchar_t* buffer, size_t bound, const wchar_t* format, ...) noexcept {
    va_list ap;
    va_start(ap, format);
    size_t n = FormatWideV(buffer, bound, format, ap);
    va_end(ap);
    return n;
}

} // namespace CvnAudioComponent
