#!/usr/bin/env bash
# The teaching analysis as a user sees it, on a virtual X display: the program opens a saved
# file (Si, a 45 meV donor at 1E15, 10 K to 1000 K), then every carrier chart view with its
# regime bands and fit lines, the Fermi-level chart, and the 解析 sheet, one screenshot each
# in OUTDIR. Not part of ctest: run it by hand and look at the pictures.
# Usage: analysis_tour.sh PROGRAM OUTDIR [FILE.np]
# Needs xvfb-run, xdotool, xwd and ImageMagick's convert.
set -euo pipefail
program=$(realpath "$1")
out=$(realpath -m "$2")
here=$(cd "$(dirname "$0")" && pwd)
file=$(realpath "${3:-$here/../../examples/si-donor-45mev-1e15.np}")

if [ -z "${QUIBREL_TOUR_INNER:-}" ]; then
  exec env QUIBREL_TOUR_INNER=1 xvfb-run -a -s "-screen 0 1280x900x24 -nolisten tcp" "$0" "$@"
fi

mkdir -p "$out"
rm -f "$out"/*.png
trap 'kill $app 2>/dev/null || true' EXIT
export QT_QPA_PLATFORM=xcb

# Places are the window design's, measured from the main window's top left: the menu bar
# takes 18 pixels, and a tab sheet's content starts at (3, 52).
sheet() { echo $(($1 + 3)) $(($2 + 52)); }
step=0
shot() {
  sleep "${2:-0.8}"
  step=$((step + 1))
  xwd -silent -id "$win" | convert xwd:- "png:$out/$(printf %02d "$step")-$1.png"
}
click() { xdotool mousemove --window "$win" "$1" "$2" click 1; sleep 0.3; }
answer() {
  sleep 1
  local box
  box=$(xdotool search --onlyvisible --name "$1" | grep -v "^$win\$" | tail -1)
  xdotool mousemove --window "$box" 20 20 windowfocus --sync "$box"
  shift
  xdotool "$@"
  sleep 0.6
}

"$program" "$file" &
app=$!
win=""
for _ in $(seq 1 100); do
  win=$(xdotool search --onlyvisible --name '^Quibrel$' 2>/dev/null | head -1 || true)
  [ -n "$win" ] && break
  sleep 0.2
done
[ -n "$win" ] || { echo "no window captioned Quibrel" >&2; exit 1; }
sleep 1
click 376 418
answer '最終確認' key Return
shot replayed 1.5

# The tabs, from the left: conditions, carrier charts, Fermi level, formulas, analysis.
click 250 39; shot carriers-T
click $(sheet 296 444); shot carriers-inverse
click $(sheet 488 444); shot merged-inverse
click $(sheet 296 444); shot merged-T
click $(sheet 488 444)
click 420 39; shot fermi-T
click $(sheet 560 420); shot fermi-inverse
click "${QUIBREL_ANALYSIS_TAB_X:-652}" 39; shot analysis-sheet
xdotool mousemove --window "$win" $(sheet 360 380) click --repeat 12 --delay 50 5
shot analysis-sheet-text-end
# Zoomed into the hottest end of the electrons against 1000/T: the narrow bands open up.
click 250 39
click $(sheet 296 444)
xdotool mousemove --window "$win" 75 88 mousedown 1 mousemove --window "$win" 77 200 \
  mousemove --window "$win" 79 420 mouseup 1
shot zoomed-hot-end
echo "screenshots in $out"
