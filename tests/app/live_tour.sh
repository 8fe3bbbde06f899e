#!/usr/bin/env bash
# The live panel as a lecturer uses it, on a virtual X display: the program opens a saved file
# (Si, a 39 meV donor at 1E13 compensated by a 45 meV acceptor at 1E12, 10 K to 1000 K), the
# panel comes up from the Options menu, and ND1 is dragged from 1E13 to 1E19 with the Fermi
# level against T on show, then again with the band picture; screenshots of the whole screen
# while the button is held, and after the release. Not part of ctest: run it by hand and look
# at the pictures.
# Usage: live_tour.sh PROGRAM OUTDIR
# Needs what tour_steps.sh needs.
set -euo pipefail
program=$(realpath "$1")
out=$(realpath -m "$2")

source "$(dirname "$0")/tour_steps.sh"
file=$work/light-donor.np
printf '10\r\n1000\r\n1\r\n39\r\n0\r\n45\r\n0\r\n1E13\r\n0\r\n1E12\r\n0\r\n1\r\n' >"$file"

start "$file"
confirm_family
shot replayed 1.5
menu alt+d l
panel=$(xdotool search --onlyvisible --name '^ライブ$' | head -1)
[ -n "$panel" ] || { echo "no live panel" >&2; exit 1; }
# The panel under the window, where it hides none of it (Xvfb has no window manager to
# place it beside).
xdotool windowmove "$panel" 230 700
sleep 0.5
screen panel-up

# The ND1 slider is the panel's first; its handle stands at 1E13, 60 of 220 steps along.
# Places are measured on the panel as Xvfb shows it (the handle's centre travels 241 pixels).
geometry=$(xdotool getwindowgeometry --shell "$panel")
eval "$geometry"
slider_left=${QUIBREL_LIVE_SLIDER_LEFT:-123}
slider_width=${QUIBREL_LIVE_SLIDER_WIDTH:-241}
slider_y=${QUIBREL_LIVE_SLIDER_Y:-18}
at() { echo $((slider_left + slider_width * $1 / 220)); }

drag() {
  local name=$1
  xdotool mousemove --window "$panel" "$(at 60)" "$slider_y" mousedown 1
  sleep 0.3
  for position in 60 80 100 120 140 160 180; do
    xdotool mousemove --window "$panel" "$(at "$position")" "$slider_y"
    sleep 0.4
    [ $((position % 40)) -eq 20 ] && screen "$name-dragging-$position"
  done
  # One pixel on: the last step's pixel rounds to the step below.
  xdotool mousemove --window "$panel" $(($(at 180) + 1)) "$slider_y"
  sleep 0.6
  screen "$name-held-at-1E19"
  xdotool mouseup 1
  sleep 1
  screen "$name-released"
}

click 420 39
drag fermi-T
# Back to 1E13 in one sweep of the handle, and let go: a Run at 1E13.
xdotool mousemove --window "$panel" "$(at 180)" "$slider_y" mousedown 1
sleep 0.3
xdotool mousemove --window "$panel" "$(at 60)" "$slider_y"
sleep 0.5
xdotool mouseup 1
sleep 1
band_tab=${QUIBREL_BAND_TAB_X:-620}
click "$band_tab" 39
drag band-picture
echo "screenshots in $out"
