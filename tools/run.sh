#!/usr/bin/env bash
# Builds and starts the program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/setup.sh"
"$root/tools/build.sh" "$root/build"
if [ -x "$root/build/app/quibrel" ]; then
  exec "$root/build/app/quibrel" "$@"
fi
exec "$root/build/cli/quibrel-sweep" "$root/examples/donor-acceptor.np"
