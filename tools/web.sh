#!/usr/bin/env bash
# Quibrel in the browser. The Qt-free layers built with Emscripten into build-web/: the page
# (build-web/page, opened from the folder or any static host) and build-web/quibrel-sweep.js,
# the batch tool as a node command taking the native tool's arguments.
#   tools/web.sh build               builds build-web/
#   tools/web.sh                     builds, then serves the page locally and prints its address
#   tools/web.sh test NATIVE_SWEEP   builds, then holds the command and the page (headless
#                                    Chromium) against the native quibrel-sweep; exits 77 when
#                                    Emscripten, node or Chromium is missing
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${QUIBREL_WEB_DIR:-$root/build-web}
# Debian's emscripten finds node-acorn there when node is not Debian's own.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

have_tools() {
  command -v emcmake >/dev/null && command -v node >/dev/null && command -v npm >/dev/null
}

build() {
  if [ ! -f "$out/build.ninja" ]; then
    emcmake cmake -S "$root/web" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  fi
  nice cmake --build "$out"
  if [ ! -d "$root/web/node_modules" ] ||
     [ "$root/web/package-lock.json" -nt "$root/web/node_modules/.package-lock.json" ]; then
    (cd "$root/web" && npm ci --no-audit --no-fund --loglevel=error)
  fi
  node "$root/web/tools/bundle.mjs" "$out/quibrel-module.js" "$out/page"
}

case "${1:-serve}" in
  build)
    build
    ;;
  serve)
    build
    port=${PORT:-8000}
    echo "Quibrel: http://localhost:$port/  (or open $out/page/index.html directly; Ctrl+C stops)"
    exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$out/page"
    ;;
  test)
    native=${2:?usage: tools/web.sh test NATIVE_QUIBREL_SWEEP}
    chromium=${QUIBREL_CHROMIUM:-/usr/bin/chromium}
    if ! have_tools || [ ! -x "$chromium" ]; then
      echo "Emscripten, node, npm or Chromium missing: web tests skipped"
      exit 77
    fi
    if [ ! -d "$root/web/node_modules" ] &&
       ! (cd "$root/web" && npm ci --no-audit --no-fund --loglevel=error); then
      echo "The page's npm packages could not be installed (no registry?): web tests skipped"
      exit 77
    fi
    build
    "$root/web/tests/same_bytes.sh" "$native" "$out/quibrel-sweep.js"
    QUIBREL_CHROMIUM=$chromium node "$root/web/tests/page_test.mjs" "$out/page" "$native" \
      ${QUIBREL_WEB_SHOTS:+"$QUIBREL_WEB_SHOTS"}
    ;;
  *)
    sed -n '2,10p' "$0" >&2
    exit 2
    ;;
esac
