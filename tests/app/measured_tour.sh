#!/usr/bin/env bash
# A lab student's last step, on a virtual X display: the program opens a start for Si:P
# (examples/si-p-fit-start.np), then ファイル → 測定データを開く... reads the table of n(T)
# (examples/si-p-measured-n.csv) and its points appear over the electron charts; the fit window
# fits ND1 and ΔED1, 入力に反映 puts them into the inputs, and Run draws the fitted curve through
# the points, and the chart is saved as a picture with them; then a table with headers of its
# own goes through the column dialog, and p-Ge's rho and R_H are marked on 輸送特性. One
# screenshot per step in OUTDIR. Not part of ctest: run it by hand and look.
# Usage: measured_tour.sh PROGRAM OUTDIR
# Needs what tour_steps.sh needs.
set -euo pipefail
program=$(realpath "$1")
out=$(realpath -m "$2")
examples=$(realpath "$(dirname "$0")/../../examples")

source "$(dirname "$0")/tour_steps.sh"

# The file menu's items counted up from its first, wrapping round to the last (終了): the
# measured-data group sits just above it, and the arrow keys skip separators and disabled items.
file_item_up() {
  keys alt+f
  for _ in $(seq "$1"); do xdotool key Up; sleep 0.1; done
  xdotool key Return
  sleep 0.6
}

start "$examples/si-p-fit-start.np"
confirm_family
shot start-replayed 1.5

file_item_up 4
answer '.' type --delay 20 "$examples/si-p-measured-n.csv"
xdotool key Return
sleep 1
shot measured-opened
click 250 39; shot carriers-with-points
click 297 494; shot carriers-inverse-with-points; click 297 494

file_item_up 2
sleep 1
fit=$(xdotool search --onlyvisible --name 'フィット' | tail -1)
screen fit-window
# 合わせる, then 入力に反映.
xdotool mousemove --window "$fit" "${QUIBREL_FIT_BUTTON_X:-50}" "${QUIBREL_FIT_BUTTON_Y:-109}" click 1
sleep 1.5
screen fitted
xdotool mousemove --window "$fit" "${QUIBREL_APPLY_BUTTON_X:-137}" "${QUIBREL_APPLY_BUTTON_Y:-109}" click 1
sleep 0.8
screen applied
xdotool windowunmap "$fit" || true
sleep 0.5
click 70 39; shot inputs-after-apply
# Run, then the electrons against T and 1000/T with the fitted curve through the points.
keys F5
sleep 1
click 250 39; shot run-with-points
click 297 494; shot run-inverse-with-points
# The electrons' chart saved as a picture from its menu: the points go with it.
xdotool mousemove --window "$win" $(sheet 180 200) click 3
sleep 0.6
xdotool key Down Return
answer '.' type --delay 20 "$out/saved-electrons-with-points.png"
xdotool key Return
sleep 1

# A table of the lab's own: °C and m^-3 under names of its own, asked about in the column dialog.
printf '# our Hall bar, sample 3\nTemp (C);n (m^-3)\n-223.15;2.1e19\n-173.15;3.9e20\n-73.15;9.6e20\n26.85;1.0e21\n' >"$work/lab.csv"
file_item_up 4
answer '.' type --delay 20 "$work/lab.csv"
xdotool key Return
screen column-dialog
answer '測定データの列' key Return
click 250 39; click 297 494; shot lab-table-points

# p-Ge: its start opened, then its rho and R_H, marked on 輸送特性.
keys alt+f o
answer '.' type --delay 20 "$examples/ge-p-fit-start.np"
xdotool key Return
sleep 1.5
file_item_up 4
answer '.' type --delay 20 "$examples/ge-p-measured-rho-hall.csv"
xdotool key Return
click "${QUIBREL_TRANSPORT_TAB_X:-720}" 39; shot transport-with-points 1.5
echo "screenshots in $out"
