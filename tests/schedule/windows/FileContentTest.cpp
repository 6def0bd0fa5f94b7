// The schedule file on Windows: the system's error numbers, files that other programs hold open,
// and each file call failing.
#include "FailingFileCalls.h"
#include "schedule/ScheduleFile.h"
#include "schedule/ScheduleFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>
#include <windows.h>

namespace urokolad {
namespace {

namespace fs = std::filesystem;
using namespace testing;
using Step = FailingFileCalls::Step;

// A handle that another program holds on the file, with the sharing it allows.
class HeldByAnotherProgram {
public:
    HeldByAnotherProgram(const fs::path& file, DWORD sharing)
        : handle_(::CreateFileW(file.c_str(), GENERIC_READ, sharing, nullptr, OPEN_EXISTING, 0, nullptr)) {
        EXPECT_NE(handle_, INVALID_HANDLE_VALUE);
    }
    HeldByAnotherProgram(const HeldByAnotherProgram&) = delete;
    HeldByAnotherProgram& operator=(const HeldByAnotherProgram&) = delete;
    ~HeldByAnotherProgram() { ::CloseHandle(handle_); }

private:
    HANDLE handle_;
};

TEST_F(RefusedSave, AMissingFolderIsInvalidFilename) {
    path = Utf8(folder / "gone" / "data.txt");
    ExpectRefused(3, "Invalid filename"); // ERROR_PATH_NOT_FOUND, as Windows numbers it.
}

TEST_F(RefusedSave, AFileAnotherProgramKeepsFromWritingIsASharingViolation) {
    const std::string old = Pattern(FileSize, 20);
    WriteFile(old);
    {
        HeldByAnotherProgram reader(file, FILE_SHARE_READ);
        ExpectRefused(32, "I/O error 32");
    }
    EXPECT_EQ(ReadFile(), old);
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"data.txt"});
}

TEST_F(ScheduleFile, AFileAnotherProgramHasOpenLoads) {
    const std::string content = Pattern(FileSize, 21);
    WriteFile(content);
    HeldByAnotherProgram reader(file, FILE_SHARE_READ);

    EXPECT_TRUE(editor->OpenScheduleFile());
    EXPECT_EQ(BytesOf(editor->Table()), content);
}

// Another program lets the file be written but not deleted, so it cannot be replaced: the save
// writes over it in place.
TEST_F(ScheduleFile, AFileThatMayBeWrittenButNotReplacedIsSavedInPlace) {
    WriteFile(Pattern(FileSize, 22));
    WriteSlot(table, 1, 2, NameSlot(1), "Алгебра");
    {
        HeldByAnotherProgram reader(file, FILE_SHARE_READ | FILE_SHARE_WRITE);
        SaveScheduleFile(table, path, *files);
    }
    EXPECT_EQ(ReadFile(), BytesOf(table));
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"data.txt"});
}

TEST_F(ScheduleFile, ARefusedReplacementIsSavedInPlace) {
    for (const DWORD refusal : {ERROR_ACCESS_DENIED, ERROR_SHARING_VIOLATION}) {
        WriteFile(Pattern(FileSize, 23));
        WriteSlot(table, 1, 2, NameSlot(1), refusal == ERROR_ACCESS_DENIED ? "Алгебра" : "Геометрія");
        FailingFileCalls refusing(Step::Move, refusal);

        SaveScheduleFile(table, path, refusing);

        EXPECT_EQ(ReadFile(), BytesOf(table));
        EXPECT_EQ(FolderEntries(), std::vector<std::string>{"data.txt"});
    }
}

struct FaultCase {
    const char* name;
    Step step;
    DWORD errorNumber;
    int code;
    const char* message;

    friend void PrintTo(const FaultCase& c, std::ostream* out) { *out << c.name; }
};

class SaveUnderFault : public RefusedSave, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(SaveUnderFault, KeepsTheOldFileWhole) {
    const std::string old = Pattern(FileSize, 24);
    WriteFile(old);
    WriteSlot(table, 2, 5, 3, "11:00");
    FailingFileCalls files(GetParam().step, GetParam().errorNumber);

    ExpectRefused(GetParam().code, GetParam().message, [&] { SaveScheduleFile(table, path, files); });

    EXPECT_EQ(ReadFile(), old);
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"data.txt"});
}

INSTANTIATE_TEST_SUITE_P(
    Table, SaveUnderFault,
    ::testing::Values(
        FaultCase{"CreateOutOfFiles", Step::Create, ERROR_TOO_MANY_OPEN_FILES, 4, "Too many open files"},
        FaultCase{"WriteOnAFullDisk", Step::Write, ERROR_DISK_FULL, 101, "Disk full"},
        FaultCase{"WriteOnABrokenDevice", Step::Write, ERROR_IO_DEVICE, 1117, "I/O error 1117"},
        FaultCase{"ShortWrite", Step::ShortWrite, 0, 101, "Disk full"},
        FaultCase{"FlushOnABrokenDevice", Step::Flush, ERROR_IO_DEVICE, 1117, "I/O error 1117"},
        FaultCase{"CloseOverQuota", Step::Close, ERROR_HANDLE_DISK_FULL, 101, "Disk full"},
        FaultCase{"MoveAcrossDevices", Step::Move, ERROR_NOT_SAME_DEVICE, 17, "I/O error 17"},
        FaultCase{"AttributesOfALostShare", Step::Attributes, ERROR_NETNAME_DELETED, 64, "I/O error 64"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace urokolad
