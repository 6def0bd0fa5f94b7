// SPDX-License-Identifier: GPL-3.0-or-later
// The local time of a POSIX system: the time zone as TZ and /etc/localtime give it.
#include "system/WallClock.h"

#include "fixtures/MountNamespace.h"
#include "fixtures/SkipPoint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <ostream>
#include <string>
#include <sys/mount.h>

namespace urokolad {
namespace {

using namespace std::chrono;

// Five and a half hours ahead of UTC: a clock that forgot the time zone is off by 330 minutes.
class InAZoneAheadOfUtc : public ::testing::Test {
protected:
    void SetUp() override {
        const char* zone = std::getenv("TZ");
        savedZone_ = zone ? std::optional<std::string>(zone) : std::nullopt;
        ::setenv("TZ", "UTC-5:30", 1);
        ::tzset();
    }
    void TearDown() override {
        if (savedZone_) {
            ::setenv("TZ", savedZone_->c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
        ::tzset();
    }

    static std::int64_t UtcMillisecondsOfDay() {
        const auto sinceEpoch = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
        return sinceEpoch % MillisecondsPerDay;
    }

private:
    std::optional<std::string> savedZone_;
};

TEST_F(InAZoneAheadOfUtc, CurrentTimeOfDayIsLocalToTheMillisecond) {
    const std::int64_t before = UtcMillisecondsOfDay();
    const double now = CurrentTimeOfDay();
    const std::int64_t after = UtcMillisecondsOfDay();

    const double milliseconds = now * MillisecondsPerDay;
    EXPECT_EQ(now, TimeOfDayFromMilliseconds(std::llround(milliseconds)));
    const std::int64_t offset = (5 * 60 + 30) * 60'000;
    const std::int64_t localBefore = (before + offset) % MillisecondsPerDay;
    const std::int64_t localAfter = (after + offset) % MillisecondsPerDay;
    if (localAfter >= localBefore) { // Not across local midnight.
        EXPECT_GE(std::llround(milliseconds), localBefore);
        EXPECT_LE(std::llround(milliseconds), localAfter);
    }
}

TEST_F(InAZoneAheadOfUtc, TodayWeekdayIsTheLocalDatesWeekday) {
    const auto local = system_clock::now() + hours(5) + minutes(30);
    const int expected = WeekdayNumber(year_month_day{floor<days>(local)});
    const int today = TodayWeekday();
    const int again =
        WeekdayNumber(year_month_day{floor<days>(system_clock::now() + hours(5) + minutes(30))});
    if (expected == again) { // Not across local midnight.
        EXPECT_EQ(today, expected);
    }
}

// The system's time zone changed while the program runs, as the desktop's settings change it: a
// zone file bound over /etc/localtime in a mount namespace of the test's own.
class SystemZoneChanged : public InAZoneAheadOfUtc {
protected:
    void SetUp() override {
        InAZoneAheadOfUtc::SetUp();
        ::unsetenv("TZ");
        if (!testing::EnterMountNamespaceOfOurOwn()) {
            SKIP_OR_FAIL("no mount namespace of the test's own here");
        }
    }
    void TearDown() override {
        while (mounts_-- > 0) {
            ::umount2("/etc/localtime", MNT_DETACH);
        }
        InAZoneAheadOfUtc::TearDown();
    }

    void SetSystemZone(const std::string& zone) {
        const std::string file = "/usr/share/zoneinfo/" + zone;
        ASSERT_EQ(::mount(file.c_str(), "/etc/localtime", nullptr, MS_BIND, nullptr), 0) << file;
        ++mounts_;
    }

private:
    int mounts_ = 0;
};

TEST_F(SystemZoneChanged, TheClockFollowsAtItsNextReading) {
    SetSystemZone("Etc/GMT-3"); // Three hours ahead of UTC.
    const std::int64_t ahead = std::llround(CurrentTimeOfDay() * MillisecondsPerDay);
    SetSystemZone("Etc/GMT+5"); // Five hours behind.
    const std::int64_t behind = std::llround(CurrentTimeOfDay() * MillisecondsPerDay);

    const std::int64_t eightHours = 8 * 3'600'000;
    const std::int64_t moved =
        ((ahead - behind) % MillisecondsPerDay + MillisecondsPerDay) % MillisecondsPerDay;
    EXPECT_NEAR(static_cast<double>(moved), static_cast<double>(eightHours), 1000.0);
}

} // namespace
} // namespace urokolad
