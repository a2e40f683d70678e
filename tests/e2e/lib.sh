# Shared by the end-to-end tests; sourced, not run. scripts/frame-timing
# uses e2e_start_x too, with WORK, XVFB_PID and E2E_NAME set.
#
# e2e_init NAME SIDE PROGRAM PROBE   sets up the work folder and the cleanup,
#                                    and START: the cursor starts at START,START
# e2e_start_x [XVFB-OPTION...]       starts a virtual X server on a free display
# e2e_start_program [-display]       starts the program, checks its window;
#                                    with -display the program is given the
#                                    display as its option -display :N and
#                                    has no DISPLAY in its environment
# e2e_expect DESCRIPTION ARGS...     waits until the window shows the game ARGS
#                                    (cursor=R,C red=R,C:R,C... blue=...)
# e2e_keys KEY...                    types the keys (xdotool key names)
# e2e_expect_exit_0 DESCRIPTION      waits for the program to end with status 0
#
# Every process started here is ended by the EXIT trap, on failure too.
# Screenshots of failures are kept in the current folder (ctest: the build's
# tests/e2e folder) as e2e-NAME-failure.png.

set -euo pipefail

E2E_WAIT=${E2E_WAIT:-20}  # seconds to wait for a picture, a window or an exit

e2e_init() {
  E2E_NAME=$1 SIDE=$2 PROGRAM=$3 PROBE=$4
  TITLE="Tessary $SIDE*$SIDE"
  for tool in Xvfb xdotool xwd xwininfo xprop ss; do
    command -v "$tool" >/dev/null ||
      { echo "e2e: $tool is missing; install the test packages with scripts/setup test" >&2; exit 1; }
  done
  for f in "$PROGRAM" "$PROBE"; do
    [ -x "$f" ] || { echo "e2e: $f is not a built program" >&2; exit 1; }
  done
  WORK=$(mktemp -d "${TMPDIR:-/tmp}/tessary-e2e.XXXXXX")
  XVFB_PID='' GAME_PID='' GAME_STATUS='' WIN=''
  trap e2e_cleanup EXIT
  trap 'exit 130' INT
  trap 'exit 143' TERM
  # Written out here, not taken from the build, so that a wrong start
  # position in the program fails the test instead of moving its expectations.
  case $SIDE in 5) START=2 ;; 6) START=3 ;; 7 | 8 | 9) START=4 ;; 10) START=5 ;; *) e2e_fail "no program of side $SIDE" ;; esac
  unset DISPLAY XAUTHORITY
  # Mesa's software renderer, whatever the machine has.
  export LIBGL_ALWAYS_SOFTWARE=1
}

e2e_cleanup() {
  local rc=$?
  set +e
  if [ -n "$GAME_PID" ] && [ -z "$GAME_STATUS" ]; then
    kill "$GAME_PID" 2>/dev/null
    kill -CONT "$GAME_PID" 2>/dev/null  # a stopped program ends only once continued
    wait "$GAME_PID" 2>/dev/null
  fi
  if [ -n "$XVFB_PID" ]; then
    kill "$XVFB_PID" 2>/dev/null
    wait "$XVFB_PID" 2>/dev/null
  fi
  rm -rf "$WORK"
  exit "$rc"
}

e2e_fail() {
  echo "e2e $E2E_NAME: FAIL: $1" >&2
  [ -z "${E2E_REPEAT:-}" ] || echo "e2e $E2E_NAME: to repeat it: $E2E_REPEAT" >&2
  if [ -s "$WORK/shot.xwd" ]; then
    local keep=$PWD/e2e-$E2E_NAME-failure
    if command -v convert >/dev/null && convert "xwd:$WORK/shot.xwd" "png:$keep.png" 2>/dev/null; then
      echo "e2e $E2E_NAME: the last screenshot is $keep.png" >&2
    else
      cp "$WORK/shot.xwd" "$keep.xwd" && echo "e2e $E2E_NAME: the last screenshot is $keep.xwd" >&2
    fi
  fi
  if [ -n "$XVFB_PID" ] && ! kill -0 "$XVFB_PID" 2>/dev/null; then
    echo "e2e $E2E_NAME: the X server has ended; it printed:" >&2
    sed 's/^/  /' "$WORK/xvfb.log" >&2
  fi
  if [ -s "$WORK/program.log" ]; then
    echo "e2e $E2E_NAME: the program printed:" >&2
    sed 's/^/  /' "$WORK/program.log" >&2
  fi
  exit 1
}

e2e_log() { echo "e2e $E2E_NAME: $*"; }

