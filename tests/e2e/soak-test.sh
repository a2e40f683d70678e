#!/usr/bin/env bash
# Soak: a few thousand real key events and clicks, mixed as no player would
# type them (held arrows repeating, space on taken cells, r in the middle of
# a game, q followed at once by r or by space), sent to one program in a
# virtual X server. After every round the program must still be running,
# still have its window, and still answer: r shows the start picture again,
# also redrawn after a resize, and an arrow moves the cursor. The last q must
# end it with status 0. The program finds its display in DISPLAY (the play
# tests give it as -display instead).
#
# Usage: soak-test.sh SIDE PROGRAM PROBE
# E2E_SOAK_SEED picks the random mix (default 1, so that every run sends the
# same keys; printed at the start, with a checksum of the mix at the end),
# E2E_SOAK_PRESSES the number of key presses to send (default 3000).
source "$(dirname "$0")/lib.sh"

SEED=${E2E_SOAK_SEED:-1}
e2e_init "soak-$1" "$1" "$2" "$3"
E2E_REPEAT="E2E_SOAK_SEED=$SEED (the same mix of keys, if not the same timing)"
RANDOM=$SEED
PRESSES=${E2E_SOAK_PRESSES:-3000}
ROUNDS=8
C=$START

# Keys tapped in bursts; q is not among them, it only comes with its follower.
TAPS=(Left Right Up Down Left Right Up Down Left Right Up Down space space space r
  Q R x Escape Return Tab BackSpace Delete F1 F5 Home End Page_Up Insert shift+Left ctrl+Right 1)
ARROWS=(Left Right Up Down)

pressed=0 repeats=0 clicks=0 quits=0

# Runs xdotool with these arguments and notes them in the list of the mix
# (with the window's id, which differs from run to run, as WINDOW).
send() {
  local args="$*"
  echo "${args//$WIN/WINDOW}" >>"$WORK/mix"
  e2e_x xdotool "$@"
}

burst() {
  local n=$((5 + RANDOM % 36)) keys=() i
  for ((i = 0; i < n; i++)); do keys+=("${TAPS[RANDOM % ${#TAPS[@]}]}"); done
  send key --delay $((RANDOM % 2)) "${keys[@]}"
  pressed=$((pressed + n))
}

# The X server repeats a held key: after 100 ms, every 20 ms (set below).
# The sleep is how long the key is held, not a wait for the program.
hold() {
  local key=$1 ms=$((50 + RANDOM % 600))
  send keydown "$key" sleep "$((ms / 1000)).$(printf %03d $((ms % 1000)))" keyup "$key"
  pressed=$((pressed + 1))
  ((ms > 100)) && repeats=$((repeats + (ms - 100) / 20))
  return 0
}

# A held arrow with other keys pressed and released while it is down. Q is
# typed at once, never held: xdotool lets go of Shift before q, and a held q
# that the server repeats in between is a lower-case q, which rightly quits.
hold_with_others() {
  local arrow=${ARROWS[RANDOM % 4]}
  send keydown "$arrow" sleep 0.2 keydown space sleep 0.15 key x r keyup space key --delay 0 Q \
    sleep 0.15 keyup "$arrow"
  pressed=$((pressed + 5))
}

click_some() {
  local n=$((1 + RANDOM % 6)) i
  for ((i = 0; i < n; i++)); do
    send mousemove --window "$WIN" $((RANDOM % 600)) $((RANDOM % 600)) click $((1 + RANDOM % 5))
  done
  send mousedown 1 key space Left mouseup 1
  e2e_pointer_aside
  clicks=$((clicks + n + 1))
  pressed=$((pressed + 2))
}

