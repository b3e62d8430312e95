#!/usr/bin/env bash
# Times .ci/run as CI meets it on a new two-core machine: a fresh clone, an
# empty compiler cache and only two cores.
#   time-ci.sh [commit, default HEAD] [cores, default 0,1]
# Prints each stage's time and the total; the clone, the cache and the log stay
# in a temporary folder (named at the end) for a closer look.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
commit="${1:-HEAD}"
cores="${2:-0,1}"
work=$(mktemp -d "${TMPDIR:-/tmp}/v5310-ci-time-XXXXXX")

git clone -q "$repo" "$work/clone"
git -C "$work/clone" checkout -q "$(git -C "$repo" rev-parse "$commit")"

export CCACHE_DIR="$work/ccache"
mkdir -p "$CCACHE_DIR"

began=$(date +%s)
status=0
(cd "$work/clone" && CI=true taskset -c "$cores" bash .ci/run </dev/null >"$work/ci.log" 2>&1) || status=$?
took=$(( $(date +%s) - began ))

grep "CI stage" "$work/ci.log" || true
echo "CI on cores $cores ($(taskset -c "$cores" nproc) of $(nproc)), empty cache: ${took} s, exit ${status}"
echo "log and clone: $work"
exit "$status"
