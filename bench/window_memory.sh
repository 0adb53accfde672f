#!/usr/bin/env bash
# Peak memory of scripted window runs: the game in a window with no screen (SDL_VIDEODRIVER=offscreen,
# llvmpipe with two threads) from an empty data folder, played through the gameplay screen, the
# upgrade list, the store (a cell pack bought), parts added to the sedan, the showroom turning it,
# a drag on the stage and a spin of the wheel; RUNS times in English and RUNS times in Japanese (a CJK
# face in use), interleaved. Each run prints the game's own "Peak memory" line (VmHWM at quit); the
# last run of each language also prints where the resident memory was at its highest sample, by
# mapping ([heap], anonymous mappings, each library).
#   bench/window_memory.sh [GAME] [RUNS]      (default build/release/gearloft, 3 runs)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
game=${1:-$root/build/release/gearloft}
runs=${2:-3}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/play.txt" <<'SCRIPT'
wait 5
tap TIRES/buttonView
wait 1
tap sparkPlugButtonView
wait 2
tap updatesScrollButton
wait 1.5
tap boostsCloseButtonView
wait 1
tap storeButtonView
wait 1
tap unitPack0/unitButton
wait 1
tap okButtonView
wait 1.5
tap TIRES/buttonView
wait 0.5
tap TIRES/buttonView
wait 0.5
tap TIRES/buttonView
wait 0.5
tap TIRES/buttonView
wait 0.5
tap TIRES/buttonView
wait 0.5
tap POWER_DISTRIBUTION/buttonView
wait 0.5
tap POWER_DISTRIBUTION/buttonView
wait 1
tap landscapeButtonView
wait 5
tap landscapeBackButtonView
wait 1.5
drag GamePlayView/content 300 500 500 520
wait 1
tap spinButtonView
wait 1
tap freeSpinButton
wait 10
key escape
wait 1.5
quit
SCRIPT

# Resident kB by mapping of the smaps snapshot in $1, largest first.
by_mapping() {
  awk '/^[0-9a-f]+-[0-9a-f]+ /{name = (NF >= 6) ? $6 : "[anonymous]"}
       /^Rss:/{rss[name] += $2}
       END{for (n in rss) if (rss[n] >= 1024) printf "  %8.1f MiB  %s\n", rss[n] / 1024, n}' "$1" | sort -rn
}

run() {  # language, run number, whether to break the peak down
  local lang=$1 n=$2 detail=$3 best=0
  rm -rf "$work/data"
  LANG=$lang SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy LP_NUM_THREADS=${LP_NUM_THREADS:-2} \
    "$game" --consent yes --ads instant --data-dir "$work/data" --script "$work/play.txt" >"$work/log" 2>&1 &
  local pid=$!
  while kill -0 "$pid" 2>/dev/null; do
    if [ "$detail" = yes ]; then
      local rss
      rss=$(awk '/^VmRSS:/{print $2}' "/proc/$pid/status" 2>/dev/null || true)
      if [ -n "$rss" ] && [ "$rss" -gt "$best" ] && cp "/proc/$pid/smaps" "$work/smaps.new" 2>/dev/null; then
        best=$rss
        mv "$work/smaps.new" "$work/smaps"
      fi
    fi
    sleep 0.1
  done
  wait "$pid" || true
  grep -E "^Peak memory:|play.txt:[0-9]+:" "$work/log" | sed "s/^/$lang run $n: /" || true
  if [ "$detail" = yes ] && [ -f "$work/smaps" ]; then
    echo "$lang run $n: highest sample $((best / 1024)) MiB resident, by mapping:"
    by_mapping "$work/smaps"
    rm -f "$work/smaps"
  fi
}

for n in $(seq 1 "$runs"); do
  last=no
  [ "$n" = "$runs" ] && last=yes
  run C.UTF-8 "$n" "$last"
  run ja_JP.UTF-8 "$n" "$last"
done
