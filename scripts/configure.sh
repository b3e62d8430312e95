#!/usr/bin/env bash
# Configures a build folder: configure.sh FOLDER [extra cmake arguments].
# Shared by the run, test and sanitizer scripts so all use one setup.
set -euo pipefail
folder="$1"; shift
# clang unless the caller chose: with the framework's headers precompiled it
# compiles our files several times faster than GCC (whose precompiled headers
# are too large to pay off).
export CC="${CC:-clang}" CXX="${CXX:-clang++}"
# CMake reads CC and CXX only when it makes a folder and then keeps building
# with the compiler it found there. A folder made with another compiler is
# made afresh, so that the compiler asked for is the one that builds.
cache="$folder/CMakeCache.txt"
if [ -f "$cache" ]; then
    made_with=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$cache")
    asked_for=$(command -v "${CXX%% *}" || echo "$CXX")
    if [ "$made_with" != "$asked_for" ]; then
        echo "$folder was made with $made_with: configuring it afresh for $asked_for"
        rm -rf "$cache" "$folder/CMakeFiles"
    fi
fi
cmake -S . -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
