// SPDX-License-Identifier: GPL-3.0-or-later
#include "clock/TickPacer.h"

#include "fixtures/TimesOfDay.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace urokolad {

void PrintTo(const TickPace& pace, std::ostream* out) {
    *out << (pace.Runs ? "{runs" : "{does not run");
    if (pace.RestartIn) {
        *out << ", restart in " << *pace.RestartIn << " ms";
    }
    *out << "}";
}

namespace {

using testing::At;

constexpr TickPace Kept{.Runs = true, .RestartIn = std::nullopt};
constexpr TickPace BackToThePeriod{.Runs = true, .RestartIn = TickPeriod};
constexpr TickPace RunsThenRestartsIn(int milliseconds) { return {.Runs = true, .RestartIn = milliseconds}; }
constexpr TickPace WaitsThenRestartsIn(int milliseconds) {
    return {.Runs = false, .RestartIn = milliseconds};
}

struct StartCase {
    const char* Name;
    std::int64_t SwitchedOn;
    int FirstTickIn;

    friend void PrintTo(const StartCase& c, std::ostream* out) { *out << c.Name; }
};

class SwitchingOn : public ::testing::TestWithParam<StartCase> {};

TEST_P(SwitchingOn, TheFirstTickComesJustAfterTheNextWholeSecond) {
    TickPacer pacer;

    EXPECT_EQ(pacer.Start(GetParam().SwitchedOn), GetParam().FirstTickIn);
}

INSTANTIATE_TEST_SUITE_P(Table, SwitchingOn,
                         ::testing::Values(StartCase{"MidSecond", At(8, 34, 50, 300), 705},
                                           StartCase{"OnTheWholeSecond", At(8, 34, 50), 1005},
                                           StartCase{"JustAfterThePhase", At(8, 34, 50, 6), 999},
                                           StartCase{"JustBeforeTheNextSecond", At(8, 34, 50, 999), 6},
                                           StartCase{"LastSecondOfTheDay", At(23, 59, 59, 500), 505}),
                         [](const auto& info) { return std::string(info.param.Name); });

// Ticks after a clock switched on at 8:00:00.300, each with the reading it took and what it does.
struct TickStep {
    std::int64_t Reading;
    TickPace Pace;
};

struct TickSequenceCase {
    const char* Name;
    std::vector<TickStep> Steps;

