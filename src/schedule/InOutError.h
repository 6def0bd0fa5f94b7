// The failure of a save, with the numeric code and message that the user is shown.
#pragma once

#include <stdexcept>
#include <string>

namespace urokolad {

class EInOutError : public std::runtime_error {
public:
    EInOutError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}

    // The system's error numbers are folded into the program's own codes: 2 file not found,
    // 3 invalid filename, 4 too many open files, 5 access denied, 101 disk full. Any other error
    // becomes the Windows error number of the same meaning, or 31 (a general failure) where there is
    // none, with the message "I/O error N".
    static EInOutError FromErrno(int errorNumber);
    // A write that reported fewer bytes than asked.
    static EInOutError DiskFull();

    int Code() const noexcept { return code_; }

private:
    int code_;
};

} // namespace urokolad
