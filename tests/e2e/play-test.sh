#!/usr/bin/env bash
# Plays one program in a virtual X server the way a person would, with real
# key presses, and checks the window after every step: the title and size,
# the hexagons in gray, red and blue, the cursor squares, the black
# background, the status line, and exit status 0 after q. The program is
# told its display on its command line (-display :N) and has no DISPLAY in
# its environment; the soak test starts it with DISPLAY, so both ways are
# tried.
#
# Usage: play-test.sh SIDE PROGRAM PROBE
# With TESSARY_SCREENSHOT=FILE.png it also saves the window in the middle of
# the game as FILE.png.
source "$(dirname "$0")/lib.sh"

e2e_init "play-$1" "$1" "$2" "$3"
N=$SIDE C=$START

# ---- what the window should show ----

RED=() BLUE=() TURN=RED ROW=$C COL=$C

expect() {
  local red blue
  red=$(IFS=:; echo "${RED[*]}")
  blue=$(IFS=:; echo "${BLUE[*]}")
  e2e_expect "$1" "cursor=$ROW,$COL" "red=$red" "blue=$blue"
}

# Types the arrow keys that take the cursor from where it is to (R, C).
go() {
  local r=$1 c=$2 keys=()
  while [ "$ROW" -gt "$r" ]; do keys+=(Up); ROW=$((ROW - 1)); done
  while [ "$ROW" -lt "$r" ]; do keys+=(Down); ROW=$((ROW + 1)); done
  while [ "$COL" -gt "$c" ]; do keys+=(Left); COL=$((COL - 1)); done
  while [ "$COL" -lt "$c" ]; do keys+=(Right); COL=$((COL + 1)); done
  e2e_keys "${keys[@]}"
}

# Space on a free cell: the tile of the player to move, the cursor back to
# the start, the other player's turn.
place() {
  if [ "$TURN" = RED ]; then RED+=("$ROW,$COL") TURN=BLUE; else BLUE+=("$ROW,$COL") TURN=RED; fi
  ROW=$C COL=$C
  e2e_keys space
}

status_of() { e2e_status | cut -d' ' -f"$1"; }

# Passes once the status line reaches further right than window column $1,
# as a longer message makes it.
status_past() {
  local right
  right=$(status_of 2)
  [ "$right" -gt "$1" ] || { echo "  the status line ends at window column $right"; return 1; }
}

# Waits until a press of the space bar on a taken cell shows: the status line
# grows to "Not available." from one that ended at column $2; the board stays.
expect_not_available() {
  e2e_wait_for "$1" "the status line does not grow to \"Not available.\" past column $2" status_past "$2"
  expect "$1 changes nothing on the board"
}

# ---- start ----

e2e_start_x
e2e_start_program -display
e2e_log "window \"$TITLE\" 600x600 on display $DISPLAY, given as -display $DISPLAY"

expect "at start"
e2e_keep start
START_RIGHT=$(status_of 2)

# ---- moving and placing ----

go "$C" $((C + 1))
expect "right arrow"
place
expect "RED places right of the start"
[ "$(status_of 2)" -lt "$START_RIGHT" ] ||
  e2e_fail "after the first placement the status line should be shorter (no \"Start\") than at start"

# A border cell shows twice: the cursor on it marks its partner, and a tile
# on it colours both.
go 1 "$C"
expect "up arrows to the top row"
place
expect "BLUE places on the top row"

# Space on a taken cell: "Not available." and nothing else changes. The
# status line at start, with "Start", is longer than the one before the press
# and shorter than one with "Not available.".
go 1 "$C"
e2e_keys space
expect_not_available "space on a taken cell" "$START_RIGHT"
NOT_AVAILABLE=$(e2e_status)

# A second press gives the same; the arrows stop at the edges of the rhombus,
# and keep the phase.
e2e_keys space
for _ in $(seq $((N + 2))); do e2e_keys Down; done
for _ in $(seq $((N + 2))); do e2e_keys Left; done
ROW=$N COL=1
expect "down and left stop at the bottom-left corner"
for _ in $(seq $((N + 2))); do e2e_keys Up; done
ROW=1
expect "up stops at the top-left corner"
for _ in $(seq $((N + 2))); do e2e_keys Right; done
COL=$N
expect "right stops at the top-right corner"
[ "$(e2e_status)" = "$NOT_AVAILABLE" ] || e2e_fail "the arrows changed the status line after \"Not available.\""

# Upper-case Q and R, other keys and mouse clicks change nothing; the down
# arrow after them shows they have been handled.
e2e_keys Q R x F1 Escape Page_Down
e2e_x xdotool mousemove --window "$WIN" 300 300 click 1 click 3 click 2
e2e_pointer_aside
e2e_keys Down
ROW=2
expect "Q, R, other keys and clicks change nothing"
[ "$(e2e_status)" = "$NOT_AVAILABLE" ] || e2e_fail "Q, R, other keys or a click changed the status line"

place
expect "RED places on the right edge (drawn on the left edge too)"
RUNNING_RIGHT=$(status_of 2)

# Space on the partner of a taken cell, which is the same cell.
go "$N" $((N + 1 - C))
e2e_keys space
expect_not_available "space on the partner of a taken cell" "$RUNNING_RIGHT"

# r: a new game, exactly the start picture.
e2e_keys r
RED=() BLUE=() TURN=RED ROW=$C COL=$C
e2e_expect_same "r starts a new game" start

# ---- a whole game ----

# One position of every cell; of a glued pair sometimes the one, sometimes
# the other.
order=()
for ((c = 1; c <= N; c++)); do
  for ((r = 1; r <= N; r++)); do
    if ((r == 1 || c == 1 || r == N || c == N)); then
      pr=$((N + 1 - r)) pc=$((N + 1 - c))
      # Decided at the one of the two that comes first (column, then row).
      ((pc < c || (pc == c && pr < r))) && continue
      (((r + c) % 2 == 1)) && { order+=("$pr,$pc"); continue; }
    fi
    order+=("$r,$c")
  done
done
cells=${#order[@]}
[ "$cells" -eq $((N * N - 2 * N + 2)) ] || e2e_fail "test: $cells cells, expected $((N * N - 2 * N + 2))"

# FROM TO: placements FROM to TO-1 of a game that visits the cells in a
# scattered order (29 has no factor in common with any number of cells).
play_cells() {
  local j k
  for ((j = $1; j < $2; j++)); do
    k=${order[$(((j * 29) % cells))]}
    go "${k%,*}" "${k#*,}"
    place
  done
}

half=$((cells / 2))
play_cells 0 "$half"
# Mid-game, with the cursor on a border cell and its partner marked.
go 2 1
expect "half the game played"
if [ -n "${TESSARY_SCREENSHOT:-}" ]; then
  e2e_save_png "$TESSARY_SCREENSHOT"
  e2e_log "saved the window as $TESSARY_SCREENSHOT"
fi
play_cells "$half" "$cells"
expect "the board is full"
e2e_keep full

# Once the board is full the arrows and the space bar do nothing. A reshape
# of the window shows when they have been handled: the picture is drawn
# anew at the new size, with the cursor where it was.
e2e_keys Left Left Up space
e2e_x xdotool windowsize --sync "$WIN" 480 600
expect "after the game: arrows and space change nothing (window 480x600)"
e2e_x xdotool windowsize --sync "$WIN" 600 600
e2e_expect_same "after the game, back at 600x600" full

e2e_keys r
e2e_expect_same "r after the game" start

e2e_keys q
e2e_expect_exit_0 "q"
e2e_log "passed"
