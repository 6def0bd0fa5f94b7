# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced after xvfb-session.sh and wine-prefix.sh by the scripts that run the Windows program on
# that display: makes a fresh Wine prefix in the work folder, as a new Windows computer would be,
# with Wine's X11 driver on the session's display, and ends every Windows process of it on exit. A
# script that needs a second computer makes another prefix with make_wine_prefix and runs its
# programs with WINEPREFIX set to it: each prefix has a wineserver of its own, so the two share no
# named objects.
# installed_program tells which of its programs the installer put in the prefix.
unset WINEPATH # Only what the program brings may be found.
wine_prefixes=""
end_wine_session() {
    for prefix in $wine_prefixes; do
        WINEPREFIX=$prefix wineserver -k 2>/dev/null || true # None may be left running.
    done
    end_session
}
trap end_wine_session EXIT

# Makes a fresh prefix in the given folder, which has no space in its path and does not exist yet,
# for the Windows that UROKOLAD_WINE_WINDOWS names (Wine's name for it, such as win7), else
# Windows 10, as the Qt 6 program's computer is: Wine 8 starts a prefix as Windows 7.
make_wine_prefix() {
    wine_prefixes="$wine_prefixes $1"
    copy_wine_template "$1" "${UROKOLAD_WINE_WINDOWS:-win10}"
}
export WINEPREFIX="$work/wine"
make_wine_prefix "$WINEPREFIX"

# Pastes the given text into the focused field, as a user would paste it: Wine takes a key's meaning
# once, so it cannot follow xdotool's typing of letters that the keyboard lacks, which remaps one
# spare key for each. The paste comes once the clipboard gives the text, and xclip keeps giving it,
# however often and late Wine asks, until the next paste's xclip takes the clipboard over (which
# ends it) or the session ends. The program takes the text before any later key or click, as it
# handles them in turn.
paste_text() {
    printf '%s' "$1" | xclip -selection clipboard -quiet >/dev/null 2>&1 &
    started_pids="$started_pids $!"
    wait_until 10 clipboard_holds "$1" || fail "the clipboard did not take the text to paste"
    xdotool key ctrl+v
}
clipboard_holds() { [ "$(xclip -o -selection clipboard 2>/dev/null)" = "$1" ]; }

# Whether the registry key is there, as reg answers. Where reg gives no answer, as when Wine itself
# fails, the test fails: that must not pass for a missing key.
registry_has() { # <key>
    if answer=$(wine reg query "$1" 2>&1); then
        return 0
    fi
    case $answer in
    *"Unable to find the specified registry key"*) return 1 ;;
    *) fail "reg could not look for $1: $answer" ;;
    esac
}

# The C: drive of the prefix, as a Linux path.
drive_c="$WINEPREFIX/drive_c"

# The program that the installer put in the prefix's Program Files, named as the installer names it
# (packaging/windows/ProgramChoice.nsh), from its Qt and its C++ runtime: windows10-64bit,
# windows7-64bit or windows7-32bit; otherwise what was found, so that a mix of two shows.
installed_program() {
    found=""
    for file in Qt6Core.dll Qt5Core.dll libgcc_s_seh-1.dll libgcc_s_dw2-1.dll; do
        [ ! -f "$drive_c/Program Files/Urokolad/$file" ] || found="$found $file"
    done
    case $found in
    " Qt6Core.dll libgcc_s_seh-1.dll") echo windows10-64bit ;;
    " Qt5Core.dll libgcc_s_seh-1.dll") echo windows7-64bit ;;
    " Qt5Core.dll libgcc_s_dw2-1.dll") echo windows7-32bit ;;
    *) echo "no one program:${found:- nothing}" ;;
    esac
}
