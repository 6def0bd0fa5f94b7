// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: any bytes as a typed time text. A text either parses to a time of day in [0, 1)
// that is a whole number of milliseconds, or fails with the conversion message that holds the text
// as given; nothing else may come out of the parser.
#include "FuzzCheck.h"
#include "clock/TimeOfDay.h"
#include "clock/TimeText.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace urokolad;
    using fuzzing::Require;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    double time = 0;
    try {
        time = ParseTimeText(text);
    } catch (const EConvertError& failure) {
        // The message is read as a C string, as the window reads it, so it ends at a NUL byte of the text.
        const std::string message = "'" + std::string(text) + "' is not a valid time";
        Require(std::string_view(failure.what()) == message.c_str(), "the conversion message holds the text");
        return 0;
    }
    Require(time >= 0 && time < 1, "a time of day lies in [0, 1)");
    const auto milliseconds = std::llround(time * static_cast<double>(MillisecondsPerDay));
    Require(TimeOfDayFromMilliseconds(milliseconds) == time,
            "a time of day is a whole number of milliseconds");
    return 0;
}
