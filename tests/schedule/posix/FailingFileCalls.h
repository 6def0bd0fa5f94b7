// SPDX-License-Identifier: GPL-3.0-or-later
// The system's file calls with one of them failing on demand, as a full disk, a broken device, a
// lost mount or a refused permission would make it fail, and with an action run before one of them,
// as another program's work between two steps of a save. The pauses between tries are counted, not
// waited.
#pragma once

#include "FileCalls.h"

#include <cerrno>
#include <functional>
#include <memory>
#include <utility>

namespace urokolad::testing {

class FailingFileCalls : public FileCalls {
public:
    enum class Step {
        None,
        Open,
        Read,
        ReadPartWay, // A read of half what was asked, then failing reads.
        Write,
        ShortWrite,
        Truncate,
        Sync,
        Close,
        Status,
        LinkStatus,
        Access,
        ChangeMode,
        ChangeOwner,
        Rename,
        Unlink
    };

    using ErrorNumber = int; // The system's own: errno, or GetLastError's.
    static constexpr int Always = -1;
    static constexpr ErrorNumber AccessDenied = EACCES;

    // A system that lets the program open no file, as where its user may not: access denied, the
    // given number of times.
    static std::unique_ptr<FileCalls> DenyingAccess(int times = Always) {
        return std::make_unique<FailingFileCalls>(Step::Open, EACCES, times);
    }

    // The failing step fails the given number of times, then behaves as the system's.
    FailingFileCalls(Step failing, int errorNumber, int times = Always)
        : failing_(failing), errorNumber_(errorNumber), timesLeft_(times) {}

    // Runs the action once, just before the first call of the given step.
    void Before(Step step, std::function<void()> action) {
        before_ = step;
        action_ = std::move(action);
    }

    int Open(const char* path, int flags, mode_t mode) override {
        return Fails(Step::Open) ? -1 : system_->Open(path, flags, mode);
    }
    ssize_t Read(int descriptor, void* data, std::size_t size) override {
        if (failing_ == Step::ReadPartWay && !readPartWay_) {
            readPartWay_ = true;
            return system_->Read(descriptor, data, size / 2);
        }
        return Fails(Step::Read) || Fails(Step::ReadPartWay) ? -1 : system_->Read(descriptor, data, size);
    }
    ssize_t Write(int descriptor, const void* data, std::size_t size) override {
        if (failing_ == Step::ShortWrite) {
            return system_->Write(descriptor, data, size / 2);
        }
        return Fails(Step::Write) ? -1 : system_->Write(descriptor, data, size);
    }
    int Truncate(int descriptor, off_t size) override {
        return Fails(Step::Truncate) ? -1 : system_->Truncate(descriptor, size);
    }
    int Sync(int descriptor) override { return Fails(Step::Sync) ? -1 : system_->Sync(descriptor); }
    int Close(int descriptor) override {
        // A failing close still releases the descriptor, as close(2) does.
        const int result = system_->Close(descriptor);
        return Fails(Step::Close) ? -1 : result;
    }
    int Status(const char* path, struct stat* status) override {
        return Fails(Step::Status) ? -1 : system_->Status(path, status);
    }
    int FileStatus(int descriptor, struct stat* status) override {
        return system_->FileStatus(descriptor, status);
    }
    int LinkStatus(const char* path, struct stat* status) override {
        return Fails(Step::LinkStatus) ? -1 : system_->LinkStatus(path, status);
    }
    ssize_t ReadLink(const char* path, char* text, std::size_t size) override {
        return system_->ReadLink(path, text, size);
    }
    int CheckAccess(const char* path, int mode) override {
        return Fails(Step::Access) ? -1 : system_->CheckAccess(path, mode);
    }
    int ChangeMode(int descriptor, mode_t mode) override {
        return Fails(Step::ChangeMode) ? -1 : system_->ChangeMode(descriptor, mode);
    }
    int ChangeOwner(int descriptor, uid_t owner, gid_t group) override {
        return Fails(Step::ChangeOwner) ? -1 : system_->ChangeOwner(descriptor, owner, group);
    }
    int Rename(const char* from, const char* to) override {
        if (Fails(Step::Rename)) {
            return -1;
        }
        const int result = system_->Rename(from, to);
        Renames += result == 0 ? 1 : 0;
        return result;
    }
    int Unlink(const char* path) override { return Fails(Step::Unlink) ? -1 : system_->Unlink(path); }
    DIR* OpenFolder(const char* path) override { return system_->OpenFolder(path); }
    dirent* ReadFolder(DIR* folder) override { return system_->ReadFolder(folder); }
    int CloseFolder(DIR* folder) override { return system_->CloseFolder(folder); }
    int HostName(char* name, std::size_t size) override { return system_->HostName(name, size); }
    pid_t ProcessId() override { return system_->ProcessId(); }
    void Wait(unsigned milliseconds) override { Waited += milliseconds; }

    int Renames = 0;     // Renames that went through.
    unsigned Waited = 0; // Milliseconds of pauses asked for.

private:
    bool Fails(Step step) {
        if (step == before_) {
            before_ = Step::None;
            std::exchange(action_, {})();
        }
        if (step != failing_ || timesLeft_ == 0) {
            return false;
        }
        if (timesLeft_ > 0) {
            --timesLeft_;
        }
        errno = errorNumber_;
        return true;
    }

    std::unique_ptr<FileCalls> system_ = SystemFileCalls();
    Step failing_;
    int errorNumber_;
    int timesLeft_;
    bool readPartWay_ = false;
    Step before_ = Step::None;
    std::function<void()> action_;
};

} // namespace urokolad::testing
