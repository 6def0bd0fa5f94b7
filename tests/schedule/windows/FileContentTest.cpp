// SPDX-License-Identifier: GPL-3.0-or-later
// The schedule file on Windows: files that other programs hold open, what a replaced file keeps,
// and the save in place where a replacement cannot be made.
#include "FailingFileCalls.h"
#include "schedule/ScheduleFile.h"
#include "schedule/ScheduleFolder.h"

#include <gtest/gtest.h>

#include <windows.h>
#include <filesystem>
#include <ostream>
#include <string>
#include <utility>
#include <vector>
// After windows.h, which it builds on.
#include <sddl.h>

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
    path_ = Utf8(folder_ / "gone" / "data.txt");
    ExpectRefused(3, "Invalid filename"); // ERROR_PATH_NOT_FOUND, as Windows numbers it.
}

TEST_F(RefusedSave, AFileAnotherProgramKeepsFromWritingIsASharingViolation) {
    const std::string old = Pattern(FileSize, 20);
    WriteFile(old);
    {
        HeldByAnotherProgram reader(file_, FILE_SHARE_READ);
        ExpectRefused(32, "I/O error 32");
    }
    EXPECT_EQ(ReadFile(), old);
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"data.txt"});
}

TEST_F(ScheduleFile, AFileAnotherProgramHasOpenLoads) {
    const std::string content = Pattern(FileSize, 21);
    WriteFile(content);
    HeldByAnotherProgram reader(file_, FILE_SHARE_READ);

    EXPECT_TRUE(editor_->OpenScheduleFile());
    EXPECT_EQ(BytesOf(editor_->Table()), content);
}

// Held at start-up by a program that lets nobody else in, the file is not shown; once it has been
// let go, a save takes it for someone else's, which this session never saw, and asks before it
// writes over it. The next start loads and saves it as usual.
TEST_F(ScheduleFile, AFileHeldWithoutSharingAtStartUpIsKeptForTheNextStart) {
    const std::string week = Pattern(FileSize, 25);
    WriteFile(week);
    {
        HeldByAnotherProgram holder(file_, 0);
        ExpectRefused(32, "I/O error 32", [&] { editor_->OpenScheduleFile(); });
    }
    view_.Editor.Rows[0].NameText = "Алгебра";
    editor_->Save();
    EXPECT_EQ(view_.Questions.size(), 1u);
    EXPECT_EQ(ReadFile(), week);

    ScheduleEditor nextStart(view_, *files_, path_);
    EXPECT_TRUE(nextStart.OpenScheduleFile());
    EXPECT_EQ(BytesOf(nextStart.Table()), week);
    nextStart.Save();
    EXPECT_EQ(ReadFile(), week);
}

// A hold of a moment is waited out: a second in all, a twentieth of a second at a time.
TEST_F(ScheduleFile, AFileHeldForAMomentAtStartUpLoads) {
    const std::string week = Pattern(FileSize, 27);
    WriteFile(week);
    FailingFileCalls heldTwice(Step::Create, ERROR_SHARING_VIOLATION, 2);

    EXPECT_TRUE(LoadScheduleFile(table_, path_, heldTwice));

    EXPECT_EQ(BytesOf(table_), week);
    EXPECT_EQ(heldTwice.Waited, 100u);
}

// Another program lets the file be written but not deleted, so it cannot be replaced: the save
// writes over it in place.
TEST_F(ScheduleFile, AFileThatMayBeWrittenButNotReplacedIsSavedInPlace) {
    WriteFile(Pattern(FileSize, 22));
    WriteSlot(table_, 1, 2, NameSlot(1), "Алгебра");
    {
        HeldByAnotherProgram reader(file_, FILE_SHARE_READ | FILE_SHARE_WRITE);
        SaveScheduleFile(table_, path_, *files_);
    }
    EXPECT_EQ(ReadFile(), BytesOf(table_));
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"data.txt"});
}

