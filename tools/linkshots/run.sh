#!/usr/bin/env bash
# Saves midi_setup.png and transfer_progress.png into FOLDER (default: the
# current folder), drawn on a virtual display:
#   tools/linkshots/run.sh build/tools/linkshots/v5310_linkshots [FOLDER]
set -euo pipefail
program="$1"
folder="${2:-.}"
mkdir -p "$folder"
xvfb-run -a -s "-screen 0 1280x1024x24" "$program" "$folder"
