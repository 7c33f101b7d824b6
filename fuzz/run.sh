#!/usr/bin/env bash
# Builds the experiment-file fuzz target with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) in a build folder of its own and runs it.
#   fuzz/run.sh [seconds]      default 10 seconds
# Environment: VELTRANE_FUZZ_BUILD (build folder, default build/fuzz), JOBS.
# A crash leaves its input as crash-* in the current folder and fails the script.
set -euo pipefail

ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="${VELTRANE_FUZZ_BUILD:-$ROOT/build/fuzz}"
SECONDS_TO_RUN="${1:-10}"
JOBS="${JOBS:-4}"
FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"

cmake -S "$ROOT" -B "$BUILD" -G Ninja \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_C_FLAGS="$FLAGS" -DCMAKE_CXX_FLAGS="$FLAGS" \
  -DVELTRANE_FUZZ=ON -DVELTRANE_TESTS=OFF -DVELTRANE_BENCH=OFF >/dev/null
cmake --build "$BUILD" -j "$JOBS" --target fuzz_experiment

# Drawing goes through the GUI toolkit, which keeps a font and its glyph
# caches for every face and size a note asks for, and never frees some of
# them; leaks are the tests' to find (they run under LeakSanitizer), the
# fuzzer looks for crashes and undefined behaviour.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

# New inputs go to a scratch corpus; the committed seeds are only read.
CORPUS="$(mktemp -d)"
trap 'rm -rf "$CORPUS"' EXIT
"$BUILD/fuzz/fuzz_experiment" -max_total_time="$SECONDS_TO_RUN" -timeout=10 -rss_limit_mb=2048 -detect_leaks=0 \
  -print_final_stats=1 "$CORPUS" "$ROOT/fuzz/corpus"
