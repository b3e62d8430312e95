#!/usr/bin/env bash
# Installs what is missing, builds the application and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh
./scripts/configure.sh build
cmake --build build --target V5310Controller --parallel "$(nproc)"

app=build/src/V5310Controller
if [ -z "${DISPLAY:-}" ]; then
    echo "No DISPLAY: starting on a virtual X display (xvfb-run)."
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$app"
fi
exec "$app"
