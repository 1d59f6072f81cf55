# Shared by scripts/fuzz.sh and scripts/bench-fuzz.sh, so that the rate the
# benchmark prints is that of the runs the tests make: the same options,
# sanitizer settings and seeds. Sourced with the repository as current folder.
fuzz_build=${CORVANE_FUZZ_BUILD:-build-fuzz}
fuzz_corpus=${CORVANE_CORPUS:-${CORVANE_CORPUS_DIR:-$PWD/../shared/corpus}}
fuzz_options=(-timeout=10 -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1)
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:symbolize=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:abort_on_error=1

# target | seed folder | corpus file extensions
fuzz_targets=(
  "fuzz_document|document|eng wag"
  "fuzz_formula|formula|"
  "fuzz_inflate|inflate|s ace"
  "fuzz_ace|ace|ace"
)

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
