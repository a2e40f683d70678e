#!/usr/bin/env bash
# Checks the GoogleTest programs given, as test explorers and CMake's test
# discovery use them: each lists its tests and prints its help with status 0.
# Where a program has the exit guard, a test that ends the process in its
# middle must still fail the run.
# Usage: check-test-programs.sh [EMULATOR-COMMAND...] -- PROGRAM...
# (the emulator that runs the programs of a cross build, none otherwise)
set -uo pipefail
emulator=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do emulator+=("$1"); shift; done
[ $# -gt 0 ] || { echo "check-test-programs: no -- before the programs" >&2; exit 2; }
shift
[ $# -gt 0 ] || { echo "check-test-programs: no programs given" >&2; exit 2; }
failed=0
fail() { echo "check-test-programs: FAIL: $1" >&2; failed=1; }
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
for program in "$@"; do
  name=${program##*/}
  list=
  for flag in --gtest_list_tests --help; do
    status=0
    out=$("${emulator[@]}" "$program" "$flag" 2>"$errors") || status=$?
    [ $status -eq 0 ] || fail "$name $flag ended with status $status, expected 0; it printed:
$(cat - "$errors" <<<"$out" | sed 's/^/    /')"
    [ "$flag" != --gtest_list_tests ] || list=$out
  done
  grep -q '^  [A-Za-z]' <<<"$list" || fail "$name --gtest_list_tests lists no test"
  if grep -q '^ExitGuard\.$' <<<"$list"; then
    status=0
    out=$("${emulator[@]}" "$program" --gtest_also_run_disabled_tests --gtest_filter=ExitGuard.DISABLED_StrayExitFailsTheRun 2>&1) ||
      status=$?
    { [ $status -eq 1 ] && grep -q 'the process ended in the middle of a test' <<<"$out"; } ||
      fail "$name: a stray exit in a test ended the run with status $status, expected 1 and the guard's message; it printed:
$(sed 's/^/    /' <<<"$out" | tail -n 8)"
  fi
done
[ $failed -eq 0 ] && echo "check-test-programs: all $# programs pass"
exit $failed
