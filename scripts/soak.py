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
# The map's switch to its education mode: random taps keep off it, so no trip finds the map in
# that mode (where an element opens its card, not its stage); the soak visits the mode on purpose.
MODE_SWITCH = (366, 316, 68, 68)
NO_NOISE = (QUIT_OK, MODE_SWITCH)
# The store-review prompt's "Not now", over the first result.
REVIEW_NOT_NOW = (-160, -100, 260, 80)
# From the quiz's last tap to the result of the longest song the first levels open, with its
# count-down, lead-in and burning mode.
LONGEST_PLAY = 152.0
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
PLAY_LINE = "SceneMgr _CurrentScene OnEnter = GAME"
REVIEW_DECLINED = "ReviewSimulation - the player chose not now"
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
        if allowed(px, py):
            return px, py
    return None


def allowed(px, py):
    return not any(inside(px, py, rect) for rect in NO_NOISE)


def random_point(rng):
    while True:
        px, py = rng.randint(-639, 639), rng.randint(-359, 359)
        if allowed(px, py):
            return px, py


def find(targets, template, name):
    return next(t for t in targets if t.template == template and t.name == name)


def clear_spot(rect, targets, template="UIStage"):
    """A point inside rect that no button of the template covers (the map's, unless said)."""
    x, y, w, h = rect
    return next(
        (px, py)
        for py in range(round(y - h / 2) + 8, round(y + h / 2) - 7, 2)
        for px in range(round(x - w / 2) + 8, round(x + w / 2) - 7, 2)
        if allowed(px, py) and not any(inside(px, py, rect_of(m)) for m in targets if m.template == template)
    )


def rect_of(target):
    return target.x, target.y, target.w, target.h


@dataclass(frozen=True)
class Spots:
    """Where the trips tap to get back to the map from wherever the noise left the game, each at a
    point where the bare map has no button, so that a tap meant for a state the game is not in
    does nothing there."""

    cancel: tuple  # the quit prompt's cancel
    stage_out: tuple  # the play menu's way back to the map
    result_map: tuple  # the result's way back to the map
    not_now: tuple  # the store-review prompt's decline
    quiz_test_back: tuple  # the quiz test's way out (the back key does not close it)

    @staticmethod
    def find(targets):
        return Spots(
            cancel=clear_spot(QUIT_CANCEL, targets),
            stage_out=clear_spot(rect_of(find(targets, "UIPopupMenu", "Btn_stageout")), targets),
            result_map=clear_spot(rect_of(find(targets, "UIPopupGameEnd", "Btn_stage")), targets),
            not_now=clear_spot(REVIEW_NOT_NOW, targets),
            quiz_test_back=clear_spot(rect_of(find(targets, "UIPopupQuizTest", "btn_back")), targets),
        )


def back_to_map(t, spots, lines):
    """From any state to the bare map. The result's map button (after a play that ran to its end)
    and the quiz test's back button; Escape and the menu's stage-out (a play: Escape opens its menu); then Escape closes the top
    popup, or on the bare map asks to quit, and a tap on the prompt's cancel answers it, twice, to
    close what the noise left open."""
    lines.append(f"{t:.2f} tap 0 {spots.result_map[0]} {spots.result_map[1]}")
    lines.append(f"{t + 0.5:.2f} tap 0 {spots.quiz_test_back[0]} {spots.quiz_test_back[1]}")
    t += 2.0
    lines.append(f"{t:.2f} key Escape")
    lines.append(f"{t + 0.8:.2f} tap 0 {spots.stage_out[0]} {spots.stage_out[1]}")
    t += 3.5
    for _ in range(2):
        lines.append(f"{t:.2f} key Escape")
        lines.append(f"{t + 0.8:.2f} tap 0 {spots.cancel[0]} {spots.cancel[1]}")
        t += 1.6
    return t + 0.5


def tap_in(rng, t, target, lines):
    if point := point_in(rng, target):
        lines.append(f"{t:.2f} tap 0 {point[0]} {point[1]}")


def journey(rng, t, targets, lines, element=1):
    """Taps that go from the map through the stage start and the quiz into a play; returns the time after."""
    steps = [(find(targets, "UIStage", f"element_{element}"), 1.5)]
    if rng.random() < 0.3:
        steps += [(find(targets, "UIPopupStageStart", "btn_song"), 1.0),
                  (find(targets, "UIPopupStageStart", "song_list"), 1.0)]
    # The quiz counts down before its first question.
    steps.append((find(targets, "UIPopupStageStart", "Btn_start"), 4.0))
    for question in range(rng.randint(1, 4)):
        if question:
            steps.append((find(targets, "UIPopupQuiz", "btn_next"), 1.2))
        steps.append((find(targets, "UIPopupQuiz", f"btn_{rng.randint(1, 4)}"), 1.2))
    # "Play now" shows once the question on screen is answered.
    steps.append((find(targets, "UIPopupQuiz", "btn_stop"), 2.0))
    for target, pause in steps:
        tap_in(rng, t, target, lines)
        t += pause + rng.uniform(0, 0.3)
    return t


