#!/usr/bin/env bash
# Installs what is missing, then configures and builds into build/ (or the folder given) on every
# core (CMAKE_BUILD_PARALLEL_LEVEL chooses otherwise).
# Usage: scripts/build.sh [--tests] [--target TARGET]... [FOLDER [CMAKE ARGUMENT...]]
#   --tests          installs what the tests need too, and configures them in
#   --target TARGET  builds only TARGET and what it needs, instead of all the folder configures
set -euo pipefail
cd "$(dirname "$0")/.."
set_name=
targets=()
while (($#)); do
  case $1 in
    --tests) set_name="test"; shift ;;
    --target) targets+=(--target "$2"); shift 2 ;;
    *) break ;;
  esac
done
dir=${1:-build}
shift || true
./scripts/setup.sh ${set_name:+"$set_name"}
configure=("$@")
[[ $set_name != test ]] || configure+=(-DMAJIANG_BUILD_TESTS=ON)
# Paths relative to the checkout, so another clone of the project hits the same compiler cache.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
# One build at a time in a folder: a second script started meanwhile waits, then finds the work done.
mkdir -p "$dir"
exec 9>"$dir/.build-lock"
if ! flock -n 9; then
  echo "build: waiting for the other build in $dir/"
  flock 9
fi
cmake -S . -B "$dir" -G Ninja "${configure[@]}" >/dev/null
cmake --build "$dir" "${targets[@]}"
