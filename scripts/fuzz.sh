#!/usr/bin/env bash
# Builds the fuzz targets of the readers of outside bytes (clang's libFuzzer with the address and
# undefined-behaviour checks) and runs each for a bounded time from the kept corpus fuzz/corpus.
#   FUZZ_DIR      build folder (default: build-fuzz in the checkout)
#   FUZZ_SECONDS  seconds per target (default 30)
#   FUZZ_TARGETS  the targets to run (default: all)
#   JOBS          parallel compile jobs (default: every processor)
# A fault found ends the run with its log; the input is kept as <FUZZ_DIR>/artifacts/<target>-*.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
FUZZ_DIR="${FUZZ_DIR:-build-fuzz}"
mkdir -p "$FUZZ_DIR"
FUZZ_DIR="$(cd "$FUZZ_DIR" && pwd)"
JOBS="${JOBS:-$(nproc)}"
SECONDS_PER_TARGET="${FUZZ_SECONDS:-30}"
TARGETS=(${FUZZ_TARGETS:-xlsx xls nyomtatas rekordfajl feorkonv zaradek telepites cegregiszter csomag valtnapl kotet fajllista})

# clang reads the sources as UTF-8 and knows no Windows-1250 execution character set: a copy of
# the sources in Windows-1250 gives every literal the bytes the program has (comments lose the
# few characters the code page lacks). Only changed files are copied again.
src="$FUZZ_DIR/src"
mkdir -p "$src"
for d in platform ui core masterdata payroll maintenance fuzz data/codes; do
  while IFS= read -r -d '' f; do
    t="$src/$f"
    if [ ! -e "$t" ] || [ "$f" -nt "$t" ]; then
      mkdir -p "$(dirname "$t")"
      iconv -f UTF-8 -t CP1250//TRANSLIT "$f" > "$t.uj"
      mv "$t.uj" "$t"
    fi
  done < <(find "$d" -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.inc' -o -name CMakeLists.txt \) -print0)
  # A file removed from the sources leaves the copy too.
  if [ -d "$src/$d" ]; then
    while IFS= read -r -d '' t; do
      [ -e "${t#"$src/"}" ] || rm -f "$t"
    done < <(cd "$src" && find "$d" -type f -print0 | sed -z "s|^|$src/|")
  fi
done

cmake -S "$src/fuzz" -B "$FUZZ_DIR/build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DSALVIX_SRC="$src" >/dev/null
cmake --build "$FUZZ_DIR/build" -j "$JOBS"

mkdir -p "$FUZZ_DIR/artifacts"
hiba=0
for c in "${TARGETS[@]}"; do
  munka="$FUZZ_DIR/corpus/$c"
  mkdir -p "$munka"
  log="$FUZZ_DIR/fuzz_$c.log"
  # New inputs go into the build folder's corpus; the kept seeds are only read.
  if (cd "$FUZZ_DIR" && "$FUZZ_DIR/build/fuzz_$c" -max_total_time="$SECONDS_PER_TARGET" -timeout=20 \
        -rss_limit_mb=2048 -artifact_prefix="$FUZZ_DIR/artifacts/$c-" "$munka" "$OLDPWD/fuzz/corpus/$c" >"$log" 2>&1); then
    echo "fuzz_$c: $(grep -o 'Done [0-9]* runs in [0-9]* second(s)' "$log" | tail -1), no fault"
  else
    echo "fuzz_$c: FAULT (log: $log)"
    tail -n 60 "$log"
    hiba=1
  fi
done
exit $hiba
