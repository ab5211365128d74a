"""Renders every page of the dialog, through the program itself, into docs/gallery/."""

import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "clients", "python"))
from mirandel_client import MirandelClient, launch_dialog  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), ".."))
PROGRAM = os.path.join(ROOT, "build", "Mirandel")
OUT = os.path.join(ROOT, "docs", "gallery")

VARIANTS = [
    ("en", "en_US.UTF-8", [], "English, first time"),
    ("en-returning", "en_US.UTF-8", ["--returning"], "English, returning user"),
    ("fr", "fr_FR.UTF-8", [], "French, first time"),
    ("fr-returning", "fr_FR.UTF-8", ["--returning"], "French, returning user"),
    ("de", "de_DE.UTF-8", [], "German, first time"),
    ("de-returning", "de_DE.UTF-8", ["--returning"], "German, returning user"),
    ("en-no-offline-choice", "es_ES.UTF-8", [], "English without the offline choice (a Spanish system)"),
]


def window_id(dialog):
    return int(dialog.describe().find("Window")[0].get("ControlID"))


def shoot(dialog, name):
    path = os.path.join(OUT, name + ".png")
    dialog.snapshot(window_id(dialog), path)
    return name + ".png"


def render(key, lang, arguments):
    shots = []
    with launch_dialog(PROGRAM, arguments, lang) as (_, dialog):
        shots.append(("Consent", shoot(dialog, f"{key}-consent")))

        if dialog.find("Mirandel.PreferencesMenuButton").get("IsVisible") == "true":
            dialog.click("Mirandel.PreferencesMenuButton")
            shots.append(("Preferences", shoot(dialog, f"{key}-preferences")))

        # Both sections open: the legal statement from its link, the data
        # collection from "See more details" (a click works on hidden buttons too).
        dialog.click("Mirandel.Consent.PrivacyPolicyButton")
        dialog.click("Mirandel.Preferences.SeeMoreOnlineButton")
        dialog.wait_until(lambda r: MirandelClient.is_showing(r, "Mirandel.Details.DataCollection"))
        shots.append(("Details", shoot(dialog, f"{key}-details")))
    return shots


def main():
    os.makedirs(OUT, exist_ok=True)
    rows = []
    for key, lang, arguments, title in VARIANTS:
        rows.append((title, render(key, lang, arguments)))

    pngs = [os.path.join(OUT, f) for f in os.listdir(OUT) if f.endswith(".png")]
    if subprocess.run(["which", "optipng"], stdout=subprocess.DEVNULL).returncode == 0:
        subprocess.run(["optipng", "-quiet", "-o2", *pngs], check=True)

    with open(os.path.join(OUT, "index.md"), "w") as index:
        index.write("# Mirandel, every page\n\nRendered by `scripts/gallery.sh` through the program itself.\n\n")
        for title, shots in rows:
            index.write(f"## {title}\n\n")
            index.write(" ".join(f"![{page}]({png})" for page, png in shots) + "\n\n")
    print(f"{len(pngs)} pictures in {OUT}")


if __name__ == "__main__":
    main()
