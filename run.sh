#!/usr/bin/env bash
# Builds (installing what is missing first) and starts the program in the folder run/ of the
# checkout. A link to the built program makes that folder its install folder, so a first start
# needs no set-up.
set -euo pipefail
cd "$(dirname "$0")"
# Only the program and the reference files it ships with: the tests are ./test.sh's business.
scripts/build.sh salvix referencia_adatok
build="$(cd "${BUILD_DIR:-build}" && pwd)"
mkdir -p run
# The shipped reference files go into the program folder too; a file the program has changed
# since (it is newer) is left alone.
cp -p -u "$build"/referencia/* run/
# A program update puts the new program itself where the link was: that one is started, never
# silently replaced by the build again.
if [ -e run/salvix ] && [ ! -L run/salvix ]; then
  echo "run/salvix came from a program update and is started as it is; remove it to start this checkout's build." >&2
else
  ln -sfn "$build/salvix" run/salvix
fi
cd run
exec ./salvix
