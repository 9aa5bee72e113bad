#!/bin/sh
# texts.cpp (UTF-8) -> a copy in code page 865 with every byte above 7Fh written
# as an octal escape, so that the compiler sees the PC's bytes whatever its
# own source character set.
set -e
in="$1"; out="$2"
iconv -f UTF-8 -t CP865 "$in" | perl -pe 's/([\x80-\xff])/sprintf("\\%03o", ord($1))/ge' > "$out.tmp"
mv "$out.tmp" "$out"
