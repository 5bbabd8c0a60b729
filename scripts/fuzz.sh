#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz with clang into build-fuzz/ and runs each over a
# copy of its committed corpus (tests/fuzz/corpus/<target>) for ZEK_FUZZ_SECONDS (20) seconds.
# A crash, leak, time-out, memory blow-up or sanitizer report fails the run; the input that
# caused it is printed and kept under build-fuzz/findings/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/install-deps.sh"
jobs="${ZEK_JOBS:-$(nproc)}"
seconds="${ZEK_FUZZ_SECONDS:-20}"
build="$root/build-fuzz"
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all"
cmake -S "$root" -B "$build" -DZEK_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g" \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_C_FLAGS="$flags" >/dev/null
cmake --build "$build" -j "$jobs" --target fuzz_all

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:quarantine_size_mb=64"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
findings="$build/findings"
rm -rf "$findings"
mkdir -p "$findings"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

run_one() {
  local name="$1"
  mkdir -p "$work/$name" "$findings/$name"
  cp -r "$root/tests/fuzz/corpus/$name/." "$work/$name/"
  # A target's own suppressions (tests/fuzz/<target>.lsan.supp) add to the shared ones.
  local suppressions="$root/tests/sanitizer/lsan.supp"
  if [ -f "$root/tests/fuzz/$name.lsan.supp" ]; then
    suppressions="$work/$name.lsan.supp"
    cat "$root/tests/sanitizer/lsan.supp" "$root/tests/fuzz/$name.lsan.supp" >"$suppressions"
  fi
  local rc=0
  LSAN_OPTIONS="suppressions=$suppressions:print_suppressions=0" "$build/tests/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$findings/$name/" "$work/$name" >"$findings/$name.log" 2>&1 || rc=$?
  echo "$rc" >"$findings/$name.rc"
}

targets=()
for dir in "$root"/tests/fuzz/corpus/*/; do targets+=("$(basename "$dir")"); done
passed=0
failed=0
running=0
for name in "${targets[@]}"; do
  run_one "$name" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n || true
    running=$((running - 1))
  fi
done
wait || true
for name in "${targets[@]}"; do
  if [ "$(cat "$findings/$name.rc" 2>/dev/null)" = "0" ]; then
    passed=$((passed + 1))
    runs="$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$findings/$name.log" | grep -o '[0-9]*$' || echo 0)"
    echo "fuzz $name: $runs inputs in ${seconds}s"
  else
    failed=$((failed + 1))
    echo "fuzz $name: FAILED"
    tail -n 60 "$findings/$name.log"
    for artifact in "$findings/$name"/*; do
      [ -f "$artifact" ] && { echo "input $artifact (base64):"; base64 -w 0 "$artifact" | head -c 4000; echo; }
    done
  fi
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
