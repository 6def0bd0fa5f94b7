// SPDX-License-Identifier: GPL-3.0-or-later
// Turning a lesson time typed as text, such as "8:30", into a time of day.
#pragma once

#include <stdexcept>
#include <string_view>

namespace urokolad {

// what() is "'<text>' is not a valid time", with the whole text as given, blanks and all.
class EConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The accepted form: an optional designator ("AM" or "PM", any letter case), the hour, optionally
// ":" and the minutes, after them optionally ":" and the seconds, after those optionally "." and
// the milliseconds as written, and a designator behind where none stands in front. Blanks (the
// space character only) may stand around every part. The rules are the same on every machine:
// regional settings are not consulted.
double ParseTimeText(std::string_view text);

} // namespace urokolad
