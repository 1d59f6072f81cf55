#!/usr/bin/env bash
# Times corvane-cli on the vehicle files of a folder and prints each figure
# as a ratio to a floor timed in the same run. Without a folder it uses the
# corpus, copied under new names until the set has BENCH_MIN_FILES files
# (default 1500, the size of a route's TRAINSET folder): on the corpus's 110
# files alone, program start-up would be most of every figure (a last line
# gives the speed-ups of check -j N on a set BENCH_LARGE_COPIES times as
# large, where it is not). The machine is
# shared and noisy: every figure is the best of BENCH_RUNS runs (default 7).
# Called by scripts/bench.sh after the build.
set -euo pipefail
cd "$(dirname "$0")/.."
bin=build/bin
folder=${1:-${CORVANE_CORPUS_DIR:-$PWD/../shared/corpus}}
runs=${BENCH_RUNS:-7}
minfiles=${BENCH_MIN_FILES:-1500}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

if [ ! -d "$folder" ]; then
  echo "corvane-cli: no vehicle folder ($folder), set CORVANE_CORPUS_DIR"
  exit 0
fi
mapfile -d '' files < <(find "$folder" -type f \( -iname '*.eng' -o -iname '*.wag' \) -print0 | sort -z)
if [ "${#files[@]}" -eq 0 ]; then
  echo "corvane-cli: no vehicle files under $folder"
  exit 0
