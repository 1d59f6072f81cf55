#!/usr/bin/env bash
# Prints the rate of the document fuzz target (inputs per second) as
# scripts/fuzz.sh runs it: the same options, sanitizers and seeds, starting
# from the seeds alone each time (the inputs the fuzzer finds go to a scratch
# folder). Then the processor time of one input without the fuzzer's
# mutations and bookkeeping, for the smallest seed and the median and largest
# corpus files, which moves far less between runs than the rate does. Needs
# the fuzz build (scripts/fuzz.sh makes it); without it, says so and succeeds.
# Called by scripts/bench.sh.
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
read -r -a own <<<"$(fuzz_own_options fuzz_document)"
if ! "$target" -max_total_time="$seconds" "${fuzz_options[@]}" "${own[@]}" -artifact_prefix="$scratch/" \
  "$scratch/found" tests/data/fuzz-seeds/document "$scratch/real" >"$scratch/log" 2>&1; then
  echo "fuzz_document: the run failed"
  tail -n 40 "$scratch/log"
  fuzz_reproduce "$target" "$scratch"
  exit 1
fi
runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$scratch/log" | grep -o '[0-9]*$')
rate=$(grep -o 'stat::average_exec_per_sec: *[0-9]*' "$scratch/log" | grep -o '[0-9]*$')
seeds=$(find tests/data/fuzz-seeds/document "$scratch/real" -type f -o -type l | wc -l)
# What the run reached, so that a higher rate can be told from a run that
# only favours cheap inputs: edges covered and features (edges with hit counts).
reached=$(grep -o 'DONE *cov: *[0-9]* ft: *[0-9]*' "$scratch/log" | tail -n 1 | awk '{ print $3 " edges, " $5 " features" }')
echo "fuzz_document: $rate inputs/s ($runs inputs in ${seconds} s from $seeds seeds, AddressSanitizer and UndefinedBehaviorSanitizer on; reached $reached)"

# Processor seconds of a command.
cpu_seconds() {
  local TIMEFORMAT='%U %S'
  { time "$@" >/dev/null 2>&1; } 2>&1 | tail -n 1 | awk '{ print $1 + $2 }'
}

# Milliseconds of one input: the file run 120 times less the file run 20 times
# (start-up and the first run's one-time work cancel out), best of three.
per_input_ms() {
  local file=$1 rep few many best=""
  for rep in 1 2 3; do
    few=$(cpu_seconds "$target" -runs=20 "$file")
    many=$(cpu_seconds "$target" -runs=120 "$file")
    best=$(awk -v a="$few" -v b="$many" -v best="$best" \
      'BEGIN { ms = (b - a) * 10; if (best == "" || ms < best) best = ms; printf "%.1f", best }')
  done
  echo "$best"
}

mapfile -t seed_sizes < <(find tests/data/fuzz-seeds/document -type f -printf '%s %p\n' | sort -n)
mapfile -t real_sizes < <(find -L "$scratch/real" -type f -printf '%s %p\n' | sort -n)
line="fuzz_document per input:"
smallest=${seed_sizes[0]}
line+=" smallest seed (${smallest%% *} bytes) $(per_input_ms "${smallest#* }") ms"
if [ "${#real_sizes[@]}" -gt 0 ]; then
  median=${real_sizes[$((${#real_sizes[@]} / 2))]}
  largest=${real_sizes[-1]}
  line+=", median corpus file (${median%% *} bytes) $(per_input_ms "${median#* }") ms"
  line+=", largest (${largest%% *} bytes) $(per_input_ms "${largest#* }") ms"
fi
echo "$line"
