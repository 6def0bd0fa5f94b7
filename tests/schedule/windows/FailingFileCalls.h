// Windows' file calls with one of them failing on demand, as a full disk, a broken device, a lost
// share or a refused permission would make it fail.
#pragma once

#include "FileCalls.h"

#include <memory>

namespace urokolad::testing {

class FailingFileCalls : public FileCalls {
public:
    enum class Step { None, Create, Read, Write, ShortWrite, SetEnd, Flush, Close, Attributes, Move };

    FailingFileCalls(Step failing, DWORD errorNumber) : failing_(failing), errorNumber_(errorNumber) {}

    HANDLE Create(const wchar_t* path, DWORD access, DWORD sharing, DWORD disposition,
                  DWORD flagsAndAttributes) override {
        return Fails(Step::Create) ? INVALID_HANDLE_VALUE
                                   : system_->Create(path, access, sharing, disposition, flagsAndAttributes);
    }
    BOOL Read(HANDLE file, void* data, DWORD size, DWORD* done) override {
        return Fails(Step::Read) ? FALSE : system_->Read(file, data, size, done);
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
        return Fails(Step::Move) ? FALSE : system_->Move(from, to, flags);
    }
    BOOL Delete(const wchar_t* path) override { return system_->Delete(path); }

private:
    bool Fails(Step step) const {
        if (step != failing_) {
            return false;
        }
        ::SetLastError(errorNumber_);
        return true;
    }

    std::unique_ptr<FileCalls> system_ = SystemFileCalls();
    Step failing_;
    DWORD errorNumber_;
};

} // namespace urokolad::testing
