# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that run Windows programs under Wine: the settings that every Wine call here
# shares, prefixes made by copying a template, and a server that stays.
#
# Booting a prefix takes about ten seconds, copying a booted one a fraction of a second: a new prefix
# is a copy of a template, booted once per Windows version and kept in the user's cache.
#
# Debian's wineserver ends as soon as no program of its prefix runs (-p0). A program started a moment
# after another then waits some seconds for the server and the prefix's system processes to start
# again, or meets the server as it closes ("wine client error:0: recvmsg: Connection reset by peer").
# Where a prefix serves many programs in a row, its server is started persistent and ended with -k.
# A server's start is also Wine's start-up, which carries out what Windows leaves for its next start
# (files to delete, PendingFileRenameOperations): a test that looks for such a thing looks for it on
# the server that was running when it was left.
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}" # No offer to install Mono or Gecko.

# Starts WINEPREFIX's server, persistent, once any server of the prefix has gone: a second server
# finds the first's lock and leaves. It returns once the server listens, which has by then left for a
# session of its own with no output but its errors, which go to the given log.
start_persistent_wine_server() { # <log>
    wineserver --wait 2>/dev/null || true
    wineserver --persistent 2>>"$1"
}

# Ends WINEPREFIX's server and every program of the prefix, and returns once the server has written
# the registry and gone. Nothing where no server runs.
end_wine_server() {
    wineserver --kill 2>/dev/null || true
    wineserver --wait 2>/dev/null || true
}

# Prints the folder of the template for the given Windows version (Wine's name for it: win10, win7),
# made on first use under a lock, since several tests may ask at once; a template whose making was cut
# off has no mark and is made again.
wine_template() { # <windows>
    template="${XDG_CACHE_HOME:-$HOME/.cache}/urokolad/wine-template-$1"
    mkdir -p "$(dirname "$template")"
    (
        flock 9
        if [ ! -f "$template/.made" ]; then
            rm -rf "$template"
            mkdir "$template"
            export WINEPREFIX="$template"
            unset DISPLAY # The same template whether the first to ask has a display or not.
            start_persistent_wine_server /dev/null
            wineboot --init >/dev/null 2>&1
            wine reg add 'HKCU\Software\Wine' /v Version /d "$1" /f >/dev/null 2>&1
            end_wine_server
            touch "$template/.made"
        fi
    ) 9>"$template.lock"
    printf '%s\n' "$template"
}

# Makes a fresh prefix in the given folder, which must not exist yet, for the given Windows version.
copy_wine_template() { # <folder> <windows>
    cp -a "$(wine_template "$2")" "$1"
    rm "$1/.made"
}
