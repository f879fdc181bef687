#!/usr/bin/env bash
# Runs a test program in a locale: LANG and LC_ALL set to it, LANGUAGE
# (which would choose the language of messages on its own) unset.
#   in_locale.sh LOCALE PROGRAM [ARGUMENT]...
set -euo pipefail
locale=$1
shift
if [ "$locale" != C ]; then
  spelled=$(printf '%s' "$locale" | tr '[:upper:]' '[:lower:]' | tr -d '-')
  if ! locale -a 2>/dev/null | tr '[:upper:]' '[:lower:]' | tr -d '-' | grep -qxF "$spelled"; then
    echo "The locale $locale is missing; scripts/setup-debian.sh makes it." >&2
    exit 1
  fi
fi
unset LANGUAGE
export LANG=$locale LC_ALL=$locale
exec "$@"
