#!/usr/bin/env bash
# Sets up, builds and shows the consent dialog; prints its exit code and meaning.
# Usage: scripts/run.sh [dialog options], e.g. scripts/run.sh --returning --offline-on
#
# Without a display it starts a private X server, turns the instrumentation
# on at a free loopback port and prints the address of the page through which
# a browser shows and answers the dialog.
set -uo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

"$root/scripts/setup.sh" || exit 1
"$root/scripts/build.sh" Mirandel >/dev/null || exit 1

xvfb_pid=""
cleanup() { [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null; }
trap cleanup EXIT

if [ -z "${DISPLAY:-}" ]; then
    display_file="$(mktemp)"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 1 100); do
        [ -s "$display_file" ] && break
        sleep 0.05
    done
    export DISPLAY=":$(head -n1 "$display_file")"
    rm -f "$display_file"
    # It reports its number a moment before every connection succeeds.
    for _ in $(seq 1 200); do
        xdpyinfo >/dev/null 2>&1 && break
        sleep 0.02
    done

    port="${CV_TELEMETRY_JUCE_INSTRUMENTATION_PORT:-$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')}"
    export CV_TELEMETRY_JUCE_INSTRUMENTATION_PORT="$port"
    echo "No display: the dialog runs on a private X server ($DISPLAY)."
    echo "Open this in a browser to see and answer the dialog: http://127.0.0.1:$port/interface_representation"
    echo "(From another machine: ssh -L $port:127.0.0.1:$port this-host, then open the same address there.)"
fi

"$root/build/Mirandel" "$@"
code=$?

case $code in
    0) meaning="allow all: online and offline data collection allowed" ;;
    1) meaning="refuse: no data collection" ;;
    2) meaning="online data collection only" ;;
    3) meaning="online data collection allowed; the offline choice was not offered" ;;
    69) meaning="no display: the dialog could not be shown (no answer)" ;;
    *) meaning="no answer (the program did not end normally)" ;;
esac

echo "Exit code $code: $meaning"
exit $code
