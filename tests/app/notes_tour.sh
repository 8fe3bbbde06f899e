#!/usr/bin/env bash
# The notes over the results and the formula sheet of a Fermi-Dirac run, on a virtual X display:
# Si with a 45 meV donor at 1E20, 250 K to 300 K, run with Fermi-Dirac statistics (the
# heavy-doping note alone) and its formula sheet; then Ge with a 12 meV donor at 3E17, 10 K to
# 1000 K, with Boltzmann statistics (the degeneracy note naming each span, the heavy-doping note
# stacked on it) and the designed formula sheet; last the settings panel's words on the
# statistics. One screenshot each in OUTDIR. Not part of ctest: run it by hand and look at the
# pictures.
# Usage: notes_tour.sh PROGRAM OUTDIR
# Needs what tour_steps.sh needs.
set -euo pipefail
program=$(realpath "$1")
out=$(realpath -m "$2")
here=$(cd "$(dirname "$0")" && pwd)

source "$here/tour_steps.sh"

printf '250\r\n300\r\n10\r\n45\r\n0\r\n0\r\n0\r\n1E20\r\n0\r\n0\r\n0\r\n1\r\nstatistics=fermi-dirac\r\n' \
  >"$work/si-1e20-fd.np"
printf '10\r\n1000\r\n1\r\n12\r\n0\r\n0\r\n0\r\n3E17\r\n0\r\n0\r\n0\r\n2\r\n' >"$work/ge-3e17.np"
formula_tab_x=${QUIBREL_FORMULA_TAB_X:-520}

start "$work/si-1e20-fd.np"
confirm_family
shot heavy-doping-note-fermi-dirac 1.5
click "$formula_tab_x" 39; shot formula-sheet-fermi-dirac

# Open (Ctrl+O) the Ge file: its replay is a Boltzmann run.
click 60 39
keys ctrl+o
answer '.' type --delay 20 "$work/ge-3e17.np"
xdotool key Return
sleep 2
shot degeneracy-and-heavy-doping-notes 1.5
click "$formula_tab_x" 39; shot formula-sheet-boltzmann
click 60 39
menu alt+d e; shot settings-panel
echo "screenshots in $out"
