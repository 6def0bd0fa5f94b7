# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the end-to-end tests that hold the saved "data.txt" to its bytes: writes the file that
# the program should have saved, for cmp to compare, from the few slots that the test typed into.

# Writes a schedule file of 21420 bytes, zero but for the given slots, each given as its offset and
# its bytes in printf's escapes, the length byte first.
#   write_schedule_bytes <file> [<offset> <bytes>]...
write_schedule_bytes() {
    schedule_bytes_file=$1
    shift
    head -c 21420 /dev/zero >"$schedule_bytes_file"
    while [ $# -gt 0 ]; do
        # shellcheck disable=SC2059 # The bytes are written as printf's escapes.
        printf "$2" | dd of="$schedule_bytes_file" bs=1 seek="$1" conv=notrunc status=none
        shift 2
    done
}
