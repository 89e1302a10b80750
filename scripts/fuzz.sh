#!/usr/bin/env bash
# Builds the fuzz targets of the readers of outside bytes (clang's libFuzzer with the address and
# undefined-behaviour checks) and runs each for a bounded time from the kept corpus fuzz/corpus.
#   FUZZ_DIR      build folder (default: build-fuzz in the checkout)
#   FUZZ_SECONDS  seconds per target (default 30)
#   FUZZ_TARGETS  the targets to run (default: all)
#   JOBS          parallel compile jobs (default: every processor)
# A fault found ends the run with its log; the input is kept as <FUZZ_DIR>/artifacts/<target>-*.
# A reader that runs an outside library in a child process (the old spreadsheet reader) lives with
# that library's crashes: each ends only the child. Every crash report in a log is therefore judged
# by where it happened: one in the program's own code (a frame of its sources, or of the fuzz
# binary itself where frames are not symbolized) fails the run, even when only a child died; one in
# the outside library is counted and its input removed.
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

# Prints one line for every crash report of the log $1: "SAJAT <input> <from> <to>" when the
# innermost frame outside the sanitizer runtime, the fuzzer and the system's C and C++ libraries
# lies in the sources under $2, "KULSO ..." when it lies elsewhere (the outside library). The
# program's own code is built with line tables, so a frame of the fuzz binary $3 without a source is
# the runtime's; a report with no frame to judge by (an undefined-behaviour report, which only the
# program's own code can give, or a stack that was not symbolized) counts as the program's own.
# <input> is the file the fuzzer wrote the crashing input to ("-" when it wrote none); <from> and
# <to> are the report's first and last lines in the log.
osszeomlasok() {
  awk -v src="$2/" -v bin="$3" '
    function lezar(ki) {
      if (!jelentes) return
      print (dontes == "" ? "SAJAT" : dontes), ki, eleje, NR
      jelentes = 0; dontes = ""
    }
    /==[0-9]+== ?ERROR: / || /: runtime error: / || /ERROR: libFuzzer: deadly signal/ {
      if (!jelentes) { jelentes = 1; dontes = ""; eleje = NR }
      if ($0 ~ /: runtime error: /) dontes = "SAJAT"
      next
    }
    jelentes && dontes == "" && /^ *#[0-9]+ 0x[0-9a-f]+/ {
      sor = $0
      # A path the compiler was given relative to the build folder reads "build/../src/...".
      while (match(sor, /\/[^\/ ()]+\/\.\.\//) && substr(sor, RSTART + 1, 3) != "../") sor = substr(sor, 1, RSTART) substr(sor, RSTART + RLENGTH)
      fv = ""
      if (match(sor, / in [^ ]+/)) fv = substr(sor, RSTART + 4, RLENGTH - 4)
      if (fv ~ /^(__interceptor_|___interceptor_|__interception|__asan|__sanitizer|__ubsan|__lsan|__msan|fuzzer::)/) next
      # The C library between a fault and its report (a signal, an abort, a failed assertion).
      if (fv ~ /^(raise|abort|gsignal|__assert_fail|__assert_fail_base|__GI_|__libc_|__pthread_kill|pthread_kill|__restore_rt|__cxa_|__clang_call_terminate|std::terminate|__gnu_cxx::__verbose_terminate_handler)$/) next
      if (sor ~ /compiler-rt\// || sor ~ /\/(libc|libm|libpthread|libstdc\+\+|libgcc_s)\.so/ || sor ~ /\/ld-linux/) next
      # Templates and inline functions of the system headers stand for the code that uses them.
      if (sor ~ /\/include\/c\+\+\// || sor ~ / \/usr\/include\//) next
      if (index(sor, "(" bin "+0x")) next
      dontes = index(sor, " " src) ? "SAJAT" : "KULSO"
      next
    }
    /Test unit written to / { lezar($NF); next }
    END { lezar("-") }
  ' "$1"
}

mkdir -p "$FUZZ_DIR/artifacts"
hiba=0
for c in "${TARGETS[@]}"; do
  munka="$FUZZ_DIR/corpus/$c"
  mkdir -p "$munka"
  log="$FUZZ_DIR/fuzz_$c.log"
  # New inputs go into the build folder's corpus; the kept seeds are only read.
  if (cd "$FUZZ_DIR" && "$FUZZ_DIR/build/fuzz_$c" -max_total_time="$SECONDS_PER_TARGET" -timeout=20 \
        -rss_limit_mb=2048 -artifact_prefix="$FUZZ_DIR/artifacts/$c-" "$munka" "$OLDPWD/fuzz/corpus/$c" >"$log" 2>&1); then
    lefutott=1
  else
    lefutott=0
  fi
  sajat=0
  kulso=0
  elsoSajat=""
  while read -r mi bemenet tol ig; do
    if [ "$mi" = SAJAT ]; then
      sajat=$((sajat + 1))
      [ -n "$elsoSajat" ] || elsoSajat="$tol,$ig"
    else
      kulso=$((kulso + 1))
      # The library's own fault, met again and again: its input tells nothing of the program.
      [ "$lefutott" = 1 ] && [ "$bemenet" != - ] && rm -f "$bemenet"
    fi
  done < <(osszeomlasok "$log" "$src" "$FUZZ_DIR/build/fuzz_$c")
  kulsoSzoveg=""
  [ "$kulso" -gt 0 ] && kulsoSzoveg=", $kulso crash(es) of the outside library in a reading child"
  if [ "$lefutott" = 1 ] && [ "$sajat" = 0 ]; then
    echo "fuzz_$c: $(grep -o 'Done [0-9]* runs in [0-9]* second(s)' "$log" | tail -1), no fault$kulsoSzoveg"
  elif [ "$sajat" -gt 0 ]; then
    echo "fuzz_$c: FAULT: $sajat crash(es) in the program's own code$kulsoSzoveg (log: $log)"
    sed -n "${elsoSajat}p" "$log" | head -n 80
    hiba=1
  else
    echo "fuzz_$c: FAULT (log: $log)"
    tail -n 60 "$log"
    hiba=1
  fi
done
exit $hiba
