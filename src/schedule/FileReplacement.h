// Replacing a file's whole content so that a crash or a failure at any moment leaves either the old
// file or the new one, whole, wherever the folder allows it.
#pragma once

#include "FileCalls.h"

#include <span>
#include <string>

namespace urokolad {

// Writes the bytes to "<target>.saving" beside the target, flushes them to disk and renames the
// temporary file over the target. A symbolic link is followed, so the file it points to is replaced
// and the link stays. An existing target keeps its permission bits, owner and group; one that is
// not writable, or marked read-only by having no write bit at all (which even root must respect
// here), is left untouched.
//
// Where a replacement would change what the file is, the bytes are written over the file itself
// instead, as a plain rewrite does: when the folder takes no new file (no write permission there, or
// something that cannot be cleared holds the temporary name), when the new file could not keep the
// old one's owner and group, and when the file has other hard links, which a rename would split
// from it.
//
// Throws EInOutError; after a failure the temporary file is gone, and a replaced target is as it
// was.
void ReplaceFileContent(FileCalls& files, const std::string& path, std::span<const char> content);

} // namespace urokolad
