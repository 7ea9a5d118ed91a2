"""Checks the generated art against what the game expects; run with
/usr/bin/python3 -m unittest discover -s tools/art -p 'test_*.py'."""

import json
import struct
import sys
import unittest
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

from periodic import ELEMENTS, SYMBOLS, table_cell  # noqa: E402

ROOT = HERE.parent.parent
ASSETS = ROOT / "assets"
TEXTURES = ASSETS / "Textures"
MANIFEST = ROOT / "tools" / "tables" / "out" / "asset_manifest.json"


def png_size(path: Path) -> tuple[int, int]:
    with path.open("rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path} is not a PNG")
    return struct.unpack(">II", head[16:24])


def folder_bytes(path: Path) -> int:
    return sum(p.stat().st_size for p in path.rglob("*") if p.is_file())


class PeriodicTableTest(unittest.TestCase):
    def test_symbols_are_the_118_elements_in_order(self):
        self.assertEqual(ELEMENTS, 118)
        self.assertEqual(len(set(SYMBOLS)), 118)
        self.assertEqual((SYMBOLS[0], SYMBOLS[25], SYMBOLS[78], SYMBOLS[117]), ("H", "Fe", "Au", "Og"))

    def test_every_element_has_its_own_cell(self):
        cells = [table_cell(n) for n in range(1, ELEMENTS + 1)]
        self.assertEqual(len(set(cells)), ELEMENTS)
        self.assertTrue(all(1 <= row <= 9 and 1 <= col <= 18 for row, col in cells))
        self.assertEqual(table_cell(57), (8, 3))
        self.assertEqual(table_cell(72), (6, 4))


class GeneratedFilesTest(unittest.TestCase):
    def test_numbered_pictures_exist_with_their_sizes(self):
        expected = {f"unit/element/element_{n:03d}": (128, 128) for n in range(1, 119)}
        for p in range(1, 11):
            expected |= {f"unit/back/edge_{p:02d}": (128, 128), f"ui/line_{p:02d}": (512, 128),
                         f"ui/touch_{p:02d}": (512, 160), f"ui/tail_{p:02d}": (512, 64),
                         f"badge_{p:02d}": (160, 160), f"bg/stage_bg_{p:02d}": (1280, 720)}
        for n in range(1, 6):
            expected |= {f"mask_l_{n}": (128, 128), f"mask_r_{n}": (128, 128)}
        for n in range(1, 5):
            expected[f"item_{n}"] = (128, 128)
        for name, size in expected.items():
            with self.subTest(name=name):
                self.assertEqual(png_size(TEXTURES / f"{name}.png"), size)

    def test_every_texture_the_tables_name_exists(self):
        if not MANIFEST.exists():
            self.skipTest(f"{MANIFEST} not generated")
        entries = json.loads(MANIFEST.read_text(encoding="utf-8"))["assets"]
        missing = [e["path"] for e in entries
                   if e["kind"] == "texture" and not (ASSETS / f"{e['path']}.png").exists()]
        self.assertEqual(missing, [])

    def test_sizes_stay_within_budget(self):
        self.assertLess(folder_bytes(TEXTURES), 15 * 1024 * 1024)
        self.assertLess(folder_bytes(ASSETS / "Fonts"), 10 * 1024 * 1024)
        movie = ASSETS / "StreamingAssets" / "QUILLMARSH_Logo_Movie.mp4"
        self.assertLess(movie.stat().st_size, 1024 * 1024)


class FontCoverageTest(unittest.TestCase):
    def test_bundled_fonts_cover_every_character_of_the_texts(self):
        try:
            from fontTools.ttLib import TTFont
        except ImportError:
            self.skipTest("fontTools missing (use Debian's /usr/bin/python3)")
        import fonts
        covered = set()
        for path in (ASSETS / "Fonts").glob("NotoSans*-Regular.*"):
            covered |= set(TTFont(str(path), lazy=True).getBestCmap())
        texts = fonts.text_characters(fonts.text_sources(ROOT / "tools"))
        missing = sorted(c for c in texts if c not in covered and c > 0x20)
        self.assertEqual([f"U+{c:04X}" for c in missing], [],
                         "texts changed: run /usr/bin/python3 tools/art/generate.py fonts")


if __name__ == "__main__":
    unittest.main()
