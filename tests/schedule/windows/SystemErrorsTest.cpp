#include "WindowsErrors.h"

#include <gtest/gtest.h>

#include <windows.h>
#include <ostream>
#include <string>

namespace urokolad {
namespace {

struct WindowsErrorCase {
    const char* name;
    DWORD errorNumber;
    int code;
    const char* message;

    friend void PrintTo(const WindowsErrorCase& c, std::ostream* out) { *out << c.name; }
};

class WindowsError : public ::testing::TestWithParam<WindowsErrorCase> {};

TEST_P(WindowsError, IsTheProgramsCode) {
    const EInOutError error = InOutErrorOfWindowsError(GetParam().errorNumber);
    EXPECT_EQ(error.Code(), GetParam().code);
    EXPECT_STREQ(error.what(), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Table, WindowsError,
    ::testing::Values(WindowsErrorCase{"FileNotFound", ERROR_FILE_NOT_FOUND, 2, "File not found"},
                      WindowsErrorCase{"PathNotFound", ERROR_PATH_NOT_FOUND, 3, "Invalid filename"},
                      WindowsErrorCase{"TooManyOpenFiles", ERROR_TOO_MANY_OPEN_FILES, 4,
                                       "Too many open files"},
                      WindowsErrorCase{"AccessDenied", ERROR_ACCESS_DENIED, 5, "File access denied"},
                      WindowsErrorCase{"DiskFull", ERROR_DISK_FULL, 101, "Disk full"},
                      WindowsErrorCase{"HandleDiskFull", ERROR_HANDLE_DISK_FULL, 101, "Disk full"},
                      WindowsErrorCase{"QuotaExceeded", 1295, 101, "Disk full"}, // ERROR_DISK_QUOTA_EXCEEDED,
                      WindowsErrorCase{"WriteProtected", ERROR_WRITE_PROTECT, 5, "File access denied"},
                      WindowsErrorCase{"SharingViolation", ERROR_SHARING_VIOLATION, 32, "I/O error 32"},
                      WindowsErrorCase{"NotSameDevice", ERROR_NOT_SAME_DEVICE, 17, "I/O error 17"},
                      WindowsErrorCase{"NetworkNameGone", ERROR_NETNAME_DELETED, 64, "I/O error 64"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace urokolad
