#!/usr/bin/env python3
"""A long random-input run of the game, headless, that watches memory, screens and error lines.

It writes an input script of random taps, drags and keys, biased towards the buttons the UI
templates declare (so the run keeps moving between the map, the stage start popup, the quiz, play
and the result), runs the game on it with the bot playing every play it reaches, samples the
process's resident memory while it runs and prints a summary.

    python3 scripts/soak.py --minutes 30
    python3 scripts/soak.py --minutes 3 --binary build/asan/nuklets
"""

import argparse
import collections
import os
import random
import re
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ET
from dataclasses import dataclass
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
FIXED_DT = "0.0166667"
CANVAS_HALF = (640, 360)
INTERACTIVE = {"Button", "Toggle", "Dropdown", "Slider", "ScrollView"}
KEYS = ["Escape", "Return", "Space", "Q", "A", "Z", "O", "K", "M", "1", "Up", "Down", "Left", "Right"]
# The quit prompt's OK button ends the run; no tap of the soak lands on it, so one run lasts.
QUIT_OK = (160, -202, 260, 96)
QUIT_CANCEL = (-160, -202, 260, 96)
# Buttons that move the run along the stage loop, tapped more often than the others.
FLOW = {
    "UIIntro": {"btn_start": 6},
    "UIStage": {f"element_{n}": 4 for n in range(1, 6)},
    "UIPopupStageStart": {"Btn_start": 8, "btn_song": 2, "song_list": 2},
    "UIPopupQuiz": {"btn_1": 3, "btn_2": 3, "btn_3": 3, "btn_4": 3, "btn_next": 4, "btn_stop": 3},
    "UIPopupSuccess": {"Btn_start": 3, "Btn_close": 3},
    "UIPopupFail": {"Btn_start": 3, "Btn_close": 3},
    "UIPopupGameEnd": {"Btn_restart": 3, "Btn_stage": 4},
    "UIPopupMenu": {"Btn_restart": 1, "Btn_stageout": 1, "Btn_close": 3},
}
# Error lines the game's rules log on purpose for input a soak gives (a finger lifted in play that
# no lane saw go down, as after a touch that began on another screen).
RULE_ERRORS = ("FingerData Not Exist!!!",)
SCENE_LINE = re.compile(r"SceneMgr _CurrentScene OnEnter = (\S+)")
INPUT_LINE = re.compile(r"InputScript - .* at ([0-9.]+) s")
POPUP_LINE = re.compile(r"OnEnter : (?:Framework\.UI\.)?(UIPopup\w+)")


@dataclass(frozen=True)
class Target:
    template: str
    name: str
    x: float
    y: float
    w: float
    h: float


def pair(text, default):
    if not text:
        return default
    a, b = text.split(",")
    return float(a), float(b)


def walk(element, template, origin, out):
    x, y = pair(element.get("position"), (0.0, 0.0))
    x, y = origin[0] + x, origin[1] + y
    w, h = pair(element.get("size"), (0.0, 0.0))
    if w > 0 and h > 0 and any(child.tag in INTERACTIVE for child in element):
        out.append(Target(template, element.get("name", ""), x, y, w, h))
    for child in element:
        if child.tag == "node":
            walk(child, template, (x, y), out)


def read_targets(assets):
    """Every button-like node of the UI templates, placed on the canvas (centred, y up)."""
    targets = []
    ui = assets / "Prefabs" / "UI"
    for path in sorted(list(ui.glob("*.xml")) + list(ui.glob("Popup/*.xml"))):
        walk(ET.parse(path).getroot(), path.stem, (0.0, 0.0), targets)
    # The stage start's song rows are made at run time inside its list.
    targets.append(Target("UIPopupStageStart", "song_list", 0, -60, 520, 420))
    return targets


def inside(px, py, rect):
    x, y, w, h = rect
    return abs(px - x) <= w / 2 and abs(py - y) <= h / 2


def point_in(rng, target):
    for _ in range(20):
        px = rng.uniform(target.x - target.w * 0.4, target.x + target.w * 0.4)
        py = rng.uniform(target.y - target.h * 0.4, target.y + target.h * 0.4)
        px = round(max(-CANVAS_HALF[0] + 1, min(CANVAS_HALF[0] - 1, px)))
        py = round(max(-CANVAS_HALF[1] + 1, min(CANVAS_HALF[1] - 1, py)))
        if not inside(px, py, QUIT_OK):
            return px, py
    return None


def random_point(rng):
    while True:
        px, py = rng.randint(-639, 639), rng.randint(-359, 359)
        if not inside(px, py, QUIT_OK):
            return px, py


def find(targets, template, name):
    return next(t for t in targets if t.template == template and t.name == name)


