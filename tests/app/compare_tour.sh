#!/usr/bin/env bash
# Runs kept for comparison and the CSV export as a user meets them, on a virtual X display: the
# program opens a saved file (Si, a 45 meV donor at 1E15, 10 K to 1000 K) and keeps it, runs
# and keeps 1E16, runs 1E17, then shows every chart view with the two kept runs, the 解析 sheet,
# the 輸送特性 sheet's charts with them, a chart saved as a picture, Clear, and the results
# saved as CSV, which Python's csv module reads back, and the question when the CSV would
# replace a file. Screenshots in OUTDIR. Not part of ctest: run it by hand and look at the
# pictures.
# The last run is also saved as a .np and given to quibrel-sweep --csv (beside PROGRAM in the
# build tree, or QUIBREL_SWEEP), whose output must equal the saved CSV byte for byte.
# Usage: compare_tour.sh PROGRAM OUTDIR [FILE.np]
# Needs what tour_steps.sh needs, and python3.
set -euo pipefail
program=$(realpath "$1")
out=$(realpath -m "$2")
here=$(cd "$(dirname "$0")" && pwd)
file=$(realpath "${3:-$here/../../examples/si-donor-45mev-1e15.np}")
sweep=$(realpath "${QUIBREL_SWEEP:-$(dirname "$program")/../cli/quibrel-sweep}")

source "$here/tour_steps.sh"
rm -f "$out"/*.csv "$out"/*.np

# The File menu's item N steps below its first (Qt skips disabled items and separators): 2 CSV,
# 3 keep, 4 forget the kept runs. By keyboard: the popups take no pointer moved by xdotool.
file_item() {
  xdotool mousemove --window "$win" 400 300 windowfocus --sync "$win" key alt+f
  sleep 0.5
  for _ in $(seq "$1"); do xdotool key Down; done
  xdotool key Return
  sleep 0.6
}
run() { click $(sheet 693 144); sleep 1.5; }

start "$file"
confirm_family
shot replayed 1.5

# Keep the opened run, run and keep 1E16, run 1E17.
xdotool mousemove --window "$win" 400 300 windowfocus --sync "$win" key alt+f
screen file-menu
xdotool key Escape
sleep 0.3
file_item 3
shot kept-1e15
typeinto $(sheet 520 58) 1e16
run
file_item 3
shot kept-1e16
typeinto $(sheet 520 58) 1e17
run
shot ran-1e17

# The chart views, each with the two kept runs.
click 250 39; shot carriers-T
click $(sheet 296 444); shot carriers-inverse
click $(sheet 488 444); shot merged-inverse
click $(sheet 296 444); shot merged-T
click $(sheet 488 444); click $(sheet 296 444)
click 420 39; shot fermi-T
click $(sheet 560 420); shot fermi-inverse
click "${QUIBREL_ANALYSIS_TAB_X:-598}" 39; shot analysis-sheet
click "${QUIBREL_TRANSPORT_TAB_X:-708}" 39; shot transport-sheet

# The electrons against 1000/T saved as a picture from the chart's menu.
click 250 39
xdotool mousemove --window "$win" $(sheet 180 200) click 3
screen chart-menu
xdotool key Down Return
answer '.' type --delay 20 "$out/saved-electrons-inverse.png"
xdotool key Return
sleep 1

# Clear keeps the kept runs; CSV then has nothing to save.
click 70 39
click $(sheet 693 200)
click 250 39; shot cleared-carriers-inverse
click 70 39
file_item 2
screen csv-without-results
xdotool key Return
sleep 0.5

# Run again and save the results as CSV, the name typed without an extension.
run
file_item 2
screen csv-dialog
answer '.' type --delay 20 "$out/results-1e17"
xdotool key Return
sleep 1
shot csv-saved
# Saved again under the same name: the program asks before it replaces the file; No keeps it.
file_item 2
answer '.' type --delay 20 "$out/results-1e17"
xdotool key Return
sleep 1
screen csv-replace-question
answer '確認' key Escape
shot csv-not-replaced
xdotool mousemove --window "$win" 400 300 windowfocus --sync "$win" key alt+f
sleep 0.5
xdotool key s
answer '.' type --delay 20 "$out/results-1e17.np"
xdotool key Return
sleep 1
if "$sweep" --csv "$out/results-1e17.np" | cmp - "$out/results-1e17.csv"; then
  echo "the saved CSV equals quibrel-sweep --csv of the saved .np"
fi

# Forget the kept runs.
file_item 4
click 250 39; shot comparison-cleared
python3 - "$out/results-1e17.csv" <<'PY'
import csv, sys
with open(sys.argv[1], newline="") as f:
    rows = list(csv.reader(f))
print("csv header:", rows[0])
print("csv rows:", len(rows) - 1, "first:", rows[1], "last:", rows[-1])
values = [[float(x) for x in row] for row in rows[1:]]
print("T from", values[0][0], "to", values[-1][0], "; n at 300 K:",
      [v[3] for v in values if v[0] == 300.0])
PY
echo "screenshots in $out"
