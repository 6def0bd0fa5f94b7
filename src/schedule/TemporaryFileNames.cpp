// SPDX-License-Identifier: GPL-3.0-or-later
// The mark that makes a save's temporary file its own.
#include "schedule/TemporaryFileNames.h"

#include <cstdint>
#include <cstdio>
#include <random>

namespace urokolad {

std::string SaverMark(std::string_view computer, unsigned long process) {
    constexpr std::size_t LongestComputerName = 63; // As a host name's label.
    std::string mark;
    for (const char letter : computer) {
        const bool plain = (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') ||
                           (letter >= '0' && letter <= '9') || letter == '-' || letter == '_';
        if (plain && mark.size() < LongestComputerName) {
            mark += letter;
        }
    }
    // The process and the random number tell apart two saves on one computer, and computers that
    // were copied from one image and kept its name.
    std::random_device randomSource;
    const auto random = static_cast<std::uint32_t>(randomSource());
    char rest[32];
    std::snprintf(rest, sizeof rest, "-%lu-%08x", process, static_cast<unsigned>(random));
    return mark + rest;
}

} // namespace urokolad
