# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that run the program on a display of their own (the end-to-end test, the
# window benchmarks, the screenshots). Makes a work folder, starts an Xvfb on a free display, exports
# DISPLAY and a private XDG_RUNTIME_DIR, and on exit ends every process listed in started_pids and
# removes the work folder; fail ends a script with a report of the session. With
# window_manager=openbox set before sourcing, openbox frames the windows, as on a desktop, and with
# reserved_bottom set too it keeps a strip free as a panel would.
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

# Ends the script with the given reason and, for the reader who must tell why, what the session
# holds: the windows on the screen, whether each process it started still runs, and the end of
# every log in the work folder. The reason is printed as written: Windows paths in it have
# backslashes.
fail() {
    set +e
    printf 'FAILED: %s\n' "$*" >&2
    session_report >&2
    exit 1
}
session_report() {
    echo "Windows on the screen:"
    for window in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
        echo "  $window «$(xdotool getwindowname "$window" 2>/dev/null)»," \
            "process $(xdotool getwindowpid "$window" 2>/dev/null)"
    done
    # A process that has ended but that the shell has not yet waited for is a zombie, state Z.
    for pid in $started_pids; do
        state=$(sed 's/.*) //' "/proc/$pid/stat" 2>/dev/null | cut -d ' ' -f 1)
        case $state in
        '' | Z) echo "Process $pid has ended." ;;
        *) echo "Process $pid runs ($(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null))." ;;
        esac
    done
    for log in "$work"/*.log; do
        if [ -s "$log" ]; then
            echo "The end of ${log##*/}:"
            tail -n 40 "$log"
        fi
    done
}

# Xvfb on a display number drawn at random from 100 to 999, away from the numbers a desktop's own
# X server takes, and another where that one is taken. Xvfb writes the number once it accepts
# clients. It is told not to reset when its last client goes: a reset drops every connection made
# meanwhile, so that a program connecting just as a script's xdotool ended would fail with "could
# not connect to display". A script may set screen_size before sourcing this, and scale when the
# program runs at a scale factor.
for _ in $(seq 20); do
    number=$(($(od -An -N2 -tu2 /dev/urandom) % 900 + 100))
    Xvfb ":$number" -displayfd 3 -noreset -screen 0 "${screen_size:-1024x768}x24" -nolisten tcp \
        3>"$work/display" >"$work/xvfb.log" 2>&1 &
    started_pids="$!"
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        kill -0 "$started_pids" 2>/dev/null || break # The number is taken.
        sleep 0.1
    done
    [ -s "$work/display" ] && break
done
[ -s "$work/display" ] || fail "Xvfb did not start"
DISPLAY=":$(cat "$work/display")"
export DISPLAY

if [ "${window_manager:-}" = openbox ]; then
    # Its own configuration folder, so that only Debian's defaults apply; with reserved_bottom set,
    # openbox keeps that many pixels at the screen's bottom free of windows, as a panel or a task
    # bar does, and says so in _NET_WORKAREA.
    if [ -n "${reserved_bottom:-}" ]; then
        mkdir -p "$work/config/openbox"
        sed "/<margins>/,/<\/margins>/s|<bottom>0</bottom>|<bottom>$reserved_bottom</bottom>|" \
            /etc/xdg/openbox/rc.xml >"$work/config/openbox/rc.xml"
    fi
    XDG_CONFIG_HOME="$work/config" openbox --sm-disable >/dev/null 2>&1 &
    started_pids="$started_pids $!"
    # Ready once it has said that it manages the screen and which area windows may use: the second
    # comes a moment after the first, and on a loaded machine after a read of the area.
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' &&
            xprop -root _NET_WORKAREA 2>/dev/null | grep -q '= *[0-9]' && break
        sleep 0.1
    done
fi

# Sets X and Y to the screen position of the client area of the window with the given id, and
# WIDTH and HEIGHT to its size. (xdotool's own reading counts a window manager's frame twice.)
window_geometry() {
    geometry=$(xwininfo -id "$1")
    X=$(echo "$geometry" | sed -n 's/^ *Absolute upper-left X: *//p')
    Y=$(echo "$geometry" | sed -n 's/^ *Absolute upper-left Y: *//p')
    WIDTH=$(echo "$geometry" | sed -n 's/^ *Width: *//p')
    HEIGHT=$(echo "$geometry" | sed -n 's/^ *Height: *//p')
}

