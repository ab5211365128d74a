"""A small client for Mirandel's UI-test instrumentation (standard library only).

    from mirandel_client import MirandelClient
    dialog = MirandelClient(port)
    dialog.click("Mirandel.CustomizeButton")
    dialog.wait_until(lambda root: dialog.is_showing(root, "Mirandel.AllowSelectionButton"))

Components are addressed by their JUCE component ID (JID, a string such as
"Mirandel.AllowAllButton") or by control ID (CID, an int from a description).
Every error page of the server is raised as a typed exception.
"""

import contextlib
import os
import random
import socket
import subprocess
import time
import urllib.error
import urllib.parse
import urllib.request
import xml.etree.ElementTree as ElementTree


class InstrumentationError(Exception):
    """An answer other than success; status and body as the server sent them."""

    def __init__(self, status, body, message=None):
        super().__init__(message or f"HTTP {status}: {body[:120]!r}")
        self.status = status
        self.body = body


class ComponentDoesNotExist(InstrumentationError):
    pass


class ComponentWasDeleted(InstrumentationError):
    pass


class WrongComponentType(InstrumentationError):
    pass


class InvalidRange(InstrumentationError):
    pass


class OperationFailed(InstrumentationError):
    """Not carried out: missing parameter, unknown JID, or the dialog is quitting."""


class BadValue(InstrumentationError):
    """A parameter the server could not convert (status 500, EXCEPTION_WHAT header)."""


class Forbidden(InstrumentationError):
    """Refused: a foreign Host or Origin header."""


def _error_for(status, body, headers):
    text = body.decode("utf-8", "replace")
    if status == 500:
        return BadValue(status, text, headers.get("EXCEPTION_WHAT", "conversion error"))
    if status == 403:
        return Forbidden(status, text)
    if "Component does not exist" in text:
        return ComponentDoesNotExist(status, text)
    if "Component was deleted" in text:
        return ComponentWasDeleted(status, text)
    if "component type" in text:
        return WrongComponentType(status, text)
    if "Invalid range" in text:
        return InvalidRange(status, text)
    return OperationFailed(status, text)


