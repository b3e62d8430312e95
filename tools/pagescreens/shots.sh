#!/usr/bin/env bash
# Saves mixer.png and controllers.png into FOLDER (default: the current
# folder), drawn on a virtual display:
#   tools/pagescreens/shots.sh build/tools/pagescreens/v5310_page_screens [FOLDER]
set -euo pipefail
program="$1"
folder="${2:-.}"
mkdir -p "$folder"
xvfb-run -a -s "-screen 0 1280x1024x24" "$program" "$folder"