# Bytes that the X server has written to the program's connection (its
# sockets) and the program has not read yet.
unread_bytes() {
  local fd link inodes=' '
  for fd in /proc/"$GAME_PID"/fd/*; do
    link=$(readlink "$fd" 2>/dev/null) || continue
    [[ $link == 'socket:['*']' ]] && inodes+="${link//[^0-9]/} "
  done
  ss -xH | awk -v inodes="$inodes" 'index(inodes, " " $6 " ") { sum += $3 } END { print sum + 0 }'
}

# Stops the program and waits until the kernel shows it stopped.
stop_program() {
  kill -STOP "$GAME_PID" 2>/dev/null || e2e_require_alive "$1"
  local deadline=$((SECONDS + E2E_WAIT)) state
  until state=$(e2e_process_state) && [ "$state" = T ]; do
    e2e_require_alive "$1"
    [ $SECONDS -lt $deadline ] || e2e_fail "$1: the program is not stopped ${E2E_WAIT}s after SIGSTOP (state $state)"
    sleep 0.01
  done
}

# q and the next key reach the program together, before it draws the next
# frame: the program is stopped while xdotool types them, and continued once
# the X server has written their events to its connection. xdotool waits for
# the server to take each key event, and the server writes out what an event
# made before it serves the next client, so another client's round trip comes
# first (a count alone could be made up by repeats of q); then the connection
# must hold the four events, press and release of each key, 32 bytes each.
q_then() {
  stop_program "before q $1"
  local before
  before=$(unread_bytes)
  send key --delay 0 q "$1"
  e2e_x xdotool getwindowname "$WIN" >/dev/null
  local deadline=$((SECONDS + E2E_WAIT)) now
  until now=$(unread_bytes) && [ $((now - before)) -ge 128 ]; do
    [ $SECONDS -lt $deadline ] ||
      e2e_fail "q $1: ${E2E_WAIT}s after typing them, the program's connection holds $((now - before)) new bytes, expected the four key events (128 bytes)"
    sleep 0.01
  done
  kill -CONT "$GAME_PID" 2>/dev/null || e2e_require_alive "after q $1"
  pressed=$((pressed + 2))
  quits=$((quits + 1))
}

# Space on the cells the cursor comes back to, again and again, and new games.
taken_cells() {
  send key --delay 1 space space Right space space space Left space r space space Down space
  pressed=$((pressed + 13))
}

still_answers() {
  e2e_require_alive "$1"
  e2e_geometry
  [ "$WW" = 600 ] && [ "$WH" = 600 ] && [ "$WMAP" = IsViewable ] ||
    e2e_fail "$1: the window is ${WW}x${WH} ($WMAP), expected 600x600 and shown"
  # The mix may have left any picture on the screen, the start picture too,
  # and the program may still be busy with its keys. It never resizes the
  # window, so a picture drawn at a new size shows that every key before the
  # resize has been handled, r included.
  e2e_keys r
  e2e_x xdotool windowsize --sync "$WIN" 480 600
  e2e_expect "$1: r shows a new game (window 480x600)" "cursor=$C,$C"
  e2e_x xdotool windowsize --sync "$WIN" 600 600
  e2e_expect_same "$1: r shows a new game (back at 600x600)" start
  e2e_keys Right
  e2e_expect "$1: the right arrow moves the cursor" "cursor=$C,$((C + 1))"
}

e2e_start_x -ardelay 100 -arinterval 20
e2e_start_program
e2e_log "window \"$TITLE\" on display $DISPLAY; $PRESSES key presses in $ROUNDS rounds, E2E_SOAK_SEED=$SEED"
e2e_expect "at start" "cursor=$C,$C"
e2e_keep start

for ((round = 1; round <= ROUNDS; round++)); do
  target=$((PRESSES * round / ROUNDS))
  while [ $pressed -lt $target ]; do
    pick=$((RANDOM % 100))
    if ((pick < 45)); then burst
    elif ((pick < 53)); then hold "${ARROWS[RANDOM % 4]}"
    elif ((pick < 56)); then hold space
    elif ((pick < 60)); then hold_with_others
    elif ((pick < 70)); then click_some
    elif ((pick < 76)); then q_then r
    elif ((pick < 80)); then q_then space
    else taken_cells
    fi
  done
  still_answers "after round $round ($pressed key presses)"
done

e2e_log "$pressed key presses (and about $repeats repeats of held keys), $clicks clicks, q followed at once by another key $quits times"
e2e_log "the mix: $(wc -l <"$WORK/mix") xdotool commands, checksum $(cksum <"$WORK/mix")"
e2e_keys q
e2e_expect_exit_0 "the last q"
e2e_log "passed"
