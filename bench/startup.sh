#!/usr/bin/env bash
# Start-up: from exec to the first exposure of the main window, under a private X server, against
# a bare Qt 6 window (bench_bare_window) measured in the same run, the two taking turns. The data
# directory is made by a first start and kept, as at every start after the first; each round also
# times a first start (a new data directory, the installation's files copied in) against it. Set
# FRESH=1 to time every start as a first one.
# Usage: bench/startup.sh [build dir] [runs]
set -euo pipefail
build=${1:-build}
runs=${2:-10}
if [ -z "${DISPLAY:-}" ]; then exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"; fi
export QT_QPA_PLATFORM=xcb
# Prints the milliseconds from exec to the first exposure of the program given.
kept=$(mktemp -d)
trap 'rm -rf "$kept"' EXIT
measure() {
  local home log t0 t1
  home=$kept
  [ -n "${FRESH:-}" ] && home=$(mktemp -d)
  if [ "$1" = --first ]; then
    shift
    home=$(mktemp -d)
  fi
  log=$(mktemp)
  t0=$(date +%s%N)
  # The probe ends the process at its first exposure, so nothing polls while it starts.
  GVTUTOR_HOME="$home" GVTUTOR_STARTUP_PROBE=exit "$@" >/dev/null 2>"$log" || true
  t1=$(grep -m1 first-expose-ns "$log" | awk '{print $2}')
  cpu=$(grep -m1 first-expose-ns "$log" | awk '{print $4}')
  [ "$home" != "$kept" ] && rm -rf "$home"
  rm -f "$log"
  echo "$(( (t1 - t0) / 1000000 )) $(( cpu / 1000000 ))"
}
measure "$build/gvtutor" >/dev/null  # warm the caches for both
measure "$build/bench/bench_bare_window" >/dev/null
ours=() bare=() text=() ours_cpu=() bare_cpu=() text_cpu=() first=()
for i in $(seq "$runs"); do
  read -r w c < <(measure --first "$build/gvtutor"); first+=("$w")
  read -r w c < <(measure "$build/gvtutor"); ours+=("$w"); ours_cpu+=("$c")
  read -r w c < <(measure "$build/bench/bench_bare_window"); bare+=("$w"); bare_cpu+=("$c")
  read -r w c < <(measure "$build/bench/bench_bare_window" --text); text+=("$w"); text_cpu+=("$c")
  echo "run $i: program ${ours[-1]} ms (CPU ${ours_cpu[-1]}), first start ${first[-1]} ms, bare window ${bare[-1]} ms (CPU ${bare_cpu[-1]}), with a line of text ${text[-1]} ms (CPU ${text_cpu[-1]})"
done
median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
m_ours=$(median "${ours[@]}")
m_first=$(median "${first[@]}")
m_bare=$(median "${bare[@]}")
m_text=$(median "${text[@]}")
c_ours=$(median "${ours_cpu[@]}")
c_bare=$(median "${bare_cpu[@]}")
c_text=$(median "${text_cpu[@]}")
awk -v o="$m_ours" -v b="$m_bare" -v t="$m_text" 'BEGIN {printf "start-up: program %d ms, bare Qt 6 window %d ms (%d ms with a line of text), medians of the runs: %.2fx (target < 1.5x)\n", o, b, t, o / b}'
awk -v o="$c_ours" -v b="$c_bare" -v t="$c_text" 'BEGIN {printf "start-up CPU: program %d ms, bare window %d ms (%d ms with a line of text): %.2fx\n", o, b, t, o / b}'
awk -v f="$m_first" -v o="$m_ours" 'BEGIN {printf "first start (files copied in): %d ms against %d ms with the data directory made: %.2fx (target < 1.1x)\n", f, o, f / o}'
