#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "runtime/String.h"

using namespace Platform;

TEST(StringTest, NullAndEmptyAreOneValueOrdinalComparison) {
    EXPECT_EQ(String(), String(L""));
    EXPECT_EQ(String(nullptr), L"");
    EXPECT_TRUE(String(L"").IsEmpty());
    EXPECT_LT(CompareOrdinal(String(L"B"), String(L"a")), 0) << "ordinal, not case-insensitive";
    EXPECT_EQ(CompareOrdinal(String(L"abc"), String(L"abc")), 0);
}

// Copies share one value, which lives until the last of them goes, on whichever thread that is.
TEST(StringTest, CopiesShareOneValueUntilTheLastGoes) {
    String a(L"Speakers 12");
    String b = a;
    EXPECT_EQ(b.Data(), a.Data()) << "a copy shares the characters";
    auto& self = a;
    a = self;
    EXPECT_EQ(a, L"Speakers 12");
    String moved = std::move(a);
    EXPECT_TRUE(a.IsEmpty()); // NOLINT(bugprone-use-after-move): a moved string is empty
    b = String();
    EXPECT_EQ(moved, L"Speakers 12");

    String withNul(L"a\0b", 3);
    String joined = withNul + L" and " + moved;
    EXPECT_EQ(joined.Length(), 19u);
    EXPECT_EQ(joined.View(), std::wstring_view(L"a\0b and Speakers 12", 19));
    EXPECT_EQ(joined.Data()[joined.Length()], L'\0') << "terminated";
    EXPECT_EQ(String(L"x") + String(), L"x");

    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([copy = moved, &wrong] {
            for (int i = 0; i < 10000; ++i) {
                String again = copy;
                String other = std::move(again);
                if (other != L"Speakers 12") ++wrong;
            }
        });
    moved = String(); // the threads' copies outlive this one
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(wrong, 0);
}

TEST(StringTest, Utf8RoundTripAndIllFormedInput) {
    std::wstring text = L"A\u00E9\u20AC\U0001F50A";
    EXPECT_EQ(String::FromUtf8(String(text).ToUtf8()).Str(), text);
    EXPECT_EQ(String(text).ToUtf8(), "A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x94\x8A");
    struct Case {
        const char* bytes;
        std::wstring decoded;
    };
    const Case cases[] = {
        {"a\xE2\x82", L"a\uFFFD"}, // cut short at the end
        {"\xE2\x82"
         "A",
         L"\uFFFD"
         L"A"}, // cut short by a plain character, which survives
        {"\xE2"
         "A",
         L"\uFFFD"
         L"A"},                          // also when the input ends right after it
        {"\xC0\xAF", L"\uFFFD"},         // overlong "/": not a slash
        {"\xED\xA0\x80", L"\uFFFD"},     // an encoded surrogate
        {"\xF4\x90\x80\x80", L"\uFFFD"}, // past U+10FFFF
        {"\x80x", L"\uFFFDx"},           // a stray continuation byte
        {"\xFFok", L"\uFFFDok"},
    };
    for (auto& c : cases)
        EXPECT_EQ(FromUtf8(c.bytes), c.decoded) << c.bytes;
}

TEST(StringTest, Utf8IntoAFixedBufferKeepsWholeCharacters) {
    char out[16];
    const wchar_t bad[] = {L'a', static_cast<wchar_t>(0xD800), static_cast<wchar_t>(0x110000), 0};
    EXPECT_EQ(ToUtf8(bad, out, sizeof out), 7u);
    EXPECT_STREQ(out, "a\xEF\xBF\xBD\xEF\xBF\xBD") << "non-scalar values become replacement characters";
    EXPECT_EQ(ToUtf8(L"abc", out, 1), 0u);
    EXPECT_STREQ(out, "");
    EXPECT_EQ(ToUtf8(L"abc", nullptr, 4), 0u);
    // The bounded form writes what ToUtf8 writes, up to the last character that fits whole.
    struct Case {
        std::wstring text;
        size_t bound;
        size_t written;
    };
    const Case cases[] = {
        {L"A\u00E9\u20AC\U0001F50A", 16, 10},
        {L"A\u00E9\u20AC\U0001F50A", 10, 6}, // the four-byte character would end past the bound
        {L"A\u00E9\u20AC\U0001F50A", 6, 3},  // so would the three-byte one
        {L"A\u00E9\u20AC\U0001F50A", 4, 3},
        {L"A\u00E9\u20AC\U0001F50A", 3, 1},
    };
    for (const Case& c : cases) {
        std::fill(std::begin(out), std::end(out), '#');
        EXPECT_EQ(ToUtf8(c.text, out, c.bound), c.written) << c.bound;
        EXPECT_EQ(std::string(out), ToUtf8(c.text).substr(0, c.written)) << c.bound;
        if (c.bound < sizeof out) {
            EXPECT_EQ(out[c.bound], '#') << "nothing past the bound";
        }
    }
}
