#!/usr/bin/env bash
# The installed tree as a packager and a player meet it: cmake --install into a temporary prefix,
# the desktop entry and AppStream metadata validated, and the installed executable started from
# another folder without --assets. It reaches the title, and a stage played by the bot reports
# exactly what the build tree's executable reports.
#   installed_tree_test.sh BUILD_DIR BUILD_TREE_EXECUTABLE SOURCE_DIR
set -euo pipefail
build=$1 built_exe=$2 source=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "installed tree: $*" >&2; exit 1; }

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >"$work/install.log" || { cat "$work/install.log"; fail "cmake --install failed"; }

app=com.quillmarsh.Nuklets
expected=(bin/nuklets share/nuklets/Table/StageTable.xml share/nuklets/Fonts/NotoSans-Regular.ttf
          "share/applications/$app.desktop" "share/metainfo/$app.metainfo.xml"
          share/doc/nuklets/copyright share/doc/nuklets/CONTENT.txt share/doc/nuklets/OFL.txt
          share/doc/nuklets/screenshots/play.png)
for size in 16 22 24 32 48 64 128 256 512; do expected+=("share/icons/hicolor/${size}x${size}/apps/$app.png"); done
for file in "${expected[@]}"; do [ -f "$prefix/$file" ] || fail "missing $file"; done
[ -x "$prefix/bin/nuklets" ] || fail "bin/nuklets is not executable"

for tool in desktop-file-validate appstreamcli; do
    command -v "$tool" >/dev/null || fail "$tool is missing (bash scripts/install_deps.sh installs it)"
done
desktop-file-validate "$prefix/share/applications/$app.desktop" || fail "the desktop entry does not validate"
appstreamcli validate --no-net --explain "$prefix/share/metainfo/$app.metainfo.xml" || fail "the metadata does not validate"
grep -q "^Icon=$app$" "$prefix/share/applications/$app.desktop" || fail "the desktop entry names another icon"
for lang in ko ja zh_CN zh_TW es ru pt th vi; do
    grep -q "^Comment\[$lang\]=" "$prefix/share/applications/$app.desktop" || fail "no comment in $lang"
done

# From a folder that holds no resources, so only the executable's own place can lead to them.
elsewhere=$work/elsewhere
mkdir -p "$elsewhere"
cd "$elsewhere"
"$prefix/bin/nuklets" --headless --fixed-dt 0.0333333 --seconds 6.5 --data-dir "$work/title-data" \
    >"$work/title.log" 2>&1 || { cat "$work/title.log"; fail "the installed game did not run to the title"; }
grep -q "resources from $prefix/share/nuklets$" "$work/title.log" || { cat "$work/title.log"; fail "resources not from the prefix"; }
grep -q "SceneMgr TransitionScene OK = INTRO" "$work/title.log" || { cat "$work/title.log"; fail "the title was not reached"; }

play=(--headless --fixed-dt 0.05 --seconds 400 --stage 1 --song 1 --autoplay)
"$prefix/bin/nuklets" "${play[@]}" --data-dir "$work/installed-data" --report "$work/installed.jsonl" \
    >"$work/installed.log" 2>&1 || { cat "$work/installed.log"; fail "the installed game's play failed"; }
"$built_exe" "${play[@]}" --assets "$source/assets" --data-dir "$work/built-data" --report "$work/built.jsonl" \
    >"$work/built.log" 2>&1 || { cat "$work/built.log"; fail "the build tree's play failed"; }
[ -s "$work/installed.jsonl" ] || fail "the installed game wrote no report"
cmp -s "$work/installed.jsonl" "$work/built.jsonl" || {
    diff "$work/built.jsonl" "$work/installed.jsonl" || true
    fail "the installed game's play report differs from the build tree's"
}
echo "installed tree: layout, desktop entry, metadata, title and play report all as expected"
