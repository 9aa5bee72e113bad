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
# Per section: code (.text), constants (.rodata), data, bss.
size -A "$@" | awk -v n="$#" '
  $1 ~ /^\.text/ { code += $2 }
  $1 ~ /^\.rodata/ { constants += $2 }
  $1 ~ /^\.data/ { data += $2 }
  $1 ~ /^\.bss/ { bss += $2 }
  END { printf "DOS compile check: %d objects, code %d bytes, constants %d, data %d, bss %d\n",
               n, code, constants, data, bss }'
