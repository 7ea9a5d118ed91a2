#!/usr/bin/env bash
# Builds everything and runs the whole test suite.
#   bash scripts/test.sh              normal (debug) build
#   bash scripts/test.sh --sanitize   under AddressSanitizer and UndefinedBehaviorSanitizer
set -euo pipefail
cd "$(dirname "$0")/.."
preset=debug
case "${1:-}" in
    "") ;;
    --sanitize) preset=asan ;;
    *) echo "usage: bash scripts/test.sh [--sanitize]" >&2; exit 2 ;;
esac
bash scripts/install_deps.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
ctest --preset "$preset"
