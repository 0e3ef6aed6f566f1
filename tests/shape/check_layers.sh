#!/usr/bin/env bash
# The layers name each other one way only: platform, main, the sections (chase, practice), app.
# A file of a layer includes headers of its own layer and of the layers below it, nothing above.
set -euo pipefail
src=$1
declare -A below=(
  [platform]="platform"
  [tone]="platform tone"
  [main]="platform main"
  [chase]="platform main chase"
  [practice]="platform main practice"
  [app]="platform main chase practice app"
)
fail=0
for layer in "${!below[@]}"; do
  [ -d "$src/$layer" ] || continue
  while IFS=: read -r file line text; do
    named=$(sed -E 's/.*#include "([^/"]+)\/.*/\1/' <<<"$text")
    if ! grep -qw -- "$named" <<<"${below[$layer]}"; then
      echo "FAIL: ${file#$src/}:$line includes $named, which is not below $layer" >&2
      fail=1
    fi
  done < <(grep -rnE '#include "[^/"]+/' "$src/$layer" || true)
done
[ "$fail" = 0 ] && echo "the layers name each other one way: ok"
exit "$fail"
