#!/usr/bin/env bash
# Stress trials of saving, run with the built corvane-cli (not part of the
# test suite: a full run takes a few minutes).
#
#   kill -9 during "resave FILE" in place, and during "unpack X X":
#     the file is afterwards one complete version (the old or the new one),
#     the first backup holds the original, the rolling backup a complete version;
#   kill -9 during "resave -j 4" of BATCH files (400 by default) in place and
#   with --output, files that already have their first backup:
#     every file and backup is one complete version, and nothing but
#     unnamed-looking "crv" temporaries is left beside them;
#   kill -9 during "unpack -j 4" of BATCH/4 files in place and with -o:
#     every file is the packed or the unpacked version, every first backup
#     the packed one, and nothing but "crv" temporaries is left beside them;
#   two "resave" runs of the same file at once:
#     the first backup holds the original, the file the saved version, and
#     neither run fails.
#
# Prints the figures of each trial and exits with 1 when any file was lost or
# torn. Usage: scripts/stress.sh [TRIALS] [BUILD_DIR]
# (TRIALS per kind, 200 by default; BUILD_DIR build by default.)
set -euo pipefail
cd "$(dirname "$0")/.."
trials=${1:-200}
build=${2:-build}
cli="$PWD/$build/bin/corvane-cli"
[ -x "$cli" ] || { echo "stress: $cli is missing; build first" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A large engine file from the corpus when there is one, else a fixture.
sample=$(find /work/shared/corpus ../shared/corpus -name '*.eng' -size +40k 2>/dev/null | sort | head -n1 || true)
[ -n "$sample" ] || sample=tests/data/cli/clean.wag
ext=${sample##*.}
cp "$sample" "$work/original.$ext"
# The version a save writes (saving is a fixpoint: saving it again gives the same).
mkdir "$work/saved"
"$cli" resave --force -o "$work/saved" "$work/original.$ext" >/dev/null 2>&1 || true
saved="$work/saved/original.$ext"
[ -s "$saved" ] || { echo "stress: $sample cannot be resaved" >&2; exit 2; }

failures=0
same() { cmp -s "$1" "$2"; }
one_of() { local file=$1; shift; for version in "$@"; do same "$file" "$version" && return 0; done; return 1; }
# Milliseconds that one run of the command takes, as a kill window.
measure() {
  local start end
  start=$(date +%s%N)
  "$@" >/dev/null 2>&1 || true
  end=$(date +%s%N)
  echo $(( (end - start) / 1000000 + 1 ))
}
pause() { sleep "$(printf '0.%03d' $(( RANDOM % ($1 > 999 ? 999 : $1) )))"; }
leftovers() { find "$1" -maxdepth 1 -name 'crv*' | wc -l; }

# --- kill -9 during resave in place ------------------------------------------
dir="$work/inplace"
mkdir -p "$dir"
cp "$work/original.$ext" "$dir/v.$ext"
window=$(measure "$cli" resave --force "$dir/v.$ext")
lost=0 torn=0 debris=0 replaced=0
for ((i = 0; i < trials; ++i)); do
  rm -rf "$dir" && mkdir -p "$dir"
  cp "$work/original.$ext" "$dir/v.$ext"
  "$cli" resave --force "$dir/v.$ext" >/dev/null 2>&1 &
  pid=$!
  pause "$window"
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  if [ ! -e "$dir/v.$ext" ]; then
    lost=$((lost + 1))
  elif ! one_of "$dir/v.$ext" "$work/original.$ext" "$saved"; then
    torn=$((torn + 1))
  elif same "$dir/v.$ext" "$saved"; then
    replaced=$((replaced + 1))
  fi
  if [ -e "$dir/v.$ext.org" ] && ! same "$dir/v.$ext.org" "$work/original.$ext"; then torn=$((torn + 1)); fi
  for rolling in "$dir"/v.~*; do
    [ -e "$rolling" ] && ! one_of "$rolling" "$work/original.$ext" "$saved" && torn=$((torn + 1))
  done
  debris=$((debris + $(leftovers "$dir")))
done
echo "kill -9 during resave: $trials trials ($window ms window), $replaced saved, $lost lost, $torn torn, $debris temporary files left"
failures=$((failures + lost + torn))

# --- kill -9 during a run over many files at once -----------------------------
# kill_batch LABEL RESET OLD NEW BACKUPS OUT COMMAND...: runs COMMAND over the
# files "${targets[@]}" below $dir (put back by RESET), TRIALS/10 + 1 times,
# killing it at a random moment: every target (or its namesake in OUT, when
# OUT is given and it was written there) must be OLD or NEW, every backup
# beside it one of BACKUPS, and nothing but "crv" temporaries may be left.
kill_batch() {
  local label=$1 reset=$2 old=$3 new=$4 backups=$5 out=$6
  shift 6
  "$reset"
  local i target backup window lost=0 torn=0 debris=0 replaced=0 stray=0 runs=$((trials / 10 + 1))
  window=$(measure "$@")
  for ((i = 0; i < runs; ++i)); do
    "$reset"
    "$@" >/dev/null 2>&1 &
    local pid=$!
    pause "$window"
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    for target in "${targets[@]}"; do
      if [ -n "$out" ]; then
        target="$out/$(basename "$target")"
        [ -e "$target" ] || continue
      fi
      if [ ! -e "$target" ]; then
        lost=$((lost + 1))
      elif ! one_of "$target" "$old" "$new"; then
        torn=$((torn + 1))
      elif same "$target" "$new"; then
        replaced=$((replaced + 1))
      fi
      for backup in "$target.org" "${target%.*}".~*; do
        # shellcheck disable=SC2086 # BACKUPS is a list of scratch paths
        [ -e "$backup" ] && ! one_of "$backup" $backups && torn=$((torn + 1))
      done
    done
    # Anything else is a temporary file, which must not look like one of the files.
    local ext=${targets[0]##*.}
    debris=$((debris + $(find "$dir" -type f -name 'crv*' | wc -l)))
    stray=$((stray + $(find "$dir" -type f ! -name 'crv*' ! -name "*.$ext" ! -name "*.$ext.org" ! -name '*.~*' | wc -l)))
  done
  echo "kill -9 during $label: $runs trials ($window ms window), $replaced replaced, $lost lost, $torn torn, $debris temporary files left, $stray other files"
  failures=$((failures + lost + torn + stray))
}

# --- kill -9 during resave of many files at once -----------------------------
batch=${BATCH:-400}
dir="$work/batch"
# Each file has its first backup already, so that saving in place makes the rolling one.
reset_batch() {
  rm -rf "$dir" && mkdir -p "$dir/a" "$dir/b"
  for ((n = 0; n < batch; ++n)); do
    local sub=a; [ $((n % 2)) -eq 0 ] && sub=b
    cp "$work/original.$ext" "$dir/$sub/v$n.$ext"
    cp "$work/original.$ext" "$dir/$sub/v$n.$ext.org"
  done
}
mapfile -t targets < <(for ((n = 0; n < batch; ++n)); do sub=a; [ $((n % 2)) -eq 0 ] && sub=b; echo "$dir/$sub/v$n.$ext"; done)
kill_batch "resave of $batch files (in place)" reset_batch "$work/original.$ext" "$saved" "$work/original.$ext $saved" "" \
  "$cli" resave --force -j 4 "${targets[@]}"
kill_batch "resave of $batch files (output)" reset_batch "$work/original.$ext" "$saved" "$work/original.$ext $saved" "$dir/out" \
  "$cli" resave --force -j 4 --output "$dir/out" "${targets[@]}"

# --- kill -9 during unpack X X -----------------------------------------------
dir="$work/unpack"
mkdir -p "$dir"
{ printf 'SIMISA@@@@@@@@@@'; head -c 4000000 /dev/urandom | base64; } > "$work/plain.s"
"$cli" pack "$work/plain.s" "$work/packed.s" >/dev/null
cp "$work/packed.s" "$dir/x.s"
window=$(measure "$cli" unpack "$dir/x.s" "$dir/x.s")
lost=0 torn=0 debris=0 replaced=0
for ((i = 0; i < trials; ++i)); do
  cp "$work/packed.s" "$dir/x.s"
  "$cli" unpack "$dir/x.s" "$dir/x.s" >/dev/null 2>&1 &
  pid=$!
  pause "$window"
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  if [ ! -e "$dir/x.s" ]; then
    lost=$((lost + 1))
  elif ! one_of "$dir/x.s" "$work/packed.s" "$work/plain.s"; then
    torn=$((torn + 1))
  elif same "$dir/x.s" "$work/plain.s"; then
    replaced=$((replaced + 1))
  fi
  debris=$((debris + $(leftovers "$dir")))
done
echo "kill -9 during unpack X X: $trials trials ($window ms window), $replaced unpacked, $lost lost, $torn torn, $debris temporary files left"
failures=$((failures + lost + torn))

# --- kill -9 during unpack of many files at once -----------------------------
packs=$((batch / 4))
dir="$work/unpacks"
{ printf 'SIMISA@@@@@@@@@@'; head -c 200000 /dev/urandom | base64; } > "$work/plain-small.s"
"$cli" pack "$work/plain-small.s" "$work/packed-small.s" >/dev/null
reset_packs() {
  rm -rf "$dir" && mkdir -p "$dir/a" "$dir/b"
  for target in "${targets[@]}"; do cp "$work/packed-small.s" "$target"; done
}
mapfile -t targets < <(for ((n = 0; n < packs; ++n)); do sub=a; [ $((n % 2)) -eq 0 ] && sub=b; echo "$dir/$sub/p$n.s"; done)
kill_batch "unpack of $packs files (in place)" reset_packs "$work/packed-small.s" "$work/plain-small.s" "$work/packed-small.s" "" \
  "$cli" unpack -j 4 --in-place "${targets[@]}"
kill_batch "unpack of $packs files (output)" reset_packs "$work/packed-small.s" "$work/plain-small.s" "" "$dir/out" \
  "$cli" unpack -j 4 -o "$dir/out" "${targets[@]}"

# --- two savers of one file at once ------------------------------------------
dir="$work/concurrent"
lost=0 failed=0
for ((i = 0; i < trials; ++i)); do
  rm -rf "$dir" && mkdir -p "$dir"
  cp "$work/original.$ext" "$dir/v.$ext"
  "$cli" resave --force "$dir/v.$ext" >"$dir/../first.log" 2>&1 & first=$!
  "$cli" resave --force "$dir/v.$ext" >"$dir/../second.log" 2>&1 & second=$!
  # Exit status 1 only reports the file's own problems; 2 is a failed save.
  for pid in "$first" "$second"; do
    status=0
    wait "$pid" || status=$?
    [ "$status" -lt 2 ] || failed=$((failed + 1))
  done
  same "$dir/v.$ext.org" "$work/original.$ext" || lost=$((lost + 1))
  same "$dir/v.$ext" "$saved" || lost=$((lost + 1))
done
echo "two resave runs at once: $trials trials, $lost with the original or the saved version lost, $failed runs failed"
failures=$((failures + lost + failed))

[ "$failures" -eq 0 ] || { echo "stress: $failures lost, torn or failed" >&2; exit 1; }
echo "stress: nothing lost"
