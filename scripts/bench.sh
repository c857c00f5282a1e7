#!/usr/bin/env bash
# Builds and runs the benchmarks and the self-play figure.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh build
./build/bench/majiang_bench "$@"
