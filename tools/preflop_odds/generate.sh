#!/usr/bin/env bash
# Rebuilds the pre-flop odds table source from the simulation; the output is
# the same byte for byte on every run. Takes a few minutes on 8 cores.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$(mktemp -d)"
trap 'rm -rf "$build"' EXIT
g++ -std=c++20 -O2 -march=native -pthread "$here/preflop_odds.cpp" -o "$build/preflop_odds"
"$build/preflop_odds" --check
"$build/preflop_odds" "$here/../../src/preflop/odds_table.inc"
