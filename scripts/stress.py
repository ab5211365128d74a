"""Stress and fault runs against the real program on a private X server.

    scripts/stress.sh [seconds of load, default 30] [quit-under-load repeats, default 20]

16 clients hammer every route, valid and invalid requests mixed, while the
pages are switched by clicks; then a click on "Allow all" must end the process
within 2 s with exit code 0. Also: clients that disconnect mid-answer,
half-open connections, a 1 MB query string and 1,000 connections at once."""

import http.client
import os
import random
import socket
import sys
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "clients", "python"))
from mirandel_client import launch_dialog  # noqa: E402

PROGRAM = os.environ.get("MIRANDEL_EXECUTABLE", os.path.join(os.path.dirname(__file__), "..", "build", "Mirandel"))

ROUTES = [
    "/", "/interface_state", "/interface_state?exploreClosedTrees=true", "/interface_state?JID=Mirandel.AllowAllButton",
    "/interface_state?CID=abc", "/interface_representation", "/button/click?JID=Mirandel.DetailsMenuItem",
    "/button/click?JID=Mirandel.ConsentMenuButton", "/button/click?JID=Mirandel.PreferencesMenuButton",
    "/button/click?JID=Mirandel.Preferences.OfflineTickbox", "/button/click?CID=-1", "/button/click?CID=99999",
    "/label/setText?JID=Mirandel.CloseButton&text=x", "/slider/setValue?CID=1&value=nan", "/combobox/select?CID=2&selectID=1",
    "/viewport/setPosition?CID=3&x=0&y=100000", "/tree/open?TVIID=0", "/tree/select?TVIID=1&deselectOthers=x",
    "/component/snapshot?CID=0", "/process_information", "/trigger/action?CID=0&action=go", "/nope", "/button/click/",
]


def rss_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


def hammer(port, stop, failures, counts):
    started = time.monotonic()
    connection = http.client.HTTPConnection("127.0.0.1", port, timeout=12)
    while not stop.is_set():
        path = random.choice(ROUTES)
        try:
            connection.request("GET", path)
            answer = connection.getresponse()
            answer.read()
            counts[answer.status] = counts.get(answer.status, 0) + 1
        except socket.timeout:
            failures.append(f"timeout on {path} at {time.monotonic() - started:.1f} s")
            connection = http.client.HTTPConnection("127.0.0.1", port, timeout=12)
        except (ConnectionError, http.client.HTTPException):
            # The server closes a kept-alive connection after many requests.
            connection = http.client.HTTPConnection("127.0.0.1", port, timeout=12)


def rude_clients(port, stop):
    """Disconnects mid-answer, half-open connections and a 1 MB query, until stopped."""
    held = []
    while not stop.is_set():
        try:
            rude_round(port, held)
        except OSError:
            break  # the program has ended
        time.sleep(0.5)
    for s in held:
        s.close()


def rude_round(port, held):
    gone = socket.create_connection(("127.0.0.1", port))
    gone.sendall(b"GET /interface_representation HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n")
    gone.recv(100)
    gone.close()                                                        # gone mid-answer

    half = socket.create_connection(("127.0.0.1", port))
    half.sendall(b"GET /interface_state HTTP/1.1\r\nHost: 12")         # never finished
    held.append(half)

    big = socket.create_connection(("127.0.0.1", port))
    big.sendall(b"GET /button/click?JID=" + b"x" * (1 << 20) + b" HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n")
    big.settimeout(10)
    try:
        big.recv(100)
    except OSError:
        pass
    big.close()


def burst(port, count=1000):
    sockets = []
    for _ in range(count):
        try:
            sockets.append(socket.create_connection(("127.0.0.1", port), timeout=5))
        except OSError:
            break
    for s in sockets:
        s.close()
    return len(sockets)


def load_and_quit(seconds, clients=16, rude=True):
    with launch_dialog(PROGRAM) as (process, dialog):
        dialog.describe()
        stop = threading.Event()
        failures, counts = [], {}
        threads = [threading.Thread(target=hammer, args=(int(dialog.base.rsplit(":", 1)[1]), stop, failures, counts))
                   for _ in range(clients)]
        if rude:
            threads.append(threading.Thread(target=rude_clients, args=(int(dialog.base.rsplit(":", 1)[1]), stop)))
        for t in threads:
            t.start()
        time.sleep(min(5, seconds))
        early = rss_kib(process.pid)
        time.sleep(max(0, seconds - 5))
        late = rss_kib(process.pid)
        opened = burst(int(dialog.base.rsplit(":", 1)[1])) if rude else 0

        start = time.monotonic()
        try:
            dialog.click("Mirandel.AllowAllButton")
        except Exception as error:  # a refused click is a failure below
            failures.append(f"final click: {error}")
        try:
            code = process.wait(timeout=2)
        except Exception:
            code = None
        took = time.monotonic() - start
        stop.set()
        for t in threads:
            t.join()
        return code, took, early, late, failures, counts, opened


def main():
    seconds = int(sys.argv[1]) if len(sys.argv) > 1 else 30
    repeats = int(sys.argv[2]) if len(sys.argv) > 2 else 20
    ok = True

    code, took, early, late, failures, counts, opened = load_and_quit(seconds)
    growth = (late - early) / early * 100 if early else 0
    print(f"load {seconds} s, 16 clients + rude clients: answers {dict(sorted(counts.items()))}, "
          f"{len(failures)} hangs, RSS {early} -> {late} KiB ({growth:+.1f}%), burst of {opened} connections, "
          f"exit code {code} after {took:.2f} s")
    for failure in sorted(set(failures))[:10]:
        print(f"  {failures.count(failure)} x {failure}")
    ok &= code == 0 and took <= 2 and not failures and abs(growth) <= 10

    results = [load_and_quit(2, clients=16, rude=False)[:2] for _ in range(repeats)]
    bad = [r for r in results if r[0] != 0 or r[1] > 2]
    print(f"quit under load x{repeats}: {repeats - len(bad)} ended with 0 within 2 s; slowest {max(r[1] for r in results):.2f} s")
    ok &= not bad

    print("PASS" if ok else "FAIL")
    sys.exit(0 if ok else 1)


if __name__ == "__main__":
    main()
