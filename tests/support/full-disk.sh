#!/bin/sh
# full-disk.sh DRIVER: starts the game on a disk with no room left, which must say so plainly.
# The disk is a small tmpfs in a mount namespace of our own; where none can be made, the test is
# skipped.
drive=$1
unshare -rm true 2>/dev/null || exit 77
exec unshare -rm sh -c '
  room=$(mktemp -d) && mount -t tmpfs -o size=256k tmpfs "$room" || exit 77
  mkdir "$room/data"
  dd if=/dev/zero of="$room/filler" bs=4k 2>/dev/null
  said=$(echo "wait 1" | "$0" --data-dir "$room/data" - 2>&1)
  echo "$said"
  case $said in *"the disk is full"*) exit 0 ;; *) exit 1 ;; esac
' "$drive"
