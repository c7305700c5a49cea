#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time;
# fails on any crash or sanitizer report. Skipped when clang is missing.
#   scripts/fuzz.sh [seconds-per-target]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-20}"
if ! command -v clang++ >/dev/null; then
  echo "fuzz: clang++ not found, skipping the fuzz targets"
  exit 0
fi
build="$root/build/fuzz"
source "$root/scripts/compiler-cache.sh"
# Line tables are enough for the sanitizers' reports (as in scripts/test).
CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DCMAKE_UNITY_BUILD=ON -DRG_SANITIZE=ON -DRG_FUZZ=ON \
  -DRG_BUILD_TESTS=OFF -DRG_BUILD_BENCH=OFF -DRG_BUILD_SDL=OFF "${compiler_cache[@]}" >/dev/null
# Only the fuzz targets (and what they link), not the program.
targets=$(find "$root/fuzz" -name '*Fuzzer.cpp' -exec basename {} .cpp \;)
cmake --build "$build" --parallel --target $targets >/dev/null
shopt -s nullglob
for fuzzer in "$build"/fuzz/*/*Fuzzer "$build"/fuzz/*Fuzzer; do
  name="$(basename "$fuzzer")"
  corpus="$build/corpus/$name"
  mkdir -p "$corpus"
  echo "fuzz: $name for ${seconds}s"
  if ! "$fuzzer" -max_total_time="$seconds" -print_final_stats=0 "$corpus" >"$build/$name.log" 2>&1; then
    tail -40 "$build/$name.log"
    echo "fuzz: $name found a failure (log: $build/$name.log)"
    exit 1
  fi
done
