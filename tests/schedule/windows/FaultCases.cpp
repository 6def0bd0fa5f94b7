// SPDX-License-Identifier: GPL-3.0-or-later
// The faults of Windows, with GetLastError's numbers.
#include "schedule/FaultCases.h"

#include "schedule/windows/WindowsErrors.h"

#include <windows.h>

namespace urokolad::testing {
namespace {

constexpr int Always = FailingFileCalls::Always;
constexpr DWORD DiskQuotaExceeded = 1295; // ERROR_DISK_QUOTA_EXCEEDED, which MinGW's headers lack.

} // namespace

SaveSteps StepsOfASave() { return {Step::Write, Step::Move, Step::Delete}; }

std::vector<LoadFaultCase> LoadFaultCases() {
    return {
        {"NoSuchFile", Step::Create, ERROR_FILE_NOT_FOUND, 1, 0, ""},
        {"NoSuchFolder", Step::Create, ERROR_PATH_NOT_FOUND, 1, 0, ""},
        {"PermissionRefused", Step::Create, ERROR_ACCESS_DENIED, Always, 5, "File access denied"},
        {"HeldByAnotherProgram", Step::Create, ERROR_SHARING_VIOLATION, Always, 32, "I/O error 32"},
        {"ShareNotConnected", Step::Create, ERROR_BAD_NETPATH, Always, 53, "I/O error 53"},
        {"ReadFailingAtOnce", Step::Read, ERROR_IO_DEVICE, Always, 1117, "I/O error 1117"},
        {"ReadFailingPartWay", Step::ReadPartWay, ERROR_IO_DEVICE, Always, 1117, "I/O error 1117"},
    };
}

std::vector<SaveFaultCase> SaveFaultCases() {
    return {
        {"CreateOutOfFiles", Step::Create, ERROR_TOO_MANY_OPEN_FILES, 4, "Too many open files"},
        {"WriteOnAFullDisk", Step::Write, ERROR_DISK_FULL, 101, "Disk full"},
        {"WriteOnABrokenDevice", Step::Write, ERROR_IO_DEVICE, 1117, "I/O error 1117"},
        {"ShortWrite", Step::ShortWrite, 0, 101, "Disk full"},
        {"FlushOnABrokenDevice", Step::Flush, ERROR_IO_DEVICE, 1117, "I/O error 1117"},
        {"CloseOverQuota", Step::Close, ERROR_HANDLE_DISK_FULL, 101, "Disk full"},
        {"MoveAcrossDevices", Step::Move, ERROR_NOT_SAME_DEVICE, 17, "I/O error 17"},
        {"AttributesOfALostShare", Step::Attributes, ERROR_NETNAME_DELETED, 64, "I/O error 64"},
    };
}

std::vector<SystemErrorCase> SystemErrorCases() {
    return {
        {"FileNotFound", ERROR_FILE_NOT_FOUND, 2, "File not found"},
        {"PathNotFound", ERROR_PATH_NOT_FOUND, 3, "Invalid filename"},
        {"TooManyOpenFiles", ERROR_TOO_MANY_OPEN_FILES, 4, "Too many open files"},
        {"AccessDenied", ERROR_ACCESS_DENIED, 5, "File access denied"},
        {"DiskFull", ERROR_DISK_FULL, 101, "Disk full"},
        {"HandleDiskFull", ERROR_HANDLE_DISK_FULL, 101, "Disk full"},
        {"QuotaExceeded", DiskQuotaExceeded, 101, "Disk full"},
        {"WriteProtected", ERROR_WRITE_PROTECT, 5, "File access denied"},
        {"SharingViolation", ERROR_SHARING_VIOLATION, 32, "I/O error 32"},
        {"NotSameDevice", ERROR_NOT_SAME_DEVICE, 17, "I/O error 17"},
        {"NetworkNameGone", ERROR_NETNAME_DELETED, 64, "I/O error 64"},
    };
}

EInOutError InOutErrorOfSystemError(SystemErrorNumber errorNumber) {
    return InOutErrorOfWindowsError(errorNumber);
}

} // namespace urokolad::testing
