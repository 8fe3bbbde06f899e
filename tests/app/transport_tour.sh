#!/usr/bin/env bash
# The transport sheet as a lab student sees it, on a virtual X display: the program opens a
# saved file (by default p-type Ge, an 11 meV acceptor at 1E15, 100 K to 600 K: the Hall sign
# flip), then the sheet 輸送特性 with its grid, text and three charts, the grid scrolled to its
# end, and the sheet again after the Hall factor is set to 1.18; one screenshot each in OUTDIR.
# Not part of ctest: run it by hand and look at the pictures.
# Usage: transport_tour.sh PROGRAM OUTDIR [FILE.np]   (Si 1E15 20-700 K shows freeze-out too)
# Needs what tour_steps.sh needs.
set -euo pipefail
program=$(realpath "$1")
out=$(realpath -m "$2")
given=${3:+$(realpath "$3")}

source "$(dirname "$0")/tour_steps.sh"
file=${given:-$work/p-ge.np}
[ -n "$given" ] ||
  printf '100\r\n600\r\n1\r\n0\r\n0\r\n11\r\n0\r\n0\r\n0\r\n1E15\r\n0\r\n2\r\n' >"$file"

start "$file"
confirm_family
shot replayed 1.5

click "${QUIBREL_TRANSPORT_TAB_X:-720}" 39; shot transport-sheet
# The grid's last rows.
click $(sheet 300 150)
xdotool key ctrl+End
shot transport-grid-end
# r_H = 1.18 typed into its spin box.
click $(sheet 130 17)
xdotool key ctrl+a type --delay 30 "1.18"
xdotool key Return
shot transport-hall-factor
echo "screenshots in $out"
