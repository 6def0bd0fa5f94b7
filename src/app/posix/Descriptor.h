// SPDX-License-Identifier: GPL-3.0-or-later
// A file descriptor that closes its file when it goes, for the running copy's sockets on Linux.
#pragma once

#include <unistd.h>
#include <utility>

namespace urokolad {

class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        if (this != &other) {
            Close();
            fd_ = std::exchange(other.fd_, -1);
        }
        return *this;
    }
    ~Descriptor() { Close(); }

    int Get() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }
    void Close() {
        if (fd_ >= 0) {
            ::close(fd_); // Not retried on EINTR: on Linux the descriptor is gone either way.
            fd_ = -1;
        }
    }

private:
    int fd_;
};

} // namespace urokolad
