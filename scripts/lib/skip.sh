# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by every test script that cannot run everywhere, so that no script decides on its own
# what a missing prerequisite does. skip_test gives the reason and ends the test with status 77,
# which CTest counts as skipped; with UROKOLAD_SKIPS_FAIL=1 in the environment, as CI sets it, the
# same reason ends it with status 1, a failure, since a skipped test there would leave a behaviour
# untested without a word. tests/fixtures/SkipPoint.h does the same for the C++ tests.
skip_test() {
    if [ "${UROKOLAD_SKIPS_FAIL:-}" = 1 ]; then
        echo "FAILED: $* (with UROKOLAD_SKIPS_FAIL=1 a test that cannot run fails)" >&2
        exit 1
    fi
    echo "SKIPPED: $*" >&2
    exit 77
}

# Skips the test, naming the first of the given tools that is not installed.
require_tools() {
    for tool in "$@"; do
        command -v "$tool" >/dev/null 2>&1 || skip_test "$tool is not installed (./make.sh test installs it)"
    done
}
