#!/usr/bin/env bash
# The program in English (--language=en), on a virtual X display: the OS-family panel and its
# box, a saved file replayed (Si, a 45 meV donor at 1E15, 10 K to 1000 K), every sheet and
# chart view, the help windows, the open dialog and a message box, one screenshot each in
# OUTDIR. Not part of ctest: run it by hand and look at the pictures.
# Usage: english_tour.sh PROGRAM OUTDIR [FILE.np]
# Needs what tour_steps.sh needs.
set -euo pipefail
program=$(realpath "$1")
out=$(realpath -m "$2")
here=$(cd "$(dirname "$0")" && pwd)
file=$(realpath "${3:-$here/../../examples/si-donor-45mev-1e15.np}")

source "$here/tour_steps.sh"

start --language=en "$file"
shot start-panel
click 376 418
screen final-check-box
answer 'Final check' key Return
shot replayed 1.5

# The sheets by their tabs (where the English captions put them); the charts' own switches
# sit where the design puts them.
tab() { click "$1" 39; }
tab 215; shot carriers-T
click $(sheet 296 444); shot carriers-inverse
click $(sheet 488 444); shot merged-inverse
click $(sheet 296 444); shot merged-T
click $(sheet 488 444)
tab 393; shot fermi-T
click $(sheet 560 420); shot fermi-inverse
tab 487; shot details
tab 546; shot analysis
tab 625; shot band-picture
tab 708; shot transport
tab 55; shot conditions-again

# The menus, the help windows, the open dialog and a box.
keys alt+f; screen file-menu; keys Escape
keys alt+o; screen options-menu; keys Escape
keys alt+o; keys s; shot settings-panel; click $(sheet 653 196)
keys F1; screen how-to-use
xdotool search --onlyvisible --name '^How to use$' | head -1 | xargs -r xdotool windowclose || true
keys ctrl+o; screen open-dialog; xdotool key Escape; sleep 0.6
click $(sheet 693 200); shot cleared
keys ctrl+s; screen nothing-to-save-box
echo "screenshots in $out"
