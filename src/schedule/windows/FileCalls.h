// SPDX-License-Identifier: GPL-3.0-or-later
// The file calls of Windows, every one that the load and the save make, the two that name the save's
// temporary file, and the pause between two tries of a file that another program holds. They sit behind one
// interface so that tests can fail any of them; each behaves as its Win32 namesake, GetLastError and returned
// error codes included. Paths are UTF-16, as the system's own.
#pragma once

#include <windows.h>
#include <memory>

namespace urokolad {

class FileCalls {
public:
    virtual ~FileCalls() = default;

    virtual HANDLE Create(const wchar_t* path, DWORD access, DWORD sharing, DWORD disposition,
                          DWORD flagsAndAttributes) = 0;                            // CreateFileW
    virtual BOOL Read(HANDLE file, void* data, DWORD size, DWORD* done) = 0;        // ReadFile
    virtual BOOL Write(HANDLE file, const void* data, DWORD size, DWORD* done) = 0; // WriteFile
    virtual BOOL SetEnd(HANDLE file) = 0;                                           // SetEndOfFile
    virtual BOOL Flush(HANDLE file) = 0;                                            // FlushFileBuffers
    virtual BOOL Close(HANDLE file) = 0;                                            // CloseHandle
    virtual DWORD Attributes(const wchar_t* path) = 0;                              // GetFileAttributesW
    virtual BOOL Move(const wchar_t* from, const wchar_t* to, DWORD flags) = 0;     // MoveFileExW
    virtual BOOL Delete(const wchar_t* path) = 0;                                   // DeleteFileW
    virtual HANDLE FindFirst(const wchar_t* pattern, WIN32_FIND_DATAW* found) = 0;  // FindFirstFileW
    virtual BOOL FindNext(HANDLE search, WIN32_FIND_DATAW* found) = 0;              // FindNextFileW
    virtual BOOL FindEnd(HANDLE search) = 0;                                        // FindClose
    virtual BOOL ComputerName(wchar_t* name, DWORD* size) = 0;                      // GetComputerNameW
    virtual DWORD ProcessId() = 0;                                                  // GetCurrentProcessId
    // The security calls give an error code rather than setting the last error, as theirs do. A
    // descriptor they give is freed with LocalFree.
    virtual DWORD NamedSecurity(const wchar_t* path, SECURITY_INFORMATION what,
                                PSECURITY_DESCRIPTOR* descriptor) = 0; // GetNamedSecurityInfoW
    virtual DWORD Security(HANDLE file, SECURITY_INFORMATION what,
                           PSECURITY_DESCRIPTOR* descriptor) = 0; // GetSecurityInfo
    virtual DWORD SetSecurity(HANDLE file, SECURITY_INFORMATION what, PSID owner,
                              PACL dacl) = 0; // SetSecurityInfo
    virtual BOOL SetBasicInformation(HANDLE file,
                                     FILE_BASIC_INFO information) = 0; // SetFileInformationByHandle
    virtual void Wait(DWORD milliseconds) = 0;                         // Sleep
};

// The calls of the system the program runs on.
std::unique_ptr<FileCalls> SystemFileCalls();

} // namespace urokolad
