// SPDX-License-Identifier: GPL-3.0-or-later
// The local time of Windows: the system's own local clock, to the millisecond.
#include "clock/TimeOfDay.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace urokolad {
namespace {

double TimeOfDayOf(const SYSTEMTIME& time) {
    return TimeOfDay(time.wHour, time.wMinute, time.wSecond, time.wMilliseconds);
}

TEST(LocalTime, IsTheSystemsLocalTimeOfDayAndWeekday) {
    SYSTEMTIME before{};
    SYSTEMTIME after{};
    double reading = 0;
    int weekday = 0;
    do { // Read again in the rare case that midnight fell between the readings.
        ::GetLocalTime(&before);
        reading = CurrentTimeOfDay();
        weekday = TodayWeekday();
        ::GetLocalTime(&after);
    } while (after.wDay != before.wDay);

    EXPECT_LE(TimeOfDayOf(before), reading);
    EXPECT_LE(reading, TimeOfDayOf(after));
    EXPECT_EQ(weekday, before.wDayOfWeek + 1); // Sunday is 0 to Windows and 1 to the program.
}

} // namespace
} // namespace urokolad
