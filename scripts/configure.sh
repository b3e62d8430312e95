#!/usr/bin/env bash
# Configures a build folder: configure.sh FOLDER [extra cmake arguments].
# Shared by the run, test and sanitizer scripts so all use one setup.
set -euo pipefail
folder="$1"; shift
# clang unless the caller chose: with the framework's headers precompiled it
# compiles our files several times faster than GCC (whose precompiled headers
# are too large to pay off). A folder keeps the compiler it was made with.
export CC="${CC:-clang}" CXX="${CXX:-clang++}"
cmake -S . -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
