// SPDX-License-Identifier: GPL-3.0-or-later
// The system's faults as tables, one file of them per platform, for the bodies that both systems
// share (FileFaultTest.cpp, ScheduleFileTest.cpp): the start-up's load and the save failing at
// each file call with the system's own error numbers, those numbers as the program reports them,
// and the save's steps by what they do.
#pragma once

#include "FailingFileCalls.h"
#include "schedule/InOutError.h"

#include <ostream>
#include <vector>

namespace urokolad::testing {

using Step = FailingFileCalls::Step;
using SystemErrorNumber = FailingFileCalls::ErrorNumber;

// A load at start-up over a file that holds a week, with one call failing the given number of times.
struct LoadFaultCase {
    const char* Name;
    Step FailingStep;
    SystemErrorNumber ErrorNumber;
    int Times;
    int Code; // 0 for missing.
    const char* Message;

    friend void PrintTo(const LoadFaultCase& c, std::ostream* out) { *out << c.Name; }
};

// A save with one call failing every time.
struct SaveFaultCase {
    const char* Name;
    Step FailingStep;
    SystemErrorNumber ErrorNumber;
    int Code;
    const char* Message;

    friend void PrintTo(const SaveFaultCase& c, std::ostream* out) { *out << c.Name; }
};

struct SystemErrorCase {
    const char* Name;
    SystemErrorNumber ErrorNumber;
    int Code;
    const char* Message;

    friend void PrintTo(const SystemErrorCase& c, std::ostream* out) { *out << c.Name; }
};

// The save's steps by what they do, in the platform's own calls.
struct SaveSteps {
    Step Write;   // The bytes into the temporary file.
    Step Rename;  // The temporary file over the target.
    Step Removal; // A file deleted.
};

SaveSteps StepsOfASave();
std::vector<LoadFaultCase> LoadFaultCases();
std::vector<SaveFaultCase> SaveFaultCases();
std::vector<SystemErrorCase> SystemErrorCases();

// The program's error for the system's number, as the platform's file code reports it.
EInOutError InOutErrorOfSystemError(SystemErrorNumber errorNumber);

} // namespace urokolad::testing
