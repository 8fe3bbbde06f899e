#!/usr/bin/env bash
# Starts the real program on a virtual X display, takes a screenshot of its main window and
# checks that the window has its designed size and is not blank.
# Usage: desktop_smoke.sh PROGRAM SCREENSHOT.png
set -euo pipefail
program=$1
shot=$2
mkdir -p "$(dirname "$shot")"
rm -f "$shot"

if [ -z "${QUIBREL_SMOKE_INNER:-}" ]; then
  # xvfb-run finds a free display number and sets up its authority.
  exec env QUIBREL_SMOKE_INNER=1 xvfb-run -a -s "-screen 0 1280x900x24 -nolisten tcp" "$0" "$@"
fi

export QT_QPA_PLATFORM=xcb
# The settings of a scratch folder: a test never reads or writes the user's.
export XDG_CONFIG_HOME=$(mktemp -d)
"$program" &
app=$!
trap 'kill $app 2>/dev/null || true; rm -rf "$XDG_CONFIG_HOME"' EXIT

window=""
for _ in $(seq 1 100); do
  window=$(xwininfo -root -tree 2>/dev/null | awk '/"Quibrel"/ {print $1; exit}')
  [ -n "$window" ] && break
  kill -0 $app 2>/dev/null || { echo "quibrel ended before showing its window" >&2; exit 1; }
  sleep 0.2
done
[ -n "$window" ] || { echo "no window captioned Quibrel appeared" >&2; exit 1; }
sleep 1.5 # let the first paint finish

xwd -silent -id "$window" | convert xwd:- "png:$shot"
size=$(identify -format "%wx%h" "$shot")
colours=$(identify -format "%k" "$shot")
echo "screenshot $shot: $size, $colours colours"
width=${size%x*}
[ "$width" -eq 753 ] || { echo "main window is $width pixels wide, not 753" >&2; exit 1; }
[ "$colours" -gt 64 ] || { echo "main window looks blank" >&2; exit 1; }
