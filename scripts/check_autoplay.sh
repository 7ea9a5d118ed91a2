#!/usr/bin/env bash
# Plays every song's chart in every lane layout with the bot, headless on a fixed clock, at 30, 60
# and 144 frames a second, and checks each play's report: every note Perfect, no miss.
#   bash scripts/check_autoplay.sh [BUILD_DIR]   (default build/release; built first if missing)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
if [ ! -x "$build/nuklets" ]; then
    cmake --preset release -B "$build" >/dev/null
    cmake --build "$build" -j"$(nproc)" --target nuklets
fi
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
jobs=()
for fps in 30 60 144; do
    for song in $(seq 1 13); do
        for lanes in 2 4 6; do
            jobs+=("$fps $song $lanes")
        done
    done
done
printf '%s\n' "${jobs[@]}" | xargs -P "${JOBS:-$(nproc)}" -L 1 bash -c '
    fps=$0 song=$1 lanes=$2 dir='"$out"'/$0_$1_$2
    mkdir -p "$dir"
    '"$build"'/nuklets --headless --fixed-dt "$(python3 -c "print(1/$fps)")" --seconds 400 --data-dir "$dir/data" \
        --stage "$song" --song "$song" --lines "$lanes" --autoplay --report "$dir/report.jsonl" >"$dir/log" 2>&1 || true'
python3 - "$out" <<'PY'
import json, pathlib, sys
failures = 0
rows = []
for report in sorted(pathlib.Path(sys.argv[1]).glob("*/report.jsonl")):
    fps, song, lanes = report.parent.name.split("_")
    lines = report.read_text().splitlines()
    if len(lines) != 1:
        print(f"{fps} fps song {song} {lanes} lanes: {len(lines)} report lines"); failures += 1; continue
    play = json.loads(lines[0])
    ok = play["perfect"] == play["notes"] and play["bad"] == 0 and play["max_combo"] == play["notes"]
    failures += not ok
    rows.append((int(fps), int(song), int(lanes), play["notes"], play["perfect"], play["bad"], play["total"], ok))
for row in sorted(rows):
    print("%4d fps  song %2d  %d lanes  notes %4d  perfect %4d  bad %3d  total %7d  %s" % (*row[:7], "ok" if row[7] else "FAILED"))
expected = 3 * 13 * 3
if len(rows) != expected:
    print(f"{expected - len(rows)} plays gave no report"); failures += 1
print("all plays perfect" if failures == 0 else f"{failures} plays not perfect")
sys.exit(1 if failures else 0)
PY