class MirandelClient:
    """Talks to one running dialog's instrumentation server."""

    def __init__(self, port, host="127.0.0.1", timeout=10.0):
        self.base = f"http://{host}:{port}"
        self.timeout = timeout

    # -- the protocol ----------------------------------------------------------------

    def get(self, path, **parameters):
        """GETs a route; returns the body bytes or raises the route's error."""
        query = urllib.parse.urlencode({k: v for k, v in parameters.items() if v is not None})
        url = self.base + path + ("?" + query if query else "")
        try:
            with urllib.request.urlopen(url, timeout=self.timeout) as answer:
                return answer.read()
        except urllib.error.HTTPError as error:
            raise _error_for(error.code, error.read(), error.headers) from None

    @staticmethod
    def _component(target):
        if isinstance(target, int):
            return {"CID": str(target)}
        return {"JID": target}

    # -- reading -----------------------------------------------------------------

    def describe(self, component=None, explore_closed_trees=False, active_window=False, active_menu=False):
        """The interface (or one component) as a parsed XML element."""
        parameters = {"exploreClosedTrees": "true" if explore_closed_trees else None,
                      "activeWindow": "true" if active_window else None,
                      "activeMenu": "true" if active_menu else None}
        if component is not None:
            parameters.update(self._component(component))
        return ElementTree.fromstring(self.get("/interface_state", **parameters))

    @staticmethod
    def find_in(root, jid):
        """The element of a JID in a description, or None."""
        return next((e for e in root.iter() if e.get("JuceID") == jid), None)

    def find(self, jid):
        """Describes the interface and returns the element of a JID, or None."""
        return self.find_in(self.describe(), jid)

    @staticmethod
    def is_showing(root, jid):
        element = MirandelClient.find_in(root, jid)
        return element is not None and element.get("IsShowing") == "true"

    def representation(self):
        """The HTML page a person can click in a browser."""
        return self.get("/interface_representation").decode("utf-8")

    def snapshot(self, component, path=None):
        """A PNG of a component; written to path when given. Returns the bytes."""
        png = self.get("/component/snapshot", **self._component(component))
        if path is not None:
            with open(path, "wb") as file:
                file.write(png)
        return png

    def process_id(self):
        root = ElementTree.fromstring(self.get("/process_information"))
        return int(root.get("processId"))

    # -- acting ------------------------------------------------------------------

    def click(self, component):
        self.get("/button/click", **self._component(component))

    def set_label_text(self, component, text):
        self.get("/label/setText", text=text, **self._component(component))

    def set_slider_value(self, component, value, which="value"):
        route = {"value": "/slider/setValue", "min": "/slider/setMinValue", "max": "/slider/setMaxValue"}[which]
        self.get(route, value=repr(float(value)), **self._component(component))

    def select_combo_item(self, component, item_id):
        self.get("/combobox/select", selectID=str(item_id), **self._component(component))

    def set_viewport_position(self, component, x, y):
        self.get("/viewport/setPosition", x=str(x), y=str(y), **self._component(component))

    def tree_open(self, tree_item_id, open=True):
        self.get("/tree/open" if open else "/tree/close", TVIID=str(tree_item_id))

    def tree_select(self, tree_item_id, select=True, deselect_others=False):
        self.get("/tree/select" if select else "/tree/unselect", TVIID=str(tree_item_id),
                 deselectOthers="1" if deselect_others else None)

    # -- waiting -----------------------------------------------------------------

    def wait_until(self, predicate, timeout=5.0, interval=0.05):
        """Describes the interface again until predicate(root) holds; returns that root."""
        deadline = time.monotonic() + timeout
        while True:
            root = self.describe()
            if predicate(root):
                return root
            if time.monotonic() > deadline:
                raise TimeoutError("the interface did not reach the expected state")
            time.sleep(interval)


# -- launching a dialog under a private X server (for tests) ----------------------------

def _free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def _start_xvfb():
    for _ in range(20):
        number = random.randint(100, 30000)
        read_end, write_end = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", f":{number}", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
                                 "-nolisten", "tcp"], pass_fds=(write_end,),
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        reported = os.read(read_end, 16).decode().strip()
        os.close(read_end)
        deadline = time.monotonic() + 10
        while reported and time.monotonic() < deadline:
            if subprocess.run(["xdpyinfo", "-display", ":" + reported],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode == 0:
                return xvfb, ":" + reported
            time.sleep(0.01)
        xvfb.terminate()
        xvfb.wait()
    raise RuntimeError("Xvfb did not start")


@contextlib.contextmanager
def launch_dialog(program, arguments=(), lang="en_US.UTF-8", display=None):
    """Starts the dialog with instrumentation on; yields (process, client).
    Without a display given, it runs on a private Xvfb."""
    xvfb = None
    if display is None:
        xvfb, display = _start_xvfb()
    port = _free_port()
    environment = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "DISPLAY": display, "LANG": lang,
                   "CV_TELEMETRY_JUCE_INSTRUMENTATION_PORT": str(port)}
    environment.update({k: v for k, v in os.environ.items() if k.endswith("SAN_OPTIONS")})
    process = subprocess.Popen([program, *arguments], env=environment)
    client = MirandelClient(port)
    try:
        deadline = time.monotonic() + 20
        while True:
            try:
                client.get("/")
                break
            except OSError:
                if process.poll() is not None or time.monotonic() > deadline:
                    raise RuntimeError("the dialog's instrumentation did not answer")
                time.sleep(0.025)
        yield process, client
    finally:
        if process.poll() is None:
            process.kill()
        process.wait()
        if xvfb is not None:
            xvfb.terminate()
            xvfb.wait()
