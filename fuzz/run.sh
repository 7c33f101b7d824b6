#!/usr/bin/env bash
# Builds the experiment-file fuzz targets (one per workbench: apparatus lab,
# schematic board, household lab) with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) in a build folder of its own and runs each in
# turn from its seed corpus.
#   fuzz/run.sh [seconds]      seconds per target, default 10
# Environment: VELTRANE_FUZZ_BUILD (build folder, default build/fuzz), JOBS,
# VELTRANE_FUZZ_TARGETS (which to run, default "apparatus schematic household").
# A crash leaves its input as crash-* in the current folder and fails the script.
set -euo pipefail

ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="${VELTRANE_FUZZ_BUILD:-$ROOT/build/fuzz}"
SECONDS_TO_RUN="${1:-10}"
JOBS="${JOBS:-4}"
TARGETS="${VELTRANE_FUZZ_TARGETS:-apparatus schematic household}"
FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"

cmake -S "$ROOT" -B "$BUILD" -G Ninja \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_C_FLAGS="$FLAGS" -DCMAKE_CXX_FLAGS="$FLAGS" \
  -DVELTRANE_FUZZ=ON -DVELTRANE_TESTS=OFF -DVELTRANE_BENCH=OFF >/dev/null
build_targets=()
for t in $TARGETS; do build_targets+=("fuzz_${t}_file"); done
cmake --build "$BUILD" -j "$JOBS" --target "${build_targets[@]}"

# Drawing goes through the GUI toolkit, which keeps a font and its glyph
# caches for every face and size a note asks for, and never frees some of
# them; leaks are the tests' to find (they run under LeakSanitizer), the
# fuzzer looks for crashes, hangs and undefined behaviour.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

# New inputs go to a scratch corpus per target; the committed seeds are only read.
SCRATCH="$(mktemp -d)"
trap 'rm -rf "$SCRATCH"' EXIT
for t in $TARGETS; do
  mkdir -p "$SCRATCH/$t"
  "$BUILD/fuzz/fuzz_${t}_file" -max_total_time="$SECONDS_TO_RUN" -timeout=10 -rss_limit_mb=2048 -detect_leaks=0 \
    -print_final_stats=1 "$SCRATCH/$t" "$ROOT/fuzz/corpus/$t"
done
