#!/usr/bin/env bash
# A new user's tour of the real program on a virtual X display, driven with xdotool through
# the mouse and keyboard only; a screenshot of the main window after every step goes to
# OUTDIR, and one of the whole screen where a box or a file dialog is up. Not part of ctest:
# run it by hand to look at the program as a user sees it. Its settings (the folder the file
# dialogs remember) live in a scratch folder, never the user's. XDG_CURRENT_DESKTOP=GNOME
# shows the boxes with GNOME's order of buttons.
# Usage: desktop_tour.sh PROGRAM OUTDIR            the tour of a new user
#        desktop_tour.sh PROGRAM OUTDIR FILE.np    started with a saved file, as the desktop
#                                                  entry does: copy grid cells, save a chart
# Needs what tour_steps.sh needs, and xclip to read the clipboard.
set -euo pipefail
program=$(realpath "$1")
out=$(realpath -m "$2")
file=${3:+$(realpath "$3")}

source "$(dirname "$0")/tour_steps.sh"

if [ -n "$file" ]; then
  # Started with a file: it opens once the OS family is confirmed.
  start "$file"
  shot started-with-file
  confirm_family
  shot replayed 1.5
  # Drag over two rows and two columns of the grid, then Ctrl+C.
  xdotool mousemove --window "$win" $(sheet 40 258) mousedown 1 mousemove --window "$win" $(sheet 250 280) mouseup 1
  xdotool key ctrl+c
  sleep 0.5
  echo "clipboard:"
  xclip -o -selection clipboard 2>/dev/null | cat -A
  shot grid-selected
  # A right click on the electrons' chart, then its first item, 画像を保存...
  click 250 39
  xdotool mousemove --window "$win" $(sheet 180 200) click 3
  sleep 0.6
  xdotool key Down Return
  answer '.' type --delay 20 "$work/electrons.png"
  xdotool key Return
  sleep 1
  cp "$work/electrons.png" "$out/saved-chart.png" 2>/dev/null && echo "chart picture: $(identify "$out/saved-chart.png")"
  shot chart-saved
  echo "screenshots in $out"
  exit 0
fi

# 1. Start and confirm the OS family with Return: Yes is the box's default.
start
shot start
click 376 418
screen confirm-box
answer '最終確認' key Return
shot os-confirmed

# 2. Donor 39 meV at 1E16 on Si, 10 K to 700 K by 1 K, and Run.
click $(sheet 208 36) # the first donor row's box
typeinto $(sheet 352 58) 39
typeinto $(sheet 520 58) 1e16
click $(sheet 693 144)
shot donor-run-sheet1 1.5
click 250 39; shot donor-run-sheet2
click 420 39; shot donor-run-sheet3
click 250 39; click $(sheet 488 444); shot donor-run-merged
click $(sheet 488 444)
click 70 39

# 3. Default set 4 from the options menu, temperatures unlocked in the settings panel,
#    10 K to 1000 K by 0.1 K: the largest sweep.
menu alt+d 4
shot default-set-4
menu alt+d e
click 64 370
click 661 478
typeinto $(sheet 96 154) 10
typeinto $(sheet 96 178) 1000
typeinto $(sheet 96 202) 0.1
click $(sheet 693 144)
shot largest-run-sheet1 2
click 250 39; shot largest-run-sheet2
click $(sheet 296 444); shot largest-run-inverse
click $(sheet 488 444); shot largest-run-merged-inverse
click $(sheet 296 444); click $(sheet 488 444)
click 420 39; shot largest-run-sheet3
click $(sheet 560 420); shot largest-run-sheet3-inverse
click 70 39

# 4. Default set 2, Run, Save, Clear, Initialize, Open the saved file.
menu alt+d 2
typeinto $(sheet 96 154) 10
typeinto $(sheet 96 178) 700
typeinto $(sheet 96 202) 1
keys F5
shot set2-run 1.5
menu alt+f s
screen save-dialog
answer '.' type --delay 20 "$work/case.np"
xdotool key Return
sleep 0.8
shot set2-saved
click $(sheet 693 200)
shot cleared
click $(sheet 690 73)
shot initialized
keys ctrl+o
screen open-dialog
answer '.' type --delay 20 "$work/case.np"
xdotool key Return
shot opened 1.5
click 250 39; shot opened-sheet2
echo "saved file: $(od -c "$work/case.np" | head -3 | tr -s ' ')"
echo "screenshots in $out"
