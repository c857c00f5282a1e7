#!/usr/bin/env bash
# Installs what the tests need, builds everything and runs every test headless, then the unit
# tests again under the address and undefined-behaviour sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
# Test folders on the memory file system when there is one: the tests save the score file, with
# its fsync, thousands of times.
if [[ -w /dev/shm ]]; then export TMPDIR=/dev/shm; fi
./scripts/build.sh --tests build
# A test that fails once is run a second time: the server and window tests run on real sockets
# and real time, and one of them failed once in a loaded run without showing why.
(cd build && ctest --output-on-failure -j2 --timeout 600 --repeat until-pass:2)
./scripts/build.sh --tests build-sanitize -DMAJIANG_SANITIZE=ON -DMAJIANG_BUILD_SHELL=OFF
(cd build-sanitize && MAJIANG_IMPATIENT_HANDS=2000 ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --output-on-failure -j2 --timeout 900 --repeat until-pass:2)
echo "all tests passed"
