#!/usr/bin/env bash
# Builds the Debian package, installs it, and checks that the installed program
# starts on a private X server and answers a click.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

"$root/scripts/setup.sh"
"$root/scripts/build.sh" Mirandel >/dev/null
(cd "$root/build" && cpack -G DEB >/dev/null)
package="$(ls -t "$root"/build/mirandel_*.deb | head -n1)"
echo "Built $package"
dpkg-deb --field "$package" Depends

export DEBIAN_FRONTEND=noninteractive
dpkg -i "$package" >/dev/null || apt-get -f install -y -qq >/dev/null

echo "Installed: $(command -v Mirandel)"
cd "$root" && /usr/bin/python3 - <<'PYEOF'
import sys
sys.path.insert(0, "clients/python")
from mirandel_client import launch_dialog
with launch_dialog("/usr/bin/Mirandel") as (process, dialog):
    dialog.describe()
    dialog.click("Mirandel.AllowAllButton")
    code = process.wait(timeout=10)
print(f"The installed program answered a click with exit code {code}.")
sys.exit(0 if code == 0 else 1)
PYEOF
