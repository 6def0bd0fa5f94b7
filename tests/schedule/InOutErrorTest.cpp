#include "schedule/InOutError.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <ostream>

namespace urokolad {
namespace {

struct ErrnoCase {
    const char* name;
    int errorNumber;
    int code;
    const char* message;

    friend void PrintTo(const ErrnoCase& c, std::ostream* out) { *out << c.name; }
};

class InOutErrorFromErrno : public ::testing::TestWithParam<ErrnoCase> {};

TEST_P(InOutErrorFromErrno, CarriesTheProgramsCodeAndMessage) {
    const EInOutError error = EInOutError::FromErrno(GetParam().errorNumber);
    EXPECT_EQ(error.Code(), GetParam().code);
    EXPECT_STREQ(error.what(), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Table, InOutErrorFromErrno,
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
                                           ErrnoCase{"HardwareError", EIO, 5, "I/O error 5"},
                                           ErrnoCase{"CrossDevice", EXDEV, 18, "I/O error 18"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(InOutError, DiskFullIsCode101) {
    EXPECT_EQ(EInOutError::DiskFull().Code(), 101);
    EXPECT_STREQ(EInOutError::DiskFull().what(), "Disk full");
}

} // namespace
} // namespace urokolad
