#!/usr/bin/env bash
# Stress and fault runs on the real program (not part of scripts/test.sh: it takes minutes).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"
"$root/scripts/build.sh" Mirandel >/dev/null
/usr/bin/python3 "$root/scripts/stress.py" "$@"
