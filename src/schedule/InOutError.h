// SPDX-License-Identifier: GPL-3.0-or-later
// The failure of a save, with the numeric code and message that the user is shown.
#pragma once

#include <stdexcept>
#include <string>

namespace urokolad {

// The codes are Windows' error numbers, the numbering that the file's messages come from, so a
// code means the same failure whatever system the program runs on. Each platform folds its own
// error numbers into them (posix/ErrnoErrors.h, windows/WindowsErrors.h).
class EInOutError : public std::runtime_error {
public:
    EInOutError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}

    // The message of a code: 2 "File not found", 3 "Invalid filename", 4 "Too many open files",
    // 5 "File access denied", 101 "Disk full", and "I/O error N" for any other code N.
    static EInOutError FromCode(int code);
    // A full disk, also where a write reported fewer bytes than asked.
    static EInOutError DiskFull();

    int Code() const noexcept { return code_; }

private:
    int code_;
};

} // namespace urokolad
