// SPDX-License-Identifier: GPL-3.0-or-later
// The time-text parser: a reading position moved over the text by a few primitives.
#include "clock/TimeText.h"

#include "clock/TimeOfDay.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

namespace urokolad {
namespace {

// A run of digits stops growing once its value reaches this, so no text can overflow a number;
// every such value fails the range checks anyway.
constexpr int NumberCeiling = 1000;

class TimeTextReader {
public:
    explicit TimeTextReader(std::string_view text) : text_(text) {}

    void SkipBlanks() {
        while (position_ < text_.size() && text_[position_] == ' ') {
            ++position_;
        }
    }

    std::optional<int> ReadNumber() {
        SkipBlanks();
        const std::size_t start = position_;
        int value = 0;
        while (position_ < text_.size() && IsDigit(text_[position_]) && value < NumberCeiling) {
            value = value * 10 + (text_[position_] - '0');
            ++position_;
        }
        return position_ > start ? std::optional(value) : std::nullopt;
    }

    bool ReadSeparator(char separator) {
        SkipBlanks();
        if (position_ < text_.size() && text_[position_] == separator) {
            ++position_;
            return true;
        }
        return false;
    }

    bool ReadDesignator(std::string_view designator) {
        SkipBlanks();
        if (text_.size() - position_ < designator.size()) {
            return false;
        }
        for (std::size_t i = 0; i < designator.size(); ++i) {
            if (ToUpperAscii(text_[position_ + i]) != designator[i]) {
                return false;
            }
        }
        position_ += designator.size();
        return true;
    }

    bool AtEnd() const { return position_ == text_.size(); }

private:
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
    static char ToUpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

    std::string_view text_;
    std::size_t position_ = 0;
};

struct ClockFields {
    int Hours = 0;
    int Minutes = 0;
    int Seconds = 0;
    int Milliseconds = 0;
};

// The hours to add for a morning or an afternoon designator at the reading position, if one is there.
std::optional<int> ReadDesignatorBase(TimeTextReader& reader) {
    if (reader.ReadDesignator("AM")) {
        return 0;
    }
    if (reader.ReadDesignator("PM")) {
        return 12;
    }
    return std::nullopt;
}

// The hour, then ":" minutes, ":" seconds and "." milliseconds, each only after the one before.
std::optional<ClockFields> ReadClockFields(TimeTextReader& reader) {
    ClockFields fields;
    const auto hours = reader.ReadNumber();
    if (!hours) {
        return std::nullopt;
    }
    fields.Hours = *hours;
    for (auto [separator, field] : {std::pair{':', &fields.Minutes}, std::pair{':', &fields.Seconds},
                                    std::pair{'.', &fields.Milliseconds}}) {
        if (!reader.ReadSeparator(separator)) {
            return fields;
        }
        const auto number = reader.ReadNumber();
        if (!number) {
            return std::nullopt;
        }
        *field = *number;
    }
    return fields;
}

// 12 AM is midnight and 12 PM noon; a twelve-hour clock has no hour 0 and none above 12.
bool ApplyTwelveHourClock(ClockFields& fields, int base) {
    if (fields.Hours == 0 || fields.Hours > 12) {
        return false;
    }
    fields.Hours = fields.Hours % 12 + base;
    return true;
}

bool IsInRange(const ClockFields& fields) {
    return fields.Hours < 24 && fields.Minutes < 60 && fields.Seconds < 60 && fields.Milliseconds < 1000;
}

std::optional<std::int64_t> MillisecondsSinceMidnight(std::string_view text) {
    TimeTextReader reader(text);
    std::optional<int> base = ReadDesignatorBase(reader);
    std::optional<ClockFields> fields = ReadClockFields(reader);
    if (!fields) {
        return std::nullopt;
    }
    if (!base) {
        base = ReadDesignatorBase(reader);
    }
    if (base && !ApplyTwelveHourClock(*fields, *base)) {
        return std::nullopt;
    }
    reader.SkipBlanks();
    if (!IsInRange(*fields) || !reader.AtEnd()) {
        return std::nullopt;
    }
    return MillisecondsOf(fields->Hours, fields->Minutes, fields->Seconds, fields->Milliseconds);
}

} // namespace

double ParseTimeText(std::string_view text) {
    const auto milliseconds = MillisecondsSinceMidnight(text);
    if (!milliseconds) {
        throw EConvertError("'" + std::string(text) + "' is not a valid time");
    }
    return TimeOfDayFromMilliseconds(*milliseconds);
}

} // namespace urokolad
