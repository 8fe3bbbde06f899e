#!/usr/bin/env bash
# The teaching analysis as a user sees it, on a virtual X display: the program opens a saved
# file (Si, a 45 meV donor at 1E15, 10 K to 1000 K), then every carrier chart view with its
# regime bands and fit lines, the Fermi-level chart, and the 解析 sheet, one screenshot each
# in OUTDIR. Not part of ctest: run it by hand and look at the pictures.
# Usage: analysis_tour.sh PROGRAM OUTDIR [FILE.np]
# Needs what tour_steps.sh needs.
set -euo pipefail
program=$(realpath "$1")
out=$(realpath -m "$2")
here=$(cd "$(dirname "$0")" && pwd)
file=$(realpath "${3:-$here/../../examples/si-donor-45mev-1e15.np}")

source "$here/tour_steps.sh"

start "$file"
confirm_family
shot replayed 1.5

# The tabs, from the left: conditions, carrier charts, Fermi level, formulas, analysis.
click 250 39; shot carriers-T
click $(sheet 296 444); shot carriers-inverse
click $(sheet 488 444); shot merged-inverse
click $(sheet 296 444); shot merged-T
click $(sheet 488 444)
click 420 39; shot fermi-T
click $(sheet 560 420); shot fermi-inverse
click "${QUIBREL_ANALYSIS_TAB_X:-598}" 39; shot analysis-sheet
xdotool mousemove --window "$win" $(sheet 360 380) click --repeat 12 --delay 50 5
shot analysis-sheet-text-end
# Zoomed into the hottest end of the electrons against 1000/T: the narrow bands open up.
click 250 39
click $(sheet 296 444)
xdotool mousemove --window "$win" 75 88 mousedown 1 mousemove --window "$win" 77 200 \
  mousemove --window "$win" 79 420 mouseup 1
shot zoomed-hot-end
echo "screenshots in $out"
