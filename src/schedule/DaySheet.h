// SPDX-License-Identifier: GPL-3.0-or-later
// One day's seven lesson rows as the day editor shows them: free texts of any length.
#pragma once

#include <array>
#include <string>

namespace urokolad {

inline constexpr int LessonRowCount = 7;

struct TLessonRow {
    std::string StartText;
    std::string EndText;
    std::string NameText;

    friend bool operator==(const TLessonRow&, const TLessonRow&) = default;
};

struct TDaySheet {
    std::array<TLessonRow, LessonRowCount> Rows; // Rows[0] is lesson row 1.

    friend bool operator==(const TDaySheet&, const TDaySheet&) = default;
};

} // namespace urokolad
