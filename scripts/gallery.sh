#!/usr/bin/env bash
# Renders PNG pictures of every page (three languages, first-time and returning
# users, and English without the offline choice) into docs/gallery/.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

"$root/scripts/setup.sh"
if ! command -v optipng >/dev/null; then
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq optipng >/dev/null
fi
"$root/scripts/build.sh" Mirandel >/dev/null
/usr/bin/python3 "$root/scripts/gallery.py"
