#!/usr/bin/env bash
# Pictures of the mixer and the controllers page under a virtual display:
#   tools/pagescreens/shots.sh [OUTPUT_FOLDER]   (default build/page-screens)
set -euo pipefail
cd "$(dirname "$0")/../.."
out="${1:-build/page-screens}"
cmake --build build --target v5310_page_screens --parallel 3 >/dev/null
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
HOME="$home" xvfb-run -a -s "-screen 0 1280x1024x24" build/tools/pagescreens/v5310_page_screens "$out"
ls "$out"
