#!/usr/bin/env bash
# Runs every benchmark of build/bench once at a small size, so that one that breaks cannot go
# unseen: each must exit 0 and print its ratio. No time is judged here.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bin="$root/build/bench"

# The small arguments of each benchmark; one missing here fails, so a new one is not skipped.
declare -A small=(
  [schema_build]="1"
  [recordset_paging]="300"
  [order_save]="200"
  [grid_paging]="1000"
  [cart_totals]="200"
  [report_preview]="300"
  [incremental_search]="300"
  [find_imei]="300 50"
  [employee_lists]="5 20"
  [sales_report]="2000 50"
  [shift_close]="300"
  [login_first_paint]="1"
  [stock_adjustment]="50"
  [product_search]="300"
  [customer_search]="300"
  [data_import]="300"
  [sale_screen]="300 10"
  [tills]="30"
  [journal_import]="300 100"
  [customer_history]="10000"
)
# Programs the benchmarks start, not benchmarks of their own.
helpers=" bare_window "

failed=0
for program in "$bin"/bench_*; do
  [ -x "$program" ] || continue
  name="${program##*/bench_}"
  [[ "$helpers" == *" $name "* ]] && continue
  if [ -z "${small[$name]+set}" ]; then
    echo "bench_$name: no small size is known (add it to scripts/bench-smoke.sh)"
    failed=1
    continue
  fi
  # shellcheck disable=SC2206
  args=(${small[$name]})
  command=("$program" "${args[@]}")
  # The login page's first paint needs a display.
  if [ "$name" = login_first_paint ] && [ -z "${DISPLAY:-}" ]; then
    command=(xvfb-run -a -s "-screen 0 1280x1024x24" "${command[@]}")
  fi
  if ! output="$("${command[@]}" 2>&1)"; then
    printf '%s\nbench_%s: exited with an error\n' "$output" "$name"
    failed=1
  elif ! grep -qi 'ratio' <<<"$output"; then
    printf '%s\nbench_%s: printed no ratio\n' "$output" "$name"
    failed=1
  else
    echo "bench_$name: ran ($(grep -i -m1 'ratio' <<<"$output" | tr -s ' '))"
  fi
done
exit "$failed"
