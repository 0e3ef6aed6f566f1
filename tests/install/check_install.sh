#!/usr/bin/env bash
# `cmake --install` into a fresh prefix: the program, its pictures and the desktop entry land in
# the usual places under that prefix, and nothing lands outside it.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
log=$(cmake --install "$build" --prefix "$prefix")
for f in bin/gvtutor share/applications/gvtutor.desktop share/gvtutor/vorpix4.bmp \
         share/gvtutor/vorpix5.bmp share/gvtutor/vorpix8.bmp share/gvtutor/vorpix9.bmp; do
  [ -e "$prefix/$f" ] || { echo "FAIL: $f not installed" >&2; exit 1; }
done
outside=$(grep -- '-- Installing: ' <<<"$log" | grep -v -- "-- Installing: $prefix/" || true)
[ -z "$outside" ] || { echo "FAIL: installed outside the prefix: $outside" >&2; exit 1; }
echo "install into a prefix: ok"
