# Sourced by the window benchmarks: starts an Xvfb of its own on a free display, exports DISPLAY
# and a private XDG_RUNTIME_DIR, and ends every process it started, and the work folder, on exit.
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

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
started_pids="$!"
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
DISPLAY=":$(cat "$work/display")"
export DISPLAY
