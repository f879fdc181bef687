#!/usr/bin/env bash
# Whole-process start-up times, medians over ROUNDS rounds: wall time and
# the process's CPU time (user + system), in milliseconds. Each round runs
# every variant once, in turn, so that the machine's load falls on all of
# them alike; on a loaded machine the CPU time is the steadier figure.
#   ui_startup.sh ROUNDS 'name=command ...' ['name=command ...' ...]
# Example (after `cmake --build build --target ui_bench`):
#   b=build/bench/ui_bench; i=build/ready/4
#   mkdir -p /tmp/c /tmp/w
#   $b dump chooser /tmp/c/chooser.txt; $b dump wing /tmp/w/wing.txt $i
#   bash bench/ui_startup.sh 30 "chooser=$b chooser" "bare=$b bare 359 311" \
#        "plain=$b plain /tmp/c/chooser.txt"
set -euo pipefail
rounds=$1
shift
names=() commands=()
for variant in "$@"; do
  names+=("${variant%%=*}")
  commands+=("${variant#*=}")
done
declare -A wall cpu
TIMEFORMAT='%3R %3U %3S'
for ((r = 0; r < rounds; r++)); do
  for i in "${!names[@]}"; do
    # shellcheck disable=SC2086
    t=$( { time ${commands[$i]} >/dev/null 2>&1; } 2>&1 ) || { echo "failed: ${commands[$i]}" >&2; exit 1; }
    read -r real user sys <<<"$t"
    wall[${names[$i]}]+="$real "
    cpu[${names[$i]}]+="$(awk -v u="$user" -v s="$sys" 'BEGIN { printf "%.3f", u + s }') "
  done
done
median() { tr ' ' '\n' | grep . | sort -n | awk '{ t[NR] = $1 } END { printf "%7.1f", t[int((NR + 1) / 2)] * 1000 }'; }
for name in "${names[@]}"; do
  printf '%-16s wall median %s ms   cpu median %s ms   (n=%d)\n' "$name" \
    "$(median <<<"${wall[$name]}")" "$(median <<<"${cpu[$name]}")" "$rounds"
done
