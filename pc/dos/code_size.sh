#!/bin/sh
# Prints the summed size of the DOS objects given; fails when one is missing
# (its source did not compile for DOS).
set -e
missing=0
for obj in "$@"; do
  if [ ! -f "$obj" ]; then
    echo "DOS compile check: missing $obj" >&2
    missing=1
  fi
done
[ "$missing" -eq 0 ] || exit 1
size -t "$@" | awk -v n="$#" 'END {
  printf "DOS compile check: %d objects, code %d bytes, data %d bytes, bss %d bytes\n", n, $1, $2, $3 }'
