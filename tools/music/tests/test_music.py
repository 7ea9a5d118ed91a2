"""Checks of the songs, charts and catalog (standard library only).

    python3 -m unittest discover -s tools/music/tests
"""

from __future__ import annotations

import json
import os
import subprocess
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
MUSIC = os.path.dirname(HERE)
sys.path.insert(0, MUSIC)

import generate  # noqa: E402
from catalog import LAYOUT_NAMES, max_score  # noqa: E402
from charter import FIRST_SLOT, RULES  # noqa: E402
from effects import effects  # noqa: E402
from midi_file import MidiFile, _var_len  # noqa: E402
from note_table import GROUP_SLOTS, MAX_GROUPS, read_charts  # noqa: E402

AUDIO_EXTENSIONS = (".ogg", ".wav", ".mp3")

# Paths the game plays besides the songs.
GAME_SOUNDS = (
    "Sound/backsound/soundFX/btn_on", "Sound/backsound/soundFX/intro_start", "Sound/backsound/Main",
    "Sound/backsound/burning-1", "Sound/backsound/soundFX/ready", "Sound/backsound/soundFX/quiz_O",
    "Sound/backsound/soundFX/quiz_X", "Sound/backsound/soundFX/result_success",
    "Sound/backsound/soundFX/element",
)


class Generated(unittest.TestCase):
    """Shared: the data as the generator builds it now, and as committed."""

    @classmethod
    def setUpClass(cls):
        cls.song_list, cls.scores, cls.charts = generate.build_data()
        cls.files = generate.data_files(cls.song_list, cls.scores, cls.charts)
        cls.table = read_charts(generate.NOTE_TABLE)
        with open(generate.CATALOG, encoding="utf-8") as source:
            cls.catalog = {s["ID"]: s for s in json.load(source)["songs"]}


class RegenerationTest(Generated):
    def test_committed_files_match_a_fresh_run(self):
        for path, data in self.files.items():
            with self.subTest(path=os.path.relpath(path, generate.ROOT)):
                with open(path, "rb") as committed:
                    self.assertEqual(committed.read(), data, "run tools/music/generate.py --no-audio")

    def test_a_second_run_gives_the_same_bytes(self):
        again = generate.data_files(*generate.build_data())
        self.assertEqual(again, self.files)


class ChartTest(Generated):
    def each_chart(self):
        for song in self.song_list.songs:
            for line in range(3):
                yield song, line, self.table[(song.id, line)]

    def test_table_reads_back_as_built(self):
        for song, line, notes in self.each_chart():
            built = sorted(self.charts[song.id][line], key=lambda n: (n.slot, n.lane))
            self.assertEqual(notes, built, f"song {song.id} line {line}")

    def test_notes_fit_the_layout_and_time(self):
        for song, line, notes in self.each_chart():
            lanes = line * 2 + 2
            end = self.catalog[song.id]["Endtime"] * 10
            for note in notes:
                where = f"song {song.id} line {line} slot {note.slot}"
                self.assertTrue(FIRST_SLOT <= note.slot < GROUP_SLOTS * MAX_GROUPS, where)
                self.assertIn(note.lane, range(lanes), where)
                self.assertIn(note.element, (1, 2), where)
                # The stage ends 3 s after the last note; the music must still be playing.
                self.assertLessEqual(note.slot + note.hold + 30, end + 5, where)

    def test_spacing_is_playable(self):
        for song, line, notes in self.each_chart():
            rules = RULES[song.difficulty]
            last_on_side = {}
            for note in notes:
                side = note.lane % 2
                where = f"song {song.id} line {line} slot {note.slot} lane {note.lane}"
                if side in last_on_side:
                    previous = last_on_side[side]
                    self.assertGreaterEqual(note.slot - (previous.slot + previous.hold), rules.side_gap, where)
                last_on_side[side] = note
            same_slot = {}
            for note in notes:
                same_slot.setdefault(note.slot, set()).add(note.lane % 2)
            for slot, sides in same_slot.items():
                self.assertEqual(len(sides), sum(1 for n in notes if n.slot == slot), f"slot {slot}")

    def test_easy_charts_leave_holds_alone_and_space_lanes(self):
        for song, line, notes in self.each_chart():
            rules = RULES[song.difficulty]
            for note in notes:
                if note.hold and rules.hold_blocks_both:
                    inside = [n for n in notes if note.slot < n.slot <= note.slot + note.hold]
                    self.assertEqual(inside, [], f"song {song.id} line {line}: notes during a hold")
            by_lane = {}
            for note in notes:
                by_lane.setdefault(note.lane, []).append(note.slot)
            for slots in by_lane.values():
                gaps = [b - a for a, b in zip(slots, slots[1:])]
                if song.difficulty == 0 and gaps:
                    self.assertGreaterEqual(min(gaps), 3, f"song {song.id}: lane notes under 0.3 s apart")

    def test_every_note_is_a_sounded_attack(self):
        for song, line, notes in self.each_chart():
            score = self.scores[song.id]
            starts = {n.start for p in score.parts for n in p.notes}
            for note in notes:
                self.assertIn(note.slot * score.ticks_per_slot, starts, f"song {song.id} slot {note.slot}")

    def test_long_notes_follow_held_melody_notes(self):
        for song, line, notes in self.each_chart():
            score = self.scores[song.id]
            melody = {n.start: n for p in score.parts if p.name == "Melody" for n in p.notes}
            for note in (n for n in notes if n.hold):
                held = melody.get(note.slot * score.ticks_per_slot)
                self.assertIsNotNone(held, f"song {song.id} slot {note.slot}")
                self.assertLessEqual(note.hold * score.ticks_per_slot, held.length)

    def test_harder_songs_are_denser(self):
        for line in range(3):
            density = {}
            for song in self.song_list.songs:
                rate = len(self.table[(song.id, line)]) / self.catalog[song.id]["Endtime"]
                density.setdefault(song.difficulty, []).append(rate)
            means = [sum(v) / len(v) for _, v in sorted(density.items())]
            self.assertEqual(means, sorted(means), f"line {line}: {means}")