TEST_F(ScheduleFile, ARefusedReplacementIsSavedInPlace) {
    for (const DWORD refusal : {ERROR_ACCESS_DENIED, ERROR_SHARING_VIOLATION}) {
        WriteFile(Pattern(FileSize, 23));
        WriteSlot(table_, 1, 2, NameSlot(1), refusal == ERROR_ACCESS_DENIED ? "Алгебра" : "Геометрія");
        FailingFileCalls refusing(Step::Move, refusal);

        SaveScheduleFile(table_, path_, refusing);

        EXPECT_EQ(ReadFile(), BytesOf(table_));
        EXPECT_EQ(FolderEntries(), std::vector<std::string>{"data.txt"});
    }
}

// A rename that another program refuses for a moment is tried again, and the file is still replaced
// whole; one refused for longer than a second is written in place.
TEST_F(ScheduleFile, ARefusedReplacementIsTriedAgainForASecond) {
    for (const DWORD refusal : {ERROR_ACCESS_DENIED, ERROR_SHARING_VIOLATION}) {
        WriteFile(Pattern(FileSize, 28));
        WriteSlot(table_, 1, 2, NameSlot(1), refusal == ERROR_ACCESS_DENIED ? "Алгебра" : "Геометрія");
        FailingFileCalls refusingTwice(Step::Move, refusal, 2);
        FailingFileCalls refusingAlways(Step::Move, refusal);

        SaveScheduleFile(table_, path_, refusingTwice);
        EXPECT_EQ(refusingTwice.Renames, 1);
        EXPECT_EQ(refusingTwice.Waited, 100u);
        EXPECT_EQ(ReadFile(), BytesOf(table_));

        WriteSlot(table_, 1, 2, NameSlot(2), "Фізика");
        SaveScheduleFile(table_, path_, refusingAlways);
        EXPECT_EQ(refusingAlways.Renames, 0);
        EXPECT_EQ(refusingAlways.Waited, 1000u);
        EXPECT_EQ(ReadFile(), BytesOf(table_));
        EXPECT_EQ(FolderEntries(), std::vector<std::string>{"data.txt"});
    }
}

// The replaced file keeps its hidden, system and not-content-indexed attributes, and is marked for
// the next backup.
TEST_F(ScheduleFile, AReplacedFileKeepsItsAttributes) {
    WriteFile(Pattern(FileSize, 29));
    ASSERT_TRUE(::SetFileAttributesW(file_.c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                                        FILE_ATTRIBUTE_NOT_CONTENT_INDEXED));
    // Wine keeps hidden and system but not not-content-indexed; what the file has is what it keeps.
    const DWORD carried = ::GetFileAttributesW(file_.c_str());
    ASSERT_EQ(carried & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM),
              FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
    WriteSlot(table_, 1, 2, NameSlot(1), "Алгебра");
    FailingFileCalls counting(Step::None, 0);

    SaveScheduleFile(table_, path_, counting);

    EXPECT_EQ(counting.Renames, 1) << "replaced whole, not written in place";
    EXPECT_EQ(ReadFile(), BytesOf(table_));
    EXPECT_EQ(::GetFileAttributesW(file_.c_str()), carried | FILE_ATTRIBUTE_ARCHIVE);
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"data.txt"});
}

// File calls under which the old file has the given security, written in the security descriptor
// string format, and which record the permissions that the save gives the new file; giving an owner
// may be refused with the given error, as for an account without the restore privilege, and rights
// may be refused on every open, as a share's permission refuses them. Wine derives a file's
// security from its POSIX mode and keeps no more, so the rules go through the seam.
class FileOfSecurity : public FailingFileCalls {
public:
    explicit FileOfSecurity(std::wstring rule, DWORD ownerRefusal = ERROR_SUCCESS)
        : FailingFileCalls(Step::None, 0), rule_(std::move(rule)), ownerRefusal_(ownerRefusal) {}

