// SPDX-License-Identifier: GPL-3.0-or-later
// A broken expectation in a fuzz target: the input that broke it is the finding, so the target
// stops at once and libFuzzer keeps the input.
#pragma once

#include <cstdio>
#include <cstdlib>

namespace urokolad::fuzzing {

inline void Require(bool holds, const char* expectation) {
    if (!holds) {
        std::fprintf(stderr, "Broken expectation: %s\n", expectation);
        std::abort();
    }
}

} // namespace urokolad::fuzzing
