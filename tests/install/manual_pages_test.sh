#!/usr/bin/env bash
# The manual pages as man shows them. Each built page must render without a
# word from groff; no source line may begin with a dot (scdoc passes such a
# line on one dot short: "..." at the start of a wrapped line came out as
# ".."); and the English and the Czech page of a program must name the same
# options, environment variables, files and other pages.
#   manual_pages_test.sh SOURCE_DIR BUILT_DIR
# SOURCE_DIR holds NAME.1.scd and NAME.cs.1.scd, BUILT_DIR en/ and cs/ with
# NAME.1.gz.
set -euo pipefail
sources=$1 built=$2
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
# man and groff judge the pages in one locale, whatever the caller's.
export LC_ALL=C.UTF-8
unset MANOPT MANPATH MANROFFSEQ MANWIDTH

# What a page names, one item a line, sorted: bold options (*-x*, *--name*),
# the variables in its environment section, italic absolute or home paths,
# and the pages it refers to (*name*(1)).
named() {
  local page=$1
  grep -oE '\*--?[A-Za-z][A-Za-z-]*\*' "$page" | sort -u
  awk '/^# (ENVIRONMENT|PROSTŘEDÍ)$/ { inside = 1; next } /^# / { inside = 0 } inside' "$page" |
    grep -oE '^\*[A-Z][A-Z_]*\*(, \*[A-Z][A-Z_]*\*)*' | grep -oE '[A-Z][A-Z_]*' | sort -u | sed 's/^/variable /'
  grep -oE '_[/~][^_ ]*(_[^_ ]+)*_' "$page" | sort -u
  grep -oE '\*[a-z][a-z-]*\*\([0-9]\)' "$page" | sort -u
}

count=0
for english in "$built"/en/*.1.gz; do
  [ -e "$english" ] || break
  name=$(basename "$english" .1.gz)
  count=$((count + 1))
  czech=$built/cs/$name.1.gz
  [ -f "$czech" ] || fail "$name(1) has no Czech page $czech"
  for page in "$english" "$czech"; do
    [ -f "$page" ] || continue
    if ! out=$(man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null) || [ -n "$out" ]; then
      fail "$page: $out"
    fi
  done

  source_en=$sources/$name.1.scd source_cs=$sources/$name.cs.1.scd
  for source in "$source_en" "$source_cs"; do
    [ -f "$source" ] || { fail "no source $source"; continue; }
    # A numbered list's ". " is scdoc's own and stays.
    if lines=$(grep -nE '^[[:space:]]*\.([^ ]|$)' "$source"); then
      fail "$source: lines beginning with a dot lose it: $lines"
    fi
  done
  if [ -f "$source_en" ] && [ -f "$source_cs" ]; then
    if ! difference=$(diff <(named "$source_en") <(named "$source_cs")); then
      fail "$name(1): the English (<) and the Czech (>) page name different things: $difference"
    fi
  fi
done
[ "$count" -gt 0 ] || fail "no manual page was built in $built/en"

if [ "$failures" -ne 0 ]; then exit 1; fi
echo "$count manual pages render cleanly and agree in both languages."
