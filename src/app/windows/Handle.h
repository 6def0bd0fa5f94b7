// SPDX-License-Identifier: GPL-3.0-or-later
// A Windows handle that closes its object when it goes, for the running copy's mutex, pipes,
// events, processes and tokens.
#pragma once

#include <windows.h>
#include <memory>

namespace urokolad {

struct HandleCloser {
    void operator()(HANDLE handle) const { ::CloseHandle(handle); }
};
using Handle = std::unique_ptr<void, HandleCloser>;

// Calls that make a file or a pipe tell failure by INVALID_HANDLE_VALUE, the others by null: both
// are an empty handle here.
inline Handle Owned(HANDLE handle) { return Handle(handle == INVALID_HANDLE_VALUE ? nullptr : handle); }

} // namespace urokolad
