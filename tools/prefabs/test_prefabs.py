"""Checks the generated templates, clips and materials; run with
/usr/bin/python3 -m unittest discover -s tools/prefabs -p 'test_*.py'."""

import json
import sys
import unittest
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

import effects  # noqa: E402
import generate  # noqa: E402

ROOT = HERE.parent.parent
FONTS = ROOT / "assets" / "Fonts"
MANIFEST = ROOT / "tools" / "tables" / "out" / "asset_manifest.json"
# Manifest kinds this generator makes (textures and sounds come from tools/art and tools/music).
MADE_HERE = {"effect", "creature", "clip", "ui_template"}


class GeneratedFilesTest(unittest.TestCase):
    def test_the_files_are_what_the_sources_make(self):
        self.assertEqual(generate.differences(generate.outputs(), generate.ASSETS), [],
                         "run /usr/bin/python3 tools/prefabs/generate.py")

    def test_making_them_twice_gives_the_same_bytes(self):
        self.assertEqual(generate.outputs(), generate.outputs())

    def test_every_effect_creature_clip_and_stage_layer_of_the_tables_is_made(self):
        entries = json.loads(MANIFEST.read_text(encoding="utf-8"))["assets"]
        made = {relative.removesuffix(".xml") for relative in generate.outputs()}
        wanted = [e["path"] for e in entries if e["kind"] in MADE_HERE]
        self.assertTrue(wanted)
        self.assertEqual([path for path in wanted if path not in made], [])


class CheerTest(unittest.TestCase):
    def test_every_language_has_a_cheer(self):
        self.assertEqual(list(effects.CHEERS),
                         ["en", "ko", "ja", "zh_hans", "zh_hant", "es", "ru", "pt", "th", "vi"])

    def test_the_bundled_fonts_draw_every_cheer(self):
        try:
            from fontTools.ttLib import TTFont
        except ImportError:
            self.skipTest("python3-fonttools is not installed (tools/art/install_deps.sh)")
        covered = set()
        for font in ("NotoSans-Bold.ttf", "NotoSansCJK-Bold.otf"):
            covered |= set(TTFont(FONTS / font).getBestCmap())
        missing = {word: [c for c in word if ord(c) not in covered] for word in effects.CHEERS.values()}
        self.assertEqual({word: chars for word, chars in missing.items() if chars}, {})


if __name__ == "__main__":
    unittest.main()
