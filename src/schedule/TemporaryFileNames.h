// SPDX-License-Identifier: GPL-3.0-or-later
// The names of the save's temporary files. Each save writes a file of its own beside the one it
// replaces, "<file>.<computer>-<process>-<random>.saving", so that two saves of one file, from two
// computers, two processes or one process twice, never write, rename or delete each other's. A
// save cut off by a crash leaves its file behind; a later save knows it by its name, and clears it
// once it is old enough that no save can still be writing it.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace urokolad {

// A save writes and renames its file within a second, or a few on a slow share; ten minutes
// without a change means its saver is gone. The age is counted on the folder's own clock (the
// leftover's time against the new temporary file's), since a share's clock may differ from the
// computer's.
inline constexpr std::chrono::minutes LeftoverAge{10};

// The part that makes a save's temporary name its own: the computer's name (its letters, digits,
// '-' and '_' only), the process and a random number.
std::string SaverMark(std::string_view computer, unsigned long process);

// ASCII text in the character type of the system's paths.
template <typename Char> std::basic_string<Char> Widened(std::string_view ascii) {
    return {ascii.begin(), ascii.end()};
}

// "<fileName>.<mark>.saving".
template <typename Char>
std::basic_string<Char> TemporaryFileName(std::basic_string_view<Char> fileName, std::string_view mark) {
    return std::basic_string<Char>(fileName) + Widened<Char>(".") + Widened<Char>(mark) +
           Widened<Char>(".saving");
}

// Whether a folder entry is a save's temporary file for the given file: any "<fileName>.*.saving",
// and "<fileName>.saving", which earlier versions wrote.
template <typename Char>
bool IsTemporaryFileOf(std::basic_string_view<Char> entry, std::basic_string_view<Char> fileName) {
    const std::basic_string<Char> suffix = Widened<Char>(".saving");
    return entry.size() >= fileName.size() + suffix.size() && entry.starts_with(fileName) &&
           entry[fileName.size()] == Char('.') && entry.ends_with(suffix);
}

} // namespace urokolad
