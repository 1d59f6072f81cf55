#!/usr/bin/env bash
# Configures and builds Corvane into build/ (Ninja, warnings as errors).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCORVANE_WERROR=ON "$@" >/dev/null
cmake --build build -j "$(nproc)"
