# SPDX-License-Identifier: GPL-3.0-or-later
# What the screenshot scripts share, sourced inside their Xvfb session: finding
# a shown window by its title and capturing windows from the screen.

# Waits until the window of that exact title is shown, prints its id.
window() {
  for i in $(seq 1 100); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true)
    [ -n "$id" ] && { echo "$id"; return; }
    sleep 0.1
  done
  echo "screenshot: no window \"$1\"" >&2
  exit 1
}

# Captures the window $1 into the file $2, or with a third window the
# rectangle from the first to the right and bottom edges of both (from the
# screen, so only what a user sees).
shoot() {
  sleep 1
  eval "$(xdotool getwindowgeometry --shell "$1")"; x=$X y=$Y w=$WIDTH h=$HEIGHT
  if [ -n "${3:-}" ]; then
    eval "$(xdotool getwindowgeometry --shell "$3")"
    [ $((X + WIDTH)) -gt $((x + w)) ] && w=$((X + WIDTH - x))
    [ $((Y + HEIGHT)) -gt $((y + h)) ] && h=$((Y + HEIGHT - y))
  fi
  import -window root -crop "${w}x${h}+${x}+${y}" +repage "$2"
  echo "wrote $2"
}
