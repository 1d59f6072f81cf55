#!/usr/bin/env bash
# Builds the headless libraries and their tests with AddressSanitizer and
# UndefinedBehaviorSanitizer (leak detection included) into build-sanitize/
# and runs the tests; any sanitizer report fails a test.
set -euo pipefail
# Assertions stay on; -O1 with line tables only compiles in half the time of
# -O2 -g and still gives the sanitizers' reports their source lines.
cd "$(dirname "$0")/.."
build=${CORVANE_SANITIZE_BUILD:-build-sanitize}
cmake -S . -B "$build" -G Ninja -DCORVANE_WERROR=ON -DCORVANE_SANITIZE=ON \
  -DCORVANE_BUILD_GUI=OFF -DCORVANE_BUILD_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" "$@" >/dev/null
cmake --build "$build" -j "$(nproc)"
export ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cd "$build"
ctest --output-on-failure -j "$(nproc)" --timeout 600
