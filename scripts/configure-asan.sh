#!/usr/bin/env bash
# Configures build-asan: clang with AddressSanitizer, UndefinedBehaviorSanitizer
# and libFuzzer's coverage hooks, at -O1 with line tables. One build serves both
# the sanitizer test pass (test-sanitized.sh) and the fuzz targets (fuzz.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
CC=clang CXX=clang++ ./scripts/configure.sh build-asan -DV5310_FUZZ=ON -DCMAKE_BUILD_TYPE=Sanitize
