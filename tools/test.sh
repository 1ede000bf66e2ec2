#!/usr/bin/env bash
# Builds everything and runs every test, native and under Wine. The CTest
# summary is the last thing printed.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/build.sh
# The portable code's unit tests and fuzz seeds under the sanitizers. The
# native summary still comes last; a failure here fails the run all the same.
cmake --preset asan >/dev/null
cmake --build --preset asan
asan_status=0
ctest --preset asan || asan_status=$?
ctest --preset native "$@"
exit "$asan_status"