def play_to_result(rng, t, targets, spots, lines):
    """Waits out the longest song the early levels open, declines the store review the first
    result asks for (a tap where nothing else is when it is not up) and leaves the result: to the
    map, or now and then into the same stage again, through that play's result to the map."""
    plays = 2 if rng.random() < 0.2 else 1
    for again in range(plays - 1, -1, -1):
        t += LONGEST_PLAY
        lines.append(f"{t:.2f} tap 0 {spots.not_now[0]} {spots.not_now[1]}")
        t += 1.5
        name = "Btn_restart" if again else "Btn_stage"
        tap_in(rng, t, find(targets, "UIPopupGameEnd", name), lines)
        # A video may play before the map (its countdown), then the fade.
        t += 10.0
    return t, plays


def leave_play(rng, t, spots, lines):
    """Some seconds into the play, Escape opens its menu and its stage-out leads back to the map."""
    t += rng.uniform(6, 20)
    lines.append(f"{t:.2f} key Escape")
    lines.append(f"{t + 0.8:.2f} tap 0 {spots.stage_out[0]} {spots.stage_out[1]}")
    return t + 3.5
def education_visit(rng, t, targets, lines):
    """The map's education mode, met on purpose so that no trip finds it on: the mode switch, a few
    element cards opened and closed, the switch again."""
    mode = find(targets, "UIStage", "btn_mode")
    lines.append(f"{t:.2f} tap 0 {round(mode.x)} {round(mode.y)}")
    t += 1.5
    for _ in range(rng.randint(1, 3)):
        tap_in(rng, t, find(targets, "UIStage", f"element_{rng.randint(1, 118)}"), lines)
        lines.append(f"{t + 1.5:.2f} key Escape")
        t += 2.5
    lines.append(f"{t:.2f} tap 0 {round(mode.x)} {round(mode.y)}")
    return t + 1.5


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
            if not allowed(nx, ny):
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
    """The input script and how many trips to a play it makes. Timed input lines: short spells of random input, each followed by a trip from wherever it
    left the game back to the map and on into a play. Most plays are left through the play's menu
    after some seconds, every sixth runs to its result, so that one run sees many plays."""
    weighted = [(t, FLOW.get(t.template, {}).get(t.name, 0)) for t in targets]
    flow = [t for t, w in weighted if w]
    flow_weights = [w for t, w in weighted if w]
    spots = Spots.find(targets)
    lines = []
    t = 4.0
    # The title's start button first, so the soak spends its time past the title.
    start = find(targets, "UIIntro", "btn_start")
    for _ in range(3):
        lines.append(f"{t:.2f} tap 0 {round(start.x)} {round(start.y)}")
        t += 1.5
    trips = results = 0
    while t < seconds - 60:
        busy_end = t + rng.uniform(3, 8)
        while t < busy_end:
            t = noise(rng, t, targets, flow, flow_weights, lines)
        t = back_to_map(t, spots, lines)
        if rng.random() < 0.1:
            t = back_to_map(education_visit(rng, t, targets, lines), spots, lines)
        to_result = trips % 6 == 0 and t + 40 + 2 * LONGEST_PLAY < seconds
        # Stage 1 is always open; the first play that runs to its result (the bot plays every
        # note Perfect) completes it and so opens stage 2.
        t = journey(rng, t, targets, lines, element=rng.choice([1, 2] if results else [1]))
        if to_result:
            t, plays = play_to_result(rng, t, targets, spots, lines)
            results += plays
        else:
            t = leave_play(rng, t, spots, lines)
        trips += 1
    return "\n".join(lines) + "\n", trips


def rss_kb(pid):
    try:
        with open(f"/proc/{pid}/status") as status:
            for line in status:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
    except OSError:
        return None
    return None


class PlayCounter:
    """Follows the log while the game writes it: how many plays have begun so far."""

    def __init__(self, path):
        self._path = path
        self._offset = 0
        self._rest = ""
        self.plays = 0

    def update(self):
        try:
            with open(self._path, errors="replace") as log:
                log.seek(self._offset)
                text = log.read()
                self._offset = log.tell()
        except OSError:
            return self.plays
        *lines, self._rest = (self._rest + text).split("\n")
        self.plays += sum(1 for line in lines if PLAY_LINE in line)
        return self.plays


def normalise(text):
    return re.sub(r"\d+", "N", text)


def mb(kb):
    return f"{kb / 1024:.1f}"


def memory_by_plays(samples):
    """Resident memory across the plays: at the first, middle and last play, and the mean and
    highest of the samples taken during the first and the last third of the plays. Before the
    first play the game has not yet loaded what a play needs, so memory is judged from there."""
    plays = samples[-1][1] if samples else 0
    during = [s for s in samples if s[1] >= 1]
    if plays < 3 or not during:
        return [f"memory MB   {len(samples)} samples over {plays} plays, too few plays to compare"]

    def at(play):
        return next(kb for _, n, kb in during if n >= play)

    third = plays / 3
    first = [kb for _, n, kb in during if n <= third]
    last = [kb for _, n, kb in during if n > plays - third]
    return [
        f"memory MB   at play 1 {mb(at(1))}, play {plays // 2} {mb(at(plays // 2))}, play {plays} "
        f"{mb(at(plays))}; peak {mb(max(kb for _, _, kb in samples))} ({len(samples)} samples)",
        f"            plays 1-{int(third)}: mean {mb(sum(first) / len(first))} max {mb(max(first))};  "
        f"plays {plays - int(third) + 1}-{plays}: mean {mb(sum(last) / len(last))} max {mb(max(last))}",
    ]


