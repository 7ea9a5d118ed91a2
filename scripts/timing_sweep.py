#!/usr/bin/env python3
"""Measures the judgement windows from outside the game.

For each frame clock and note speed it plays one song headless once per press offset: a scripted
key press on every tap note of the chart, that many milliseconds from the note's beat (holds are
taken out of the chart, and the chart is cut to its first notes so that a play is short). Each play's report says how the presses were graded; a grade's window is the run of
offsets around the beat at which every press earned that grade or better. A coarse scan (every
40 ms at speed 1, closer at higher speeds, as far as 640 ms each side) brackets each edge, and
halving the bracket refines it to the resolution; an edge is the middle of its last bracket.

    python3 scripts/timing_sweep.py [--build build/release] [--song 1] [--lines 2]
        [--speeds 1,2,4] [--clocks 30,60,144,60j] [--reach 640] [--coarse 40] [--resolution 2.5]
        [--jobs N] [--markdown FILE]

A clock "60j" is 60 frames a second with 30 % jitter. The beat of a note is the moment the game
logs as the start of its notes' clock, plus the note's slot (a tenth of a second each), plus the
time a note takes to run from its start point to its zone at the speed.
"""
import argparse
import concurrent.futures
import json
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import xml.etree.ElementTree as ElementTree

SLOTS_PER_SECOND = 10.0
SLOTS_PER_GROUP = 301
SONG_GROUPS = 5
LEAD_IN_AT_SPEED_1 = 685.0 / 128.0  # seconds from a note's start point to its zone at speed 1
UNITS_PER_SECOND_AT_SPEED_1 = 128.0
GRADE_DISTANCES = {"perfect": 8.0, "great": 20.0}  # canvas units from the zone's centre
LANE_KEYS = ["Q", "O", "A", "K", "Z", "M"]
START_LINE = re.compile(r"the notes' clock starts at ([0-9.]+) s")
GRADES = [("perfect", "Perfect"), ("great", "Great or better"), ("good", "a hit at all")]


def tap_notes(table, song, lines):
    """(lane, slot) of every tap note of the song's chart in the lane layout."""
    rows = {}
    for row in ElementTree.parse(table).getroot().iter("row"):
        rows[int(row.findtext("lndex"))] = row
    layout = lines // 2 - 1
    key = song * 10000 + layout * 100 + 1
    notes = []
    for group in range(SONG_GROUPS):
        for _ in range(lines):
            row = rows.get(key)
            if row is None:
                return notes
            key += 1
            lane = int(row.findtext("Direction")) - 1
            if lane < 0 or lane >= len(LANE_KEYS):
                continue
            values = [int(v.text) for v in row.find("ElementKey").iter("value")]
            holds = [int(v.text) for v in row.find("ElementKeyPress").iter("value")]
            for index, value in enumerate(values):
                if value and not (index < len(holds) and holds[index]):
                    notes.append((lane, group * SLOTS_PER_GROUP + index))
    return notes


