# Sourced by the scripts that run the program on a display of their own (the end-to-end test, the
# window benchmarks, the screenshot). Makes a work folder, starts an Xvfb on a free display, exports
# DISPLAY and a private XDG_RUNTIME_DIR, and on exit ends every process listed in started_pids and
# removes the work folder.
work=$(mktemp -d)
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
started_pids=""
end_session() {
    set +e
    for pid in $started_pids; do
        kill "$pid" 2>/dev/null
    done
    wait
    rm -rf "$work"
}
trap end_session EXIT

# Xvfb picks a free display and writes its number once it accepts clients. A script may set
# screen_size before sourcing this, and scale when the program runs at a scale factor.
Xvfb -displayfd 3 -screen 0 "${screen_size:-1024x768}x24" -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
started_pids="$!"
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
if [ ! -s "$work/display" ]; then
    echo "Xvfb did not start" >&2
    exit 1
fi
DISPLAY=":$(cat "$work/display")"
export DISPLAY

# Prints a TZ value under which the local time is now HOURS:MINUTES, to the minute, so the program
# can be shown in the middle of a lesson whatever the hour.
time_zone_where_it_is() {
    utc_minutes=$(($(date -u +%-H) * 60 + $(date -u +%-M)))
    offset=$(((($1 * 60 + $2 - utc_minutes) % 1440 + 1440) % 1440))
    [ "$offset" -gt 720 ] && offset=$((offset - 1440))
    # POSIX counts the offset west of UTC: east is negative.
    sign=-
    if [ "$offset" -lt 0 ]; then
        sign=+
        offset=$((-offset))
    fi
    printf 'LESSON%s%d:%02d' "$sign" $((offset / 60)) $((offset % 60))
}

# Chooses an item of the menu "Робота" of the window with the given id, by its number: 1 is
# "Увімкнути", 2 "Вимкнути", 3 "Тест звуку".
choose_from_work_menu() {
    eval "$(xdotool getwindowgeometry --shell "$1")"
    xdotool mousemove "$((X + 25 * ${scale:-1}))" "$((Y + 8 * ${scale:-1}))" click 1
    sleep 0.5
    for _ in $(seq "$2"); do
        xdotool key Down
    done
    xdotool key Return
    xdotool mousemove 1000 750
}
