#!/usr/bin/env bash
# Sets up, builds and runs every test (unit tests without a display, end-to-end
# tests on private Xvfb servers).
#
#   scripts/test.sh                      the Release build in build/
#   scripts/test.sh --sanitize=address   everything under AddressSanitizer+UBSan (build-address/)
#   scripts/test.sh --sanitize=thread    everything under ThreadSanitizer (build-thread/)
#   --instrumentation-only               just the tests of the instrumentation (explorer,
#                                        job queue, server, signals under load, browser, Python)
#
# Other arguments are passed to ctest (for example -L unit, or -R Explorer).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

sanitize=""
ctest_args=()
for argument in "$@"; do
    case "$argument" in
        --sanitize=*) sanitize="${argument#--sanitize=}" ;;
        --instrumentation-only)
            ctest_args+=(-R '^(Actions|ExplorerConcurrency|Description|GuiJobQueue|Instrumentation|InstrumentedDialog|DialogWindow|FixtureWindow)[.]|^Signals/|^browser[.]|^python[.]') ;;
        *) ctest_args+=("$argument") ;;
    esac
done

"$root/scripts/setup.sh"

if [ -n "$sanitize" ]; then
    build="$root/build-$sanitize"
    if [ ! -f "$build/build.ninja" ]; then
        # -O1 and line tables only: what sanitizer reports need, at about half
        # the compile time of a full debug-info build.
        cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMIRANDEL_SANITIZE="$sanitize" \
              -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1" -DMIRANDEL_BUILD_BENCHMARKS=OFF >/dev/null
    fi
    ninja -C "$build"
    export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
    # The server's thread is let go at exit when a client keeps an idle
    # connection open (waiting would delay the exit code): not a leak to report.
    export TSAN_OPTIONS="halt_on_error=0:second_deadlock_stack=1:report_thread_leaks=0:suppressions=$root/tests/tsan.supp"
    export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp"
else
    build="$root/build"
    MIRANDEL_BUILD_DIR="$build" "$root/scripts/build.sh"
fi

cd "$build"
ctest --output-on-failure -j "$(nproc)" ${ctest_args[@]+"${ctest_args[@]}"}
