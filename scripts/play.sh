#!/usr/bin/env bash
# Builds the game (release) and starts it. Extra arguments go to the game, e.g. --help.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install_deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target nuklets
exec ./build/release/nuklets "$@"