@dataclass
class Tally:
    """What a soak's log shows: scenes and popups entered, review prompts declined, error lines
    (grouped, numbers masked) and the game time of the last input played."""

    scenes: collections.Counter
    popups: collections.Counter
    errors: collections.Counter
    declined: int = 0
    reached: float = 0.0

    @staticmethod
    def of(log_text):
        tally = Tally(collections.Counter(), collections.Counter(), collections.Counter())
        for line in log_text.splitlines():
            if m := SCENE_LINE.search(line):
                tally.scenes[m.group(1)] += 1
            if m := POPUP_LINE.search(line):
                tally.popups[m.group(1)] += 1
            if m := INPUT_LINE.search(line):
                tally.reached = float(m.group(1))
            tally.declined += REVIEW_DECLINED in line
            if line.startswith("ERROR:") or "runtime error:" in line or "AddressSanitizer" in line:
                tally.errors[normalise(line)] += 1
        return tally

    def ruled(self, text):
        return any(rule in text for rule in RULE_ERRORS)

    def unexpected(self):
        return sum(count for text, count in self.errors.items() if not self.ruled(text))


def summarise(tally, samples, game_seconds, wall, code):
    out = [f"game time   {game_seconds / 60:.1f} min     wall time {wall:.1f} s     exit code {code}"]
    out.append(f"plays       {tally.scenes['GAME']} begun, {tally.popups['UIPopupGameEnd']} to their result, "
               f"{tally.popups['UIPopupMenu']} play menus; store review declined {tally.declined}")
    out.append("scenes      " + ", ".join(f"{k} {v}" for k, v in tally.scenes.most_common()))
    out.append("popups      " + ", ".join(f"{k} {v}" for k, v in tally.popups.most_common()))
    out += memory_by_plays(samples)
    total = sum(tally.errors.values())
    out.append(f"error lines {total} ({total - tally.unexpected()} of them logged by the rules)")
    for text, count in tally.errors.most_common():
        out.append(f"  {count:6d}  {'rules ' if tally.ruled(text) else 'UNEXPECTED '}{text[:200]}")
    return "\n".join(out)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--minutes", type=float, default=30.0, help="minutes of game time")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--binary", type=Path, default=ROOT / "build" / "release" / "nuklets")
    parser.add_argument("--keep", type=Path, help="folder for the script, the log and the data folder")
    parser.add_argument("--wall-limit", type=float, help="stop the game (SIGTERM) after this many wall minutes")
    parser.add_argument("--interval", type=float, default=0.01, help="wall seconds between memory samples")
    args = parser.parse_args()

    seconds = int(args.minutes * 60)
    work = args.keep or Path(tempfile.mkdtemp(prefix="nuklets-soak-"))
    work.mkdir(parents=True, exist_ok=True)
    script = work / "soak_input.txt"
    text, trips = make_script(random.Random(args.seed), seconds, read_targets(ROOT / "assets"))
    script.write_text(text)
    log_path = work / "soak.log"
    command = [str(args.binary), "--headless", "--fixed-dt", FIXED_DT, "--seconds", str(seconds),
               "--script", str(script), "--data-dir", str(work / "data"), "--autoplay"]
    print(f"{trips} trips to a play; running:", " ".join(command), flush=True)

    samples = []
    began = time.monotonic()
    stopped = False
    counter = PlayCounter(log_path)
    with open(log_path, "w") as log:
        game = subprocess.Popen(command, stdout=log, stderr=subprocess.STDOUT, cwd=ROOT)
        while game.poll() is None:
            kb = rss_kb(game.pid)
            if kb is not None:
                samples.append((time.monotonic() - began, counter.update(), kb))
            if args.wall_limit and time.monotonic() - began > args.wall_limit * 60:
                stopped = True
                game.terminate()
                game.wait()
                break
            time.sleep(args.interval)
    wall = time.monotonic() - began
    tally = Tally.of(log_path.read_text(errors="replace"))
    # Stopped at the wall limit: the last input played tells how far the game clock got.
    print(summarise(tally, samples, tally.reached if stopped else seconds, wall, game.returncode))
    with open(work / "memory.tsv", "w") as table:
        table.write("wall_s\tplays_begun\trss_kb\n")
        table.writelines(f"{t:.2f}\t{n}\t{kb}\n" for t, n, kb in samples)
    print(f"files in {work}")
    return 0 if game.returncode == 0 and not tally.unexpected() else 1


if __name__ == "__main__":
    sys.exit(main())
