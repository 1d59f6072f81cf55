#!/usr/bin/env bash
# Brings translations/*.ts up to date with the texts marked in the sources
# (tr(), QCoreApplication::translate, QT_TRANSLATE_NOOP). New texts arrive
# unfinished; texts no longer in the sources are dropped. Without source
# locations, so that the files change only when texts do.
#
# TS_OUTPUT=file.ts writes a fresh file there instead (the translation test
# compares it with the files here). LUPDATE names the lupdate program.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
lupdate="${LUPDATE:-/usr/lib/qt6/bin/lupdate}"
cd "$root"
folders=(support model format documents components editor-controls editor plugins tools)
if [ -n "${TS_OUTPUT:-}" ]; then
  targets=("$TS_OUTPUT")
else
  targets=(translations/Corvane_en.ts translations/Corvane_cs.ts)
fi
"$lupdate" -silent -locations none -no-obsolete -extensions cpp,h "${folders[@]}" \
  -source-language cs_CZ -ts "${targets[@]}" "$@" 2> >(grep -v 'Qualifying with unknown namespace/class' >&2)
