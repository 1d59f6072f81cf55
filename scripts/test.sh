#!/usr/bin/env bash
# Sets up, builds and runs every test: the normal build's tests, then the
# headless libraries' tests under AddressSanitizer and UndefinedBehaviorSanitizer
# (scripts/sanitize.sh), then each fuzz target for a bounded time
# (scripts/fuzz.sh; CORVANE_FUZZ_SECONDS sets the time per target). After each
# build, scripts/check-packages.sh proves that the package list covers it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
bash scripts/check-packages.sh build
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)" --timeout 600)
bash scripts/sanitize.sh
bash scripts/check-packages.sh "${CORVANE_SANITIZE_BUILD:-build-sanitize}"
bash scripts/fuzz.sh
bash scripts/check-packages.sh "${CORVANE_FUZZ_BUILD:-build-fuzz}"
