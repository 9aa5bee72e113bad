#!/bin/sh
# Makes a 1.44 MB FAT12 floppy image holding the given files in its root.
#   make-floppy.sh IMAGE FILE...
# The volume serial number is fixed so that the same files give the same image.
set -e
# mkfs.fat lies in /sbin, which a user's PATH may lack.
PATH="$PATH:/sbin:/usr/sbin"
image="$1"
shift
tmp="$image.tmp"
rm -f "$tmp"
mkfs.fat -C -F 12 -n VAKOLINE -i 19860412 "$tmp" 1440 > /dev/null
MTOOLS_SKIP_CHECK=1 mcopy -i "$tmp" -m "$@" ::/
mv "$tmp" "$image"
