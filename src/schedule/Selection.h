// SPDX-License-Identifier: GPL-3.0-or-later
// Which schedule type and weekday the day editor shows, and the weekday captions.
#pragma once

#include <array>
#include <string_view>

namespace urokolad {

struct Selection {
    int ScheduleType = 1; // 1 to 3.
    int CurrentDay = 2;   // Weekday number, 2 = Monday to 6 = Friday; never a weekend day.
};

// Indexed by weekday number, 1 = Sunday to 7 = Saturday; index 0 is unused. The spellings are the
// program's own and stay as they are.
inline constexpr std::array<std::string_view, 8> DayNames = {
    "", "Неділя", "Понеділок", "Вівторок", "Серерда", "Четверг", "Пя'тниця", "Субота",
};

} // namespace urokolad
