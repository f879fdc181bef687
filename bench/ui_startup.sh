#!/usr/bin/env bash
# Whole-process start-up times, in milliseconds, medians over ROUNDS rounds;
# each round runs every variant once, in turn, so that the machine's load
# falls on all of them alike.
#   ui_startup.sh ROUNDS 'name=command ...' ['name=command ...' ...]
# Example (after `cmake --build build --target ui_bench`):
#   b=build/bench/ui_bench; i=build/ready/4/
#   $b dump chooser /tmp/chooser.txt; $b dump wing /tmp/wing.txt $i
#   bash bench/ui_startup.sh 30 "chooser=$b chooser" "bare=$b bare 359 311" \
#        "plain=$b plain /tmp/chooser.txt"
set -euo pipefail
rounds=$1
shift
names=() commands=()
for variant in "$@"; do
  names+=("${variant%%=*}")
  commands+=("${variant#*=}")
done
declare -A times
for ((r = 0; r < rounds; r++)); do
  for i in "${!names[@]}"; do
    start=$EPOCHREALTIME
    ${commands[$i]} >/dev/null 2>&1 || { echo "failed: ${commands[$i]}" >&2; exit 1; }
    end=$EPOCHREALTIME
    times[${names[$i]}]+="$(( (${end/./} - ${start/./}) )) "
  done
done
for name in "${names[@]}"; do
  # shellcheck disable=SC2086
  printf '%s\n' ${times[$name]} | sort -n | awk -v name="$name" '
    { t[NR] = $1 }
    END { printf "%-16s median %7.1f ms  (min %.1f, max %.1f, n=%d)\n",
                 name, t[int((NR + 1) / 2)] / 1000, t[1] / 1000, t[NR] / 1000, NR }'
done
