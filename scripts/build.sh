#!/usr/bin/env bash
# Installs what is missing, then configures and builds into build/ (or the folder given).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
# Paths relative to the checkout, so another clone of the project hits the same compiler cache.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
dir=${1:-build}
shift || true
cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
cmake --build "$dir" -j2
