#!/usr/bin/env bash
# The main job: installs what is missing, builds both programs in every
# preset and lays out the sample discs (build/disc with the shipped 32-bit
# programs, build/disc-x64 with their 64-bit twins), then starts the shipped
# disc's menu under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/build.sh
python3 tools/disc/make_disc.py build/win32 build/disc
python3 tools/disc/make_disc.py build/win64 build/disc-x64
python3 tools/show_menu.py build/disc build/menu-screenshot.png
