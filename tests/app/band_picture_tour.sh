#!/usr/bin/env bash
# The energy-band sheet as a user sees it, on a virtual X display: the program opens a saved
# file (Si, a 45 meV donor at 1E16 compensated by a 45 meV acceptor at 1E15, 10 K to 1000 K),
# then the sheet エネルギー帯図 at 30 K, 300 K and 900 K typed into its spin box, a temperature
# chosen by a grid row and one by a click on the electrons against 1000/T, and after Clear; one
# screenshot each in OUTDIR. Not part of ctest: run it by hand and look at the pictures.
# Usage: band_picture_tour.sh PROGRAM OUTDIR [FILE.np]   (another file: its own temperatures)
# Needs xvfb-run, xdotool, xwd and ImageMagick's convert.
set -euo pipefail
program=$(realpath "$1")
out=$(realpath -m "$2")
given=${3:+$(realpath "$3")}

if [ -z "${QUIBREL_TOUR_INNER:-}" ]; then
  exec env QUIBREL_TOUR_INNER=1 xvfb-run -a -s "-screen 0 1280x900x24 -nolisten tcp" "$0" "$@"
fi

mkdir -p "$out"
rm -f "$out"/*.png
work=$(mktemp -d)
trap 'kill $app 2>/dev/null || true; rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=xcb
file=${given:-$work/compensated.np}
[ -n "$given" ] ||
  printf '10\r\n1000\r\n1\r\n45\r\n0\r\n45\r\n0\r\n1E16\r\n0\r\n1E15\r\n0\r\n1\r\n' >"$file"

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
# Types a temperature into the sheet's spin box and confirms it with Return.
temperature() {
  click $(sheet 660 19)
  xdotool key ctrl+a type --delay 30 "$1"
  xdotool key Return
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

band_tab=${QUIBREL_BAND_TAB_X:-690}
click "$band_tab" 39; shot band-300K-at-first
temperature 30; shot band-30K
temperature 300; shot band-300K
temperature 900; shot band-900K
# Grid row 91 (100 K): the grid's rows are 19 pixels high; scroll it there with the keys.
click 20 39
click $(sheet 100 250)
xdotool key ctrl+Home
for _ in $(seq 1 91); do xdotool key Down; done
shot grid-row-100K
click "$band_tab" 39; shot band-chosen-in-grid
# The electrons against 1000/T, clicked a third of the way along the axis.
click 250 39
click $(sheet 296 444)
click 150 250; shot electrons-inverse-clicked
click "$band_tab" 39; shot band-chosen-on-chart
# Clear empties the sheet down to its hint.
click 20 39
click $(sheet 693 200)
click "$band_tab" 39; shot band-after-clear
echo "screenshots in $out"
