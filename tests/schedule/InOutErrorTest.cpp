// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule/InOutError.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace urokolad {
namespace {

struct CodeCase {
    int Code;
    const char* Message;

    friend void PrintTo(const CodeCase& c, std::ostream* out) { *out << c.Code; }
};

class InOutErrorOfCode : public ::testing::TestWithParam<CodeCase> {};

TEST_P(InOutErrorOfCode, CarriesTheProgramsMessage) {
    const EInOutError error = EInOutError::FromCode(GetParam().Code);
    EXPECT_EQ(error.Code(), GetParam().Code);
    EXPECT_STREQ(error.what(), GetParam().Message);
}

INSTANTIATE_TEST_SUITE_P(Table, InOutErrorOfCode,
                         ::testing::Values(CodeCase{2, "File not found"}, CodeCase{3, "Invalid filename"},
                                           CodeCase{4, "Too many open files"},
                                           CodeCase{5, "File access denied"}, CodeCase{101, "Disk full"},
                                           CodeCase{32, "I/O error 32"}, CodeCase{1117, "I/O error 1117"}),
                         [](const auto& info) { return "Code" + std::to_string(info.param.Code); });

TEST(InOutError, DiskFullIsCode101) {
    EXPECT_EQ(EInOutError::DiskFull().Code(), 101);
    EXPECT_STREQ(EInOutError::DiskFull().what(), "Disk full");
}

} // namespace
} // namespace urokolad
