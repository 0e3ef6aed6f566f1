#!/usr/bin/env bash
# On a real X server with no session bus: the program starts, shows its name panel and closes
# without launching a bus of its own (the bus library would run "dbus-launch" for it).
set -euo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin" "$work/home" "$work/runtime" "$work/data"
chmod 700 "$work/runtime"
# A stand-in that only records that it was run.
printf '#!/bin/sh\ntouch "%s/launched"\nexit 1\n' "$work" > "$work/bin/dbus-launch"
chmod +x "$work/bin/dbus-launch"
env -u DBUS_SESSION_BUS_ADDRESS PATH="$work/bin:$PATH" HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" \
  GVTUTOR_HOME="$work/data" "$program" &
pid=$!
timeout 20 xdotool search --sync --onlyvisible --name "Gorvane Typing Tutor" >/dev/null
sleep 3  # the name panel comes two seconds after start
kill -TERM "$pid"
wait "$pid" || { echo "FAIL: exit code $?" >&2; exit 1; }
if [ -e "$work/launched" ]; then
  echo "FAIL: the program launched a session bus" >&2
  exit 1
fi
echo "no session bus started: ok"
