#!/usr/bin/env bash
# Sets up, builds and shows the consent dialog; prints its exit code and meaning.
# Usage: scripts/run.sh [dialog options], e.g. scripts/run.sh --returning --offline-on
set -uo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

"$root/scripts/setup.sh" || exit 1
"$root/scripts/build.sh" Mirandel >/dev/null || exit 1

"$root/build/Mirandel" "$@"
code=$?

case $code in
    0) meaning="allow all: online and offline data collection allowed" ;;
    1) meaning="refuse: no data collection" ;;
    2) meaning="online data collection only" ;;
    3) meaning="online data collection allowed; the offline choice was not offered" ;;
    69) meaning="no display: the dialog could not be shown (no answer)" ;;
    *) meaning="no answer (the program did not end normally)" ;;
esac

echo "Exit code $code: $meaning"
exit $code
