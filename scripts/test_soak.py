#!/usr/bin/env python3
"""The soak's input script is one the game accepts, keeps off the quit prompt's OK button and finds
every button its trips to a play need in the templates.

    python3 scripts/test_soak.py path/to/nuklets
"""

import random
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
import soak  # noqa: E402

GAME = None


class SoakScript(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.targets = soak.read_targets(soak.ROOT / "assets")
        cls.script = soak.make_script(random.Random(5), 30 * 60, cls.targets)

    def test_the_game_accepts_the_script(self):
        with tempfile.TemporaryDirectory() as work:
            path = Path(work) / "input.txt"
            path.write_text(self.script)
            run = subprocess.run(
                [GAME, "--headless", "--fixed-dt", soak.FIXED_DT, "--frames", "2", "--script", str(path),
                 "--data-dir", str(Path(work) / "data")],
                capture_output=True, text=True)
            self.assertEqual(run.returncode, 0, run.stderr[-2000:])

    def test_no_touch_lands_on_the_quit_button(self):
        for line in self.script.splitlines():
            words = line.split()
            if words[1] in ("tap", "down", "move", "up"):
                point = (float(words[3]), float(words[4]))
                self.assertFalse(soak.inside(*point, soak.QUIT_OK), line)

    def test_every_trip_finds_its_buttons(self):
        for seed in range(20):
            lines = []
            soak.journey(random.Random(seed), 0.0, self.targets, lines)
            soak.back_to_map(0.0, self.targets, lines)
            self.assertGreater(len(lines), 5)

    def test_the_script_runs_the_whole_time(self):
        times = [float(line.split()[0]) for line in self.script.splitlines()]
        self.assertEqual(times, sorted(times))
        self.assertGreater(times[-1], 25 * 60)


if __name__ == "__main__":
    GAME = sys.argv.pop(1)
    unittest.main()
