"""Runs every benchmark side by side on a private X server and writes docs/performance.md.

This machine is shared and noisy: what counts are the ratios within one run."""

import os
import re
import statistics
import subprocess
import sys
import threading
import time
import urllib.request
from datetime import date

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "clients", "python"))
from mirandel_client import MirandelClient, _free_port, _start_xvfb  # noqa: E402  (the test helpers)

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), ".."))
BUILD = os.path.join(ROOT, "build")
RUNS = int(os.environ.get("BENCH_RUNS", "15"))


def run(command, env=None, check=True):
    return subprocess.run(command, env=env, check=check, stdout=subprocess.PIPE, text=True).stdout


def startup(env):
    programs = [
        ("Mirandel", [os.path.join(BUILD, "Mirandel")]),
        ("bare JUCE window (same library)", [os.path.join(BUILD, "bench", "bare_window")]),
        ("zenity --question", ["zenity", "--question", "--text=Allow usage data?"]),
        ("yad --question", ["yad", "--question", "--text=Allow usage data?"]),
    ]
    results = {name: ([], []) for name, _ in programs}
    # GTK wants a locale the C library has; this machine may have none but C.UTF-8.
    gtk_env = dict(env, LANG="C.UTF-8")
    for _ in range(RUNS):
        for name, command in programs:  # alternated, so drift hits all alike
            program_env = gtk_env if command[0] in ("zenity", "yad") else env
            line = run([os.path.join(BUILD, "bench", "startup_probe"), "1", *command], env=program_env).split()
            if line and line[0] == "ok":
                results[name][0].append(float(line[1]))
                results[name][1].append(int(line[2]) / 1024.0)
    return results


def table_startup(results):
    rows = ["| Program | median to mapped window (ms) | min–max (ms) | peak RSS median (MB) | runs |", "|---|---|---|---|---|"]
    for name, (times, rss) in results.items():
        if times:
            rows.append(f"| {name} | {statistics.median(times):.1f} | {min(times):.1f}–{max(times):.1f} | "
                        f"{statistics.median(rss):.1f} | {len(times)} |")
    return "\n".join(rows)


def with_dialog(env, body):
    port = _free_port()
    dialog_env = dict(env, CV_TELEMETRY_JUCE_INSTRUMENTATION_PORT=str(port))
    process = subprocess.Popen([os.path.join(BUILD, "Mirandel")], env=dialog_env)
    client = MirandelClient(port)
    for _ in range(400):
        try:
            client.get("/")
            break
        except OSError:
            time.sleep(0.025)
    try:
        client.describe()
        return body(port, client)
    finally:
        process.kill()
        process.wait()


def click_latency_under_load(env, port, client, seconds):
    """A real xdotool click on the menu while the load runs, timed until the
    window's pixels change (bench/ClickProbe.cpp): what the person sees."""
    root = client.describe()
    menu = {jid: client.find_in(root, jid) for jid in ("Mirandel.DetailsMenuItem", "Mirandel.ConsentMenuButton")}
    latencies = []
    end = time.monotonic() + seconds
    target = "Mirandel.DetailsMenuItem"
    while time.monotonic() < end:
        e = menu[target]
        x = int(e.get("X")) + int(e.get("Width")) // 2
        y = int(e.get("Y")) + int(e.get("Height")) // 2
        # The clicked item itself changes when its page comes up; watching only
        # it keeps the probe's own screen reads from loading the X server.
        area = [e.get(k) for k in ("X", "Y", "Width", "Height")]
        line = run([os.path.join(BUILD, "bench", "click_probe"), str(x), str(y), *area], env=env, check=False).split()
        latencies.append(float(line[1]) if line and line[0] == "ok" else float("inf"))
        target = "Mirandel.ConsentMenuButton" if target == "Mirandel.DetailsMenuItem" else "Mirandel.DetailsMenuItem"
        time.sleep(0.2)
    return latencies


