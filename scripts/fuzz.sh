#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz (clang, AddressSanitizer and
# UndefinedBehaviorSanitizer, in build-asan, which test-sanitized.sh shares) and
# runs each one from its seed corpus for a bounded time, as many at once as
# there are cores:
#   fuzz.sh [seconds per target, default 60] [target ...]
# Fails on any crash, sanitizer report, leak, timeout or memory overrun; the
# input that caused it is kept in build-asan/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-60}"
shift || true
folder=build-asan
seeds=tests/fuzz/corpus

./scripts/install-deps.sh
./scripts/configure-asan.sh
# The image generator runs inside the build with the sanitizers linked in; what
# it leaves allocated at exit is no finding.
ASAN_OPTIONS=detect_leaks=0 cmake --build "$folder" --target fuzz_targets --parallel "$(nproc)"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    for source in tests/fuzz/targets/*.cpp; do
        targets+=("$(basename "$source" .cpp)")
    done
fi

# The targets' temporary HOME takes many small writes: keep it in memory when possible.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
    export TMPDIR=/dev/shm
fi

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

mkdir -p "$folder/findings"

# Runs one target for its time; its log and status file say how it went.
fuzz_one() {
    local target="$1"
    local work="$folder/corpus/$target"
    local log="$folder/findings/$target.log"
    mkdir -p "$work"
    # A single input may take at most 10 s and the process 2 GB: an input that
    # makes a reader hang or grow without bound fails the run.
    if "$folder/tests/fuzz/fuzz_$target" "$work" "$seeds/$target" \
           -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=1024 \
           -artifact_prefix="$folder/findings/$target-" -print_final_stats=1 >"$log" 2>&1; then
        echo ok >"$log.status"
    else
        echo FAILED >"$log.status"
    fi
}

running=0
for target in "${targets[@]}"; do
    echo "== fuzz_$target for ${seconds} s"
    rm -f "$folder/findings/$target.log.status"
    fuzz_one "$target" &
    running=$((running + 1))
    if [ "$running" -ge "$(nproc)" ]; then
        wait -n || true
        running=$((running - 1))
    fi
done
wait

failed=()
summary=()
for target in "${targets[@]}"; do
    log="$folder/findings/$target.log"
    status=$(cat "$log.status" 2>/dev/null || echo FAILED)
    if [ "$status" != ok ]; then
        failed+=("$target")
        echo "== fuzz_$target failed:"
        grep -A 30 -m 1 "ERROR\|runtime error\|deadly signal\|timeout\|out-of-memory" "$log" || tail -40 "$log"
    fi

    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
    summary+=("$(printf '%-20s %-6s %10s runs %8s exec/s' "$target" "$status" "${runs:-?}" "${speed:-?}")")
done

echo "== fuzz summary"
printf '%s\n' "${summary[@]}"

if [ ${#failed[@]} -ne 0 ]; then
    echo "Fuzzing found faults in: ${failed[*]} (inputs in $folder/findings/)"
    exit 1
fi
