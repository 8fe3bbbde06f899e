#!/usr/bin/env bash
# The energy-band sheet as a user sees it, on a virtual X display: the program opens a saved
# file (Si, a 45 meV donor at 1E16 compensated by a 45 meV acceptor at 1E15, 10 K to 1000 K),
# then the sheet エネルギー帯図 at 30 K, 300 K and 900 K typed into its spin box, a temperature
# chosen by a grid row and one by a click on the electrons against 1000/T, and after Clear; one
# screenshot each in OUTDIR. Not part of ctest: run it by hand and look at the pictures.
# Usage: band_picture_tour.sh PROGRAM OUTDIR [FILE.np]   (another file: its own temperatures)
# Needs what tour_steps.sh needs.
set -euo pipefail
program=$(realpath "$1")
out=$(realpath -m "$2")
given=${3:+$(realpath "$3")}

source "$(dirname "$0")/tour_steps.sh"
file=${given:-$work/compensated.np}
[ -n "$given" ] ||
  printf '10\r\n1000\r\n1\r\n45\r\n0\r\n45\r\n0\r\n1E16\r\n0\r\n1E15\r\n0\r\n1\r\n' >"$file"

# Types a temperature into the sheet's spin box and confirms it with Return.
temperature() {
  click $(sheet 660 19)
  xdotool key ctrl+a type --delay 30 "$1"
  xdotool key Return
}

start "$file"
confirm_family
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
