#!/usr/bin/env bash
# Redraws every picture in assets/: tools/artwork/run.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
cmake -S "$root/tools/artwork" -B "$root/build-artwork" -G Ninja >/dev/null
cmake --build "$root/build-artwork" >/dev/null
mkdir -p "$root/assets"
QT_QPA_PLATFORM=offscreen "$root/build-artwork/tavrin_artwork" "$root/assets"
