#!/usr/bin/env bash
# Start-up, memory at first paint and shut-down of the application against the
# minimal window program, under a virtual display with a solid white root, each
# run with a fresh HOME, the two programs interleaved in pairs; prints the
# medians of the per-pair ratios.
#   tools/startupbench/measure.sh [pairs]   (default 11; the Release build in build)
set -euo pipefail
cd "$(dirname "$0")/../.."

runs="${1:-11}"
folder=build

if [ -z "${V5310_MEASURE_INSIDE_X:-}" ]; then
    ./scripts/configure.sh "$folder"
    cmake --build "$folder" --target V5310Controller v5310_window_baseline v5310_startup_probe --parallel 2 >/dev/null
    export V5310_MEASURE_INSIDE_X=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24 -wr" "$0" "$@"
fi

probe="$folder/tools/startupbench/v5310_startup_probe"
app="$folder/src/V5310Controller"
baseline="$folder/tools/startupbench/v5310_window_baseline"
results=$(mktemp -d)
load_before=$(cut -d ' ' -f 1-3 /proc/loadavg)
trap 'rm -rf "$results"' EXIT

# One run in a fresh HOME (or the given one); appends "startup rss shutdown" to $2.
run_once() {
    local program="$1" out="$2" home="${3:-}"
    local fresh=""
    if [ -z "$home" ]; then home=$(mktemp -d); fresh=yes; fi
    local line
    line=$(HOME="$home" "$probe" "$program" 2>/dev/null)
    echo "$line" >> "$out"
    # The plain copy of what this quit wrote, timed in the same run.
    if [ "$program" = "$app" ]; then
        local copy_start copy_end
        copy_start=$(date +%s%N)
        cp -r "$home/Zephyn V5310" "$home/copy-of-written-files"
        sync -f "$home" 2>/dev/null || true
        copy_end=$(date +%s%N)
        echo $(( (copy_end - copy_start) / 1000 )) >> "$out.copy_us"
        rm -rf "$home/copy-of-written-files"
    fi
    if [ -n "$fresh" ]; then rm -rf "$home"; else :; fi
}

for i in $(seq 1 "$runs"); do
    run_once "$app" "$results/app"
    run_once "$baseline" "$results/baseline"
    # A second start: the same HOME as a first start just before.
    second_home=$(mktemp -d)
    HOME="$second_home" "$probe" "$app" >/dev/null 2>&1
    run_once "$app" "$results/app_second" "$second_home"
    rm -rf "$second_home"
done

median() { sort -n | awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }
column() { awk -v c="$1" '{ print $c }' "$2" | median; }
# The median over the pairs of column c of file a divided by column c of file b, line by line.
pair_ratio() { paste -d ' ' "$2" "$3" | awk -v c="$1" -v n="$(head -1 "$2" | wc -w)" '{ printf "%.4f\n", $c / $(c + n) }' | median; }

app_start=$(column 1 "$results/app");            base_start=$(column 1 "$results/baseline")
app_second=$(column 1 "$results/app_second")
app_rss=$(column 2 "$results/app");              base_rss=$(column 2 "$results/baseline")
app_stop=$(column 3 "$results/app");             base_stop=$(column 3 "$results/baseline")
copy_ms=$(median < "$results/app.copy_us" | awk '{ print $1 / 1000 }')

echo "pairs: $runs on $(nproc --all) cores, load before: $load_before, after: $(cut -d ' ' -f 1-3 /proc/loadavg)"
echo "start-up first:  app ${app_start} ms, baseline ${base_start} ms (medians);" \
     "median pair ratio $(pair_ratio 1 "$results/app" "$results/baseline") (goal <= 1.5)"
echo "start-up second: app ${app_second} ms; median pair ratio $(pair_ratio 1 "$results/app_second" "$results/baseline") (goal <= 1.5)"
echo "resident memory at first paint: app ${app_rss} kB, baseline ${base_rss} kB;" \
     "median pair ratio $(pair_ratio 2 "$results/app" "$results/baseline") (goal <= 3)"
echo "shut-down:       app ${app_stop} ms, baseline ${base_stop} ms, copy of written files ${copy_ms} ms," \
     "ratio $(awk -v a="$app_stop" -v b="$base_stop" -v c="$copy_ms" 'BEGIN { printf "%.2f", a / (b + c) }') (goal <= 2.0)"
echo "exit statuses:   app $(awk '{ print $4 }' "$results/app" | sort -u | tr '\n' ' ')baseline $(awk '{ print $4 }' "$results/baseline" | sort -u | tr '\n' ' ')"
