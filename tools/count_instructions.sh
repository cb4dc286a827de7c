#!/usr/bin/env bash
# Instructions per measured step of every benchmark, counted by callgrind.
# Unlike times, the counts do not change with the machine's load.
# Usage: tools/count_instructions.sh [benchmark build folder]
set -euo pipefail

build=${1:-build-bench}
out=$(mktemp)
trap 'rm -f "$out"' EXIT

# binary, benchmark name, measured function (its qualified name without arguments)
benchmarks=(
  "bench_hand WholeHand/cards:7 tavrin::bench::PlayHand"
  "bench_hand WholeHand/cards:5 tavrin::bench::PlayHand"
  "bench_hand Click/Pocket1 tavrin::bench::ClickOnce"
  "bench_hand Click/Pocket2 tavrin::bench::ClickOnce"
  "bench_hand Click/Flop1 tavrin::bench::ClickOnce"
  "bench_hand Click/Flop2 tavrin::bench::ClickOnce"
  "bench_hand Click/Flop3 tavrin::bench::ClickOnce"
  "bench_hand Click/Turn tavrin::bench::ClickOnce"
  "bench_hand Click/River tavrin::bench::ClickOnce"
  "bench_hand Click/Clear tavrin::bench::ClickOnce"
  "bench_hand StartToCardList tavrin::bench::StartToCardList"
  "bench_flop_chain FlopChain tavrin::bench::AdviseOneHand"
)

printf '%-24s %14s\n' "Benchmark" "Instructions"
for entry in "${benchmarks[@]}"; do
  read -r binary name function <<<"$entry"
  valgrind --tool=callgrind --callgrind-out-file="$out" --compress-strings=no --compress-pos=no \
    "$build/$binary" --benchmark_filter="^$name(/manual_time)?\$" >/dev/null 2>&1
  # Every call of the function, with its inclusive cost on the line after it.
  awk -v function_name="$function(" -v name="$name" '
    /^cfn=/ { callee = substr($0, 5); next }
    /^calls=/ { split(substr($0, 7), call, " "); counting = index(callee, function_name) == 1; next }
    counting { calls += call[1]; cost += $2; counting = 0 }
    END {
      if (calls == 0) { print name ": the measured function was never called" > "/dev/stderr"; exit 1 }
      printf "%-24s %14.0f\n", name, cost / calls
    }' "$out"
done