# Prints the outer geometry of the window with the given id, frame included, as WIDTHxHEIGHT+X+Y.
outer_geometry() {
    window_geometry "$1"
    # _NET_FRAME_EXTENTS(CARDINAL) = left, right, top, bottom; absent where nothing frames it.
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ' ')
    IFS=, read -r left right top bottom <<EXTENTS
${extents:-0,0,0,0}
EXTENTS
    echo "$((WIDTH + left + right))x$((HEIGHT + top + bottom))+$((X - left))+$((Y - top))"
}

# Whether the window with the given id is framed by the window manager and has stopped moving: its
# frame's extents are set and its outer geometry is the same twice, half a second apart, as once
# the program has fitted it to its frame.
settled() {
    xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '= *[0-9]' || return 1
    before_settling=$(outer_geometry "$1")
    sleep 0.5
    [ "$(outer_geometry "$1")" = "$before_settling" ]
}

# Sets area_x, area_y, area_width and area_height to the area that windows may use, in the screen's
# pixels, as the window manager tells it for the first desktop (it tells one for each).
read_free_area() {
    IFS=, read -r area_x area_y area_width area_height <<AREA
$(xprop -root _NET_WORKAREA | sed -n 's/.*= *//p' | tr -d ' ' | cut -d, -f1-4)
AREA
}

