#!/usr/bin/env bash
# Builds everything and runs every test headless, then the unit tests again under the address
# and undefined-behaviour sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh build
(cd build && ctest --output-on-failure -j2 --timeout 600)
./scripts/build.sh build-sanitize -DMAJIANG_SANITIZE=ON -DMAJIANG_BUILD_SHELL=OFF
(cd build-sanitize && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --output-on-failure -j2 --timeout 900)
echo "all tests passed"
