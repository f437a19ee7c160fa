#!/bin/bash
# Builds the fuzz targets with clang and libFuzzer (AddressSanitizer and
# UndefinedBehaviorSanitizer on), writes their seeds with the suite's own
# writers, and runs every target at once for SECONDS on its seeds (those
# written, and the seed folder a target may have in the source tree) and on
# the corpus it has grown so far.  A crash is kept in BUILD/crashes and the
# status is 1.
#
#   fuzz/run.sh BUILD SECONDS JOBS
set -euo pipefail
build=$1 seconds=$2 jobs=$3

CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DGT_SANITIZE=ON -DGT_FUZZ=ON -DGT_TESTS=OFF >/dev/null
cmake --build "$build" --target fuzzers -j "$jobs"
rm -rf "$build/seeds"
"$build/bin/gt-fuzz-seeds" "$build/seeds"
mkdir -p "$build/crashes"
# The headless runs write their files into a temporary directory; a memory
# disk keeps that fast.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi

pids=() names=()
for fuzzer in "$build"/fuzz/*_fuzz; do
  name=$(basename "$fuzzer")
  corpus=("$build/corpus/$name")
  mkdir -p "${corpus[0]}"
  for seeds in "$build/seeds/$name" "$fuzzer.seeds"; do
    if [ -d "$seeds" ]; then corpus+=("$seeds"); fi
  done
  "$fuzzer" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$build/crashes/$name-" "${corpus[@]}" >"$build/$name.log" 2>&1 &
  pids+=($!) names+=("$name")
done
echo "Fuzzing ${#names[@]} targets for $seconds s each: ${names[*]}"

failed=()
for i in "${!pids[@]}"; do
  name=${names[$i]}
  if wait "${pids[$i]}"; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/$name.log")
    echo "  $name: ${runs:-?} inputs, no fault"
  else
    failed+=("$name")
    echo "  $name: FAULT (log: $build/$name.log)"
    grep -E "ERROR|runtime error|SUMMARY|Test unit written" "$build/$name.log" | head -8 | sed 's/^/    /'
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "Faults in: ${failed[*]}.  Replay one with: $build/fuzz/TARGET $build/crashes/FILE"
  exit 1
fi
