#!/usr/bin/env bash
# Builds the benchmarks in Release and prints one table: start-up and peak memory beside a bare
# Qt window, a hand's CPU time against its wall time, and the table's paint and a card turn at
# device pixel ratios 1 and 2, each with its goal. Runs under Xvfb, so no desktop is needed.
# Then the Windows build's table under Wine, and the page's in headless Chromium.
#   ./bench.sh [linux | windows | web]   one of the three tables alone
set -euo pipefail
only=${1:-}
case $only in
'' | linux | windows | web) ;;
*)
  echo "usage: $0 [linux | windows | web]" >&2
  exit 2
  ;;
esac
source "$(dirname "$0")/tools/common.sh"
gapjack_install_packages

# The goals, each a ratio that a figure divided by its reference must not exceed: start-up and peak
# memory against a bare Qt window, a hand's CPU share against 3 %, and the table's paint at ratio 2
# against one millisecond.
goals=(
  startup=1.3
  memory=1.2
  hand_cpu=1
  paint=1
)

bench_build=${GAPJACK_BENCH_BUILD:-$GAPJACK_ROOT/build-bench}
if [ -z "$only" ] || [ "$only" = linux ] || [ "$only" = windows ]; then
cmake -S "$GAPJACK_ROOT" -B "$bench_build" -DCMAKE_BUILD_TYPE=Release >/dev/null
fi

if [ -z "$only" ] || [ "$only" = linux ]; then
cmake --build "$bench_build" --parallel "$(nproc)" \
  --target gapjack_startup_probe bare_window_probe startup_bench hand_cpu_bench table_paint_bench >/dev/null

echo "Running the benchmarks (about a minute)..." >&2
# The probes' start-up counts from the spawn, so Qt's warnings must not slow them: keep them quiet.
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
figures=$(xvfb-run -a -s "-screen 0 1280x1024x24" "$GAPJACK_ROOT/bench/run-all.sh" "$bench_build/bin")

awk "${goals[@]/#/-vgoal_}" '
  { value[$1] = $2; other[$1] = $3 }
  function row(metric, ours, reference, ratio, goal) {
    printf "| %s | %s | %s | %.2f | %s |\n", metric, ours, reference, ratio, ratio <= goal ? "yes" : "no"
  }
  function paint(name, label, ratio,   ns) {
    ns = value[name "_ns_ratio" ratio]
    if (name == "FormPaint" && ratio == 2)
      row(label ", ratio " ratio, sprintf("%.1f µs", ns / 1000), "goal < 1000 µs", ns / 1e6, goal_paint)
    else
      printf "| %s, ratio %d | %.1f µs | no goal | | |\n", label, ratio, ns / 1000
  }
  END {
    print "| metric | Gapjack | bare Qt / goal | ratio | met? |"
    print "|---|---|---|---|---|"
    row("start-up to first painted frame (median)", sprintf("%.1f ms", value["startup_ms"]),
        sprintf("%.1f ms, goal ≤ %s×", other["startup_ms"], goal_startup), value["startup_ms"] / other["startup_ms"], goal_startup)
    row("peak memory at first paint (median)", sprintf("%.1f MB", value["peak_rss_kb"] / 1024),
        sprintf("%.1f MB, goal ≤ %s×", other["peak_rss_kb"] / 1024, goal_memory), value["peak_rss_kb"] / other["peak_rss_kb"], goal_memory)
    row("CPU time of a played hand / its wall time", sprintf("%.2f %%", value["hand_cpu_percent"]),
        "goal ≤ 3 %", value["hand_cpu_percent"] / 3, goal_hand_cpu)
    paint("FormPaint", "FormPaint", 1); paint("FormPaint", "FormPaint", 2)
    paint("CardTurn", "one card turn, its wait excluded", 1); paint("CardTurn", "one card turn, its wait excluded", 2)
  }' <<<"$figures"

fi

# The Windows build: cross-built in Release, its card pictures from the Release tree above, run in
# a Wine prefix of its own at 96 dpi.
if [ -z "$only" ] || [ "$only" = windows ]; then
win_build=${GAPJACK_BENCH_WIN64_BUILD:-$GAPJACK_ROOT/build-win64-bench}
toolchain=()
[ -f "$win_build/CMakeCache.txt" ] || toolchain=(--toolchain "$GAPJACK_ROOT/cmake/mingw-w64.cmake")
cmake -S "$GAPJACK_ROOT" -B "$win_build" "${toolchain[@]}" -DCMAKE_BUILD_TYPE=Release \
  -DGAPJACK_HOST_BUILD="$bench_build" >/dev/null
