# Sourced after xvfb-session.sh by the sound checks: starts a private PulseAudio server on a null
# sink, found by its clients under XDG_RUNTIME_DIR, and offers the check itself. The caller defines
# fail.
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
