#!/bin/sh
# DOSTEST.EXE in DOSBox: the machine interface of the DOS build on a real DOS.
#   selftest.sh DOSTEST.EXE
set -eu
here=$(dirname "$0")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$1" "$work/DOSTEST.EXE"
printf '@echo off\r\nDOSTEST.EXE\r\n' > "$work/T.BAT"
"$here/dosbox-run" --timeout 60 "$work" T.BAT
[ -f "$work/DOSTEST.TXT" ] || { echo "no report written"; exit 1; }
tr -d '\r' < "$work/DOSTEST.TXT"
grep -q '^FAIL' "$work/DOSTEST.TXT" && exit 1
tail -n 1 "$work/DOSTEST.TXT" | grep -q '^done' || { echo "report incomplete"; exit 1; }
