#!/usr/bin/env bash
# Builds Tolvo with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test suite,
# the X11 ones against an Xvfb server that the test run starts itself.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build/debug -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTOLVO_SANITIZE=ON >/dev/null
cmake --build build/debug
cd build/debug
ctest --output-on-failure -j "$(nproc)"
