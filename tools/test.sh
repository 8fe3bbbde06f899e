#!/usr/bin/env bash
# Builds and runs every test, headless.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${QUIBREL_BUILD_DIR:-$root/build}
"$root/tools/setup.sh"
"$root/tools/build.sh" "$dir" "$@"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$dir" --output-on-failure -j2 --timeout 300
