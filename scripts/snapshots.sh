#!/usr/bin/env bash
# Renders every snapshot page (controls in each state, the theme, symbols and artwork) offscreen
# at 2x to PNG files under build/snapshots/, plus build/snapshots/contact-sheet.png.
# An optional argument renders only the pages whose names contain it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build/debug -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTOLVO_SANITIZE=ON >/dev/null
cmake --build build/debug --target tolvo_snapshots
QT_QPA_PLATFORM=offscreen build/debug/tests/ui/tolvo_snapshots --out build/snapshots "$@"
