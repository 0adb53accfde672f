#!/usr/bin/env bash
# The currency against the runtime decimal it was tuned with: the BM_CoinRandom* cases of our
# Release benchmark and the same cases on System.Decimal under Mono (bench/coin_dotnet/CoinBench.cs,
# the same 1024 random values), ROUNDS times interleaved, then the median of each and the ratio.
# Times are CPU time per call in nanoseconds.
#   bench/coin_dotnet.sh [BENCH] [ROUNDS]      (default build/release/bench/gearloft_bench, 5 rounds)
# Mono comes from Debian's packages (mono-mcs, mono-runtime); run as root it is installed when
# missing.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bench=${1:-$root/build/release/bench/gearloft_bench}
rounds=${2:-5}
if ! command -v mcs >/dev/null || ! command -v mono >/dev/null; then
  if [ "$(id -u)" = 0 ]; then
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q mono-mcs mono-runtime >/dev/null
  else
    echo "coin_dotnet: needs Mono (apt-get install mono-mcs mono-runtime)" >&2
    exit 1
  fi
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mcs -optimize+ -nologo -out:"$work/CoinBench.exe" "$root/bench/coin_dotnet/CoinBench.cs"
for round in $(seq 1 "$rounds"); do
  "$bench" --benchmark_filter='BM_CoinRandom' --benchmark_min_time=0.5 2>/dev/null |
    awk '/^BM_CoinRandom/ { sub(/^BM_Coin/, "", $1); print "ours", $1, $4 }' >>"$work/times"
  mono "$work/CoinBench.exe" 1 0.5 | awk '{ sub(/^dotnet_/, "", $1); print "dotnet", $1, $2 }' >>"$work/times"
done
# The median of each case, then ours against the runtime's plain decimal operator (the faster of
# its two forms; the Coin struct around it is the game's own cost).
python3 - "$work/times" <<'PY'
import statistics, sys
times = {}
for line in open(sys.argv[1]):
    who, case, ns = line.split()
    times.setdefault((who, case), []).append(float(ns))
median = {key: statistics.median(values) for key, values in times.items()}
print(f"{'case':<34}{'ours ns':>9}{'Coin ns':>9}{'decimal ns':>12}{'ratio':>8}")
for case in ["RandomAdd", "RandomCompare", "RandomMultiplayFloat", "RandomMultiplayFloatRounding", "RandomFormat"]:
    ours = median[("ours", case)]
    wrapped = median[("dotnet", case)]
    bare = median.get(("dotnet", "bare_" + case), wrapped)
    reference = min(wrapped, bare)
    print(f"{case:<34}{ours:>9.2f}{wrapped:>9.2f}{bare:>12.2f}{reference / ours:>7.1f}x")
print(f"(loop alone on the runtime: {median[('dotnet', 'loop_alone')]:.2f} ns; {len(times[('ours', 'RandomAdd')])} rounds)")
PY
