#!/usr/bin/env bash
# Installs what is missing, configures and builds. Needs nothing but bash on a fresh Debian
# machine: the packages (the compiler, CMake, Ninja) come from scripts/install-deps.sh first.
#   BUILD_DIR  build folder (default: build in the checkout)
#   JOBS       parallel compile jobs (default: every processor)
# Arguments, when given, are the targets to build (default: everything, the tests included).
set -euo pipefail
cd "$(dirname "$0")/.."
"scripts/install-deps.sh"
BUILD_DIR="${BUILD_DIR:-build}"
JOBS="${JOBS:-$(nproc)}"
# -O1: quick to compile on a small CI machine; the program has no hot loops that need more.
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE=-O1 >/dev/null
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build "$BUILD_DIR" -j "$JOBS" "${targets[@]}"
