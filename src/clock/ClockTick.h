// SPDX-License-Identifier: GPL-3.0-or-later
// One tick of the lesson clock: where the school day stands at a given time of day, as the four
// values that the window shows, and the ten-minute warning.
#pragma once

#include "schedule/DaySheet.h"

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

namespace urokolad {

// What a tick writes; each field is shown by one control of the window.
struct TClockDisplay {
    int DayBar = 0;         // Whole minutes since the first lesson's start.
    std::string LessonText; // The running lesson's name, "Вікно" for a nameless one, or "Перерва".
    int LessonBar = 0;      // Minute of the running lesson, from 0; never limited to the bar's scale.
    std::string MinuteText; // The same minute counted from 1, in decimal; empty in a break.

    friend bool operator==(const TClockDisplay&, const TClockDisplay&) = default;
};

// The ten-minute warning: armed while it may sound, given once it has sounded, until a break.
enum class WarningFlag : std::int32_t { Armed = 0, Given = 1 };

class WarningSoundRef;

// Anything that can be called with no arguments, other than a WarningSoundRef itself.
template <typename Callable>
concept WarningSound =
    std::invocable<Callable&> && !std::same_as<std::remove_cvref_t<Callable>, WarningSoundRef>;

// A non-owning reference to the warning sound, so that any callable can be passed without a copy or
// a heap allocation. It must outlive the call it is passed to, as a temporary argument does.
class WarningSoundRef {
public:
    template <WarningSound Callable>
    WarningSoundRef(Callable&& sound) // NOLINT(google-explicit-constructor): any callable passes as is.
        : sound_(const_cast<void*>(static_cast<const void*>(std::addressof(sound)))),
          play_([](void* target) { (*static_cast<std::remove_reference_t<Callable>*>(target))(); }) {}

    void operator()() const { play_(sound_); }

private:
    void* sound_;
    void (*play_)(void*);
};

// Reads the sheet's texts afresh and fails with EConvertError at the first that does not parse;
// whatever was written before the failure stays written. The display is written only while now lies
// strictly inside the day span, from row 1's start to row 7's end. Rows are tried in order and every
// bound is strict; each matching row is shown in turn, so overlapping rows leave the last one shown,
// and each runs the warning test against the one flag. The warning falls due when the lesson's
// elapsed minute within the hour is ten less than lessonScale, the first lesson's length; a break
// inside the span arms the flag again, and so does a tick outside the span, so that the first lesson
// of every morning gets its warning.
void EvaluateTick(const TDaySheet& sheet, double now, int lessonScale, WarningFlag& warningGiven,
                  TClockDisplay& display, WarningSoundRef warningSound);

// A tick on a day without lessons, a Saturday or a Sunday: no lesson and no bars shown, nothing
// rung, and the warning armed for the next school day's first lesson.
void EvaluateDayOff(WarningFlag& warningGiven, TClockDisplay& display);

// What switching the clock off leaves: no lesson shown, the day bar and the flag as they were.
void ClearLessonDisplay(TClockDisplay& display);

} // namespace urokolad
