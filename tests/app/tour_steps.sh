# The steps the tour scripts share, sourced by a tour script once it has set `program` and
# `out`: a virtual X display (the script runs itself again under xvfb-run, with its own
# arguments), a scratch folder `work` (also for the settings the file dialogs remember, never
# the user's), screenshots into `out`, clicks and keys on the main window `win`, and starting
# the program.
# Needs xvfb-run, xdotool, xwd, ImageMagick's convert and import.

if [ -z "${QUIBREL_TOUR_INNER:-}" ]; then
  exec env QUIBREL_TOUR_INNER=1 xvfb-run -a -s "-screen 0 1280x900x24 -nolisten tcp" "$0" "$@"
fi

mkdir -p "$out"
rm -f "$out"/*.png
work=$(mktemp -d)
app=""
win=""
trap 'kill $app 2>/dev/null || true; rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=xcb
export XDG_CONFIG_HOME=$work/config

# Places are the window design's, measured from the main window's top left: the menu bar
# takes 18 pixels, and a tab sheet's content starts at (3, 52).
sheet() { echo $(($1 + 3)) $(($2 + 52)); }
step=0
# The main window, after a pause for it to settle.
shot() {
  sleep "${2:-0.8}"
  step=$((step + 1))
  xwd -silent -id "$win" | convert xwd:- "png:$out/$(printf %02d "$step")-$1.png"
}
# The whole screen: menus, boxes and dialogs are windows of their own.
screen() {
  sleep 0.8
  step=$((step + 1))
  import -window root "$out/$(printf %02d "$step")-$1.png"
}
click() { xdotool mousemove --window "$win" "$1" "$2" click 1; sleep 0.3; }
typeinto() { click "$1" "$2"; xdotool key ctrl+a; xdotool type --delay 20 "$3"; sleep 0.2; }
keys() { xdotool mousemove --window "$win" 400 300 windowfocus --sync "$win" key "$@"; sleep 0.6; }
menu() { keys "$1" "$2"; }
# The newest visible window other than the main one whose name matches $1 (a message box or a
# file dialog) gets the xdotool command that follows.
answer() {
  sleep 1
  local box
  box=$(xdotool search --onlyvisible --name "$1" | grep -v "^$win\$" | tail -1)
  xdotool mousemove --window "$box" 20 20 windowfocus --sync "$box"
  shift
  xdotool "$@"
  sleep 0.6
}

# Starts the program with the given arguments and waits for its main window.
start() {
  "$program" "$@" &
  app=$!
  for _ in $(seq 1 100); do
    win=$(xdotool search --onlyvisible --name '^Quibrel$' 2>/dev/null | head -1 || true)
    [ -n "$win" ] && break
    sleep 0.2
  done
  [ -n "$win" ] || { echo "no window captioned Quibrel" >&2; exit 1; }
  sleep 1
}

# O K on the OS-family panel, and Return on the confirmation: a file named at start replays.
confirm_family() {
  click 376 418
  answer '最終確認' key Return
}
