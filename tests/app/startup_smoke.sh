#!/usr/bin/env bash
# Starts the built application under a virtual X display with a fresh HOME,
# waits for its top-level window and its place, asks it to quit with SIGINT (the normal quit
# on Linux) and checks it ends cleanly: exit status 0, no failed assertion.
# With "hostile" as the second argument, a second run follows against the
# user folder of the first made hostile: the program bank a FIFO, the setup
# bank a sparse file far over any bank's size and the settings file
# read-only; that run must end as cleanly and leave those files as they were.
set -euo pipefail

app="$1"
mode="${2:-}"
title="V5310-61 Controller"

if [ -z "${V5310_SMOKE_INSIDE_X:-}" ]; then
    export V5310_SMOKE_INSIDE_X=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

home=$(mktemp -d)
log="$home/app.log"
trap 'rm -rf "$home"' EXIT

run_once() {
HOME="$home" "$app" >"$log" 2>&1 &
pid=$!

found=""
for _ in $(seq 1 150); do
    if xwininfo -root -tree 2>/dev/null | grep -q "\"$title\""; then
        found=yes
        break
    fi
    if ! kill -0 "$pid" 2>/dev/null; then
        break
    fi
    sleep 0.1
done

if [ -z "$found" ]; then
    echo "FAIL: no window named \"$title\" appeared"
    kill -9 "$pid" 2>/dev/null || true
    cat "$log"
    exit 1
fi

xwininfo -root -tree | grep "\"$title\"" | head -1

# The window settles at 100, 0 with size 1024 x 768.
placed=""
for _ in $(seq 1 100); do
    if xwininfo -root -tree 2>/dev/null | grep "\"$title\"" | grep -q "1024x768+100+0"; then
        placed=yes
        break
    fi
    sleep 0.1
done
if [ -z "$placed" ]; then
    echo "FAIL: the window is not at 100, 0 with size 1024 x 768"
    xwininfo -root -tree | grep "\"$title\"" || true
    kill -9 "$pid" 2>/dev/null || true
    exit 1
fi
sleep 1

kill -INT "$pid"
status=0
for _ in $(seq 1 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
    echo "FAIL: the application did not quit within 10 s of SIGINT"
    kill -9 "$pid" 2>/dev/null || true
    exit 1
fi
wait "$pid" || status=$?

cat "$log"
if [ "$status" -ne 0 ]; then
    echo "FAIL: exit status $status"
    exit 1
fi
if grep -q "JUCE Assertion failure" "$log"; then
    echo "FAIL: an assertion failed"
    exit 1
fi
}

run_once
echo "PASS: window shown, clean quit"

[ "$mode" = "hostile" ] || exit 0

folder="$home/Zephyn V5310"
programs="$folder/V5310_Program Data.dat"
setups="$folder/V5310_Multi Data.dat"
settings="$folder/tessipv53xx.dat"

rm -f "$programs"
mkfifo "$programs"
truncate -s 40G "$setups"
chmod 444 "$settings"
cp -p "$settings" "$home/settings.before"
before=$(stat -c '%F %s %i' "$programs" "$setups")

run_once

after=$(stat -c '%F %s %i' "$programs" "$setups")
if [ "$before" != "$after" ]; then
    echo "FAIL: the hostile files changed: $before / $after"
    exit 1
fi
if ! cmp -s "$settings" "$home/settings.before"; then
    echo "FAIL: the settings file changed"
    exit 1
fi
echo "PASS: hostile user folder, clean quit, files kept"
