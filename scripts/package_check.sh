#!/usr/bin/env bash
# Builds the Debian package from a release build, installs it with apt, starts the installed game
# headless for a few frames from a folder without resources, and removes it again. Prints the
# package's size and its installed size. Needs root or sudo; leaves the machine as it found it.
#   bash scripts/package_check.sh [BUILD_DIR]   (default build/release)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
fail() { echo "package check: $*" >&2; exit 1; }
if [ "$(id -u)" -eq 0 ]; then as_root=(); elif command -v sudo >/dev/null; then as_root=(sudo); else fail "needs root or sudo"; fi
dpkg-query -W -f='${Status}' nuklets 2>/dev/null | grep -q "install ok installed" &&
    fail "nuklets is installed already; remove it first (apt-get remove nuklets)"

bash scripts/install_deps.sh
cmake --preset release -B "$build" >/dev/null
cmake --build "$build" --target nuklets
rm -f "$build"/nuklets_*.deb
(cd "$build" && cpack -G DEB >cpack.log) || { cat "$build/cpack.log"; fail "cpack failed"; }
deb=$(ls "$build"/nuklets_*.deb)
echo "package check: built $deb"
dpkg-deb -f "$deb" Package Version Architecture Depends Installed-Size

work=$(mktemp -d)
cleanup() {
    if dpkg-query -W -f='${Status}' nuklets 2>/dev/null | grep -q "install ok installed"; then
        DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get purge -y -qq nuklets >/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT
cp "$deb" "$work/"
chmod 755 "$work"
chmod 644 "$work/$(basename "$deb")"
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends \
    "$work/$(basename "$deb")" >"$work/apt-install.log" 2>&1 || { cat "$work/apt-install.log"; fail "apt could not install it"; }
[ -x /usr/bin/nuklets ] || fail "no /usr/bin/nuklets after installing"
desktop-file-validate /usr/share/applications/com.quillmarsh.Nuklets.desktop || fail "the installed desktop entry does not validate"
appstreamcli validate --no-net /usr/share/metainfo/com.quillmarsh.Nuklets.metainfo.xml >/dev/null ||
    fail "the installed metadata does not validate"

mkdir -p "$work/elsewhere"
(cd "$work/elsewhere" && nuklets --headless --fixed-dt 0.0166667 --frames 30 --data-dir "$work/data") \
    >"$work/run.log" 2>&1 || { cat "$work/run.log"; fail "the installed game did not run"; }
grep -q "resources from /usr/share/nuklets$" "$work/run.log" || { cat "$work/run.log"; fail "resources not from /usr/share/nuklets"; }
grep -q "Table Load : StageTable" "$work/run.log" || { cat "$work/run.log"; fail "the tables did not load"; }

DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get purge -y -qq nuklets >"$work/apt-remove.log" 2>&1 ||
    { cat "$work/apt-remove.log"; fail "apt could not remove it"; }
for left in /usr/bin/nuklets /usr/share/nuklets /usr/share/doc/nuklets /usr/share/applications/com.quillmarsh.Nuklets.desktop; do
    [ ! -e "$left" ] || fail "$left is still there after removing the package"
done

package_bytes=$(stat -c %s "$deb")
installed_kib=$(dpkg-deb -f "$deb" Installed-Size)
awk -v name="$(basename "$deb")" -v bytes="$package_bytes" -v kib="$installed_kib" 'BEGIN {
    printf "package check: passed. package %s: %.1f MB; installed size %.1f MB (%d KiB)\n", name, bytes / 1e6, kib * 1024 / 1e6, kib }'
