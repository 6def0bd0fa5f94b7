// SPDX-License-Identifier: GPL-3.0-or-later
// errno's numbers as the program reports them, beyond the table that both systems share.
#include "schedule/posix/ErrnoErrors.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

namespace urokolad {
namespace {

// Whatever the system's number, a code that the file's table lists means what the table says.
TEST(ErrnoErrorCodes, NoUnlistedErrorTakesAListedCode) {
    for (int errorNumber = 1; errorNumber < 134; ++errorNumber) {
        const EInOutError error = InOutErrorOfErrno(errorNumber);
        if (error.Code() == 2 || error.Code() == 3 || error.Code() == 4 || error.Code() == 5 ||
            error.Code() == 101) {
            EXPECT_NE(std::string(error.what()).rfind("I/O error", 0), 0u) << "errno " << errorNumber;
        }
    }
}

} // namespace
} // namespace urokolad
