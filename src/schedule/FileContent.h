// SPDX-License-Identifier: GPL-3.0-or-later
// A file's whole content, read from its start and replaced at once: the two things the schedule
// file needs of the system. One implementation per platform, over that platform's FileCalls.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>

namespace urokolad {

class FileCalls;

// Reads the file's first bytes into the destination, as many as there are, up to its size, and
// gives their count. Gives nothing, with the destination untouched, when there is no such file, or
// a folder stands at its name. A file that is there but cannot be opened or read (no permission,
// another program holding it, a failing device) throws EInOutError, with the destination untouched
// too: such a file holds bytes that nobody has seen, and must not pass for an empty one. The file
// itself is only read.
std::optional<std::size_t> ReadFileStart(FileCalls& files, const std::string& path,
                                         std::span<char> destination);

// Replaces the file's content with the given bytes, crash-safe wherever the folder allows it: the
// bytes go to a temporary file of this save's own beside it, which then takes the file's name in
// one rename, so a crash or a failure at any moment leaves either the old file or the new one,
// whole, and two saves at once leave one of them whole. An existing file keeps what it is (its
// permissions, and its owner where the system has one); a read-only one is refused and left
// untouched. Where the folder refuses a replacement, the bytes are written over the file itself
// instead, as a plain rewrite does; a failure part way through that writing can leave the file
// part written, which is why it is only the way out.
//
// The path is UTF-8. Throws EInOutError; after a failure this save's temporary file is gone, and a
// file that was being replaced is as it was.
void ReplaceFileContent(FileCalls& files, const std::string& path, std::span<const char> content);

} // namespace urokolad
