#!/usr/bin/env bash
# Builds Corvane (as scripts/build.sh) and runs every benchmark under bench/.
# For each measured figure it prints the time, the throughput and the ratio
# to the floor that the benchmark names, measured in the same run. Options
# for Google Benchmark (for example --benchmark_repetitions=5) are passed on.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh >/dev/null
bin=build/bin
out=build/bench-results
mkdir -p "$out"

# program | measured benchmark | floor benchmark | items | what is measured
figures=(
  "bench_tokenizer|BM_TokenizeAndMarkComments|BM_ConvertUtf16ToUtf8||tokenizing a 1 MB engine file, floor: UTF-16 to UTF-8 alone"
  "ace_decode_bench|BM_ACEToBitmap|BM_ZlibInflate||decoding a compressed 1024x1024 ACE texture, floor: zlib inflate alone"
  "bench_document|BM_ReadDocuments|BM_TokenizeFiles|files|reading vehicle documents, floor: tokenizing the same files"
  "bench_document|BM_ReadAndSaveDocuments|BM_TokenizeFiles|files|reading and saving vehicle documents, floor: tokenizing the same files"
  "bench_document|BM_ReadLongLineWithWarnings|BM_TokenizeLongLine||reading a one-line file with 20000 warnings, floor: tokenizing it"
  "bench_save|BM_KeepingSave|BM_RewriteSave|files|saving that keeps the file's text, floor: rewriting the same documents"
  "bench_save|BM_KeepingSaveEdited|BM_RewriteSaveEdited|files|keeping save with one value edited, floor: rewriting the same documents"
  "bench_textview|BM_PaintScreenNearEnd|BM_PaintScreenNearStart||painting the text view at the end of a long file, floor: at its start"
  "bench_history|BM_RecordOneEdit|BM_SaveDocument||recording one typed edit as an undo step, floor: saving the document"
  "bench_editor_open|BM_StartProgramAndOpenEngine|BM_StartMinimalWidgetProgram||starting the editor program on the largest corpus engine until its window shows the file, floor: a program of its own that links only Qt Widgets and shows a minimal window"
  "bench_editor_open|BM_StartProgramAndOpenEngine|BM_StartMinimalTextWidgetProgram||the same program start, floor: that separate program showing one line of text in its window (it reads the font configuration and draws glyphs, as every window with text must)"
  "bench_editor_open|BM_StartAndOpenEngineWindow|BM_StartMinimalWidgetProgram||starting and opening that engine into its shown editor window alone (no main window), same floor"
  "bench_editor_open|BM_StartAndOpenEngineWindow|BM_StartAndShowMinimalWindow||the same, floor: the benchmark program itself (every library the editor links) showing a minimal window"
)

# Runs each program once; its console output goes to build/bench-results/.
declare -A ran=()
run() {
  local program=$1
  [ -n "${ran[$program]:-}" ] && return 0
  ran[$program]=1
  "$bin/$program" --benchmark_color=false --benchmark_out="$out/$program.json" --benchmark_out_format=json \
    "${@:2}" >"$out/$program.txt" 2>&1 || { echo "$program failed, see $out/$program.txt"; return 1; }
}

# The time per iteration in nanoseconds, and the throughputs, of one benchmark
# (the median when repeated).
query() {
  jq -r --arg name "$2" '
    [.benchmarks[] | select((.run_name | split("/")[0]) == $name and (.aggregate_name // "median") == "median"
                            and (.error_occurred // false) == false)]
    | last
    | if . == null then empty else
        (.real_time * ({"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}[.time_unit])) as $ns
        | "\($ns) \(.real_time) \(.time_unit) \(.bytes_per_second // 0) \(.items_per_second // 0)"
      end' "$out/$1.json"
}

failed=0
for entry in "${figures[@]}"; do
  IFS='|' read -r program measured floor items what <<<"$entry"
  if [ ! -x "$bin/$program" ]; then
    echo "$program: not built"
    continue
  fi
  run "$program" "$@" || { failed=1; continue; }
  read -r ns time unit bytes rate <<<"$(query "$program" "$measured")" || true
  read -r floorns _ <<<"$(query "$program" "$floor")" || true
  if [ -z "${ns:-}" ] || [ -z "${floorns:-}" ]; then
    echo "$program: $measured or $floor missing from the results"
    failed=1
    continue
  fi
  awk -v what="$what" -v program="$program" -v measured="$measured" -v floor="$floor" -v time="$time" \
    -v unit="$unit" -v bytes="$bytes" -v rate="$rate" -v items="$items" -v ns="$ns" -v floorns="$floorns" 'BEGIN {
      line = sprintf("%s %s: %.4g %s", program, measured, time, unit)
      if (bytes > 0) line = line sprintf(", %.1f MB/s", bytes / 1e6)
      if (items != "" && rate > 0) line = line sprintf(", %.0f %s/s", rate, items)
      printf "%s; ratio to %s: %.2f\n    (%s)\n", line, floor, ns / floorns, what
    }'
  unset ns floorns
done

# Benchmarks that this list does not know yet still run and show their own ratio lines.
for program in "$bin"/bench_* "$bin"/*_bench; do
  [ -x "$program" ] || continue
  name=$(basename "$program")
  [ -n "${ran[$name]:-}" ] && continue
  run "$name" "$@" || { failed=1; continue; }
  echo "$name (not in the list of figures):"
  grep -i 'ratio' "$out/$name.txt" | sed 's/^/    /' || true
done
# The editor window on an X display too (the figures above are offscreen), when Xvfb is there.
if [ -x "$bin/bench_editor_open" ] && command -v xvfb-run >/dev/null; then
  echo "bench_editor_open on an X display (xvfb-run):"
  QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1600x1000x24" "$bin/bench_editor_open" --benchmark_color=false "$@" \
    2>/dev/null | grep -E '^(ratio|share)' | sed 's/^/    /' || failed=1
fi
# The command-line tool on whole folders of vehicle files, against floors of its own.
bash scripts/bench-cli.sh || failed=1
# The document fuzz target's rate, when the fuzz build exists.
bash scripts/bench-fuzz.sh || failed=1
exit "$failed"
