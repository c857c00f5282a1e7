#!/usr/bin/env bash
# Builds the game and starts it; arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh build
exec ./build/majiang "$@"
