#!/usr/bin/env bash
# Installs what is missing, builds everything (Release with assertions on) and
# runs the whole test suite, then gives the benchmarks a short smoke run.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh
./scripts/configure.sh build
cmake --build build --parallel "$(nproc)"

ctest --test-dir build --output-on-failure --parallel "$(nproc)"

echo "Benchmark smoke run (figures are not judged here):"
build/benchmarks/v5310_benchmarks --benchmark_min_time=0.01 >build/benchmark-smoke.txt 2>&1 \
    || { cat build/benchmark-smoke.txt; exit 1; }
tail -n +1 build/benchmark-smoke.txt | grep -c '^BM_' | xargs echo "benchmarks run:"
