"""A person answering the dialog through a browser: headless Chromium opens the
representation page of the real program, sees the window's snapshot, and clicks
the box of a button."""

import os
import shutil
import sys
import tempfile
import time
import urllib.request
import xml.etree.ElementTree as ElementTree

import pytest
from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "clients", "python"))
from mirandel_client import launch_dialog  # noqa: E402

PROGRAM = os.environ.get("MIRANDEL_EXECUTABLE", "build/Mirandel")


def fetch(port, path):
    with urllib.request.urlopen(f"http://127.0.0.1:{port}{path}", timeout=10) as answer:
        return answer.read()


@pytest.fixture
def dialog():
    """The real program on a private X server, with instrumentation on."""
    with launch_dialog(PROGRAM) as (program, client):
        yield program, int(client.base.rsplit(":", 1)[1])


@pytest.fixture
def browser():
    profile = tempfile.mkdtemp(prefix="mirandel-chromium-")
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"

    for flag in ("--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update", "--disable-sync",
                 f"--user-data-dir={profile}"):
        options.add_argument(flag)

    driver = webdriver.Chrome(service=Service(executable_path="/usr/bin/chromedriver"), options=options)
    yield driver
    driver.quit()
    shutil.rmtree(profile, ignore_errors=True)


def control_id(port, juce_id):
    root = ElementTree.fromstring(fetch(port, "/interface_state"))
    return next(e.get("ControlID") for e in root.iter() if e.get("JuceID") == juce_id)


def toggle_state(port, juce_id):
    root = ElementTree.fromstring(fetch(port, "/interface_state"))
    return next(e.get("ToggleState") for e in root.iter() if e.get("JuceID") == juce_id)


def test_page_shows_the_window_and_its_boxes_click(dialog, browser):
    program, port = dialog
    details = control_id(port, "Mirandel.DetailsMenuItem")

    browser.get(f"http://127.0.0.1:{port}/interface_representation")
    window = browser.find_element(By.CSS_SELECTOR, "body > div.window")
    assert window.size == {"width": 504, "height": 713}  # 500×709 and its 2-pixel border

    # The window's background is its snapshot, fetched from the server.
    image = window.value_of_css_property("background-image")
    assert "component/snapshot?CID=" in image
    loaded = browser.execute_async_script("""
        const done = arguments[arguments.length - 1];
        const url = getComputedStyle(arguments[0]).backgroundImage.slice(5, -2);
        const image = new Image();
        image.onload = () => done([image.naturalWidth, image.naturalHeight]);
        image.onerror = () => done(null);
        image.src = url;""", window)
    assert loaded == [500, 709]

    assert toggle_state(port, "Mirandel.DetailsMenuItem") == "false"
    box = next(div for div in browser.find_elements(By.CSS_SELECTOR, "div.button")
               if div.get_attribute("textContent").strip() == details)
    box.click()

    for _ in range(100):
        if toggle_state(port, "Mirandel.DetailsMenuItem") == "true":
            break
        time.sleep(0.05)

    assert toggle_state(port, "Mirandel.DetailsMenuItem") == "true"
    assert program.poll() is None

    fetch(port, "/button/click?JID=Mirandel.AllowAllButton")
    assert program.wait(timeout=10) == 0