    friend void PrintTo(const TickSequenceCase& c, std::ostream* out) { *out << c.Name; }
};

class TicksOverTime : public ::testing::TestWithParam<TickSequenceCase> {};

TEST_P(TicksOverTime, KeepToTheWholeSeconds) {
    TickPacer pacer;
    pacer.Start(At(8, 0, 0, 300));

    for (const TickStep& step : GetParam().Steps) {
        SCOPED_TRACE(step.Reading);
        EXPECT_EQ(pacer.Tick(step.Reading), step.Pace);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, TicksOverTime,
    ::testing::Values(
        TickSequenceCase{"OnThePhaseTheTimerGoesBackToItsPeriodAndKeepsIt",
                         {{At(8, 0, 1, 5), BackToThePeriod},
                          {At(8, 0, 2, 7), Kept},
                          {At(8, 0, 3, 0), Kept},
                          {At(8, 0, 4, TickPhase + TickDriftAllowed), Kept}}},
        TickSequenceCase{"ADriftedTickRunsAndSetsThePeriodAgain",
                         {{At(8, 0, 1, 5), BackToThePeriod},
                          {At(8, 0, 2, 26), RunsThenRestartsIn(979)},
                          {At(8, 0, 3, 6), BackToThePeriod}}},
        TickSequenceCase{"ALateFirstTickSetsThePeriodAgain",
                         {{At(8, 0, 1, 400), RunsThenRestartsIn(605)}, {At(8, 0, 2, 5), BackToThePeriod}}},
        TickSequenceCase{"AnEarlyTickOfTheShownSecondWaitsForTheNext",
                         {{At(8, 0, 1, 5), BackToThePeriod},
                          {At(8, 0, 1, 998), WaitsThenRestartsIn(7)},
                          {At(8, 0, 2, 5), BackToThePeriod}}},
        TickSequenceCase{"AnEarlyFirstTickInTheSecondSwitchedOnInWaits",
                         {{At(8, 0, 0, 990), WaitsThenRestartsIn(15)}, {At(8, 0, 1, 5), BackToThePeriod}}},
        TickSequenceCase{"TheWallClockSetBackOnANewPhase",
                         {{At(8, 0, 1, 5), BackToThePeriod},
                          {At(7, 0, 0, 500), RunsThenRestartsIn(505)},
                          {At(7, 0, 1, 5), BackToThePeriod}}},
        TickSequenceCase{"TheWallClockSetForwardByWholeSecondsKeepsThePhase",
                         {{At(8, 0, 1, 5), BackToThePeriod}, {At(9, 0, 2, 5), Kept}}},
        TickSequenceCase{
            "AcrossMidnight",
            {{At(8, 0, 1, 5), BackToThePeriod}, {At(23, 59, 59, 5), Kept}, {At(0, 0, 0, 5), Kept}}}),
    [](const auto& info) { return std::string(info.param.Name); });

// The window's timer over hours of a wall clock of the test's own. The machine's time runs in
// microseconds; the timer fires every period from its last start, a little early or late; the
// wall clock runs fast or slow against the machine and is set now and then.
class PacedTimer {
public:
    explicit PacedTimer(double wallClockRate) : wallClockRate_(wallClockRate) {}

    // Runs the clock for the given machine time, switched on at 8:00:00.300.
    void Run(std::int64_t machineMicroseconds) {
        std::int64_t due = pacer_.Start(WallReading(0)) * 1000LL;
        while (due < machineMicroseconds) {
            const std::int64_t fired = due + Lateness();
            ApplyJumpsUpTo(fired);
            const std::int64_t reading = WallReading(fired);
            const TickPace pace = pacer_.Tick(reading);
            if (pace.Runs) {
                Shown.push_back({reading, jumps_});
            }
            if (pace.RestartIn) {
                due = fired + *pace.RestartIn * 1000LL;
            } else {
                // A precise periodic timer keeps the phase of its start, whenever each tick came.
                due += TickPeriod * 1000LL;
            }
            Restarts += pace.RestartIn ? 1 : 0;
        }
    }

    // The wall clock is set by the given milliseconds at the given machine time.
    void SetWallClockAt(std::int64_t machineMicroseconds, std::int64_t byMilliseconds) {
        plannedJumps_.push_back({machineMicroseconds, byMilliseconds});
    }

    struct ShownTick {
        std::int64_t Reading;
        int JumpsBefore;
    };
    std::vector<ShownTick> Shown;
    int Restarts = 0;

private:
    std::int64_t WallReading(std::int64_t machineMicroseconds) const {
        const double elapsed = static_cast<double>(machineMicroseconds) * wallClockRate_ / 1000.0;
        return At(8, 0, 0, 300) + static_cast<std::int64_t>(elapsed) + wallOffset_;
    }

    void ApplyJumpsUpTo(std::int64_t machineMicroseconds) {
        while (jumps_ < static_cast<int>(plannedJumps_.size()) &&
               plannedJumps_[jumps_].At <= machineMicroseconds) {
            wallOffset_ += plannedJumps_[jumps_].ByMilliseconds;
            ++jumps_;
        }
    }

    // From 1 ms early to 3 ms late, in a fixed pseudo-random order.
    std::int64_t Lateness() {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<std::int64_t>((state_ >> 33) % 4000) - 1000;
    }

    struct Jump {
        std::int64_t At;
        std::int64_t ByMilliseconds;
    };
    double wallClockRate_;
    TickPacer pacer_;
    std::vector<Jump> plannedJumps_;
    int jumps_ = 0;
    std::int64_t wallOffset_ = 0;
    std::uint64_t state_ = 1;
};

constexpr std::int64_t Hours = 3600LL * 1000'000;

struct RateCase {
    const char* Name;
    double WallClockRate;
    int MostRestarts;

    friend void PrintTo(const RateCase& c, std::ostream* out) { *out << c.Name; }
};

class PacedOverHours : public ::testing::TestWithParam<RateCase> {};

// Between two settings of the wall clock every second is shown once, in order, at most the allowed
// drift and the timer's lateness after it; the period is set again only now and then.
TEST_P(PacedOverHours, EverySecondIsShownOnceJustAfterItBegins) {
    PacedTimer timer(GetParam().WallClockRate);
    timer.SetWallClockAt(1 * Hours, 1'500);
    timer.SetWallClockAt(2 * Hours, -3'250);
    timer.SetWallClockAt(3 * Hours, 3'600'000);

    timer.Run(4 * Hours);

    ASSERT_GT(timer.Shown.size(), 4u * 3600 - 10);
    int lateTicks = 0;
    for (std::size_t i = 1; i < timer.Shown.size(); ++i) {
        const auto& [reading, jumpsBefore] = timer.Shown[i];
        const auto& previous = timer.Shown[i - 1];
        if (jumpsBefore != previous.JumpsBefore) {
            continue; // The first tick after a setting shows wherever the clock was set to.
        }
        SCOPED_TRACE(reading);
        EXPECT_EQ(reading / 1000, previous.Reading / 1000 + 1);
        if (reading % 1000 > TickPhase + TickDriftAllowed) {
            ++lateTicks;
            EXPECT_LE(reading % 1000, TickPhase + TickDriftAllowed + 4);
        }
    }
    EXPECT_LE(timer.Restarts, GetParam().MostRestarts);
    EXPECT_LE(lateTicks, GetParam().MostRestarts);
}

// Half a millisecond a second is as fast as NTP slews a clock. A clock in step with the timer is
// set again only after a setting; a drifting one every few seconds of drift, each time with two
// starts of the timer: the one-off delay and the period.
INSTANTIATE_TEST_SUITE_P(Table, PacedOverHours,
                         ::testing::Values(RateCase{"WallClockInStep", 1.0, 10},
                                           RateCase{"WallClockFast", 1.0005, 4 * 3600 / 15},
                                           RateCase{"WallClockSlow", 0.9995, 4 * 3600 / 5}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace urokolad
