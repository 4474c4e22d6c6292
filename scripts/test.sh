#!/usr/bin/env bash
# Builds Tolvo with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test suite,
# the X11 ones against an Xvfb server that the test run starts itself; builds a Release tree too.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build/debug -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTOLVO_SANITIZE=ON >/dev/null
cmake --build build/debug
# The tests and benchmarks must build optimised too, where the compiler and Qt's macros see more.
# That tree is only built (run.sh builds the program there, without the tests); the tests run in
# the sanitizer tree.
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTOLVO_BUILD_TESTS=ON >/dev/null
cmake --build build/release

# --- fuzzing: a clang tree of its own with the libFuzzer targets, each run for a short budget
# (TOLVO_FUZZ_SECONDS; tests/fuzz/README.md says how to run them longer) ---
cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DTOLVO_FUZZ=ON >/dev/null
cmake --build build/fuzz
(cd build/fuzz && ctest --output-on-failure -j "$(nproc)")
# --- end of fuzzing ---

cd build/debug
ctest --output-on-failure -j "$(nproc)"
