// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule/Windows1251.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>

namespace urokolad {
namespace {

TEST(Windows1251, EveryByteDecodesToADistinctTextThatEncodesBackToIt) {
    std::set<std::string> decoded;
    std::string allBytes;
    for (int code = 0; code < 256; ++code) {
        const std::string byte(1, static_cast<char>(code));
        allBytes += byte;
        const std::string text = DecodeWindows1251(byte);
        decoded.insert(text);
        EXPECT_EQ(EncodeWindows1251(text), byte) << "byte " << code;
    }
    EXPECT_EQ(decoded.size(), 256u);
    EXPECT_EQ(EncodeWindows1251(DecodeWindows1251(allBytes)), allBytes);
}

struct EncodingCase {
    const char* Name;
    std::string Utf8;
    std::string Bytes;

    friend void PrintTo(const EncodingCase& c, std::ostream* out) { *out << c.Name; }
};

class Windows1251Characters : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(Windows1251Characters, MapBothWays) {
    EXPECT_EQ(EncodeWindows1251(GetParam().Utf8), GetParam().Bytes);
    EXPECT_EQ(DecodeWindows1251(GetParam().Bytes), GetParam().Utf8);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Windows1251Characters,
    ::testing::Values(EncodingCase{"Ascii", "8:30 Bell", "8:30 Bell"}, EncodingCase{"CapitalA", "А", "\xC0"},
                      EncodingCase{"SmallYa", "я", "\xFF"}, EncodingCase{"UkrainianI", "Іі", "\xB2\xB3"},
                      EncodingCase{"UkrainianYi", "Її", "\xAF\xBF"},
                      EncodingCase{"UkrainianYe", "Єє", "\xAA\xBA"},
                      EncodingCase{"UkrainianGhe", "Ґґ", "\xA5\xB4"},
                      EncodingCase{"Apostrophe", "Пя'тниця", "\xCF\xFF'\xF2\xED\xE8\xF6\xFF"},
                      EncodingCase{"NumeroSign", "№", "\xB9"}, EncodingCase{"Euro", "€", "\x88"},
                      EncodingCase{"UndefinedByteAsC1Control", "\xC2\x98", "\x98"},
                      EncodingCase{"NoBreakSpace", "\xC2\xA0", "\xA0"}),
    [](const auto& info) { return std::string(info.param.Name); });

class Windows1251Unrepresentable : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(Windows1251Unrepresentable, BecomesQuestionMarks) {
    EXPECT_EQ(EncodeWindows1251(GetParam().Utf8), GetParam().Bytes);
}

INSTANTIATE_TEST_SUITE_P(Table, Windows1251Unrepresentable,
                         ::testing::Values(EncodingCase{"HanCharacter", "урок 日", "\xF3\xF0\xEE\xEA ?"},
                                           EncodingCase{"CharacterOutsideTheBasicPlane", "a😀b", "a?b"},
                                           EncodingCase{"LatinWithAccent", "é", "?"},
                                           EncodingCase{"CutSequence", "\xD0", "?"},
                                           EncodingCase{"StrayContinuationByte", "\x80x", "?x"},
                                           EncodingCase{"OverlongZero", "\xC0\x80", "??"},
                                           EncodingCase{"Surrogate", "\xED\xA0\x80", "???"}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace urokolad
