#!/usr/bin/env bash
# Builds Release, runs every benchmark side by side on a private X server and
# writes docs/performance.md. Not part of the test suite (BENCH_RUNS=15 by default).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

"$root/scripts/setup.sh"
for tool in zenity yad; do
    if ! command -v "$tool" >/dev/null; then
        DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$tool" >/dev/null
    fi
done
"$root/scripts/build.sh" Mirandel juceInstServer bare_window startup_probe click_probe roundtrip explorer_benchmark dialog_benchmark >/dev/null
/usr/bin/python3 "$root/scripts/bench.py"
