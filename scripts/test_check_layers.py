#!/usr/bin/env python3
"""The layer check passes on the repository and fails on a copy with one wrong include planted."""

import pathlib
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = pathlib.Path(__file__).resolve().parent
REPOSITORY = HERE.parent
sys.path.insert(0, str(HERE))
import check_layers  # noqa: E402

# (what is planted, the file it goes into, the include line)
PLANTED = [
    ("a low folder includes a higher one", "tables/base_table.h", '#include "ui/ui_mgr.h"'),
    ("the UI reaches up to the application root", "ui/ui_mgr.cpp", '#include "app_root/game_app.h"'),
    ("the UI includes the scenes above it", "ui/ui_base.h", '#include "scenes/scene_mgr.h"'),
    ("a screen folder includes a peer", "play/ui_game.cpp", '#include "stage/ui_stage.h"'),
    ("the engine includes the game", "engine/object/node.cpp", '#include "progress/game_mgr.h"'),
    ("the game includes a library header", "play/score_rules.cpp", "#include <SDL2/SDL.h>"),
    # A header no source of its own module includes escapes the build's check; this one does not.
    ("an engine module's header reaches up", "engine/render/sprite.h", '#include "engine/runtime/runtime.h"'),
]


def copy_sources(target: pathlib.Path):
    for top in {folder.split("/")[0] for folder in check_layers.RULES}:
        source = REPOSITORY / top
        if source.is_dir():
            shutil.copytree(source, target / top,
                            ignore=lambda _, names: [n for n in names if not kept(n)])


def kept(name: str) -> bool:
    """Sources, and the build files that declare the engine's modules."""
    suffix = pathlib.Path(name).suffix
    return not suffix or suffix in check_layers.SOURCE_SUFFIXES or name == "CMakeLists.txt"


def run_check(root: pathlib.Path):
    return subprocess.run([sys.executable, str(HERE / "check_layers.py"), str(root)], capture_output=True,
                          text=True)


class CheckLayersTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls._folder = tempfile.TemporaryDirectory()
        cls.copy = pathlib.Path(cls._folder.name)
        copy_sources(cls.copy)

    @classmethod
    def tearDownClass(cls):
        cls._folder.cleanup()

    def test_the_repository_keeps_its_layers(self):
        result = run_check(REPOSITORY)
        self.assertEqual(result.returncode, 0, result.stdout)

    def test_a_planted_wrong_include_fails_and_is_named(self):
        for what, file, line in PLANTED:
            with self.subTest(what):
                path = self.copy / file
                original = path.read_text()
                path.write_text(line + "\n" + original)
                try:
                    result = run_check(self.copy)
                finally:
                    path.write_text(original)
                self.assertEqual(result.returncode, 1, result.stdout)
                self.assertIn(f"{file}:1:", result.stdout)
                self.assertIn("wrong includes: 1", result.stdout)

    def test_the_untouched_copy_passes(self):
        self.assertEqual(run_check(self.copy).returncode, 0)


if __name__ == "__main__":
    unittest.main()
