#!/usr/bin/env bash
# Runs every benchmark from the given bin folder on the present display and prints raw figures,
# one per line: a name, then numbers. bench.sh runs it under Xvfb and makes the table.
set -euo pipefail
bin=$1
runs=${GAPJACK_BENCH_RUNS:-20}

"$bin/startup_bench" "$bin/gapjack_startup_probe" "$bin/bare_window_probe" "$runs"
"$bin/hand_cpu_bench" "${GAPJACK_BENCH_HANDS:-4}"
for ratio in 1 2; do
  # CSV rows: "name",iterations,real_time,cpu_time,time_unit,...; real time in nanoseconds.
  QT_SCALE_FACTOR=$ratio "$bin/table_paint_bench" --benchmark_format=csv --benchmark_min_time=0.5 2>/dev/null \
    | awk -F, -v ratio="$ratio" '$1 ~ /^"(FormPaint|CardTurn)"$/ { gsub(/"/, "", $1); print $1 "_ns_ratio" ratio, $3 }'
done
