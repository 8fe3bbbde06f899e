#!/usr/bin/env bash
# The window at the display factors 150 % and 200 %, on a virtual X display large enough for
# 200 %: the factor is kept in the settings as the options menu keeps it, then the program
# starts on a Ge file whose replay leaves both notes over the results; then the carrier charts,
# the Fermi-level chart, the analysis sheet, a message box and the help for the additions. One
# screenshot each in OUTDIR. Not part of ctest: run it by hand and look at the pictures.
# Usage: zoom_tour.sh PROGRAM OUTDIR
# Needs what tour_steps.sh needs.
set -euo pipefail
if [ -z "${QUIBREL_TOUR_INNER:-}" ]; then
  exec env QUIBREL_TOUR_INNER=1 xvfb-run -a -s "-screen 0 1700x1300x24 -nolisten tcp" "$0" "$@"
fi
program=$(realpath "$1")
out=$(realpath -m "$2")
here=$(cd "$(dirname "$0")" && pwd)

source "$here/tour_steps.sh"

printf '10\r\n1000\r\n1\r\n12\r\n0\r\n0\r\n0\r\n3E17\r\n0\r\n0\r\n0\r\n2\r\n' >"$work/ge-3e17.np"

for percent in 150 200; do
  mkdir -p "$work/config/quibrel"
  printf '[Display]\nZoomPercent=%s\n' "$percent" >"$work/config/quibrel/quibrel.conf"
  # Places of the design, at the factor.
  at() { echo $(($1 * percent / 100)) $(($2 * percent / 100)); }
  start "$work/ge-3e17.np"
  click $(at 376 418)
  answer '最終確認' key Return
  sleep 2
  shot "$percent-results-and-notes" 1.5
  click $(at 160 39); shot "$percent-carrier-charts"
  click $(at 250 39); shot "$percent-fermi-chart"
  click $(at 545 39); shot "$percent-analysis"
  click $(at 60 39)
  keys alt+h
  keys Down Down Down Return
  screen "$percent-additions-help"
  kill "$app"; wait "$app" 2>/dev/null || true
  sleep 0.5
done
echo "screenshots in $out"
