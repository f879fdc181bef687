#!/usr/bin/env bash
# Every test ctest knows runs with HOME and the XDG folders in the tests'
# own home: usage everywhere_test.sh CTEST BUILD HOME_FOLDER
set -euo pipefail
ctest=$1 build=$2 home=$3
listing=$("$ctest" --test-dir "$build" -N -V)
# Per test the variables it sets; then every test but the one that makes
# the home must set all of them, each to its folder in the home.
awk -v home="$home" '
  match($0, /^[0-9]+:  [A-Z_]+=set:/) {
    split($0, head, ":  ")
    number = head[1]
    assignment = substr($0, length(number) + 4)
    variable = substr(assignment, 1, index(assignment, "=") - 1)
    set[number, variable] = substr(assignment, index(assignment, "=set:") + 5)
    next
  }
  match($0, /^ *Test +#[0-9]+: /) {
    line = $0
    sub(/^ *Test +#/, "", line)
    number = substr(line, 1, index(line, ":") - 1)
    name = substr(line, index(line, ":") + 2)
    tests++
    if (name == "test_home_prepare") next
    split("HOME=home XDG_CONFIG_HOME=config XDG_DATA_HOME=data XDG_CACHE_HOME=cache XDG_STATE_HOME=state XDG_RUNTIME_DIR=runtime", wanted, " ")
    for (i in wanted) {
      split(wanted[i], pair, "=")
      if (set[number, pair[1]] != home "/" pair[2]) {
        printf "%s: %s is \"%s\", not \"%s\"\n", name, pair[1], set[number, pair[1]], home "/" pair[2]
        bad++
      }
    }
  }
  END {
    if (tests < 2) { print "ctest listed no tests"; exit 1 }
    if (bad) exit 1
    printf "%d tests, each with its home in %s\n", tests, home
  }' <<<"$listing"
