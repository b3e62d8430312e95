#!/usr/bin/env bash
# Builds the test executables once more with sanitizers and runs them:
#   test-sanitized.sh               AddressSanitizer + UndefinedBehaviorSanitizer
#   test-sanitized.sh thread        ThreadSanitizer, on the tests labelled
#                                   "threads" only (MIDI input and message thread)
set -euo pipefail
cd "$(dirname "$0")/.."

kind="${1:-address,undefined}"
folder="build-$(echo "$kind" | tr ',' '-')"

./scripts/install-deps.sh
target=all_tests
selection=(-LE smoke)
if [ "$kind" = thread ]; then
    target=thread_tests
    selection=(-L threads)
fi

./scripts/configure.sh "$folder" -DV5310_SANITIZERS="$kind"
cmake --build "$folder" --target "$target" --parallel "$(nproc)"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1"
ctest --test-dir "$folder" --output-on-failure --parallel "$(nproc)" "${selection[@]}"
