#include "ErrnoErrors.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <ostream>
#include <string>

namespace urokolad {
namespace {

struct ErrnoCase {
    const char* name;
    int errorNumber;
    int code;
    const char* message;

    friend void PrintTo(const ErrnoCase& c, std::ostream* out) { *out << c.name; }
};

class ErrnoError : public ::testing::TestWithParam<ErrnoCase> {};

TEST_P(ErrnoError, CarriesTheProgramsCodeAndMessage) {
    const EInOutError error = InOutErrorOfErrno(GetParam().errorNumber);
    EXPECT_EQ(error.Code(), GetParam().code);
    EXPECT_STREQ(error.what(), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Table, ErrnoError,
                         ::testing::Values(ErrnoCase{"NoSuchFile", ENOENT, 2, "File not found"},
                                           ErrnoCase{"NotADirectory", ENOTDIR, 3, "Invalid filename"},
                                           ErrnoCase{"NameTooLong", ENAMETOOLONG, 3, "Invalid filename"},
                                           ErrnoCase{"ProcessOutOfFiles", EMFILE, 4, "Too many open files"},
                                           ErrnoCase{"SystemOutOfFiles", ENFILE, 4, "Too many open files"},
                                           ErrnoCase{"AccessDenied", EACCES, 5, "File access denied"},
                                           ErrnoCase{"NotPermitted", EPERM, 5, "File access denied"},
                                           ErrnoCase{"ReadOnlyFileSystem", EROFS, 5, "File access denied"},
                                           ErrnoCase{"IsAFolder", EISDIR, 5, "File access denied"},
                                           ErrnoCase{"NoSpace", ENOSPC, 101, "Disk full"},
                                           ErrnoCase{"QuotaExceeded", EDQUOT, 101, "Disk full"},
                                           ErrnoCase{"BrokenDevice", EIO, 1117, "I/O error 1117"},
                                           ErrnoCase{"CrossDevice", EXDEV, 17, "I/O error 17"},
                                           ErrnoCase{"AlreadyExists", EEXIST, 80, "I/O error 80"},
                                           ErrnoCase{"InUse", EBUSY, 32, "I/O error 32"},
                                           ErrnoCase{"TooManyLinks", ELOOP, 1921, "I/O error 1921"},
                                           ErrnoCase{"Interrupted", EINTR, 995, "I/O error 995"},
                                           ErrnoCase{"NetworkUnreachable", ENETUNREACH, 1231,
                                                     "I/O error 1231"},
                                           ErrnoCase{"StaleNetworkFile", ESTALE, 1006, "I/O error 1006"},
                                           ErrnoCase{"NoCounterpart", EPROTO, 31, "I/O error 31"}),
                         [](const auto& info) { return std::string(info.param.name); });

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
