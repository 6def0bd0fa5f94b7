// SPDX-License-Identifier: GPL-3.0-or-later
// The save killed at random moments on Windows: whatever instant TerminateProcess stops the saver,
// "data.txt" is one whole table that a save wrote, never a mix of two or a stub; also where the
// saver is an account that may not give the file's owner, the saves of a shared computer's other
// accounts.
#include "schedule/SaveKilled.h"
#include "schedule/windows/OwnedByAnotherAccount.h"

#include <gtest/gtest.h>

#include <windows.h>
#include <cstdint>
#include <filesystem>
#include <string>

namespace urokolad {
namespace {

using namespace testing;

// Each kill starts a process, which takes some 90 ms under Wine: a third of the kills of the POSIX
// test, for each saver, still land both between saves and inside them many times.
constexpr int Kills = 200;

std::wstring SaverProgram() {
    std::wstring self(MAX_PATH, L'\0');
    self.resize(::GetModuleFileNameW(nullptr, self.data(), static_cast<DWORD>(self.size())));
    return (std::filesystem::path(self).parent_path() / L"save_forever.exe").wstring();
}

// Busy-waits, since Sleep counts in whole milliseconds at best.
void WaitMicroseconds(int microseconds) {
    LARGE_INTEGER frequency{};
    LARGE_INTEGER start{};
    LARGE_INTEGER now{};
    ::QueryPerformanceFrequency(&frequency);
    ::QueryPerformanceCounter(&start);
    do {
        ::QueryPerformanceCounter(&now);
    } while ((now.QuadPart - start.QuadPart) * 1000000 < microseconds * frequency.QuadPart);
}

// Wine under load now and then refuses a process start out of its 300 (seen once, with other
// tests running beside it); a refused start is tried again, since it is the saver's kill that is
// under test, not the start.
bool StartSaver(std::wstring& commandLine, PROCESS_INFORMATION& saver) {
    constexpr int Attempts = 3;
    for (int attempt = 1; attempt <= Attempts; ++attempt) {
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        if (::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                             &startup, &saver)) {
            return true;
        }
        ::Sleep(100);
    }
    return false;
}

// The saver's extra argument: none, or the one that makes it save as another account.
class SaveKilledAs : public SaveKilled, public ::testing::WithParamInterface<std::wstring> {};

TEST_P(SaveKilledAs, LeavesOneWholeSavedTableWhateverTheMoment) {
    const std::wstring eventName = L"urokolad-save-started-" + std::to_wstring(::GetCurrentProcessId());
    const HANDLE started = ::CreateEventW(nullptr, FALSE, FALSE, eventName.c_str());
    ASSERT_NE(started, nullptr);

    for (int kill = 0; kill < Kills && !HasFailure(); ++kill) {
        std::wstring commandLine = L"\"" + SaverProgram() + L"\" \"" + file_.wstring() + L"\" " +
                                   std::to_wstring(lastSaved_ + 1) + L" " + eventName + GetParam();
        PROCESS_INFORMATION saver{};
        ASSERT_TRUE(StartSaver(commandLine, saver)) << "the saver did not start: error " << ::GetLastError();
        const HANDLE waitedFor[] = {started, saver.hProcess};
        const DWORD firstEvent = ::WaitForMultipleObjects(2, waitedFor, FALSE, 60000);
        ASSERT_EQ(firstEvent, WAIT_OBJECT_0) << "the saver stopped or hung before its first save";
        WaitMicroseconds(RandomLifetimeMicroseconds());
        ::TerminateProcess(saver.hProcess, 9);
        ::WaitForSingleObject(saver.hProcess, INFINITE);
        DWORD exitCode = 0;
        ::GetExitCodeProcess(saver.hProcess, &exitCode);
        ::CloseHandle(saver.hThread);
        ::CloseHandle(saver.hProcess);
        ASSERT_EQ(exitCode, 9u) << "the saver stopped by itself: a save failed or was written in place";
        CheckWhatTheKillLeft(lastSaved_ + 1); // The saver signalled after its first save.
    }
    ::CloseHandle(started);
    CheckTheNextSaveClearsUp();
}

INSTANTIATE_TEST_SUITE_P(Saver, SaveKilledAs,
                         ::testing::Values(std::wstring(), L" " + OwnedByAnotherAccountArgument),
                         [](const ::testing::TestParamInfo<std::wstring>& saver) {
                             return saver.param.empty() ? "TheFileOwner" : "AnotherAccount";
                         });

} // namespace
} // namespace urokolad
