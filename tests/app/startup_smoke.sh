#!/usr/bin/env bash
# Starts the built application under a virtual X display with a fresh HOME,
# waits for its top-level window and its place, moves the pointer over the
# app bar and the page's controls, asks it to quit with SIGINT (the normal quit
# on Linux) and checks it ends cleanly: exit status 0, no failed assertion, no
# sanitizer report (the sanitizer build runs this too). Then SIGTERM and SIGHUP
# must quit the same way on a first run, writing the banks, and a second
# SIGTERM during that quit must change nothing of what is written (it may end
# the process at once once the files are written). With a user folder where
# nothing can be written, SIGTERM asks about the files in a box that no one
# sees; a second SIGTERM gives them up: exit status 1 within 10 s, the files
# named on standard error and left as they were.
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

# The signals that end the run, sent in this order, 0.05 s apart, and the
# exit statuses that pass.
signals=(INT)
statuses="0"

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

# A click closes the start-up About panel that covers the window; then over
# the app bar (its drag cursor), the window tools and the page below.
for _ in 1 2; do
    xdotool mousemove 612 400 click 1
    sleep 0.5
    for point in "300 30" "600 40" "900 20" "30 10" "200 300" "500 450" "800 600" "500 740" "400 30"; do
        xdotool mousemove $(( 100 + ${point% *} )) "${point#* }"
        sleep 0.1
    done
done

# (An application that already ended, say on a sanitizer report, is seen by its status.)
for signal in "${signals[@]}"; do
    kill "-$signal" "$pid" 2>/dev/null || true
    sleep 0.05
done
status=0
for _ in $(seq 1 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
    echo "FAIL: the application did not quit within 10 s of SIG${signals[0]}"
    kill -9 "$pid" 2>/dev/null || true
    exit 1
fi
wait "$pid" || status=$?

cat "$log"
if [[ " $statuses " != *" $status "* ]]; then
    echo "FAIL: exit status $status (expected one of: $statuses)"
    exit 1
fi
if grep -q "JUCE Assertion failure" "$log"; then
    echo "FAIL: an assertion failed"
    exit 1
fi
if grep -qE "runtime error:|ERROR: AddressSanitizer|ERROR: LeakSanitizer" "$log"; then
    echo "FAIL: a sanitizer report"
    exit 1
fi
}

folder="$home/Zephyn V5310"
programs="$folder/V5310_Program Data.dat"

run_once
echo "PASS: window shown, clean quit"

if [ "$mode" != "hostile" ]; then
    cp "$programs" "$home/programs.int"
    for ending in "TERM" "HUP" "TERM TERM"; do
        rm -rf "$folder"
        read -r -a signals <<<"$ending"
        # A second signal that comes once the files are written ends the process at once.
        statuses="0"
        [ "${#signals[@]}" -gt 1 ] && statuses="0 143"
        run_once
        if ! cmp -s "$programs" "$home/programs.int"; then
            echo "FAIL: SIG$ending did not write the program bank as SIGINT does"
            exit 1
        fi
        echo "PASS: SIG${ending// / and SIG} quit cleanly and wrote the banks"
    done

    # A regular file where the user folder belongs: no file can be written.
    rm -rf "$folder"
    echo "in the way" >"$folder"
    cp "$folder" "$home/folder.before"
    signals=(TERM TERM)
    statuses="1"
    run_once
    if ! cmp -s "$folder" "$home/folder.before"; then
        echo "FAIL: the file in the user folder's place changed"
        exit 1
    fi
    settings_file="$folder/tessipv53xx.dat"
    if [ "$(grep -cF "$settings_file: " "$log")" -ne 1 ] || ! grep -qxF "Quit without saving $settings_file" "$log"; then
        echo "FAIL: the settings file was not tried once and then named as not saved"
        exit 1
    fi
    echo "PASS: unwritable user folder, a second SIGTERM gave the files up"
    exit 0
fi
signals=(INT)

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
