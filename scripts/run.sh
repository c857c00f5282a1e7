#!/usr/bin/env bash
# Builds the game, its plugins and its data (not the tests) and starts it; arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh --target game build
exec ./build/majiang "$@"
