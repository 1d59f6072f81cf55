#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer into build-fuzz/ and runs each for a bounded time
# over the seeds in tests/data/fuzz-seeds/ and, where present, the real files
# of ../shared/corpus/ (read in place, never copied). A crash, leak, timeout or
# sanitizer report fails the run; the input that caused it is kept in
# build-fuzz/fuzz-work/<target>/, and the run prints the command that reruns
# it with full allocation stacks (the fuzzing runs keep only a few frames of
# them, see scripts/fuzz-common.sh).
#   CORVANE_FUZZ_SECONDS  time per target (default 60)
#   CORVANE_FUZZ_JOBS     targets run at once (default: number of processors)
#   CORVANE_CORPUS        the real files (default: CORVANE_CORPUS_DIR, else ../shared/corpus)
# Arguments, when given, name the targets to run (default: all).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
source scripts/fuzz-common.sh
build=$fuzz_build
seconds=${CORVANE_FUZZ_SECONDS:-60}
jobs=${CORVANE_FUZZ_JOBS:-$(nproc)}

cmake -S . -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCORVANE_FUZZ=ON -DCORVANE_WERROR=OFF \
  -DCORVANE_BUILD_GUI=OFF -DCORVANE_BUILD_TESTS=OFF -DCORVANE_BUILD_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" >/dev/null
cmake --build "$build" -j "$(nproc)" --target fuzzers

work="$root/$build/fuzz-work"
mkdir -p "$work"
export CORVANE_REGISTRY_DIR="$work/registry"

run_target() {
  local name=$1 seeds=$2 exts=$3 own=$4 dir="$work/$1"
  mkdir -p "$dir/found"
  # shellcheck disable=SC2086
  fuzz_link_corpus "$dir/real" $exts
  # shellcheck disable=SC2086
  if "$root/$build/bin/$name" -max_total_time="$seconds" "${fuzz_options[@]}" $own -artifact_prefix="$dir/" \
    "$dir/found" "$root/tests/data/fuzz-seeds/$seeds" "$dir/real" >"$dir/log" 2>&1; then
    echo "fuzz $name: ok ($(grep -o 'stat::number_of_executed_units: [0-9]*' "$dir/log" | grep -o '[0-9]*$') runs in ${seconds}s)"
  else
    echo "fuzz $name: FAILED, see $dir/log"
    tail -n 60 "$dir/log"
    fuzz_reproduce "$root/$build/bin/$name" "$dir"
    return 1
  fi
}

failed=0
running=0
for entry in "${fuzz_targets[@]}"; do
  IFS='|' read -r name seeds exts own <<<"$entry"
  if [ $# -gt 0 ] && [[ " $* " != *" $name "* ]]; then
    continue
  fi
  if [ ! -x "$build/bin/$name" ]; then
    echo "fuzz $name: not built"
    continue
  fi
  run_target "$name" "$seeds" "$exts" "$own" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n || failed=1
    running=$((running - 1))
  fi
done
while [ "$running" -gt 0 ]; do
  wait -n || failed=1
  running=$((running - 1))
done
exit "$failed"
