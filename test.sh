#!/usr/bin/env bash
# Builds (installing what is missing first) and runs every test through CTest.
set -euo pipefail
cd "$(dirname "$0")"
scripts/build.sh
cd "${BUILD_DIR:-build}"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "${JOBS:-$(nproc)}"
