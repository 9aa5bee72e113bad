#!/bin/sh
# Makes a zip archive of the given files, without folders or extra fields.
#   make-zip.sh ARCHIVE FILE...
set -e
archive="$1"
shift
rm -f "$archive.tmp"
zip -q -X -j -D "$archive.tmp" "$@"
mv "$archive.tmp" "$archive"
