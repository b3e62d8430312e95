#!/usr/bin/env bash
# Configures a build folder: configure.sh FOLDER [extra cmake arguments].
# Shared by the run, test and sanitizer scripts so all use one setup.
set -euo pipefail
folder="$1"; shift
cmake -S . -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
