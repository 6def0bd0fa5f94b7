// SPDX-License-Identifier: GPL-3.0-or-later
#include "clock/TimeText.h"

#include "clock/TimeOfDay.h"

#include <gtest/gtest.h>

#include <ostream>

namespace urokolad {
namespace {

struct ValidCase {
    const char* Name;
    std::string Text;
    int Hours, Minutes, Seconds, Milliseconds;

    friend void PrintTo(const ValidCase& c, std::ostream* out) { *out << c.Name; }
};

class ValidTimeText : public ::testing::TestWithParam<ValidCase> {};

TEST_P(ValidTimeText, GivesTheExactTimeOfDay) {
    const auto& c = GetParam();
    const double expected =
        static_cast<double>(MillisecondsOf(c.Hours, c.Minutes, c.Seconds, c.Milliseconds)) / 86400000.0;
    EXPECT_EQ(ParseTimeText(c.Text), expected) << "'" << c.Text << "'";
}

INSTANTIATE_TEST_SUITE_P(
    Table, ValidTimeText,
    ::testing::Values(ValidCase{"HourAlone", "8", 8, 0, 0, 0}, ValidCase{"Midnight", "0", 0, 0, 0, 0},
                      ValidCase{"MidnightWithMinutes", "00:00", 0, 0, 0, 0},
                      ValidCase{"OneDigitMinutes", "8:5", 8, 5, 0, 0},
                      ValidCase{"TwoDigitFields", "08:05", 8, 5, 0, 0},
                      ValidCase{"LeadingZerosWithoutLimit", "0008:05", 8, 5, 0, 0},
                      ValidCase{"LongRunOfLeadingZeros", "8:000000000000000000000007", 8, 7, 0, 0},
                      ValidCase{"BlanksAroundEveryPart", " 8 : 05 ", 8, 5, 0, 0},
                      ValidCase{"Seconds", "8:05:30", 8, 5, 30, 0},
                      ValidCase{"MillisecondsAsWritten", "8:05:30.250", 8, 5, 30, 250},
                      ValidCase{"OneDigitMillisecondsAreMilliseconds", "8:05:30.5", 8, 5, 30, 5},
                      ValidCase{"ZeroLedMilliseconds", "8:05:30.050", 8, 5, 30, 50},
                      ValidCase{"LastMillisecondOfTheDay", "23:59:59.999", 23, 59, 59, 999},
                      ValidCase{"TwelveAmIsMidnight", "12 AM", 0, 0, 0, 0},
                      ValidCase{"TwelvePmIsNoon", "12:30 pm", 12, 30, 0, 0},
                      ValidCase{"OnePm", "1 PM", 13, 0, 0, 0},
                      ValidCase{"DesignatorInFront", "PM 1", 13, 0, 0, 0},
                      ValidCase{"DesignatorWithoutBlank", "8am", 8, 0, 0, 0},
                      ValidCase{"MixedCaseDesignator", "11:59:59.999 pM", 23, 59, 59, 999}),
    [](const auto& info) { return std::string(info.param.Name); });

struct InvalidCase {
    const char* Name;
    std::string Text;

    friend void PrintTo(const InvalidCase& c, std::ostream* out) { *out << c.Name; }
};

class InvalidTimeText : public ::testing::TestWithParam<InvalidCase> {};

TEST_P(InvalidTimeText, FailsWithTheWholeTextInTheMessage) {
    const std::string& text = GetParam().Text;
    try {
        ParseTimeText(text);
        ADD_FAILURE() << "'" << text << "' parsed";
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.what(), "'" + text + "' is not a valid time");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, InvalidTimeText,
    ::testing::Values(
        InvalidCase{"Empty", ""}, InvalidCase{"BlanksOnly", "   "}, InvalidCase{"HourTwentyFour", "24:00"},
        InvalidCase{"MinuteSixty", "7:60"}, InvalidCase{"MinuteSixtyWithBlankInFront", " 7:60"},
        InvalidCase{"SecondSixty", "7:59:60"}, InvalidCase{"DigitsWithoutSeparator", "0800"},
        InvalidCase{"NothingAfterColon", "8:"}, InvalidCase{"NoHour", ":30"},
        InvalidCase{"DoubleColon", "8::30"}, InvalidCase{"DecimalSeparatorAfterMinutes", "8.30"},
        InvalidCase{"TrailingColon", "8:30:"}, InvalidCase{"BlankInsideTheNumbers", "8 30"},
        InvalidCase{"NothingAfterDecimalSeparator", "8:30:15."}, InvalidCase{"Tab", "8:30\t"},
        InvalidCase{"NineDigits", "999999999"}, InvalidCase{"ZeroAm", "0 AM"},
        InvalidCase{"ThirteenPm", "13 PM"}, InvalidCase{"TwoDesignators", "AM 8 PM"},
        InvalidCase{"DesignatorCutShort", "8 A"}, InvalidCase{"BlankInsideTheDesignator", "8 A M"},
        InvalidCase{"CyrillicLetters", "8:30 ранку"}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace urokolad
