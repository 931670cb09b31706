// The numbers of cvn-host's command lines: read in one place, each within its range, refused
// with a message naming the argument; nothing wraps, rounds to infinity or reads a second sign.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "ElementQuery.h"
#include "NumberArgs.h"
#include "support/HostProgram.h"

namespace {

using CvnHost::CommandError;
using CvnHost::ParseFiniteNumber;
using CvnHost::ParseWholeNumber;
using CvnHost::ParseWholeNumberAs;

TEST(CommandNumberTest, WholeNumbersAreReadWithinTheirRange) {
    EXPECT_EQ(ParseWholeNumberAs<int32_t>("-2147483648", "N"), INT32_MIN);
    EXPECT_EQ(ParseWholeNumberAs<int32_t>("2147483647", "N"), INT32_MAX);
    EXPECT_EQ(ParseWholeNumber("-9223372036854775808", "N", INT64_MIN, INT64_MAX), INT64_MIN);
    EXPECT_EQ(ParseWholeNumber("0x80004005", "CODE", INT32_MIN, UINT32_MAX), 0x80004005);
    EXPECT_EQ(ParseWholeNumber("-0", "N", 0, 1), 0);
    const char* refused[] = {"4294967297", "2147483648", "-2147483649", "--1", "+1",  "",
                             "-",          "1x",         " 1",          "0x",  "1e3", "9223372036854775808"};
    for (const char* text : refused) {
        SCOPED_TRACE(text);
        try {
            ParseWholeNumberAs<int32_t>(text, "INDEX");
            ADD_FAILURE() << "accepted";
        } catch (const CommandError& e) {
            EXPECT_EQ(std::string(e.what()),
                      "INDEX must be a whole number from -2147483648 to 2147483647, not \"" + std::string(text) + "\"");
        }
    }
}

TEST(CommandNumberTest, NumbersAreFiniteAndWithinTheirRange) {
    EXPECT_DOUBLE_EQ(ParseFiniteNumber("32.5", "HEIGHT", 0), 32.5);
    EXPECT_DOUBLE_EQ(ParseFiniteNumber("-1e-3", "V"), -0.001);
    EXPECT_DOUBLE_EQ(ParseFiniteNumber(".5", "V"), 0.5);
    EXPECT_DOUBLE_EQ(ParseFiniteNumber("1.", "V"), 1.0);
    const char* refused[] = {"nan", "inf", "-inf", "1e400", "0x10", " 1", "-100", "", "e5", "1e", "--1", "."};
    for (const char* text : refused) {
        SCOPED_TRACE(text);
        EXPECT_THROW(ParseFiniteNumber(text, "HEIGHT", 0), CommandError);
    }
}

TEST(CommandNumberTest, CommandsRefuseNumbersOutsideTheirArgumentsRange) {
    auto r = CvnTest::RunHostProgram("", "select PlaybackDevicesPageListView 4294967297\n"
                                         "titlebar nan 10\n"
                                         "titlebar 32 -100\n"
                                         "core set device[Speakers].Volume 1e400\n"
                                         "tree PlaybackDevicesPageListView[99999999999]\n"
                                         "accent 1 2 256\n"
                                         "pages\n");
    EXPECT_EQ(r.status, 1);
    for (const char* error : {
             "error: INDEX must be a whole number from -2147483648 to 2147483647, not \"4294967297\"",
             "error: HEIGHT must be a number from 0 to ",
             "error: RIGHTINSET must be a number from 0 to ",
             "\"1e400\" is not a Single",
             "a number in an address must be a whole number from",
             "error: B must be a whole number from 0 to 255, not \"256\"",
         })
        EXPECT_NE(r.err.find(error), std::string::npos) << error << "\n" << r.err;
    EXPECT_EQ(r.out.find("AudioDevicePage"), std::string::npos) << "nothing was selected\n" << r.out;
}

} // namespace