    HANDLE Create(const wchar_t* path, DWORD access, DWORD sharing, DWORD disposition,
                  DWORD flagsAndAttributes) override {
        if ((access & RefusedRights) != 0) {
            ::SetLastError(ERROR_ACCESS_DENIED);
            return INVALID_HANDLE_VALUE;
        }
        return FailingFileCalls::Create(path, access, sharing, disposition, flagsAndAttributes);
    }
    DWORD NamedSecurity(const wchar_t*, SECURITY_INFORMATION, PSECURITY_DESCRIPTOR* descriptor) override {
        return ::ConvertStringSecurityDescriptorToSecurityDescriptorW(rule_.c_str(), SDDL_REVISION_1,
                                                                      descriptor, nullptr)
                   ? ERROR_SUCCESS
                   : ::GetLastError();
    }
    DWORD SetSecurity(HANDLE file, SECURITY_INFORMATION what, PSID owner, PACL dacl) override {
        if ((what & OWNER_SECURITY_INFORMATION) != 0) {
            ++OwnersAskedFor;
            if (ownerRefusal_ != ERROR_SUCCESS) {
                return ownerRefusal_;
            }
        }
        if ((what & DACL_SECURITY_INFORMATION) != 0) {
            GivenPermissions = RuleOf(dacl, what);
        }
        return FailingFileCalls::SetSecurity(file, what & ~PROTECTED_DACL_SECURITY_INFORMATION, owner, dacl);
    }

    std::wstring GivenPermissions; // In the string format, "P" marking a protected DACL.
    int OwnersAskedFor = 0;
    DWORD RefusedRights = 0;

private:
    static std::wstring RuleOf(PACL dacl, SECURITY_INFORMATION what) {
        SECURITY_DESCRIPTOR descriptor{};
        ::InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION);
        ::SetSecurityDescriptorDacl(&descriptor, TRUE, dacl, FALSE);
        if ((what & PROTECTED_DACL_SECURITY_INFORMATION) != 0) {
            ::SetSecurityDescriptorControl(&descriptor, SE_DACL_PROTECTED, SE_DACL_PROTECTED);
        }
        LPWSTR text = nullptr;
        ::ConvertSecurityDescriptorToStringSecurityDescriptorW(&descriptor, SDDL_REVISION_1,
                                                               DACL_SECURITY_INFORMATION, &text, nullptr);
        std::wstring rule = text != nullptr ? text : L"(unconvertible)";
        ::LocalFree(text);
        return rule;
    }

    std::wstring rule_;
    DWORD ownerRefusal_;
};

// The new file gets the old one's own entries, and inherits the folder's as the old one did; a
// DACL protected from inheriting is given whole and protected.
TEST_F(ScheduleFile, AReplacedFileKeepsItsOwnPermissions) {
    const struct {
        const wchar_t* Rule;
        const wchar_t* Given;
    } cases[] = {
        {L"D:AI(A;;FA;;;SY)(D;;FW;;;BG)(A;ID;FR;;;WD)", L"D:(A;;FA;;;SY)(D;;FW;;;BG)"},
        {L"D:PAI(A;;FA;;;SY)(A;;FR;;;BU)", L"D:P(A;;FA;;;SY)(A;;FR;;;BU)"},
    };
    for (const auto& [rule, given] : cases) {
        WriteFile(Pattern(FileSize, 31));
        FileOfSecurity files(rule);

        SaveScheduleFile(table_, path_, files);

        EXPECT_EQ(files.GivenPermissions, given);
        EXPECT_EQ(files.Renames, 1);
        EXPECT_EQ(ReadFile(), BytesOf(table_));
    }
}

