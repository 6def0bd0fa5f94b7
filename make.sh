#!/bin/sh
# Installs what the build needs from Debian's packages, then runs make with the given targets:
# `./make.sh run` builds and runs the program, `./make.sh test` builds and runs every test.
set -eu
cd "$(dirname "$0")"
scripts/install-dependencies
exec make --no-print-directory "$@"