# Starts Xvfb on a display number of its own. The number is drawn at random
# from a wide range, so that tests running side by side do not take turns
# with the same few numbers (a server that is still shutting down can spoil
# the next one on its number); a server that does not answer is replaced.
# -noreset: Xvfb otherwise resets itself when its last client leaves, and a
# program that connects during that reset is turned away.
e2e_start_x() {
  local attempt n deadline
  for attempt in 1 2 3 4 5; do
    n=$(($(od -An -N2 -tu2 /dev/urandom) % 30000 + 100))
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    : >"$WORK/display"
    Xvfb ":$n" -displayfd 3 -screen 0 640x640x24 -nolisten tcp -noreset "$@" 3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
    XVFB_PID=$!
    deadline=$((SECONDS + E2E_WAIT))
    until grep -q '^[0-9][0-9]*$' "$WORK/display" || ! kill -0 "$XVFB_PID" 2>/dev/null || [ $SECONDS -ge $deadline ]; do
      sleep 0.05
    done
    # The display is the one the server reports once it listens there (a
    # server that cannot, the number being taken, ends without reporting).
    if grep -q '^[0-9][0-9]*$' "$WORK/display"; then
      local taken=:$(<"$WORK/display")
      if DISPLAY=$taken timeout 10 xwininfo -root >/dev/null 2>&1; then
        export DISPLAY=$taken
        return 0
      fi
    fi
    # (It may have ended already, when the display was someone else's.)
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
    XVFB_PID=''
  done
  cat "$WORK/xvfb.log" >&2
  e2e_fail "the X server (Xvfb) did not start"
}

