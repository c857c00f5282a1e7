#!/usr/bin/env bash
# Builds and runs the benchmarks and the self-play figure; with --server, the server's instead:
# its tables of bots (CPU per hand, latency at the game's pace, idle tables' memory) and its
# reports per second and their latency on SQLite and PostgreSQL. Other arguments go to the
# benchmark program.
set -euo pipefail
cd "$(dirname "$0")/.."
# The whole build, tests and benchmarks in it, so the figures' other scripts find their programs.
./scripts/build.sh --tests build
if [[ "${1:-}" == "--server" ]]; then
  shift
  exec ./build/bench/server/majiang_server_bench "$@"
fi
./build/bench/majiang_bench "$@"
