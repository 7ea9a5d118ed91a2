#!/usr/bin/python3
"""Regenerates the game's pictures, fonts, logo movie and contact sheet from code.

    /usr/bin/python3 tools/art/generate.py              # everything
    /usr/bin/python3 tools/art/generate.py textures     # or any of: textures fonts movie sheet icons

Needs Debian's python3 (python3-cairo, python3-numpy, python3-fonttools); tools/art/install_deps.sh
installs them with the fonts and ffmpeg."""

import argparse
import shutil
import sys
import time
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

import art_doc  # noqa: E402
import background_art  # noqa: E402
import badge_art  # noqa: E402
import button_art  # noqa: E402
import contact_sheet  # noqa: E402
import content_link  # noqa: E402
import control_art  # noqa: E402
import element_art  # noqa: E402
import fonts  # noqa: E402
import fx_art  # noqa: E402
import icon_art  # noqa: E402
import item_art  # noqa: E402
import lane_art  # noqa: E402
import lettering_art  # noqa: E402
import logo_art  # noqa: E402
import manifest_check  # noqa: E402
import map_art  # noqa: E402
import mask_art  # noqa: E402
import movie  # noqa: E402
import panel_art  # noqa: E402
import tutorial_art  # noqa: E402
from catalogue import Catalogue  # noqa: E402

ROOT = HERE.parent.parent
TOOLS = ROOT / "tools"
ASSETS = ROOT / "assets"
DOC = ROOT / "docs" / "art.md"
SHEET = ROOT / "docs" / "contact_sheet.png"
MANIFEST = TOOLS / "tables" / "out" / "asset_manifest.json"
TEXTURE_BUILDERS = (element_art, lane_art, mask_art, item_art, badge_art, background_art,
                    button_art, panel_art, control_art, map_art, lettering_art, logo_art,
                    tutorial_art, fx_art)
PARTS = ("textures", "fonts", "movie", "sheet", "icons")


def textures(out: Catalogue):
    # Everything under Textures/ is drawn here, so starting clean drops pictures no longer made.
    shutil.rmtree(ASSETS / "Textures", ignore_errors=True)
    for builder in TEXTURE_BUILDERS:
        builder.build(out)


def folder_size(path: Path) -> int:
    return sum(p.stat().st_size for p in path.rglob("*") if p.is_file())


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("parts", nargs="*", metavar="PART",
                        help=f"what to make, any of {', '.join(PARTS)} (default: all)")
    parts = set(parser.parse_args().parts or PARTS)
    if parts - set(PARTS):
        parser.error(f"unknown part {', '.join(sorted(parts - set(PARTS)))}; choose from {', '.join(PARTS)}")
    out = Catalogue(ASSETS)
    started = time.time()
    if "textures" in parts:
        textures(out)
    if "fonts" in parts:
        for relative, description in fonts.build(ASSETS, TOOLS):
            out.note(relative, description)
    if "movie" in parts:
        for relative, description in movie.build(ASSETS):
            out.note(relative, description)
    if "sheet" in parts:
        contact_sheet.build(ASSETS / "Textures", content_link.element_groups(TOOLS), SHEET)
    if "icons" in parts:
        icon_art.build()
    if parts == set(PARTS):
        art_doc.update(DOC, out.entries, ASSETS)
    for folder in ("Textures", "Fonts", "StreamingAssets"):
        if (ASSETS / folder).exists():
            print(f"art: assets/{folder}: {folder_size(ASSETS / folder) / 1024 / 1024:.2f} MB")
    missing = manifest_check.missing_textures(MANIFEST, ASSETS)
    if missing is None:
        print(f"art: no {MANIFEST.relative_to(ROOT)} yet; texture names not checked")
    elif missing:
        print("art: textures named by the tables but not drawn:\n  " + "\n  ".join(missing),
              file=sys.stderr)
        return 1
    else:
        print("art: every texture named by the tables exists")
    print(f"art: done in {time.time() - started:.0f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main())
