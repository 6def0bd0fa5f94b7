# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced after xvfb-session.sh by the sound checks: starts a private PulseAudio server on a null
# sink, found by its clients under XDG_RUNTIME_DIR, and offers the check itself.
export HOME="$work"
pulseaudio -n --daemonize=no --exit-idle-time=-1 --log-level=error \
    --load="module-null-sink sink_name=capture" --load="module-native-protocol-unix" >"$work/pulse.log" 2>&1 &
started_pids="$started_pids $!"
for _ in $(seq 100); do
    [ -S "$XDG_RUNTIME_DIR/pulse/native" ] && break
    sleep 0.1
done
pactl set-default-sink capture || fail "no sound server"

audible_seconds() {
    sox "$@" -n silence 1 0.005 0.5% reverse silence 1 0.005 0.5% reverse stat 2>&1 |
        sed -n 's/^Length (seconds): *//p'
}

# Chooses "Тест звуку" in the window with the given id and checks that the whole of the given sound
# reached the sink: three seconds of it are recorded from just before the choice, and the audible
# length must be the sound's own, to within 50 ms of the server's latency.
expect_sound_test_to_play_whole() {
    # Without the latency flag parec delivers silence.
    parec --latency-msec=20 -d capture.monitor --format=s16le --rate=44100 --channels=1 2>/dev/null |
        head -c 264600 >"$work/capture.raw" &
    capture=$!
    # parec may take a while to connect; the sound test starts once the first 50 ms are recorded.
    for _ in $(seq 100); do
        [ "$(stat -c %s "$work/capture.raw" 2>/dev/null || echo 0)" -ge 4410 ] && break
        sleep 0.05
    done
    choose_from_work_menu "$1" 3 # "Тест звуку"
    wait "$capture"

    captured=$(audible_seconds -t raw -r 44100 -e signed -b 16 -c 1 "$work/capture.raw")
    expected=$(audible_seconds "$2")
    echo "audible: captured $captured s, $(basename "$2") $expected s"
    [ -n "$captured" ] || fail "nothing was heard"
    whole=$(echo "$captured > $expected - 0.05 && $captured < $expected + 0.05" | bc)
    [ "$whole" -eq 1 ] || fail "the sound was cut or stretched"
}

# Starts the given program in the work folder with the given arguments, in a time zone in which it
# is 8:34:50, ten seconds before the example week's first warning, and records the sink from before
# the start with the caller's onset_tool (scripts/sound-onset). Sets ONSET to the seconds from
# 8:35:00 to the moment the first sound reached the capture, the sound server's latency included,
# and leaves the sound in $work/onset.raw. Before the program is ended, a window captioned
# $expected_caption must be on the screen, if the caller set one.
measure_warning_onset() {
    program_to_time=$1
    shift
    parec --latency-msec=10 -d capture.monitor --format=s16le --rate=44100 --channels=1 2>/dev/null |
        "$onset_tool" "$work/onset.raw" 30 >"$work/onset" &
    capture=$!
    # parec may take a while to connect; the program starts once the capture has begun.
    for _ in $(seq 100); do
        [ "$(stat -c %s "$work/onset.raw" 2>/dev/null || echo 0)" -ge 4410 ] && break
        sleep 0.05
    done
    at=$(date -u +%s)
    TZ=$(time_zone_where_it_is 8 34 50 "$at") "$program_to_time" "$@" >"$work/program.log" 2>&1 &
    timed_program=$!
    wait "$capture" || fail "no sound was heard by 8:35:20"
    if [ -n "${expected_caption:-}" ]; then
        xdotool search --onlyvisible --name "^$expected_caption\$" >/dev/null ||
            fail "no window captioned $expected_caption"
    fi
    kill "$timed_program"
    { wait "$timed_program"; } 2>/dev/null || true # Without "Terminated" from the shell.
    ONSET=$(echo "$(cat "$work/onset") - ($at + 10)" | bc)
}