class CatalogTest(Generated):
    def test_songs_cover_levels_layouts_and_difficulties(self):
        songs = [self.catalog[i] for i in sorted(self.catalog)]
        self.assertGreaterEqual(len(songs), 12)
        self.assertEqual(songs[0]["Level"], 1)
        self.assertEqual([s["Level"] for s in songs], sorted(s["Level"] for s in songs))
        self.assertEqual({s["Line"] for s in songs}, {0, 1, 2})
        self.assertEqual({s["Difficult"] for s in songs}, set(range(5)))

    def test_rows_are_complete(self):
        for song in self.catalog.values():
            self.assertTrue(60 <= song["Endtime"] <= 150, song["ID"])
            self.assertEqual(len(song["title"]), 10)
            self.assertEqual(len(song["composer"]), 10)
            self.assertEqual(song["SoundFile"], f"Sound/song_{song['ID']:02d}")
            self.assertTrue(song["Perfect"] > song["Great"] > song["Good"] > 0)

    def test_max_scores_are_the_all_perfect_scores(self):
        for song in self.catalog.values():
            for line, column in enumerate(LAYOUT_NAMES):
                self.assertEqual(song[column], max_score(self.table[(song["ID"], line)], song["Perfect"]))


class AudioFilesTest(Generated):
    def asset(self, path: str, extensions=AUDIO_EXTENSIONS):
        found = [path + e for e in extensions if os.path.exists(os.path.join(generate.ASSETS, path + e))]
        self.assertEqual(len(found), 1, f"{path}: expected one of {extensions}")
        return os.path.join(generate.ASSETS, found[0])

    def test_every_sound_the_game_names_exists(self):
        for path in GAME_SOUNDS + tuple(e.path for e in effects()):
            self.asset(path)

    def test_songs_are_mp3_and_last_their_endtime(self):
        for song in self.catalog.values():
            path = self.asset(song["SoundFile"], (".mp3",))
            try:
                probe = subprocess.run(["ffprobe", "-v", "error", "-show_entries", "format=duration",
                                        "-of", "csv=p=0", path], capture_output=True, text=True, check=True)
            except (FileNotFoundError, subprocess.CalledProcessError):
                self.skipTest("ffprobe is not available")
            # The container's estimate includes the encoder padding, so it can only be longer.
            self.assertGreaterEqual(float(probe.stdout), song["Endtime"], path)

    def test_sounds_fit_the_size_budget(self):
        total = 0
        for folder, _, names in os.walk(os.path.join(generate.ASSETS, "Sound")):
            total += sum(os.path.getsize(os.path.join(folder, n)) for n in names)
        self.assertLess(total, 25 * 1024 * 1024)


class MidiFileTest(unittest.TestCase):
    def test_variable_length_numbers(self):
        self.assertEqual(_var_len(0), b"\x00")
        self.assertEqual(_var_len(0x7F), b"\x7f")
        self.assertEqual(_var_len(0x80), b"\x81\x00")
        self.assertEqual(_var_len(0x0FFFFFFF), b"\xff\xff\xff\x7f")

    def test_header_and_note_events(self):
        midi = MidiFile(480)
        track = midi.add_track("t")
        track.note(0, 480, 0, 60, 100)
        data = midi.encode()
        self.assertEqual(data[:14], b"MThd\x00\x00\x00\x06\x00\x01\x00\x01\x01\xe0")
        self.assertIn(b"\x00\x90\x3c\x64\x83\x60\x80\x3c\x00", data)


if __name__ == "__main__":
    unittest.main()
