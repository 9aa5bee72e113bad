#!/bin/sh
# Turns a UTF-8 text with LF line ends into a DOS text: code page 865 and
# CR LF, the way DOS's TYPE and EDIT show it.
#   dos-text.sh IN OUT
set -e
tmp="$2.tmp"
iconv -f UTF-8 -t CP865 "$1" | sed 's/$/\r/' > "$tmp"
mv "$tmp" "$2"
