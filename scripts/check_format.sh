#!/usr/bin/env bash
# Fails when a C++ source of the repository differs from what the repository's .clang-format makes
# of it, naming the files. Run `clang-format -i FILE...` on them to mend.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t sources < <(git ls-files '*.cpp' '*.h' 2>/dev/null || find . -path ./build -prune -o \( -name '*.cpp' -o -name '*.h' \) -print)
unformatted=()
for file in "${sources[@]}"; do
    clang-format --dry-run --Werror "$file" >/dev/null 2>&1 || unformatted+=("$file")
done
if [ ${#unformatted[@]} -gt 0 ]; then
    printf 'not formatted by .clang-format: %s\n' "${unformatted[@]}"
    exit 1
fi
echo "all ${#sources[@]} sources are formatted"
