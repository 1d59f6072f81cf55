#!/usr/bin/env bash
# Sets up, builds and starts the editor on the bundled example vehicle.
# Further arguments are passed to the editor instead of the example.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
if [ $# -eq 0 ]; then
  # A working copy in the build tree, so that saving leaves the bundled file as it is.
  mkdir -p build/examples/CV242
  [ -e build/examples/CV242/CV242.eng ] || cp examples/CV242/CV242.eng build/examples/CV242/
  set -- "$PWD/build/examples/CV242/CV242.eng"
fi
exec build/bin/Corvane "$@"
