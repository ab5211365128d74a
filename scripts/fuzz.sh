#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer and UBSan on) and runs
# each for a while: scripts/fuzz.sh [seconds per target, default 60]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-60}"
build="$root/build-fuzzer"

"$root/scripts/setup.sh"
if [ ! -f "$build/build.ninja" ]; then
    CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" \
        -DMIRANDEL_SANITIZE=fuzzer -DMIRANDEL_BUILD_TESTS=OFF -DMIRANDEL_BUILD_BENCHMARKS=OFF >/dev/null
fi
ninja -C "$build" FuzzMarkup FuzzCommandLine FuzzDescription FuzzRoutes

export ASAN_OPTIONS="detect_leaks=1"
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp"
failed=0
for target in markup:FuzzMarkup command_line:FuzzCommandLine port:FuzzCommandLine description:FuzzDescription routes:FuzzRoutes; do
    corpus="${target%%:*}"
    program="${target##*:}"
    work="$(mktemp -d)"
    cp "$root/fuzz/corpus/$corpus/"* "$work/"
    echo "== $program on $corpus for ${seconds}s"
    if ! "$build/fuzz/$program" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 -print_final_stats=1 \
            -artifact_prefix="$build/$corpus-" "$work" 2>"$build/$corpus.log"; then
        echo "FAILED: see $build/$corpus.log"; failed=1
    fi
    grep -E 'stat::number_of_executed_units|stat::peak_rss_mb' "$build/$corpus.log" || true
    rm -rf "$work"
done
exit $failed
