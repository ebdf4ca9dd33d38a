#!/bin/sh
# closed-streams.sh DRIVER: started with its standard streams closed, as some launchers start a
# program, the game writes nothing of its log into the files of its saves, and still plays.
set -u
drive=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
faults=0

# Standard error closed alone, and standard output with it.
for closed in error both; do
  saves="$work/saves-$closed"
  if [ "$closed" = error ]; then
    "$drive" --data-dir "$saves" --town mid --verbose - >/dev/null 2>&- <<EOF2
wait 1
EOF2
  else
    "$drive" --data-dir "$saves" --town mid --verbose - >&- 2>&- <<EOF2
wait 1
EOF2
  fi
  said=$?
  [ "$said" -eq 0 ] || { echo "FAULT: the driver with $closed closed ended with $said"; faults=1; }
  for file in "$saves"/*; do
    if grep -qa "debug" "$file"; then echo "FAULT: with $closed closed, the debug log went into $file"; faults=1; fi
  done
done

exit $faults