# Prints the program's process state as the kernel has it: R, S, T (stopped),
# Z (ended, waiting for us) and so on; fails once there is no such process.
e2e_process_state() {
  [ -n "$GAME_PID" ] && [ -z "$GAME_STATUS" ] || return 1
  local stat
  stat=$(cat "/proc/$GAME_PID/stat" 2>/dev/null) || return 1
  stat=${stat##*) }
  echo "${stat%% *}"
}

# The program is running: not ended, and not a zombie waiting for us.
e2e_alive() {
  local state
  state=$(e2e_process_state) && [ "$state" != Z ]
}

# Only the shell that started the program can wait for it: a subshell, such
# as a $(...), would get a made-up status (-1 or 127) instead of the
# program's. So e2e_x, e2e_require_alive and what calls them run in the
# test's own shell, their output going to a file.
e2e_reap() {
  [ "$BASHPID" = "$$" ] ||
    e2e_fail "test fault: the program has ended, and its exit status was asked for in a subshell, which cannot wait for it"
  GAME_STATUS=0
  wait "$GAME_PID" || GAME_STATUS=$?
}

e2e_require_alive() {
  if ! e2e_alive; then
    [ -n "$GAME_STATUS" ] || e2e_reap
    e2e_fail "$1: the program has ended (exit status $GAME_STATUS)"
  fi
}

# Runs an X client that must succeed; a failure is most often the program
# having ended, which is said as such.
e2e_x() {
  local rc=0
  timeout 30 "$@" 2>"$WORK/x.err" || rc=$?
  [ $rc -eq 0 ] && return 0
  e2e_require_alive "$*"
  e2e_fail "$* failed with status $rc: $(cat "$WORK/x.err")"
}

# Sets WX WY WW WH: the window's place on the screen and its size.
e2e_geometry() {
  local info
  if ! info=$(timeout 30 xwininfo -id "$WIN" 2>&1); then
    e2e_require_alive "reading the window's geometry"
    e2e_fail "the window $WIN is gone: $info"
  fi
  WX=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info")
  WY=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")
  WW=$(sed -n 's/^ *Width: *//p' <<<"$info")
  WH=$(sed -n 's/^ *Height: *//p' <<<"$info")
  WMAP=$(sed -n 's/^ *Map State: *//p' <<<"$info")
}

e2e_start_program() {
  local starting="start-up (started with DISPLAY=$DISPLAY)"
  if [ "${1:-}" = -display ]; then
    # The option reaches GLUT only through main's command line.
    starting="start-up (started as $(basename "$PROGRAM") -display $DISPLAY, with no DISPLAY in its environment)"
    env -u DISPLAY "$PROGRAM" -display "$DISPLAY" >"$WORK/program.log" 2>&1 &
  else
    "$PROGRAM" >"$WORK/program.log" 2>&1 &
  fi
  GAME_PID=$!
  local deadline=$((SECONDS + E2E_WAIT)) pattern found
  pattern="^${TITLE//\*/\\*}\$"
  until found=$(xdotool search --name "$pattern" 2>/dev/null) && [ -n "$found" ]; do
    e2e_require_alive "$starting"
    [ $SECONDS -lt $deadline ] || e2e_fail "no window titled \"$TITLE\" within ${E2E_WAIT}s"
    sleep 0.05
  done
  # The window opens at GLUT's default size and is then resized to 600 by 600.
  WIN=$(head -n 1 <<<"$found")
  until e2e_geometry && [ "$WMAP" = IsViewable ] && [ "$WW" = 600 ] && [ "$WH" = 600 ]; do
    e2e_require_alive "$starting"
    [ $SECONDS -lt $deadline ] || e2e_fail "the window is ${WW}x${WH} ($WMAP), expected 600x600 and shown"
    sleep 0.05
  done

  local title
  e2e_x xprop -id "$WIN" WM_NAME >"$WORK/title"
  title=$(<"$WORK/title")
  [ "$title" = "WM_NAME(STRING) = \"$TITLE\"" ] || e2e_fail "window title: expected \"$TITLE\", found: $title"
  # Exactly one window of the program on the screen: the X server has no
  # other clients, so every shown top-level window is the program's.
  local shown=0 named=0 id
  e2e_x xwininfo -root -children >"$WORK/children"
  for id in $(sed -n 's/^ *\(0x[0-9a-f]*\) .*/\1/p' "$WORK/children"); do
    e2e_x xwininfo -id "$id" >"$WORK/child"
    grep -q 'Map State: IsViewable' "$WORK/child" && shown=$((shown + 1))
  done
  named=$(xdotool search --name "^Tessary" 2>/dev/null | wc -l || true)
  [ "$shown" -eq 1 ] || e2e_fail "expected exactly one window on the screen, found $shown shown"
  [ "$named" -eq 1 ] || e2e_fail "expected exactly one window titled Tessary..., found $named"

  # There is no window manager: put the window wholly on the screen (it
  # opens at -1,-1), give it the keyboard and put the pointer over it.
  e2e_x xdotool windowmove --sync "$WIN" 0 0 >/dev/null
  e2e_x xdotool windowfocus --sync "$WIN"
  e2e_pointer_aside
  e2e_geometry
}

# The pointer to the top right corner of the window, away from every pixel the
# checks look at.
e2e_pointer_aside() { e2e_x xdotool mousemove --window "$WIN" 595 4; }

e2e_shot() {
  e2e_x xwd -root -silent >"$WORK/shot.xwd"
}

# Takes fresh screenshots until PROBE-FUNCTION (run with its arguments after
# each one) passes; after E2E_WAIT seconds fails with WHAT and AWAITED.
e2e_wait_for() {
  local what=$1 awaited=$2
  shift 2
  local deadline=$((SECONDS + E2E_WAIT))
  while :; do
    e2e_require_alive "$what"
    e2e_geometry
    e2e_shot
    local rc=0
    "$@" >"$WORK/probe.out" 2>&1 || rc=$?
    [ $rc -eq 0 ] && return 0
    # 1 is a picture that is not (yet) the expected one; anything else a fault of the test.
    [ $rc -eq 1 ] || e2e_fail "$what: the probe failed (status $rc): $(cat "$WORK/probe.out")"
    if [ $SECONDS -ge $deadline ]; then
      e2e_fail "$what: after ${E2E_WAIT}s $awaited:
$(cat "$WORK/probe.out")"
    fi
    sleep 0.05
  done
}

e2e_probe_check() { "$PROBE" check "$WORK/shot.xwd" "$WX" "$WY" "$WW" "$WH" "$@"; }
e2e_probe_same() { "$PROBE" same "$WORK/$1.xwd" "$WORK/shot.xwd" "$WX" "$WY" "$WW" "$WH"; }

# Waits until the probe's check of the window passes.
e2e_expect() {
  local what=$1
  shift
  e2e_wait_for "$what" "the window does not show $*" e2e_probe_check "$@"
}

# Keeps the current screenshot as NAME, to compare later pictures with.
e2e_keep() { cp "$WORK/shot.xwd" "$WORK/$1.xwd"; }

# Waits until the window is pixel for pixel the picture kept as NAME.
e2e_expect_same() {
  local what=$1 name=$2
  e2e_wait_for "$what" "the window still differs from the picture \"$name\"" e2e_probe_same "$name"
}

# Prints "left right count" of the status line's white pixels in the current screenshot.
e2e_status() { "$PROBE" status "$WORK/shot.xwd" "$WX" "$WY" "$WW" "$WH"; }

e2e_keys() {
  [ $# -eq 0 ] && return 0
  e2e_x xdotool key --delay 2 "$@"
}

e2e_expect_exit_0() {
  local what=$1 deadline=$((SECONDS + E2E_WAIT))
  while e2e_alive; do
    [ $SECONDS -lt $deadline ] || e2e_fail "$what: the program is still running after ${E2E_WAIT}s"
    sleep 0.05
  done
  [ -n "$GAME_STATUS" ] || e2e_reap
  [ "$GAME_STATUS" -eq 0 ] || e2e_fail "$what: the program ended with exit status $GAME_STATUS, expected 0"
}

# Saves the window as a PNG image (for the README), without time stamps.
e2e_save_png() {
  "$PROBE" crop "$WORK/shot.xwd" "$WX" "$WY" "$WW" "$WH" "$WORK/window.ppm" || e2e_fail "could not crop the window"
  convert "$WORK/window.ppm" -strip -define png:exclude-chunks=date,time "png:$1" ||
    e2e_fail "could not write $1"
}