fi
large=()
if [ -z "${1:-}" ] && [ "${#files[@]}" -lt "$minfiles" ]; then
  # Each copy is a tree of its own with the corpus's names, so that include
  # files are found beside their vehicles as in the corpus; the files timed
  # are copies beside them under a name of their own, because resave
  # --output refuses two inputs of the same name.
  originals=("${files[@]}")
  # Appends copy $1 of the corpus to the array named $2.
  add_copy() {
    local -n into=$2
    local original target
    for original in "${originals[@]}"; do
      target="$scratch/set/$1/${original#"$folder"/}"
      mkdir -p "$(dirname "$target")"
      cp "$original" "$target"
      cp "$original" "$(dirname "$target")/c${1}_$(basename "$target")"
      into+=("$(dirname "$target")/c${1}_$(basename "$target")")
    done
  }
  files=()
  for ((copy = 1; ${#files[@]} < minfiles; copy++)); do
    add_copy "$copy" files
  done
  # BENCH_LARGE_COPIES (default 5) times as many files for the extra line of
  # speed-ups at the end: a run of that size hides the start-up that no
  # number of jobs shortens, which the figures of the set above include.
  copies=$((copy - 1))
  large=("${files[@]}")
  for ((; copy <= copies * ${BENCH_LARGE_COPIES:-5}; copy++)); do
    add_copy "$copy" large
  done
fi
bytes=$(cat "${files[@]}" | wc -c)

# The best wall time of a command in seconds, over $runs runs.
best() {
  local bestns=""
  for ((i = 0; i < runs; i++)); do
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1 || true
    end=$(date +%s%N)
    local ns=$((end - start))
    if [ -z "$bestns" ] || [ "$ns" -lt "$bestns" ]; then bestns=$ns; fi
  done
  echo "$bestns"
}

# The least CPU time, user and system over all threads, of a command in
# milliseconds, over $runs runs: beside the wall time it tells whether more
# workers cost more work (their heaps, waiting on each other) or only wait
# for the machine.
cpubest() {
  local best=""
  for ((i = 0; i < runs; i++)); do
    local times
    times=$( { TIMEFORMAT='%U %S'; time "$@" >/dev/null 2>&1; } 2>&1 ) || true
    local ms
    ms=$(awk -v t="$times" 'BEGIN { split(t, f, " "); printf "%d", (f[1] + f[2]) * 1000 }')
    if [ -z "$best" ] || [ "$ms" -lt "$best" ]; then best=$ms; fi
  done
  echo "$best"
}

convert() { cat "${files[@]}" | iconv -f UTF-16LE -t UTF-8 -c >/dev/null; }
check() { "$bin/corvane-cli" check -j "$1" "${files[@]}"; }
# Reading the files and tokenizing them as a check does, and nothing more.
tokenize() { "$bin/bench_tokenizer" --tokenize-files "${files[@]}"; }
# A trivially parallel floor over the same files, as many processes at once
# as jobs: its speed-up is what the machine gives N workers at the time (the
# other load on it, memory bandwidth), against which check's is judged.
compress() { printf '%s\0' "${files[@]}" | xargs -0 -P "$1" -n 20 gzip -9 -c >/dev/null; }
# The same check split over N processes of -j 1, a share of the files each:
# nothing is shared between them, so check -j N as fast as this has no
# contention of its own left.
processes() {
  printf '%s\0' "${files[@]}" | xargs -0 -P "$1" -n $(((${#files[@]} + $1 - 1) / $1)) "$bin/corvane-cli" check -j 1 >/dev/null 2>&1
}
# Each run saves into a new folder: removing the last run's files is no part
# of saving, and on a file system without a journal, files created just after
# as many were removed cost a search past the freed ones.
resave() { "$bin/corvane-cli" resave -j "$1" --output "$(mktemp -d -p "$scratch")" "${files[@]}"; }

figure() {  # what, measured ns, floor ns, floor name, goal
  awk -v what="$1" -v ns="$2" -v floorns="$3" -v floor="$4" -v goal="$5" 'BEGIN {
    printf "corvane-cli %s: %.3f s; ratio to %s: %.2f (goal %s)\n", what, ns / 1e9, floor, ns / floorns, goal }'
}

# Start-up: checking one small file against a program that only loads Qt
# Core and makes its application object, each the best of many short runs.
if [ -x "$bin/bench_startup_floor" ]; then
  startruns=$((runs * 5))
  small=tests/data/cli/clean.wag
  startfloor=$(runs=$startruns best "$bin/bench_startup_floor")
  startup=$(runs=$startruns best "$bin/corvane-cli" check "$small")
  awk -v ns="$startup" -v floorns="$startfloor" -v n="$startruns" 'BEGIN {
    printf "corvane-cli start-up (check of one small file, best of %d): %.1f ms; ratio to a minimal Qt Core program (%.1f ms): %.2f\n", n, ns / 1e6, floorns / 1e6, ns / floorns }'
fi

echo "corvane-cli on ${#files[@]} files, $((bytes / 1024)) KiB, best of $runs:"
floor=$(best convert)
check1=$(best check 1)
figure "check -j 1" "$check1" "$floor" "cat | iconv -f UTF-16 -t UTF-8" "<= 3"
if [ -x "$bin/bench_tokenizer" ]; then
  figure "tokenizing alone" "$(best tokenize)" "$floor" "cat | iconv -f UTF-16 -t UTF-8" "leaves the rest for the model"
fi
figure "resave --output -j 1" "$(best resave 1)" "$check1" "check -j 1" "<= 2"
# Many plain files packed into a folder by one run (one durable sync for all)
# against as many one-file runs, each with its start-up and its own sync: the
# corpus's textures and shapes whose files are under 100 KB (in larger ones the
# compression itself hides what is saved), copied until there are
# BENCH_PACK_FILES (default 200).
mkdir -p "$scratch/plain"
plain=()
mapfile -d '' packable < <(find "$folder" -type f \( -iname '*.ace' -o -iname '*.s' \) -size -100k -print0 | sort -z)
for ((n = 0; ${#packable[@]} > 0 && n < ${BENCH_PACK_FILES:-200}; n++)); do
  target="$scratch/plain/p${n}_$(basename "${packable[n % ${#packable[@]}]}")"
  "$bin/corvane-cli" unpack "${packable[n % ${#packable[@]}]}" "$target" 2>/dev/null && plain+=("$target")
done
packmany() { "$bin/corvane-cli" pack -j 1 -o "$(mktemp -d -p "$scratch")" "${plain[@]}"; }
packeach() { local out; out=$(mktemp -d -p "$scratch"); for f in "${plain[@]}"; do "$bin/corvane-cli" pack "$f" "$out/${f##*/}"; done; }
if [ "${#plain[@]}" -gt 0 ]; then
  awk -v n="${#plain[@]}" -v ns="$(best packmany)" -v each="$(best packeach)" 'BEGIN {
    printf "corvane-cli pack -o -j 1 of %d files: %.3f s; ratio to %d runs of pack IN OUT (%.3f s): %.2f\n", n, ns / 1e9, n, each / 1e9, ns / each }'
fi
compress1=$(best compress 1)
cpu1=$(cpubest check 1)
for jobs in 2 4 8 16; do
  ns=$(best check "$jobs")
  cpums=$(cpubest check "$jobs")
  floorns=$(best compress "$jobs")
  splitns=$(best processes "$jobs")
  [ "$jobs" -eq 8 ] && eight=$ns
  awk -v jobs="$jobs" -v ns="$ns" -v one="$check1" -v eight="${eight:-0}" -v f1="$compress1" -v fn="$floorns" -v parts="$splitns" -v cpu="$cpums" -v cpu1="$cpu1" 'BEGIN {
    goal = jobs <= 8 ? sprintf(">= %.1f", 0.8 * jobs) : sprintf(">= %.2f, that of -j 8", one / eight)
    printf "corvane-cli check -j %d: %.3f s; speed-up over -j 1: %.2f (goal %s); floor xargs -P %d gzip -9: %.2f, check/floor %.2f; %d processes of -j 1: %.3f s; CPU time %.2f of -j 1\n",
      jobs, ns / 1e9, one / ns, goal, jobs, f1 / fn, (one / ns) / (f1 / fn), jobs, parts / 1e9, (cpu1 > 0 ? cpu / cpu1 : 0) }'
done
# The same speed-ups from interleaved rounds, median against median: on a
# shared machine a single-threaded run now and then gets a quiet processor,
# which sets the best -j 1 time, while N threads are only as fast as the
# slowest of them; rounds of -j 1, 2, 4, 8 and 16 side by side see the same
# machine.
rounds=()
for ((i = 0; i < runs; i++)); do
  for jobs in 1 2 4 8 16; do
    start=$(date +%s%N)
    check "$jobs" >/dev/null 2>&1 || true
    end=$(date +%s%N)
    rounds+=("$jobs $((end - start))")
  done
done
printf '%s\n' "${rounds[@]}" | awk -v n="$runs" '
  { t[$1, ++c[$1]] = $2 }
  function median(j,   i, k, v, tmp) {
    for (i = 1; i <= c[j]; i++) v[i] = t[j, i]
    for (i = 2; i <= c[j]; i++) for (k = i; k > 1 && v[k - 1] > v[k]; k--) { tmp = v[k]; v[k] = v[k - 1]; v[k - 1] = tmp }
    return c[j] % 2 ? v[(c[j] + 1) / 2] : (v[c[j] / 2] + v[c[j] / 2 + 1]) / 2
  }
  END {
    one = median(1)
    printf "corvane-cli check -j 2 / 4 / 8 / 16, median of %d interleaved rounds (-j 1 %.3f s): speed-ups %.2f / %.2f / %.2f / %.2f (goal >= 1.6 / 3.2 / 6.4, then no loss)\n",
      n, one / 1e9, one / median(2), one / median(4), one / median(8), one / median(16) }'

# The same rounds on the larger set, fewer of them: -j 1 takes seconds there.
if [ "${#large[@]}" -gt "${#files[@]}" ]; then
  largebytes=$(cat "${large[@]}" | wc -c)
  rounds=()
  for ((i = 0; i < ${BENCH_LARGE_RUNS:-3}; i++)); do
    for jobs in 1 2 4 8 16; do
      start=$(date +%s%N)
      "$bin/corvane-cli" check -j "$jobs" "${large[@]}" >/dev/null 2>&1 || true
      end=$(date +%s%N)
      rounds+=("$jobs $((end - start))")
    done
  done
  printf '%s\n' "${rounds[@]}" | awk -v n="${BENCH_LARGE_RUNS:-3}" -v files="${#large[@]}" -v kib="$((largebytes / 1024))" -v times="${BENCH_LARGE_COPIES:-5}" '
    { t[$1, ++c[$1]] = $2 }
    function median(j,   i, k, v, tmp) {
      for (i = 1; i <= c[j]; i++) v[i] = t[j, i]
      for (i = 2; i <= c[j]; i++) for (k = i; k > 1 && v[k - 1] > v[k]; k--) { tmp = v[k]; v[k] = v[k - 1]; v[k - 1] = tmp }
      return c[j] % 2 ? v[(c[j] + 1) / 2] : (v[c[j] / 2] + v[c[j] / 2 + 1]) / 2
    }
    function best(j,   i, b) {
      for (i = 1; i <= c[j]; i++) if (i == 1 || t[j, i] < b) b = t[j, i]
      return b
    }
    END {
      printf "corvane-cli check -j 2 / 4 / 8 / 16 on %d times the set (%d files, %d KiB; start-up weighs %d times less there; no goal), %d interleaved rounds (-j 1 %.3f s): speed-ups, median against median %.2f / %.2f / %.2f / %.2f, best against best %.2f / %.2f / %.2f / %.2f\n",
        times, files, kib, times, n, median(1) / 1e9, median(1) / median(2), median(1) / median(4), median(1) / median(8), median(1) / median(16),
        best(1) / best(2), best(1) / best(4), best(1) / best(8), best(1) / best(16) }'
fi
