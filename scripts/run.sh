#!/usr/bin/env bash
# Installs what is missing, builds the application and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh
./scripts/configure.sh build
cmake --build build --target V5310Controller --parallel "$(nproc)"

app=build/src/V5310Controller
if [ -z "${DISPLAY:-}" ]; then
    echo "No DISPLAY: running on a virtual X display (xvfb-run); Ctrl-C quits."
    # The virtual display runs in a session of its own, away from the
    # terminal: Ctrl-C then reaches only the application, which quits cleanly,
    # and xvfb-run stops the display after it. (Were the display stopped by
    # the same Ctrl-C, the application would lose it while quitting.) Each
    # Ctrl-C, kill or closed terminal is passed on as one SIGINT: the session
    # hears no hangup of its own.
    setsid xvfb-run -a -s "-screen 0 1280x1024x24" "$app" &
    session=$!
    trap 'pkill -INT -s "$session" -x V5310Controller || true' INT TERM HUP
    while true; do
        status=0
        wait "$session" || status=$?
        kill -0 "$session" 2>/dev/null || break
    done
    exit "$status"
fi
exec "$app"
