#!/usr/bin/env bash
# Installs what is missing, then configures and builds the three presets:
# native (portable code and tests), win32 (the shipped programs) and win64
# (the same programs for the tests under Wine).
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/setup.sh
for preset in win32 win64 native; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
done