cmake --build "$win_build" --parallel "$(nproc)" \
  --target gapjack CardFaces WindowProbe BareWindow WineStartupBench >/dev/null
"$GAPJACK_ROOT/tests/win32/desktop/make-prefix.sh" "$win_build/wine-desktop-96" 96
echo "Running the Windows benchmarks under Wine (about a minute)..." >&2
win_figures=$(/usr/bin/python3 "$GAPJACK_ROOT/bench/windows-bench.py" "$win_build/wine-desktop-96" "$win_build/bin" \
  "${GAPJACK_BENCH_RUNS:-20}" "${GAPJACK_BENCH_HANDS:-4}")

echo
awk "${goals[@]/#/-vgoal_}" '
  { for (i = 2; i <= NF; ++i) figure[$1, i - 1] = $i }
  END {
    game = figure["win32_startup_ms", 1]; bare = figure["win32_startup_ms", 2]
    cpu = figure["win32_hand_cpu_percent", 1]
    print "| metric (Windows build, Wine 8 on Xvfb) | Gapjack | bare Win32 / goal | ratio | met? |"
    print "|---|---|---|---|---|"
    printf "| start-up to first painted frame (median) | %.1f ms | %.1f ms, goal ≤ %s× | %.2f | %s |\n",
      game, bare, goal_startup, game / bare, game / bare <= goal_startup ? "yes" : "no"
    printf "| CPU time of a played hand / its wall time | %.2f %% | goal ≤ 3 %% | %.2f | %s |\n",
      cpu, cpu / 3, cpu / 3 <= goal_hand_cpu ? "yes" : "no"
    printf "| the wineserver serving it, same hands | %.2f %% | no goal | | |\n", figure["win32_hand_cpu_percent", 2]
    printf "| gapjack.exe, as built / without symbols | %.0f KB / %.0f KB | no goal | | |\n",
      figure["win32_bytes", 1] / 1024, figure["win32_bytes", 2] / 1024
    printf "| CardFaces.dll | %.0f KB | no goal | | |\n", figure["win32_bytes", 3] / 1024
  }' <<<"$win_figures"
fi

# The page: the web build's site served from 127.0.0.1 as a static host serves it, with its
# brotli copies, beside a bare page of a canvas and a button, in Debian's Chromium, headless.
if [ -z "$only" ] || [ "$only" = web ]; then
source "$GAPJACK_ROOT/tools/web.sh"
web_build=$(gapjack_configure_web)
cmake --build "$web_build" --parallel "$(nproc)" --target gapjack_site >/dev/null
gapjack_install_playwright "$web_build"
# The desktop's making of the same table, in the Release tree, each in a fresh process.
cmake -S "$GAPJACK_ROOT" -B "$bench_build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$bench_build" --parallel "$(nproc)" --target table_making_probe >/dev/null
desktop_making=$(for run in $(seq "${GAPJACK_BENCH_RUNS:-20}"); do
  QT_QPA_PLATFORM=offscreen "$bench_build/bin/table_making_probe" 2>/dev/null
done | sort -g | awk '{ v[NR] = $1 } END { print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }')
echo "Running the page's benchmarks in Chromium (about four minutes)..." >&2
web_figures=$(NODE_PATH="$web_build/npm/node_modules" node "$GAPJACK_ROOT/bench/web/web-bench.js" "$web_build/site" \
  "$GAPJACK_ROOT/bench/web/bare.html" "${GAPJACK_BENCH_RUNS:-20}" "${GAPJACK_BENCH_WEB_HANDS:-12}" \
  "${GAPJACK_BENCH_TRACED:-7}")

