#!/usr/bin/env bash
# Brings translations/*.ts up to date with the sources' texts (lupdate), or,
# with --into FOLDER, writes the up-to-date files there and leaves the
# repository's as they are (the test translations_up_to_date compares).
#   update-translations.sh LUPDATE [--into FOLDER]
# No line numbers in the files: a text that only moves changes nothing.
# The windows write a text they set again at a change of language as
# TR_TEXT("…") (tr in the class's context) or TR_TEXT_IN(context, "…")
# (forms/window_texts.h).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
lupdate=$1
into=$root/translations
if [ "${2:-}" = --into ]; then
  into=$3
  cp "$root"/translations/*.ts "$into"/
fi
cd "$root"
# Each program's folders (translations/CMakeLists.txt names the same). The
# small programs' window base and help in forms/ are theirs alone.
kit=(forms/utility_window.h forms/utility_window.cpp forms/help_window.h forms/help_window.cpp)
forms=()
for f in forms/*.h forms/*.cpp; do
  [[ " ${kit[*]} " == *" $f "* ]] || forms+=("$f")
done
"$lupdate" -silent -no-obsolete -locations none -source-language cs -target-language en -I "$root" \
  -tr-function-alias tr+=TR_TEXT,translate+=TR_TEXT_IN \
  ui app "${forms[@]}" common drawing -ts "$into/lumavek_en.ts"
"$lupdate" -silent -no-obsolete -locations none -source-language cs -target-language en -I "$root" \
  -tr-function-alias tr+=TR_TEXT,translate+=TR_TEXT_IN \
  launcher common -ts "$into/hangarix_en.ts"
# Czech is the source language, so a Czech text holds one form only; the
# counted ones get their three Czech forms (1 list, 2 listy, 5 listů) from a
# Czech file of just those texts.
"$lupdate" -silent -no-obsolete -locations none -pluralonly -source-language cs -target-language cs -I "$root" \
  -tr-function-alias tr+=TR_TEXT,translate+=TR_TEXT_IN \
  ui app "${forms[@]}" common drawing -ts "$into/lumavek_cs.ts"
"$lupdate" -silent -no-obsolete -locations none -source-language cs -target-language en -I "$root" \
  -tr-function-alias tr+=TR_TEXT,translate+=TR_TEXT_IN \
  forms common utility -ts "$into/utilities_en.ts"
for program in kolinda merota sarvina; do
  "$lupdate" -silent -no-obsolete -locations none -source-language cs -target-language en -I "$root" \
    -tr-function-alias tr+=TR_TEXT,translate+=TR_TEXT_IN \
    "$program" -ts "$into/${program}_en.ts"
done
