#!/usr/bin/env bash
# Brings translations/*.ts up to date with the texts marked in the sources
# (tr(), QCoreApplication::translate, QT_TRANSLATE_NOOP). New texts arrive
# unfinished; texts no longer in the sources are dropped. Without source
# locations, so that the files change only when texts do.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
lupdate="${LUPDATE:-/usr/lib/qt6/bin/lupdate}"
cd "$root"
folders=(support model format documents components editor-controls editor plugins tools)
"$lupdate" -silent -locations none -no-obsolete -extensions cpp,h "${folders[@]}" \
  -source-language cs_CZ -ts translations/Corvane_en.ts translations/Corvane_cs.ts "$@"