echo
awk -vgoal_startup=1.5 "-vgoal_hand_cpu=${goals[2]#*=}" -vdesktop_making="$desktop_making" '
  { for (i = 2; i <= NF; ++i) figure[$1, i - 1] = $i }
  function met(yes) { return yes ? "yes" : "no" }
  END {
    game = figure["first_frame_ms", 1]; bare = figure["first_frame_ms", 2]
    print "| metric (the page, Chromium headless) | Gapjack | bare page / goal | ratio | met? |"
    print "|---|---|---|---|---|"
    printf "| navigation to first painted frame (median) | %.1f ms | %.1f ms, goal ≤ %s× | %.2f | %s |\n",
      game, bare, goal_startup, game / bare, met(game / bare <= goal_startup)
    printf "| of which: the program fetched / the place-holder fetched (median) | %.1f ms / %.1f ms | | | |\n",
      figure["program_and_picture_ms", 1], figure["program_and_picture_ms", 2]
    # Where the time went, the page'"'"'s own marks (median, ms from the navigation): why a missed
    # first frame was missed.
    printf "| steps: compiled %s, program started %s, place-holder decoded %s, table begun %s, made %s, shown %s, first frame put %s, painted %s ms | | | | |\n",
      figure["steps_ms", 1], figure["steps_ms", 2], figure["steps_ms", 3], figure["steps_ms", 4],
      figure["steps_ms", 5], figure["steps_ms", 6], figure["steps_ms", 7], figure["steps_ms", 8]
    making = figure["table_making_ms", 1]
    printf "| the table'"'"'s making, its window and About box (median) | %.1f ms | desktop (Qt) %.1f ms, goal ≤ 2× | %.2f | %s |\n",
      making, desktop_making, making / desktop_making, met(making / desktop_making <= 2)
    printf "| longest main-thread task, navigation to first frame (median / worst of %s traced) | %.1f / %.1f ms | %.1f / %.1f ms, goal < 50 ms | | %s |\n",
      ENVIRON["GAPJACK_BENCH_TRACED"] ? ENVIRON["GAPJACK_BENCH_TRACED"] : 7,
      figure["traced_longest_task_ms", 1], figure["traced_longest_task_ms", 3],
      figure["traced_longest_task_ms", 2], figure["traced_longest_task_ms", 4], met(figure["traced_longest_task_ms", 3] < 50)
    printf "| the same visits: their tasks of 50 ms or more (start+length, ms; a visit each) | %s | | | |\n",
      figure["traced_long_tasks_ms", 1]
    printf "| CPU slowed 4×: navigation to first frame (median) | %.1f ms | %.1f ms, goal ≤ 1000 ms | | %s |\n",
      figure["throttled_first_frame_ms", 1], figure["throttled_first_frame_ms", 2], met(figure["throttled_first_frame_ms", 1] <= 1000)
    printf "| CPU slowed 4×: longest task to first frame (median / worst) | %.1f / %.1f ms | %.1f / %.1f ms, goal ≤ 200 ms | | %s |\n",
      figure["throttled_longest_task_ms", 1], figure["throttled_longest_task_ms", 3],
      figure["throttled_longest_task_ms", 2], figure["throttled_longest_task_ms", 4], met(figure["throttled_longest_task_ms", 3] <= 200)
    printf "| CPU slowed 4×: the tasks of 50 ms or more | %s | | | |\n", figure["throttled_long_tasks_ms", 1]
    printf "| longest main-thread task while hands are played | %.1f ms | goal < 50 ms | | %s |\n",
      figure["hand_longest_task_ms", 1], met(figure["hand_longest_task_ms", 1] < 50)
    printf "| bytes over the wire before the first frame (median) | %.1f KB | %.1f KB | %.0f | no goal |\n",
      figure["bytes_first_frame", 1] / 1024, figure["bytes_first_frame", 2] / 1024,
      figure["bytes_first_frame", 1] / figure["bytes_first_frame", 2]
    printf "| the same files unpacked | %.1f KB | %.1f KB | | |\n",
      figure["bytes_unpacked", 1] / 1024, figure["bytes_unpacked", 2] / 1024
    printf "| bytes once the scale'"'"'s pictures came | %.1f KB | | | |\n", figure["bytes_settled", 1] / 1024
    cpu = figure["renderer_cpu_percent", 1]; again = figure["renderer_cpu_percent", 2]
    agree = cpu - again <= 0.25 && again - cpu <= 0.25
    printf "| CPU time of a played hand / its wall time: the page'"'"'s process, two runs of %s hands | %.2f %% / %.2f %% | goal ≤ 3 %%, the runs within 0.25 %% | %.2f | %s |\n",
      ENVIRON["GAPJACK_BENCH_WEB_HANDS"] ? ENVIRON["GAPJACK_BENCH_WEB_HANDS"] : 12, cpu, again, cpu / 3,
      met(cpu / 3 <= goal_hand_cpu && again / 3 <= goal_hand_cpu) (agree ? "" : ", runs differ by more than 0.25 %")
    printf "| the same hands: every process of the browser / left idle as long | %.2f %% / %.2f %% | no goal | | |\n",
      figure["hand_cpu_percent", 1], figure["hand_cpu_percent", 2]
  }' <<<"$web_figures"
fi
