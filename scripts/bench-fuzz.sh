#!/usr/bin/env bash
# Prints the rate of the document fuzz target (inputs per second) as
# scripts/fuzz.sh runs it: the same options, sanitizers and seeds, starting
# from the seeds alone each time (the inputs the fuzzer finds go to a scratch
# folder). Needs the fuzz build (scripts/fuzz.sh makes it); without it, says
# so and succeeds. Called by scripts/bench.sh.
#   BENCH_FUZZ_SECONDS  time of the run (default 60)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/fuzz-common.sh
target=$fuzz_build/bin/fuzz_document
seconds=${BENCH_FUZZ_SECONDS:-60}
if [ ! -x "$target" ]; then
  echo "fuzz_document: not built (scripts/fuzz.sh builds it into $fuzz_build/)"
  exit 0
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export CORVANE_REGISTRY_DIR="$scratch/registry"
fuzz_link_corpus "$scratch/real" eng wag
mkdir -p "$scratch/found"
if ! "$target" -max_total_time="$seconds" "${fuzz_options[@]}" -artifact_prefix="$scratch/" \
  "$scratch/found" tests/data/fuzz-seeds/document "$scratch/real" >"$scratch/log" 2>&1; then
  echo "fuzz_document: the run failed"
  tail -n 40 "$scratch/log"
  exit 1
fi
runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$scratch/log" | grep -o '[0-9]*$')
rate=$(grep -o 'stat::average_exec_per_sec: *[0-9]*' "$scratch/log" | grep -o '[0-9]*$')
seeds=$(find tests/data/fuzz-seeds/document "$scratch/real" -type f -o -type l | wc -l)
echo "fuzz_document: $rate inputs/s ($runs inputs in ${seconds} s from $seeds seeds, AddressSanitizer and UndefinedBehaviorSanitizer on)"