def trimmed_assets(source, song, lines, notes, folder):
    """The game's assets with the song's chart cut to its first `notes` tap notes and its holds
    taken out, so that a play ends soon after its last press; everything else is linked."""
    folder.mkdir(parents=True)
    for entry in source.iterdir():
        if entry.name != "Table":
            (folder / entry.name).symlink_to(entry.resolve())
    (folder / "Table").mkdir()
    for entry in (source / "Table").iterdir():
        if entry.name != "NoteTable.xml":
            (folder / "Table" / entry.name).symlink_to(entry.resolve())
    tree = ElementTree.parse(source / "Table" / "NoteTable.xml")
    first = song * 10000 + (lines // 2 - 1) * 100 + 1
    rows = {int(row.findtext("lndex")): row for row in tree.getroot().iter("row")}
    kept = [(group * SLOTS_PER_GROUP + index, key, index) for key, row in rows.items()
            if first <= key < first + SONG_GROUPS * lines
            for group in [(key - first) // lines]
            for index, (value, hold) in enumerate(zip(row.find("ElementKey").iter("value"),
                                                      row.find("ElementKeyPress").iter("value")))
            if int(value.text) and not int(hold.text)]
    keep = {(key, index) for _, key, index in sorted(kept)[:notes]}
    for key, row in rows.items():
        if not first <= key < first + SONG_GROUPS * lines:
            continue
        for index, (value, hold) in enumerate(zip(row.find("ElementKey").iter("value"),
                                                  row.find("ElementKeyPress").iter("value"))):
            if (key, index) not in keep:
                value.text = "0"
                hold.text = "0"
    tree.write(folder / "Table" / "NoteTable.xml", encoding="utf-8", xml_declaration=True)
    return folder


def run(game, args, clock, speed, extra, data_dir):
    fps, jitter = (float(clock[:-1]), 0.3) if clock.endswith("j") else (float(clock), 0.0)
    command = [str(game), "--assets", str(args.assets), "--headless", "--fixed-dt", repr(1.0 / fps), "--data-dir", str(data_dir),
               "--stage", str(args.song), "--song", str(args.song), "--lines", str(args.lines)]
    if jitter:
        command += ["--dt-jitter", str(jitter)]
    if speed != 2:
        command += ["--speed", str(speed)]
    return subprocess.run(command + extra, capture_output=True, text=True, check=False)


def notes_start(game, args, clock, speed, work):
    result = run(game, args, clock, speed, ["--seconds", "12"], work / "dry")
    found = START_LINE.search(result.stdout + result.stderr)
    if not found:
        sys.exit(f"{clock} speed {speed}: the play did not log its notes' clock start\n{result.stderr[-2000:]}")
    return float(found.group(1))


def play_offset(game, args, clock, speed, beats, offset_ms, work):
    folder = work / f"{offset_ms:+.2f}"
    folder.mkdir(parents=True, exist_ok=True)
    script = folder / "presses.txt"
    script.write_text("".join(f"{beat + offset_ms / 1000.0:.6f} key {LANE_KEYS[lane]}\n" for beat, lane in beats))
    report = folder / "report.jsonl"
    if report.exists():
        lines = report.read_text().splitlines()
        return json.loads(lines[0]) if len(lines) == 1 else None
    seconds = beats[-1][0] + 16.0  # the last note out of its zone, the end delay and the result
    run(game, args, clock, speed, ["--script", str(script), "--report", str(report), "--seconds", f"{seconds:.1f}"],
        folder / "data")
    lines = report.read_text().splitlines() if report.exists() else []
    return json.loads(lines[0]) if len(lines) == 1 else None


GRADE_ORDER = ["perfect", "great", "good"]


def every_press_made(play, taps, grade):
    wanted = GRADE_ORDER[: GRADE_ORDER.index(grade) + 1]
    return play is not None and sum(play[g] for g in wanted) == taps


class Sweep:
    """The plays of one clock and speed, each offset played once, shared by every edge's search."""

    def __init__(self, game, args, clock, speed, beats, work, pool):
        self.play = lambda o: play_offset(game, args, clock, speed, beats, o, work)
        self.pool = pool
        self.futures = {}
        self.lock = threading.Lock()

    def submit(self, offset):
        with self.lock:
            if offset not in self.futures:
                self.futures[offset] = self.pool.submit(self.play, offset)
            return self.futures[offset]

    def result(self, offset):
        return self.submit(offset).result()

    def results(self, offsets):
        futures = {o: self.submit(o) for o in offsets}
        return {o: future.result() for o, future in futures.items()}


def edges(sweep, coarse, taps, grade, resolution):
    """Early and late edges (ms): the coarse scan brackets them, halving the bracket refines them."""
    inside = [o for o, play in coarse.items() if every_press_made(play, taps, grade)]
    if not inside:
        return None
    found = []
    for outward in (-1, 1):
        edge = min(inside) if outward < 0 else max(inside)
        coarse_step = sorted(coarse)[1] - sorted(coarse)[0]
        ok, bad = float(edge), float(edge + outward * coarse_step)
        while abs(bad - ok) > resolution:
            middle = round((ok + bad) / 2.0 * 4.0) / 4.0
            if every_press_made(sweep.result(middle), taps, grade):
                ok = middle
            else:
                bad = middle
        found.append((ok + bad) / 2.0)
    return tuple(found)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default="build/release")
    parser.add_argument("--song", type=int, default=1)
    parser.add_argument("--lines", type=int, default=2)
    parser.add_argument("--notes", type=int, default=30, help="the chart's first tap notes pressed")
    parser.add_argument("--speeds", default="2")
    parser.add_argument("--clocks", default="30,60,144,60j")
    parser.add_argument("--reach", type=float, default=640.0, help="ms scanned each side of the beat at speed 1")
    parser.add_argument("--coarse", type=float, default=40.0, help="ms between scanned offsets at speed 1")
    parser.add_argument("--resolution", type=float, default=2.5, help="ms to which each edge is refined")
    parser.add_argument("--jobs", type=int, default=min(6, os.cpu_count() or 1))
    parser.add_argument("--markdown", help="also write the table to this file")
    parser.add_argument("--work", help="keep the plays in this folder and reuse those it holds (the game copied "
                                       "into it the first time is the one measured)")
    args = parser.parse_args()
    root = pathlib.Path(__file__).resolve().parent.parent
    taps = sorted(tap_notes(root / "assets" / "Table" / "NoteTable.xml", args.song, args.lines),
                  key=lambda note: note[1])[: args.notes]
    if not taps:
        sys.exit(f"song {args.song} has no tap notes in {args.lines} lanes")
    rows = []
    sweeps = []
    with (tempfile.TemporaryDirectory() as scratch, concurrent.futures.ThreadPoolExecutor(args.jobs) as pool,
          concurrent.futures.ThreadPoolExecutor(24) as edge_pool):
        temp = pathlib.Path(args.work or scratch)
        temp.mkdir(parents=True, exist_ok=True)
        # A copy, so that a build during the sweep does not change the game it measures.
        game = temp / "nuklets"
        if not game.exists():
            shutil.copy2(root / args.build / "nuklets", game)
        args.assets = temp / "assets"
        if not args.assets.exists():
            trimmed_assets(root / "assets", args.song, args.lines, args.notes, args.assets)
        for speed in [int(s) for s in args.speeds.split(",")]:
            for clock in args.clocks.split(","):
                work = pathlib.Path(temp) / f"{clock}_{speed}"
                start = notes_start(game, args, clock, speed, work)
                lead_in = LEAD_IN_AT_SPEED_1 / speed
                beats = sorted((start + slot / SLOTS_PER_SECOND + lead_in, lane) for lane, slot in taps)
                sweeps.append((clock, speed, Sweep(game, args, clock, speed, beats, work, pool)))
        scans = []
        for clock, speed, sweep in sweeps:  # every scan queued at once, so the pool never waits
            step = args.coarse / speed
            reach = round(args.reach / args.coarse)
            scans.append([k * step for k in range(-reach, reach + 1)])
            for offset in scans[-1]:
                sweep.submit(offset)
        for (clock, speed, sweep), scan in zip(sweeps, scans):
            coarse = sweep.results(scan)
            searches = [edge_pool.submit(edges, sweep, coarse, len(taps), grade, args.resolution) for grade, _ in GRADES]
            found = [search.result() for search in searches]
            rows.append((clock, speed, found))
            print(clock, speed, found, flush=True)
    lines = [f"song {args.song}, {args.lines} lanes, {len(taps)} tap notes; edges in ms from the beat (early negative), "
             f"each within ±{args.resolution / 2:g} ms", "",
             "| frames | speed | " + " | ".join(title for _, title in GRADES) + " | rules: Perfect, Great |",
             "|---|---|" + "---|" * (len(GRADES) + 1)]
    for clock, speed, found in rows:
        name = f"{clock[:-1]} fps, 30 % jitter" if clock.endswith("j") else f"{clock} fps"
        cells = ["none" if e is None else f"{e[0]:+.1f} to {e[1]:+.1f}" for e in found]
        rules = ", ".join(f"±{1000.0 * d / (UNITS_PER_SECOND_AT_SPEED_1 * speed):.1f}" for d in GRADE_DISTANCES.values())
        lines.append(f"| {name} | {speed} | " + " | ".join(cells) + f" | {rules} |")
    text = "\n".join(lines) + "\n"
    print(text)
    if args.markdown:
        pathlib.Path(args.markdown).write_text(text)


if __name__ == "__main__":
    main()
