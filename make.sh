#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what the build needs from Debian's packages, then runs make with the given targets:
# `./make.sh run` builds and runs the program, `./make.sh test` builds and runs every test,
# `./make.sh windows` builds the Windows program, its installer and its portable zip, `./make.sh
# release` all that a school downloads, into dist/.
set -eu
cd "$(dirname "$0")"
lists=scripts/debian-packages
case " $* " in
*" test "* | *" test-windows "* | *" windows "* | *" windows7 "* | *" release "*) lists="$lists scripts/debian-packages-windows" ;;
esac
# shellcheck disable=SC2086 # The lists are two words at most.
scripts/install-dependencies $lists
exec make --no-print-directory "$@"
