#!/usr/bin/env bash
# Installs what the tests need, builds everything and runs every test headless, then the unit
# tests again under the address and undefined-behaviour sanitizers, with the asserts on, and the
# tests that start threads of their own under the thread sanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
# Test folders on the memory file system when there is one: the tests save the score file, with
# its fsync, thousands of times.
if [[ -w /dev/shm ]]; then export TMPDIR=/dev/shm; fi
jobs=$(nproc)
./scripts/build.sh --tests build
(cd build && ctest --output-on-failure -j"$jobs" --timeout 600)
./scripts/build.sh --tests build-sanitize -DMAJIANG_SANITIZE=ON -DMAJIANG_BUILD_SHELL=OFF
(cd build-sanitize && MAJIANG_IMPATIENT_HANDS=2000 ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --output-on-failure -j"$jobs" --timeout 900)
# Only the unit binary is built: the loopback report test serves its replies from a thread.
./scripts/build.sh --tests --target majiang_tests build-thread -DMAJIANG_SANITIZE=thread -DMAJIANG_BUILD_SHELL=OFF \
  -DMAJIANG_BUILD_SERVER=OFF
TSAN_OPTIONS=halt_on_error=1 build-thread/tests/majiang_tests --gtest_filter='LoopbackReport.*'
echo "all tests passed"
