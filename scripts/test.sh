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

display_tests="$(ctest -N -L display)"
if grep -q "Test *#" <<<"$display_tests"; then
  if [ -n "${DISPLAY:-}" ]; then
    ctest --output-on-failure -L display
  else
    xvfb-run -a -s "-screen 0 1280x1024x24" bash -c 'openbox >/dev/null 2>&1 & wm=$!; sleep 0.5; ctest --output-on-failure -L display; rc=$?; kill $wm 2>/dev/null; exit $rc'
  fi
  stage_done display
fi

# Every benchmark once at a small size: each must run and print its ratio.
bash "$root/scripts/bench-smoke.sh"
stage_done benchmarks

# The headless tests again, built with the address and undefined-behaviour sanitizers.
if [ "${ZEK_SANITIZED:-1}" != "0" ]; then
  bash "$root/scripts/test-sanitized.sh"
  stage_done sanitized
fi

# Every reader of outside input under libFuzzer for a bounded time.
if [ "${ZEK_FUZZ:-1}" != "0" ]; then
  bash "$root/scripts/fuzz.sh"
  stage_done fuzzing
fi
