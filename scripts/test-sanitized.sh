#!/usr/bin/env bash
# Builds the test executables once more with sanitizers and runs them:
#   test-sanitized.sh               AddressSanitizer + UndefinedBehaviorSanitizer
#                                   (clang, in build-asan, which fuzz.sh shares);
#                                   the application too, which the start-up
#                                   smoke tests run in a real window under Xvfb
#   test-sanitized.sh thread        ThreadSanitizer, on the tests labelled
#                                   "threads" only (MIDI input and message thread)
#   test-sanitized.sh KIND          any other -fsanitize= list, in build-KIND
# Sanitized builds compile at -O1 with line tables (build type Sanitize).
set -euo pipefail
cd "$(dirname "$0")/.."

kind="${1:-address,undefined}"

./scripts/install-deps.sh
targets=(all_tests)
selection=(-LE smoke)
case "$kind" in
    address,undefined|undefined,address)
        folder=build-asan
        # The application is linked from the objects the tests are built of.
        targets=(all_tests V5310Controller)
        selection=()
        ./scripts/configure-asan.sh
        ;;
    *)
        folder="build-$(echo "$kind" | tr ',' '-')"
        if [ "$kind" = thread ]; then
            targets=(thread_tests)
            selection=(-L threads)
        fi
        ./scripts/configure.sh "$folder" -DV5310_SANITIZERS="$kind" -DCMAKE_BUILD_TYPE=Sanitize
        ;;
esac

# The generators run inside the build with the sanitizers linked in; what they
# leave allocated at exit is no finding.
ASAN_OPTIONS=detect_leaks=0 cmake --build "$folder" --target "${targets[@]}" --parallel "$(nproc)"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1"
ctest --test-dir "$folder" --output-on-failure --parallel "$(nproc)" ${selection[@]+"${selection[@]}"}
