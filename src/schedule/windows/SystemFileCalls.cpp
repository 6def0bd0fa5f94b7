// SPDX-License-Identifier: GPL-3.0-or-later
// The file calls of Windows.
#include "schedule/windows/FileCalls.h"

#include <aclapi.h>

namespace urokolad {
namespace {

class Win32FileCalls : public FileCalls {
public:
    HANDLE Create(const wchar_t* path, DWORD access, DWORD sharing, DWORD disposition,
                  DWORD flagsAndAttributes) override {
        return ::CreateFileW(path, access, sharing, nullptr, disposition, flagsAndAttributes, nullptr);
    }
    BOOL Read(HANDLE file, void* data, DWORD size, DWORD* done) override {
        return ::ReadFile(file, data, size, done, nullptr);
    }
    BOOL Write(HANDLE file, const void* data, DWORD size, DWORD* done) override {
        return ::WriteFile(file, data, size, done, nullptr);
    }
    BOOL SetEnd(HANDLE file) override { return ::SetEndOfFile(file); }
    BOOL Flush(HANDLE file) override { return ::FlushFileBuffers(file); }
    BOOL Close(HANDLE file) override { return ::CloseHandle(file); }
    DWORD Attributes(const wchar_t* path) override { return ::GetFileAttributesW(path); }
    BOOL Move(const wchar_t* from, const wchar_t* to, DWORD flags) override {
        return ::MoveFileExW(from, to, flags);
    }
    BOOL Delete(const wchar_t* path) override { return ::DeleteFileW(path); }
    HANDLE FindFirst(const wchar_t* pattern, WIN32_FIND_DATAW* found) override {
        return ::FindFirstFileW(pattern, found);
    }
    BOOL FindNext(HANDLE search, WIN32_FIND_DATAW* found) override { return ::FindNextFileW(search, found); }
    BOOL FindEnd(HANDLE search) override { return ::FindClose(search); }
    BOOL ComputerName(wchar_t* name, DWORD* size) override { return ::GetComputerNameW(name, size); }
    DWORD ProcessId() override { return ::GetCurrentProcessId(); }
    DWORD NamedSecurity(const wchar_t* path, SECURITY_INFORMATION what,
                        PSECURITY_DESCRIPTOR* descriptor) override {
        return ::GetNamedSecurityInfoW(path, SE_FILE_OBJECT, what, nullptr, nullptr, nullptr, nullptr,
                                       descriptor);
    }
    DWORD Security(HANDLE file, SECURITY_INFORMATION what, PSECURITY_DESCRIPTOR* descriptor) override {
        return ::GetSecurityInfo(file, SE_FILE_OBJECT, what, nullptr, nullptr, nullptr, nullptr, descriptor);
    }
    DWORD SetSecurity(HANDLE file, SECURITY_INFORMATION what, PSID owner, PACL dacl) override {
        return ::SetSecurityInfo(file, SE_FILE_OBJECT, what, owner, nullptr, dacl, nullptr);
    }
    BOOL SetBasicInformation(HANDLE file, FILE_BASIC_INFO information) override {
        return ::SetFileInformationByHandle(file, FileBasicInfo, &information, sizeof information);
    }
    void Wait(DWORD milliseconds) override { ::Sleep(milliseconds); }
};

} // namespace

std::unique_ptr<FileCalls> SystemFileCalls() { return std::make_unique<Win32FileCalls>(); }

} // namespace urokolad