def back_to_map(t, targets, lines):
    """Escape closes the top popup, or on the bare map asks to quit; a tap on the prompt's cancel
    button (where the map has no button) answers it. Twice, to close what the noise left open."""
    x, y, w, h = QUIT_CANCEL
    spot = next(
        (px, py)
        for py in range(round(y - h / 2) + 8, round(y + h / 2) - 8, 4)
        for px in range(round(x - w / 2) + 8, round(x + w / 2) - 8, 4)
        if not any(inside(px, py, (m.x, m.y, m.w, m.h)) for m in targets if m.template == "UIStage")
    )
    for _ in range(2):
        lines.append(f"{t:.2f} key Escape")
        lines.append(f"{t + 0.8:.2f} tap 0 {spot[0]} {spot[1]}")
        t += 1.6
    return t + 0.5


def journey(rng, t, targets, lines):
    """Taps that go from the map through the stage start and the quiz into a play; returns the time after."""
    steps = [(find(targets, "UIStage", f"element_{rng.choice([1, 1, 1, 2, 3])}"), 1.5)]
    if rng.random() < 0.3:
        steps += [(find(targets, "UIPopupStageStart", "btn_song"), 1.0),
                  (find(targets, "UIPopupStageStart", "song_list"), 1.0)]
    steps.append((find(targets, "UIPopupStageStart", "Btn_start"), 2.0))
    for _ in range(rng.randint(3, 6)):
        steps.append((find(targets, "UIPopupQuiz", f"btn_{rng.randint(1, 4)}"), 1.5))
        steps.append((find(targets, "UIPopupQuiz", "btn_next"), 1.5))
    # "Play now" leads on from any answered question, the last one included.
    steps.append((find(targets, "UIPopupQuiz", "btn_stop"), 2.0))
    for target, pause in steps:
        if point := point_in(rng, target):
            lines.append(f"{t:.2f} tap 0 {point[0]} {point[1]}")
        t += pause + rng.uniform(0, 0.5)
    return t


def noise(rng, t, targets, flow, flow_weights, lines):
    """One random tap, drag or key; returns the time after it."""
    roll = rng.random()
    if roll < 0.40:
        point = point_in(rng, rng.choices(flow, flow_weights)[0])
    elif roll < 0.62:
        point = point_in(rng, rng.choice(targets))
    elif roll < 0.78:
        point = random_point(rng)
    else:
        point = None
    if point:
        lines.append(f"{t:.2f} tap {rng.randint(0, 1)} {point[0]} {point[1]}")
    elif roll < 0.86:
        finger = rng.randint(0, 9)
        x, y = random_point(rng)
        lines.append(f"{t:.2f} down {finger} {x} {y}")
        for step in range(1, rng.randint(2, 6)):
            nx = max(-639, min(639, x + rng.randint(-120, 120)))
            ny = max(-359, min(359, y + rng.randint(-120, 120)))
            if inside(nx, ny, QUIT_OK):
                break  # lifted where it last was, off the button
            x, y = nx, ny
            lines.append(f"{t + 0.05 * step:.2f} move {finger} {x} {y}")
        if rng.random() < 0.1:
            lines.append(f"{t + 0.4:.2f} cancel {finger}")
        else:
            lines.append(f"{t + 0.4:.2f} up {finger} {x} {y}")
        t += 0.4
    elif roll < 0.91:
        lines.append(f"{t:.2f} key Escape")
    else:
        lines.append(f"{t:.2f} key {rng.choice(KEYS)}")
    return t + rng.uniform(0.15, 1.6)


def make_script(rng, seconds, targets):
    """Timed input lines: spells of random input, most ending in a trip to a play and a calm while it runs."""
    weighted = [(t, FLOW.get(t.template, {}).get(t.name, 0)) for t in targets]
    flow = [t for t, w in weighted if w]
    flow_weights = [w for t, w in weighted if w]
    lines = []
    t = 4.0
    # The title's start button first, so the soak spends its time past the title.
    for _ in range(3):
        lines.append(f"{t:.2f} tap 0 {round(find(targets, 'UIIntro', 'btn_start').x)} "
                     f"{round(find(targets, 'UIIntro', 'btn_start').y)}")
        t += 1.5
    while t < seconds - 60:
        busy_end = t + rng.uniform(5, 40)
        while t < busy_end:
            t = noise(rng, t, targets, flow, flow_weights, lines)
        if rng.random() < 0.75:
            t = back_to_map(t, targets, lines)
            t = journey(rng, t, targets, lines)
            t += rng.uniform(60, 180)
            # The result's buttons, back to the map or into another play.
            for name in rng.sample(["Btn_start", "Btn_close"], 2):
                popup = rng.choice(["UIPopupSuccess", "UIPopupFail"])
                if point := point_in(rng, find(targets, popup, name)):
                    lines.append(f"{t:.2f} tap 0 {point[0]} {point[1]}")
                t += 1.5
            if point := point_in(rng, find(targets, "UIPopupGameEnd", rng.choice(["Btn_stage", "Btn_restart"]))):
                lines.append(f"{t:.2f} tap 0 {point[0]} {point[1]}")
            t += 2.0
        else:
            t += rng.uniform(5, 30)
    return "\n".join(lines) + "\n"


