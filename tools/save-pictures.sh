#!/usr/bin/env bash
# Runs one of the picture tools on a virtual display; it saves its PNGs into
# FOLDER (default: the current folder):
#   tools/save-pictures.sh build/tools/linkshots/v5310_linkshots [FOLDER]
#   tools/save-pictures.sh build/tools/pagescreens/v5310_page_screens [FOLDER]
set -euo pipefail
program="$1"
folder="${2:-.}"
mkdir -p "$folder"
xvfb-run -a -s "-screen 0 1280x1024x24" "$program" "$folder"
