#!/usr/bin/env bash
# Builds everything and runs every test. Tests labelled "display" run one at a time under
# Xvfb (with a window manager) when there is no display.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# Each stage says how long it took, so CI's time can be watched stage by stage.
stage_start=$SECONDS
stage_done() {
  echo "stage $1: $((SECONDS - stage_start)) s"
  stage_start=$SECONDS
}
bash "$root/scripts/build.sh"
stage_done build
jobs="${ZEK_JOBS:-$(nproc)}"
cd "$root/build"

ctest --output-on-failure -j "$jobs" -LE display
stage_done tests

# The sanitized and the fuzzing stages build the tree again and need every processor, while the
# display tests mostly wait on the screen: they run beside the display tests and the benchmarks,
# at the lowest priority, with their output kept until those are done.
background_log="$(mktemp)"
(
  cd "$root"
  background_start=$SECONDS
  if [ "${ZEK_SANITIZED:-1}" != "0" ]; then
    # The headless tests again, built with the address and undefined-behaviour sanitizers.
    nice -n 19 bash "$root/scripts/test-sanitized.sh" || exit 1
    echo "stage sanitized: $((SECONDS - background_start)) s"
    background_start=$SECONDS
  fi
  if [ "${ZEK_FUZZ:-1}" != "0" ]; then
    # Every reader of outside input under libFuzzer for a bounded time.
    nice -n 19 bash "$root/scripts/fuzz.sh" || exit 1
    echo "stage fuzzing: $((SECONDS - background_start)) s"
  fi
) >"$background_log" 2>&1 &
background=$!

foreground_rc=0
display_tests="$(ctest -N -L display)"
if grep -q "Test *#" <<<"$display_tests"; then
  if [ -n "${DISPLAY:-}" ]; then
    ctest --output-on-failure -L display || foreground_rc=1
  else
    xvfb-run -a -s "-screen 0 1280x1024x24" bash -c 'openbox >/dev/null 2>&1 & wm=$!; sleep 0.5; ctest --output-on-failure -L display; rc=$?; kill $wm 2>/dev/null; exit $rc' || foreground_rc=1
  fi
  stage_done display
fi

# Every benchmark once at a small size: each must run and print its ratio.
bash "$root/scripts/bench-smoke.sh" || foreground_rc=1
stage_done benchmarks

background_rc=0
wait "$background" || background_rc=1
cat "$background_log"
rm -f "$background_log"
stage_done "sanitized and fuzzing (beside the display tests)"
[ "$foreground_rc" -eq 0 ] && [ "$background_rc" -eq 0 ]
