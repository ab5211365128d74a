"""An example UI test: a user customizes, switches offline collection on and
allows the selection; the dialog must return 0 ("allow all")."""

import os

import pytest

from mirandel_client import ComponentDoesNotExist, MirandelClient, OperationFailed, WrongComponentType, launch_dialog

PROGRAM = os.environ.get("MIRANDEL_EXECUTABLE", "build/Mirandel")


def test_customize_switch_offline_on_and_allow_selection():
    with launch_dialog(PROGRAM) as (process, dialog):
        root = dialog.describe()
        assert dialog.is_showing(root, "Mirandel.Consent.PrivacyPolicyButton")  # the Consent page

        dialog.click("Mirandel.CustomizeButton")
        root = dialog.wait_until(lambda r: MirandelClient.is_showing(r, "Mirandel.Preferences.OfflineTickbox"))
        assert dialog.find_in(root, "Mirandel.Preferences.OfflineTickbox").get("ToggleState") == "false"

        dialog.click("Mirandel.Preferences.OfflineTickbox")
        dialog.wait_until(lambda r: MirandelClient.find_in(r, "Mirandel.Preferences.OfflineTickbox")
                          .get("ToggleState") == "true")

        dialog.click("Mirandel.AllowSelectionButton")
        assert process.wait(timeout=10) == 0


def test_errors_are_typed():
    with launch_dialog(PROGRAM) as (process, dialog):
        dialog.describe()
        with pytest.raises(WrongComponentType):
            dialog.set_label_text("Mirandel.AllowAllButton", "x")
        with pytest.raises(ComponentDoesNotExist):
            dialog.click(999999)
        with pytest.raises(OperationFailed):
            dialog.click("No.Such.Component")
        assert dialog.process_id() == process.pid
        assert dialog.snapshot("Mirandel.AllowAllButton").startswith(b"\x89PNG")
