#!/usr/bin/env bash
# Crystals and constants as a teacher tries them, on a virtual X display: p-type Si with the
# literature constants (results, formula sheet, material window), 4H-SiC with a 230 meV Al
# acceptor at 1E17 (the band picture at 300 K shows how little of it is ionised), and a crystal
# of one's own carried in its file. One screenshot each in OUTDIR. Not part of ctest: run it by
# hand and look at the pictures. The user's data folder is a scratch folder.
# Usage: materials_tour.sh PROGRAM OUTDIR
# Needs what tour_steps.sh needs.
set -euo pipefail
program=$(realpath "$1")
out=$(realpath -m "$2")

source "$(dirname "$0")/tour_steps.sh"
export XDG_DATA_HOME=$work/data
formula_tab_x=${QUIBREL_FORMULA_TAB_X:-520}
band_tab=${QUIBREL_BAND_TAB_X:-620}

twelve_p='10\r\n700\r\n1\r\n0\r\n0\r\n45\r\n0\r\n0\r\n0\r\n1E16\r\n0\r\n1\r\n'
printf "${twelve_p}constants=literature\r\n" >"$work/si-literature.np"
printf '10\r\n1000\r\n1\r\n0\r\n0\r\n230\r\n0\r\n0\r\n0\r\n1E17\r\n0\r\n0\r\ncrystal=4H-SiC\r\n' \
  >"$work/sic-al.np"
printf '10\r\n700\r\n1\r\n0\r\n0\r\n45\r\n0\r\n0\r\n0\r\n1E16\r\n0\r\n0\r\ncrystal=Teaching crystal\r\nm_n=0.3\r\nm_p=0.6\r\nvalleys_c=2\r\nvalleys_v=1\r\neg0_eV=0.9\r\nalpha_eV_per_K=4e-4\r\nbeta_K=300\r\neps_r=12\r\nmu_n300=1200\r\ntheta_n=2\r\nmc_n=0.3\r\nfit_n=0.13\r\nmu_p300=400\r\ntheta_p=2\r\nmc_p=0.4\r\nfit_p=0.11\r\n' \
  >"$work/own.np"

stop() { kill "$app" 2>/dev/null || true; wait "$app" 2>/dev/null || true; sleep 0.5; }

# 1. p-type Si, 文献値.
start "$work/si-literature.np"
confirm_family
shot si-literature-replayed 1.5
click "$formula_tab_x" 39; shot si-literature-formula-sheet
click 60 39
menu alt+d e; shot settings-panel-with-intrinsic-box
click 572 478
screen si-literature-material-window
stop

# 2. 4H-SiC with a deep Al acceptor.
start "$work/sic-al.np"
confirm_family
shot sic-al-replayed 1.5
click "$band_tab" 39
click $(sheet 660 19)
xdotool key ctrl+a type --delay 30 300
xdotool key Return
shot sic-al-band-300K 1.2
stop

# 3. An own crystal, carried in its file to a configuration that never saved it.
start "$work/own.np"
confirm_family
shot own-crystal-replayed 1.5
menu alt+d e
click 572 478
screen own-crystal-material-window
echo "screenshots in $out"