// A file of another account, which the saver may not make the new file's owner, is still replaced
// whole and keeps its permissions; the new file is the saver's.
TEST_F(ScheduleFile, AFileWhoseOwnerCannotBeGivenIsReplacedWhole) {
    for (const DWORD refusal : {ERROR_INVALID_OWNER, ERROR_ACCESS_DENIED}) {
        WriteFile(Pattern(FileSize, 32));
        WriteSlot(table_, 1, 2, NameSlot(4), refusal == ERROR_INVALID_OWNER ? "Історія" : "Географія");
        FileOfSecurity files(L"O:S-1-5-21-1-2-3-1001D:PAI(A;;FA;;;S-1-5-21-1-2-3-1001)(A;;FR;;;BU)", refusal);

        SaveScheduleFile(table_, path_, files);

        EXPECT_EQ(files.OwnersAskedFor, 1);
        EXPECT_EQ(files.GivenPermissions, L"D:P(A;;FA;;;S-1-5-21-1-2-3-1001)(A;;FR;;;BU)");
        EXPECT_EQ(files.Renames, 1) << "replaced whole, not written in place";
        EXPECT_EQ(ReadFile(), BytesOf(table_));
        EXPECT_EQ(FolderEntries(), std::vector<std::string>{"data.txt"});
    }
}

// A school's share whose permission is "Change" gives no WRITE_DAC or WRITE_OWNER. A file that
// inherits all its permissions from the folder needs neither, and is still replaced whole, whoever
// owns it; one with entries of its own cannot be given them, and is written in place.
TEST_F(ScheduleFile, SecurityRightsAreAskedForOnlyWhereTheFileHasItsOwn) {
    const struct {
        const wchar_t* Rule;
        int Renames;
    } cases[] = {
        {L"O:S-1-5-21-1-2-3-1001D:AI(A;ID;FA;;;SY)(A;ID;0x1301bf;;;BU)", 1},
        {L"O:S-1-5-21-1-2-3-1001D:AI(A;;FR;;;BG)(A;ID;FA;;;SY)", 0},
    };
    for (const auto& [rule, renames] : cases) {
        WriteFile(Pattern(FileSize, 33));
        WriteSlot(table_, 1, 2, NameSlot(5), renames == 1 ? "Музика" : "Праця");
        FileOfSecurity share(rule);
        share.RefusedRights = WRITE_DAC | WRITE_OWNER;

        SaveScheduleFile(table_, path_, share);

        EXPECT_EQ(share.Renames, renames);
        EXPECT_EQ(share.GivenPermissions, L"");
        EXPECT_EQ(ReadFile(), BytesOf(table_));
        EXPECT_EQ(FolderEntries(), std::vector<std::string>{"data.txt"});
    }
}

// Where the rights refuse deleting the old file, which a replacement does, the save finds it before
// it writes anything, and writes in place at once rather than wait for a hold that is not there.
TEST_F(ScheduleFile, AFileTheRightsKeepFromDeletionIsSavedInPlaceAtOnce) {
    WriteFile(Pattern(FileSize, 34));
    WriteSlot(table_, 1, 2, NameSlot(6), "Мистецтво");
    FileOfSecurity folderWithoutDeletion(L"D:AI(A;ID;0x1201bf;;;WD)");
    folderWithoutDeletion.RefusedRights = DELETE;

    SaveScheduleFile(table_, path_, folderWithoutDeletion);

    EXPECT_EQ(folderWithoutDeletion.Renames, 0);
    EXPECT_EQ(folderWithoutDeletion.Waited, 0u);
    EXPECT_EQ(ReadFile(), BytesOf(table_));
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"data.txt"});
}

// Where the new file could not carry the old one's permissions or attributes, the old one is
// written over instead.
TEST_F(ScheduleFile, AFileWhoseSecurityCannotBeCarriedOverIsSavedInPlace) {
    for (const Step step : {Step::NamedSecurity, Step::SetSecurity, Step::SetBasicInformation}) {
        WriteFile(Pattern(FileSize, 30));
        WriteSlot(table_, 1, 2, NameSlot(3), step == Step::SetSecurity ? "Хімія" : "Біологія");
        FailingFileCalls refusing(step, ERROR_ACCESS_DENIED);

        SaveScheduleFile(table_, path_, refusing);

        EXPECT_EQ(refusing.Renames, 0);
        EXPECT_EQ(ReadFile(), BytesOf(table_));
        EXPECT_EQ(FolderEntries(), std::vector<std::string>{"data.txt"});
    }
}

} // namespace
} // namespace urokolad
