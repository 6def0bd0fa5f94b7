// SPDX-License-Identifier: GPL-3.0-or-later
// The schedule file under the system's faults, one body for both systems over the platform's
// tables: only a file or folder that is not there loads as missing, a failed save leaves the old
// file whole, and every error number reaches the user as the program's code and message.
#include "schedule/FaultCases.h"
#include "schedule/ScheduleFile.h"
#include "schedule/ScheduleFolder.h"
#include "schedule/ScheduleTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace urokolad::testing {
namespace {

const auto CaseName = [](const auto& info) { return std::string(info.param.Name); };

class StartUpLoad : public ScheduleFolder, public ::testing::WithParamInterface<LoadFaultCase> {};

TEST_P(StartUpLoad, ReportsMissingOnlyForWhatIsNotThere) {
    WriteFile(Pattern(FileSize, 1));
    FailingFileCalls files(GetParam().FailingStep, GetParam().ErrorNumber, GetParam().Times);
    ExpectStartUpOutcome(files, GetParam().Code, GetParam().Message);
}

INSTANTIATE_TEST_SUITE_P(Table, StartUpLoad, ::testing::ValuesIn(LoadFaultCases()), CaseName);

class SaveUnderFault : public RefusedSave, public ::testing::WithParamInterface<SaveFaultCase> {};

TEST_P(SaveUnderFault, KeepsTheOldFileWhole) {
    const std::string old = Pattern(FileSize, 8);
    WriteFile(old);
    WriteSlot(table_, 2, 5, 3, "11:00");
    FailingFileCalls files(GetParam().FailingStep, GetParam().ErrorNumber);

    ExpectRefused(GetParam().Code, GetParam().Message, [&] { SaveScheduleFile(table_, path_, files); });

    EXPECT_EQ(ReadFile(), old);
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"data.txt"});
}

INSTANTIATE_TEST_SUITE_P(Table, SaveUnderFault, ::testing::ValuesIn(SaveFaultCases()), CaseName);

class SystemError : public ::testing::TestWithParam<SystemErrorCase> {};

TEST_P(SystemError, CarriesTheProgramsCodeAndMessage) {
    const EInOutError error = InOutErrorOfSystemError(GetParam().ErrorNumber);
    EXPECT_EQ(error.Code(), GetParam().Code);
    EXPECT_STREQ(error.what(), GetParam().Message);
}

INSTANTIATE_TEST_SUITE_P(Table, SystemError, ::testing::ValuesIn(SystemErrorCases()), CaseName);

} // namespace
} // namespace urokolad::testing