# Sets outer to the outer geometry of the window with the given id and place to its position, and
# fails unless it lies within the free area that read_free_area read, to within the given pixels
# (a window placed in device-independent pixels at a fractional scale may round one past it).
expect_within_free_area() {
    outer=$(outer_geometry "$1")
    size=${outer%%+*}
    place=${outer#*+}
    [ "${place%+*}" -ge "$area_x" ] && [ "${place#*+}" -ge "$area_y" ] &&
        [ $((${place%+*} + ${size%x*})) -le $((area_x + area_width + $2)) ] &&
        [ $((${place#*+} + ${size#*x})) -le $((area_y + area_height + $2)) ] ||
        fail "the window $outer reaches out of the free area ${area_width}x${area_height}+$area_x+$area_y"
}

# Prints a TZ value under which the local time is HOURS:MINUTES[:SECONDS] at the given moment, in
# seconds since the epoch (now, if none is given), so the program can be shown in the middle of a
# lesson whatever the hour. The offset keeps whole seconds, so a local second begins as a UTC one.
time_zone_where_it_is() {
    at=${4:-$(date -u +%s)}
    offset=$(((($1 * 3600 + $2 * 60 + ${3:-0} - at % 86400) % 86400 + 86400) % 86400))
    [ "$offset" -gt 43200 ] && offset=$((offset - 86400))
    # POSIX counts the offset west of UTC: east is negative.
    sign=-
    if [ "$offset" -lt 0 ]; then
        sign=+
        offset=$((-offset))
    fi
    printf 'LESSON%s%d:%02d:%02d' "$sign" $((offset / 3600)) $((offset / 60 % 60)) $((offset % 60))
}

# Runs the given command until it succeeds, a fifth of a second apart, for at most the given
# seconds; gives 1 where it never does.
wait_until() {
    until_deadline=$(($(date +%s) + $1))
    shift
    until "$@"; do
        [ "$(date +%s)" -lt "$until_deadline" ] || return 1
        sleep 0.2
    done
}

# Prints the id of the first visible window whose name matches the given pattern, and that belongs
# to the given process if one is given, once there is one, within the given seconds; fails where
# none comes. xdotool's own --sync search ends with an X error when a window it looks at goes in
# the middle of it, as Wine's own windows do, so the search is made afresh until the time is up.
wait_for_window() { # <name pattern> <seconds> [<process id>]
    wait_until "$2" window_named "$1" "${3:-}" && echo "$found"
}
# Sets found to the first visible window with a name of the given pattern (of the given process,
# where one is given); fails where there is none.
window_named() {
    found=$(xdotool search --all --onlyvisible ${2:+--pid "$2"} --name "$1" 2>/dev/null | head -n 1) || true
    [ -n "$found" ]
}

visible_windows() { xdotool search --onlyvisible --name '' 2>/dev/null | wc -l; }
more_visible_windows_than() { [ "$(visible_windows)" -gt "$1" ]; }

# Whether the window with the given id has left the screen: gone, or withdrawn.
window_gone() {
    ! xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'
}

# Presses Return in the program's box that is open, after a click that gives it the focus (with no
# window manager, nothing else would), and waits until the box is gone.
# Sets WIDTH and HEIGHT to the box's size.
close_box() {
    box=$(wait_for_window '^Програма розкладу дзвоників$' 60) || fail "no box came up"
    window_geometry "$box"
    xdotool mousemove "$((X + 10))" "$((Y + 10))" click 1
    xdotool key Return
    # Wine, with no window manager to acknowledge the withdrawal, takes two seconds to hide a box.
    wait_until 20 window_gone "$box" || fail "the box stayed open after Return"
}

# Chooses an item of the menu "Робота" of the window with the given id, by its number: 1 is
# "Увімкнути", 2 "Вимкнути", 3 "Тест звуку", once the menu is open: a window more on the screen.
choose_from_work_menu() {
    window_geometry "$1"
    windows_before_menu=$(visible_windows)
    xdotool mousemove "$((X + 25 * ${scale:-1}))" "$((Y + 8 * ${scale:-1}))" click 1
    wait_until 10 more_visible_windows_than "$windows_before_menu" || fail "the menu Робота did not open"
    for _ in $(seq "$2"); do
        xdotool key Down
    done
    xdotool key Return
    xdotool mousemove 1000 750
}

# Sets surface_x and surface_y to the screen position of the main window's surface, where the
# controls stand, from the navy day-editor panel whose top edge stands 104 below it. The window may
# not have painted yet on a busy machine, so it looks again for a while; gives 1 if it never shows.
find_surface() {
    window_geometry "$1"
    panel_y=""
    for _ in $(seq 40); do
        import -window root "$work/screen.png"
        panel_y=$(convert "$work/screen.png" -crop "1x300+$((X + 100))+$Y" txt:- |
            grep -m 1 '#000080' | sed 's/^0,\([0-9]*\):.*/\1/' || true)
        [ -n "$panel_y" ] && break
        sleep 0.25
    done
    [ -n "$panel_y" ] || return 1
    surface_x=$X
    surface_y=$((Y + panel_y - 1 - 104)) # The panel's bevel is one pixel wide.
}

# Prints a fingerprint of what the rectangle WIDTH HEIGHT X Y of the surface that find_surface found
# shows, so that a script can wait for it to change.
surface_picture() {
    import -window root "$work/screen.png"
    convert "$work/screen.png" -crop "${1}x${2}+$((surface_x + $3))+$((surface_y + $4))" rgb:- | md5sum
}

# Whether the rectangle WIDTH HEIGHT X Y of the surface shows other than the given fingerprint.
picture_differs() { # <fingerprint> <width> <height> <x> <y>
    [ "$(surface_picture "$2" "$3" "$4" "$5")" != "$1" ]
}

# Prints how many dark pixels the rectangle WIDTH HEIGHT X Y of the surface shows: a field's text is
# hundreds of them, its blinking caret a few dozen at most.
dark_pixels() {
    import -window root "$work/screen.png"
    convert "$work/screen.png" -crop "${1}x${2}+$((surface_x + $3))+$((surface_y + $4))" \
        -colorspace gray -threshold 50% -format '%[fx:round(w*h*(1-mean))]' info:
}
more_dark_pixels_than() { # <count> <width> <height> <x> <y>
    [ "$(dark_pixels "$2" "$3" "$4" "$5")" -gt "$1" ]
}

# Whether the outer frame of the window with the given id has its corner at the given place.
placed_at() { # <window> <x> <y>
    placed=$(outer_geometry "$1")
    [ "${placed#*+}" = "$2+$3" ]
}

# Clicks the point (x, y) of the surface that find_surface found; a third argument repeats it.
click_at() {
    xdotool mousemove "$((surface_x + $1))" "$((surface_y + $2))" click "${3:-1}"
}
