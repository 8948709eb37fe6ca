# Steps of the end-to-end tests that drive the program through the X server's own pointer and
# keys (xdotool). Sourced by the test scripts, which set pid (the program's process) and log
# (the file its stderr goes to).

fail() {
  echo "$(basename "$0"): $*" >&2
  for w in $(xdotool search --onlyvisible --name . 2>/dev/null); do echo "window: $(xdotool getwindowname $w)" >&2; done
  [[ -s "$log" ]] && cat "$log" >&2
  kill "$pid" 2>/dev/null
  exit 1
}

# The id of the visible window with exactly this title, once it is there. A search that meets
# a window going away fails, so it is tried again rather than waited on.
window() {
  local id
  for ((tries = 0; tries < 150; ++tries)); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
    [[ -n "$id" ]] && echo "$id" && return 0
    sleep 0.1
  done
  return 1
}

# Waits until the window with this id and title is no longer on the screen.
gone() {
  for ((tries = 0; tries < 150; ++tries)); do
    xdotool search --onlyvisible --name "^$2\$" 2>/dev/null | grep -qx "$1" || return 0
    sleep 0.1
  done
  return 1
}

focus() {
  xdotool windowfocus --sync "$1" && sleep 0.2
}

# Finishes the start-up help: the focus stands on Next, and on Finish on the last page.
finish_help() {
  focus "$1"
  for page in 1 2 3 4 5 6 7; do
    xdotool key space
    sleep 0.2
  done
}

# Takes the main window's place and size (mainX, mainY, mainWIDTH, mainHEIGHT).
measure_main() {
  eval "$(xdotool getwindowgeometry --shell "$1" | sed 's/^/main/')"
}

# The main window's template is 295 x 265 dialog units, and its client area, the whole window
# without a window manager, has exactly that size; a point in dialog units, on the screen.
at() {
  echo $((mainX + $1 * mainWIDTH / 295)) $((mainY + $2 * mainHEIGHT / 265))
}

click() {
  xdotool mousemove $1 $2 click ${3:-1}
  sleep 0.3
}

# Fails when the program printed a warning or critical of the toolkit or of a library beneath it
# (GLib's "Domain-WARNING **" and "Domain-CRITICAL **" lines).
no_toolkit_messages() {
  if grep -E -- '-(WARNING|CRITICAL) \*\*' "$log" >&2; then
    fail "the toolkit warned"
  fi
}
