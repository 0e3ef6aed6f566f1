#!/usr/bin/env bash
# The installed-style program on a real X server, driven by synthetic X key events as a person
# would drive it: wait for the name panel, type a name, Enter, "Lessons > Exit Gorvane" by its
# mnemonics; then "Name.dat" holds the name in slot 1 and the program has ended with code 0.
set -euo pipefail
program=$1
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
GVTUTOR_HOME="$home" "$program" &
pid=$!
win=$(timeout 20 xdotool search --sync --onlyvisible --name "Gorvane Typing Tutor" | head -n 1)
sleep 3  # the name panel comes two seconds after start
xdotool windowactivate --sync "$win" 2>/dev/null || xdotool windowfocus --sync "$win"
xdotool type --delay 50 "Zoe"
xdotool key Return
sleep 0.5
xdotool key alt+s
sleep 0.5
xdotool key e
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then
  kill "$pid"
  echo "FAIL: the program did not end after Lessons > Exit Gorvane" >&2
  exit 1
fi
wait "$pid" || { echo "FAIL: exit code $?" >&2; exit 1; }
got=$(head -c 4 "$home/Name.dat" | od -An -c | tr -s ' ')
[ "$got" = " 003 Z o e" ] || { echo "FAIL: Name.dat starts with '$got'" >&2; exit 1; }
[ "$(stat -c %s "$home/Name.dat")" = 204 ] || { echo "FAIL: Name.dat is not 204 bytes" >&2; exit 1; }
[ "$(stat -c %s "$home/chart1.dat")" = 840 ] || { echo "FAIL: chart1.dat is not 840 bytes" >&2; exit 1; }
echo "first run on a real X server: ok"
