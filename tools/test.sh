#!/usr/bin/env bash
# Builds everything and runs every test, native and under Wine. The CTest
# summary is the last thing printed.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/build.sh
ctest --preset native "$@"