def main():
    xvfb, display = _start_xvfb()
    env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "DISPLAY": display, "LANG": "en_US.UTF-8",
           "HOME": os.environ.get("HOME", "/root")}
    try:
        print("start-up ...", flush=True)
        startup_results = startup(env)

        print("round trips ...", flush=True)
        latency_table = with_dialog(env, lambda port, _: run([os.path.join(BUILD, "bench", "roundtrip"), str(port), "latency", "1000"]))

        print("load ...", flush=True)

        def under_load(port, client):
            output = {}
            loader = threading.Thread(target=lambda: output.setdefault(
                "load", run([os.path.join(BUILD, "bench", "roundtrip"), str(port), "load", "10", "8"], check=False)))
            loader.start()
            time.sleep(0.5)
            clicks = click_latency_under_load(env, port, client, 8)
            loader.join()
            return output["load"], clicks

        load_table, clicks = with_dialog(env, under_load)

        print("scale ...", flush=True)
        explorer = os.path.join(BUILD, "bench", "explorer_benchmark")
        # A process per size: the heap a larger tree leaves behind would slow
        # the next one down.
        scale = ""
        for name in ("exploreSyntheticWindow/1000/", "exploreSyntheticWindow/10000/", "exploreSyntheticWindow/50000/"):
            scale += run([explorer, f"--benchmark_filter={name}", "--benchmark_repetitions=3",
                          "--benchmark_report_aggregates_only=true"], env=dict(env, DISPLAY="no-display"))
        # The server is one per process: one run of 20 requests.
        scale += run([explorer, "--benchmark_filter=exploreOverHttp"], env=dict(env, DISPLAY="no-display"))
        scale += run([explorer, "--benchmark_filter=repeatedExplorationMemory"], env=dict(env, DISPLAY="no-display"))
        building = run([os.path.join(BUILD, "bench", "dialog_benchmark"), "--benchmark_format=console"], env=dict(env, DISPLAY="no-display"))
    finally:
        xvfb.terminate()
        xvfb.wait()

    scale_rows = ["| Components | time per exploration (ms) | µs per component |", "|---|---|---|"]
    for match in re.finditer(r"exploreSyntheticWindow/(\d+)\S*_median\s+([\d.]+) ms", scale):
        count, ms = int(match.group(1)), float(match.group(2))
        scale_rows.append(f"| {count:,} | {ms:.1f} | {ms * 1000 / count:.2f} |")

    http = re.search(r"exploreOverHttp\S*\s+([\d.]+) ms", scale)
    if http:
        scale_rows.append(f"| 10,000 over HTTP (keep-alive client) | {float(http.group(1)):.1f} | "
                          f"{float(http.group(1)) * 1000 / 10000:.2f} |")
    memory = re.search(r"rss_after_10_kib=([\d.]+)k rss_after_110_kib=([\d.]+)k", scale)
    memory_line = (f"Resident memory while exploring the 10,000-component window: {float(memory.group(1)) / 1.024:.1f} MiB "
                   f"after 10 explorations, {float(memory.group(2)) / 1.024:.1f} MiB after 100 more.") if memory else ""

    build_rows = ["| Step | time (ms) |", "|---|---|"]
    for match in re.finditer(r"^(loadEmbeddedFaces|buildDialog|paintDialog|describeDialog)\s+([\d.]+) ms", building, re.M):
        build_rows.append(f"| {match.group(1)} | {float(match.group(2)):.2f} |")

    click_line = (f"| real xdotool clicks during the load | {len(clicks)} clicks | median {statistics.median(clicks):.1f} ms | "
                  f"max {max(clicks):.1f} ms |") if clicks else "| no click measured |"

    text = f"""# Performance

Measured by `scripts/bench.sh` on {date.today().isoformat()}, Release build, on a private Xvfb,
on this 2-core machine that other work shares: compare the rows of one table, not
the absolute numbers of different runs.

## Start-up and memory

Time from exec to the MapNotify of the program's first top-level window, and its
peak resident memory once shown; {RUNS} runs each, alternated (`bench/StartupProbe.cpp`).

{table_startup(startup_results)}

Our own part of it, off-screen (`bench/DialogBenchmark.cpp`): loading the embedded
faces, building the whole dialog, painting it once, and the message thread's work
for one whole-dialog description.

{chr(10).join(build_rows)}

## Instrumentation round trips

One keep-alive client on loopback, 1,000 requests per route (`bench/RoundTrip.cpp`).

{latency_table}
Published figures of other tools, for the record: spix queues its commands on a
10 ms timer; WinAppDriver clicks take 260–820 ms; Appium's page source 212 ms on
Android; Playwright's ARIA snapshot of 2,400 nodes about 166 ms.

## Under load

8 keep-alive clients for 10 s, mixing clicks on the menu items, descriptions and
window snapshots; meanwhile a person's clicks (xdotool) switch the page, timed
from launching xdotool until the clicked menu item's pixels change (so xdotool's
own start-up is included).

| Load | Requests | Errors | p50 | p99 | max |
|---|---|---|---|---|---|
{load_table.strip()}

| Probe | Count | Median | Max |
|---|---|---|---|
{click_line}

## Scale

Whole-interface exploration of synthetic windows (buttons, labels and plain
components nested a few levels), in-process and, for 10,000, over HTTP
(`bench/ExplorerBenchmark.cpp`): each size in a process of its own, medians of
three repetitions; over HTTP the mean of 20 requests.

{chr(10).join(scale_rows)}

{memory_line}
"""
    path = os.path.join(ROOT, "docs", "performance.md")
    with open(path, "w") as file:
        file.write(text)
    print(text)


if __name__ == "__main__":
    main()
