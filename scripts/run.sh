#!/usr/bin/env bash
# Builds Tolvo (Release) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTOLVO_BUILD_TESTS=OFF >/dev/null
cmake --build build/release --target tolvo
exec build/release/src/tolvo "$@"
