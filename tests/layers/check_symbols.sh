#!/bin/sh
# Fails, naming both libraries and the symbol, when a library's objects use a symbol only a
# library above it defines: the layers as the linker sees them, whatever the includes say (a
# declaration written by hand, say). Arguments: NAME=ARCHIVE for each library, lowest first.
set -eu
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
n=0
for pair in "$@"; do
  n=$((n + 1))
  echo "${pair%%=*}" > "$tmp/name$n"
  archive=${pair#*=}
  if [ ! -f "$archive" ]; then
    echo "$archive is missing: build the libraries first" >&2
    exit 1
  fi
  # Strong definitions only: an inline function or a template is defined weakly wherever it is used.
  nm -g --defined-only "$archive" | awk 'NF == 3 && $2 ~ /^[TDBR]$/ { print $3 }' | sort -u > "$tmp/strong$n"
  nm -g --defined-only "$archive" | awk 'NF == 3 { print $3 }' | sort -u > "$tmp/defined$n"
  nm -u "$archive" | awk '$1 == "U" { print $2 }' | sort -u | comm -23 - "$tmp/defined$n" > "$tmp/used$n"
done
faults=0
i=1
while [ $i -le $n ]; do
  j=$((i + 1))
  while [ $j -le $n ]; do
    comm -12 "$tmp/used$i" "$tmp/strong$j" > "$tmp/back"
    if [ -s "$tmp/back" ]; then
      faults=1
      echo "$(cat "$tmp/name$i") uses what $(cat "$tmp/name$j"), above it, defines:"
      head -n 5 "$tmp/back" | c++filt | sed 's/^/  /'
    fi
    j=$((j + 1))
  done
  i=$((i + 1))
done
exit $faults
