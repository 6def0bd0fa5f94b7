// SPDX-License-Identifier: GPL-3.0-or-later
// The local time of Windows: the system's clock in the system's time zone, to the millisecond. CTest
// runs this under Wine in a zone five and a half hours ahead of UTC (TZ=Asia/Kolkata, which Wine
// turns into the Windows zone), so that a clock that read UTC, or lost the zone, is off by 330
// minutes; the expectations are worked out from UTC.
#include "system/WallClock.h"

#include <gtest/gtest.h>

#include <windows.h>
#include <chrono>
#include <cmath>
#include <cstdint>

namespace urokolad {
namespace {

using namespace std::chrono;

constexpr minutes ZoneOffset = hours(5) + minutes(30);

class InAZoneAheadOfUtc : public ::testing::Test {
protected:
    void SetUp() override {
        TIME_ZONE_INFORMATION zone{};
        ::GetTimeZoneInformation(&zone);
        ASSERT_EQ(zone.Bias, -ZoneOffset.count()) << "the test runs with TZ=Asia/Kolkata, as CTest runs it";
    }

    static sys_time<milliseconds> LocalNow() { return floor<milliseconds>(system_clock::now()) + ZoneOffset; }
};

TEST_F(InAZoneAheadOfUtc, TheReadingIsTheLocalDateAndTimeToTheMillisecond) {
    const sys_time<milliseconds> before = LocalNow();
    const LocalTime reading = CurrentLocalTime();
    const sys_time<milliseconds> after = LocalNow();

    EXPECT_EQ(reading.TimeOfDay, TimeOfDayFromMilliseconds(MillisecondsSinceMidnight(reading.TimeOfDay)));
    if (floor<days>(before) == floor<days>(after)) { // Not across local midnight.
        EXPECT_EQ(reading.Date, floor<days>(before));
        const std::int64_t millisecond = MillisecondsSinceMidnight(reading.TimeOfDay);
        // Windows' local clock may lag the precise UTC clock by up to a tick of the system timer.
        EXPECT_GE(millisecond, (before - floor<days>(before)).count() - 16);
        EXPECT_LE(millisecond, (after - floor<days>(after)).count());
    }
}

} // namespace
} // namespace urokolad