def rss_kb(pid):
    try:
        with open(f"/proc/{pid}/status") as status:
            for line in status:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
    except OSError:
        return None
    return None


def normalise(text):
    return re.sub(r"\d+", "N", text)


def summarise(log_text, samples, game_seconds, wall, code, stopped):
    reached = 0.0
    scenes, popups, errors, warnings = (collections.Counter() for _ in range(4))
    for line in log_text.splitlines():
        if m := SCENE_LINE.search(line):
            scenes[m.group(1)] += 1
        if m := POPUP_LINE.search(line):
            popups[m.group(1)] += 1
        if m := INPUT_LINE.search(line):
            reached = float(m.group(1))
        if line.startswith("ERROR:") or "runtime error:" in line or "AddressSanitizer" in line:
            errors[normalise(line)] += 1
    if stopped:
        # Stopped at the wall limit: the last input played tells how far the game clock got.
        game_seconds = reached
    out = [f"game time   {game_seconds / 60:.1f} min     wall time {wall / 60:.1f} min     exit code {code}"]
    out.append("scenes      " + ", ".join(f"{k} {v}" for k, v in scenes.most_common()))
    out.append("popups      " + ", ".join(f"{k} {v}" for k, v in popups.most_common()))
    if samples:
        # The first seconds load the tables and the first screens; memory is judged after them.
        settled = [s for s in samples if s[0] >= wall * 0.05] or samples
        start, mid, end = settled[0][1], settled[len(settled) // 2][1], settled[-1][1]
        peak = max(s[1] for s in samples)
        out.append(
            f"memory MB   start {start / 1024:.1f}  middle {mid / 1024:.1f}  end {end / 1024:.1f}  "
            f"peak {peak / 1024:.1f}  ({len(samples)} samples)"
        )
    ruled = {text: count for text, count in errors.items() if any(rule in text for rule in RULE_ERRORS)}
    out.append(f"error lines {sum(errors.values())} ({sum(ruled.values())} of them logged by the rules)")
    for text, count in errors.most_common():
        out.append(f"  {count:6d}  {'rules ' if text in ruled else 'UNEXPECTED '}{text[:200]}")
    return "\n".join(out)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--minutes", type=float, default=30.0, help="minutes of game time")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--binary", type=Path, default=ROOT / "build" / "release" / "nuklets")
    parser.add_argument("--keep", type=Path, help="folder for the script, the log and the data folder")
    parser.add_argument("--wall-limit", type=float, help="stop the game (SIGTERM) after this many wall minutes")
    parser.add_argument("--interval", type=float, default=0.5, help="wall seconds between memory samples")
    args = parser.parse_args()

    seconds = int(args.minutes * 60)
    work = args.keep or Path(tempfile.mkdtemp(prefix="nuklets-soak-"))
    work.mkdir(parents=True, exist_ok=True)
    script = work / "soak_input.txt"
    script.write_text(make_script(random.Random(args.seed), seconds, read_targets(ROOT / "assets")))
    log_path = work / "soak.log"
    command = [str(args.binary), "--headless", "--fixed-dt", FIXED_DT, "--seconds", str(seconds),
               "--script", str(script), "--data-dir", str(work / "data"), "--autoplay"]
    print("running:", " ".join(command), flush=True)

    samples = []
    began = time.monotonic()
    stopped = False
    with open(log_path, "w") as log:
        game = subprocess.Popen(command, stdout=log, stderr=subprocess.STDOUT, cwd=ROOT)
        while game.poll() is None:
            kb = rss_kb(game.pid)
            if kb is not None:
                samples.append((time.monotonic() - began, kb))
            if args.wall_limit and time.monotonic() - began > args.wall_limit * 60:
                stopped = True
                game.terminate()
                game.wait()
                break
            time.sleep(args.interval)
    wall = time.monotonic() - began
    print(summarise(log_path.read_text(errors="replace"), samples, seconds, wall, game.returncode, stopped))
    with open(work / "memory.tsv", "w") as table:
        table.writelines(f"{t:.1f}\t{kb}\n" for t, kb in samples)
    print(f"files in {work}")
    return 0 if game.returncode == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
