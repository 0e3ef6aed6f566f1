#!/usr/bin/env bash
# Start-up: from exec to the main window's first exposure, under a private X server, in a fresh
# data directory, over several runs. Usage: bench/startup.sh [build dir] [runs]
set -euo pipefail
build=${1:-build}
runs=${2:-10}
if [ -z "${DISPLAY:-}" ]; then exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"; fi
total=0
for i in $(seq "$runs"); do
  home=$(mktemp -d)
  log=$(mktemp)
  t0=$(date +%s%N)
  GVTUTOR_HOME="$home" GVTUTOR_STARTUP_PROBE=1 "$build/gvtutor" >/dev/null 2>"$log" &
  pid=$!
  for _ in $(seq 500); do grep -q first-expose-ns "$log" && break; sleep 0.01; done
  t1=$(grep -m1 first-expose-ns "$log" | awk '{print $2}')
  kill "$pid"; wait "$pid" 2>/dev/null || true
  rm -rf "$home" "$log"
  ms=$(( (t1 - t0) / 1000000 ))
  total=$((total + ms))
  echo "run $i: $ms ms"
done
echo "start-up: $((total / runs)) ms on average over $runs runs"
