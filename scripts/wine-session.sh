# Sourced after xvfb-session.sh by the scripts that run the Windows program on that display: makes a
# fresh Wine prefix in the work folder, as a new Windows computer would be, with Wine's X11 driver
# on the session's display, and ends every Windows process of it on exit.
export WINEPREFIX="$work/wine"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=" # No offer to install Mono or Gecko.
unset WINEPATH # Only what the program brings may be found.
end_wine_session() {
    wineserver -k 2>/dev/null || true # None may be left running.
    end_session
}
trap end_wine_session EXIT
wineboot --init >/dev/null 2>&1
# Windows 10, as a school's computer is: Wine 8 starts a prefix as Windows 7, which the installer
# refuses.
wine reg add 'HKCU\Software\Wine' /v Version /d win10 /f >/dev/null 2>&1
wineserver --wait

# The C: drive of the prefix, as a Linux path.
drive_c="$WINEPREFIX/drive_c"
