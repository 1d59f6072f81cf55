# Shared by scripts/fuzz.sh and scripts/bench-fuzz.sh, so that the rate the
# benchmark prints is that of the runs the tests make: the same options,
# sanitizer settings and seeds. Sourced with the repository as current folder.
fuzz_build=${CORVANE_FUZZ_BUILD:-build-fuzz}
fuzz_corpus=${CORVANE_CORPUS:-${CORVANE_CORPUS_DIR:-$PWD/../shared/corpus}}
fuzz_options=(-timeout=10 -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1)
# A report shows only the last few calls before an allocation or a free
# (malloc_context_size, 30 by default): AddressSanitizer records that stack on
# every allocation and free, and for the document target, which allocates
# thousands of times per input, unwinding 30 frames took about a tenth of a
# small input's time. What is detected does not change, only how much of those
# two stacks a report prints; fuzz_reproduce prints the command that reruns a
# kept input with the whole stacks.
fuzz_asan_options=detect_leaks=1:abort_on_error=1:symbolize=1
export ASAN_OPTIONS=$fuzz_asan_options:malloc_context_size=4
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:abort_on_error=1

# The document target reaches thousands of features (edges and hit counts)
# per input, and libFuzzer's input scheduling looks each of them up in its
# list of rare features. A feature counts as rare until it has been seen 255
# times, so early in a run the list holds nearly every feature and the lookups
# took a quarter of the run. Counting a feature rare only until its 16th
# sighting (the 100 rarest are kept whatever their count) ran 15 to 37 % more
# inputs in 60 s in side-by-side runs and reached as many edges and features
# or more; what each input is checked for does not change.
# Its inputs also differ a hundredfold in cost (a 0.5 KB seed against a 54 KB
# engine of the corpus), so the scheduling weighs each input by how long it
# takes as well: in side-by-side 60 s runs that ran 1.4 to 1.9 times as many
# inputs and reached as many edges.
# target | seed folder | corpus file extensions | options of the target's own
fuzz_targets=(
  "fuzz_document|document|eng wag|-entropic_feature_frequency_threshold=16 -entropic_scale_per_exec_time=1"
  "fuzz_formula|formula||"
  "fuzz_inflate|inflate|s ace|"
  "fuzz_ace|ace|ace|"
)

# Prints the options of the named target's own (the last field above).
fuzz_own_options() {
  local entry name seeds exts own
  for entry in "${fuzz_targets[@]}"; do
    IFS='|' read -r name seeds exts own <<<"$entry"
    if [ "$name" = "$1" ]; then
      echo "$own"
    fi
  done
}

# Links the corpus files of the given extensions (up to 256 KB each, so that
# the fuzzer stays quick) into a folder of the target's own.
fuzz_link_corpus() {
  local dest=$1 ext
  shift
  rm -rf "$dest"
  mkdir -p "$dest"
  [ -d "$fuzz_corpus" ] || return 0
  for ext in "$@"; do
    find "$fuzz_corpus" -type f -iname "*.$ext" -size -256k -print0 |
      while IFS= read -r -d '' file; do
        ln -sf "$file" "$dest/$(printf '%s' "$file" | sha1sum | cut -c1-16).$ext"
      done
  done
}

# Prints how to rerun the inputs a failed run kept (crash-*, leak-*,
# timeout-*, oom-* beside the target's log) with full allocation stacks.
fuzz_reproduce() {
  local target=$1 dir=$2 input
  for input in "$dir"/crash-* "$dir"/leak-* "$dir"/timeout-* "$dir"/oom-*; do
    [ -e "$input" ] || continue
    echo "reproduce with full allocation stacks:"
    echo "  CORVANE_REGISTRY_DIR=\$(mktemp -d) ASAN_OPTIONS=$fuzz_asan_options UBSAN_OPTIONS=$UBSAN_OPTIONS $target $input"
  done
}
