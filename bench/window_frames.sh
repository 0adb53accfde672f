#!/usr/bin/env bash
# The frame-time histogram of scripted window runs: the game in a window with no screen
# (SDL_VIDEODRIVER=offscreen, llvmpipe with two threads) from an empty data folder, through the
# loading scene and the first seconds of play with a few taps, RUNS times. Each run prints the
# window's own summary (average, 99th percentile, longest frame), its histogram of frame times and
# every frame over 8 ms with where its time went ("slow frame 11.2 ms: drawing 10.9 ms (...)").
# The game's draws are seeded ($GEARLOFT_RANDOM_SEED, 1 unless set), so every run plays alike.
# A script of one's own (a longer play) replaces the built-in one with SCRIPT.
#   bench/window_frames.sh [GAME] [RUNS] [SCRIPT]   (default build/release/gearloft, 5 runs)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
game=${1:-$root/build/release/gearloft}
runs=${2:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/play.txt" <<'SCRIPT'
wait 4
tap TIRES/buttonView
wait 1
tap sparkPlugButtonView
wait 2
tap sparkPlugButtonView
wait 3
quit
SCRIPT
if [ -n "${3:-}" ]; then cp "$3" "$work/play.txt"; fi
for run in $(seq 1 "$runs"); do
  rm -rf "$work/data"
  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy LP_NUM_THREADS=${LP_NUM_THREADS:-2} \
    GEARLOFT_RANDOM_SEED=${GEARLOFT_RANDOM_SEED:-1} \
    "$game" --consent yes --data-dir "$work/data" --script "$work/play.txt" 2>&1 |
    grep -E "^(Frames|Frame times|slow frame)|play.txt:[0-9]+:" | sed "s/^/run $run: /" || true
done
