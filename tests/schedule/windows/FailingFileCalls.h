// SPDX-License-Identifier: GPL-3.0-or-later
// Windows' file calls with one of them failing on demand, as a full disk, a broken device, a lost
// share, a refused permission or another program's hold would make it fail, and with an action run
// before one of them, as another program's work between two steps of a save. The pauses between
// tries are counted, not waited.
#pragma once

#include "FileCalls.h"

#include <functional>
#include <memory>
#include <utility>

namespace urokolad::testing {

class FailingFileCalls : public FileCalls {
public:
    enum class Step {
        None,
        Create,
        Read,
        ReadPartWay, // A read of half what was asked, then failing reads.
        Write,
        ShortWrite,
        SetEnd,
        Flush,
        Close,
        Attributes,
        Move,
        Delete,
        NamedSecurity,
        SetSecurity,
        SetBasicInformation
    };
    using ErrorNumber = DWORD; // The system's own: errno, or GetLastError's.
    static constexpr int Always = -1;
    static constexpr ErrorNumber AccessDenied = ERROR_ACCESS_DENIED;

    // A system that lets the program open no file, as where its user may not: access denied, the
    // given number of times.
    static std::unique_ptr<FileCalls> DenyingAccess(int times = Always) {
        return std::make_unique<FailingFileCalls>(Step::Create, ERROR_ACCESS_DENIED, times);
    }

    // The failing step fails the given number of times, then behaves as the system's.
    FailingFileCalls(Step failing, DWORD errorNumber, int times = Always)
        : failing_(failing), errorNumber_(errorNumber), timesLeft_(times) {}

    // Runs the action once, just before the first call of the given step.
    void Before(Step step, std::function<void()> action) {
        before_ = step;
        action_ = std::move(action);
    }

    HANDLE Create(const wchar_t* path, DWORD access, DWORD sharing, DWORD disposition,
                  DWORD flagsAndAttributes) override {
        return Fails(Step::Create) ? INVALID_HANDLE_VALUE
                                   : system_->Create(path, access, sharing, disposition, flagsAndAttributes);
    }
    BOOL Read(HANDLE file, void* data, DWORD size, DWORD* done) override {
        if (failing_ == Step::ReadPartWay && !readPartWay_) {
            readPartWay_ = true;
            return system_->Read(file, data, size / 2, done);
        }
        return Fails(Step::Read) || Fails(Step::ReadPartWay) ? FALSE : system_->Read(file, data, size, done);
    }
    BOOL Write(HANDLE file, const void* data, DWORD size, DWORD* done) override {
        if (failing_ == Step::ShortWrite) {
            return system_->Write(file, data, size / 2, done);
        }
        return Fails(Step::Write) ? FALSE : system_->Write(file, data, size, done);
    }
    BOOL SetEnd(HANDLE file) override { return Fails(Step::SetEnd) ? FALSE : system_->SetEnd(file); }
    BOOL Flush(HANDLE file) override { return Fails(Step::Flush) ? FALSE : system_->Flush(file); }
    BOOL Close(HANDLE file) override {
        // A failing close still releases the handle, so that the test's folder can be removed.
        const BOOL closed = system_->Close(file);
        return Fails(Step::Close) ? FALSE : closed;
    }
    DWORD Attributes(const wchar_t* path) override {
        return Fails(Step::Attributes) ? INVALID_FILE_ATTRIBUTES : system_->Attributes(path);
    }
    BOOL Move(const wchar_t* from, const wchar_t* to, DWORD flags) override {
        if (Fails(Step::Move)) {
            return FALSE;
        }
        const BOOL moved = system_->Move(from, to, flags);
        Renames += moved ? 1 : 0;
        return moved;
    }
    BOOL Delete(const wchar_t* path) override { return Fails(Step::Delete) ? FALSE : system_->Delete(path); }
    HANDLE FindFirst(const wchar_t* pattern, WIN32_FIND_DATAW* found) override {
        return system_->FindFirst(pattern, found);
    }
    BOOL FindNext(HANDLE search, WIN32_FIND_DATAW* found) override {
        return system_->FindNext(search, found);
    }
    BOOL FindEnd(HANDLE search) override { return system_->FindEnd(search); }
    BOOL ComputerName(wchar_t* name, DWORD* size) override { return system_->ComputerName(name, size); }
    DWORD ProcessId() override { return system_->ProcessId(); }
    DWORD NamedSecurity(const wchar_t* path, SECURITY_INFORMATION what,
                        PSECURITY_DESCRIPTOR* descriptor) override {
        return FailsWithCode(Step::NamedSecurity) ? errorNumber_
                                                  : system_->NamedSecurity(path, what, descriptor);
    }
    DWORD Security(HANDLE file, SECURITY_INFORMATION what, PSECURITY_DESCRIPTOR* descriptor) override {
        return system_->Security(file, what, descriptor);
    }
    DWORD SetSecurity(HANDLE file, SECURITY_INFORMATION what, PSID owner, PACL dacl) override {
        return FailsWithCode(Step::SetSecurity) ? errorNumber_
                                                : system_->SetSecurity(file, what, owner, dacl);
    }
    BOOL SetBasicInformation(HANDLE file, FILE_BASIC_INFO information) override {
        return Fails(Step::SetBasicInformation) ? FALSE : system_->SetBasicInformation(file, information);
    }
    void Wait(DWORD milliseconds) override { Waited += milliseconds; }

    int Renames = 0;  // Moves that went through.
    DWORD Waited = 0; // Milliseconds of pauses asked for.

private:
    bool Fails(Step step) {
        if (!FailsWithCode(step)) {
            return false;
        }
        ::SetLastError(errorNumber_);
        return true;
    }
    bool FailsWithCode(Step step) {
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
        return true;
    }

    std::unique_ptr<FileCalls> system_ = SystemFileCalls();
    Step failing_;
    DWORD errorNumber_;
    int timesLeft_;
    bool readPartWay_ = false;
    Step before_ = Step::None;
    std::function<void()> action_;
};

} // namespace urokolad::testing
