#!/usr/bin/env python3
"""The soak's input script is one the game accepts, keeps off the quit prompt's OK button, finds
every button its trips to a play need in the templates, and moves a real run through plays.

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
        cls.script, _ = soak.make_script(random.Random(5), 30 * 60, cls.targets)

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
            soak.back_to_map(0.0, soak.Spots.find(self.targets), lines)
            self.assertGreater(len(lines), 5)

    def test_every_trip_reaches_a_play(self):
        # Eight minutes of game time: three trips or more, the first to its result (where the store
        # review is asked for and declined), the others left through the play's menu.
        seconds = 8 * 60
        script, trips = soak.make_script(random.Random(3), seconds, self.targets)
        with tempfile.TemporaryDirectory() as work:
            path = Path(work) / "input.txt"
            path.write_text(script)
            run = subprocess.run(
                [GAME, "--headless", "--fixed-dt", soak.FIXED_DT, "--seconds", str(seconds), "--script", str(path),
                 "--data-dir", str(Path(work) / "data"), "--autoplay"],
                capture_output=True, text=True)
        self.assertEqual(run.returncode, 0, run.stderr[-2000:])
        tally = soak.Tally.of(run.stdout + run.stderr)
        self.assertEqual(tally.scenes["GAME"], trips)
        self.assertGreaterEqual(trips, 3)
        self.assertEqual(tally.popups["UIPopupGameEnd"], 1)
        self.assertEqual(tally.declined, 1)
        self.assertEqual(tally.unexpected(), 0, tally.errors)

    def test_the_script_runs_the_whole_time(self):
        times = [float(line.split()[0]) for line in self.script.splitlines()]
        self.assertEqual(times, sorted(times))
        self.assertGreater(times[-1], 25 * 60)


if __name__ == "__main__":
    GAME = sys.argv.pop(1)
    unittest.main()
