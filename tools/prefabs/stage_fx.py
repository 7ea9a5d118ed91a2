"""Ambient layers of the play screen, Prefabs/UI/stage_fx_PP: a few faint particles drifting over the
group's background (the stage table names one per stage; the screen places it at "eff_point").

An emitter throws its particles from one point, so four emitters wander over the screen (moved by
a looping clip on the layer's root) and leave their particles where they were: that spreads them
over the whole screen without a visible source. Everything is faint and slow; the notes come first."""

import math
from dataclasses import dataclass

from colours import GROUPS
from motion import Clip, Key, Track
from nodes import component, node
from particles import Emitter
from xml_out import El

EMITTERS = 4
HALF_WIDTH, HALF_HEIGHT = 640, 360
EDGE = HALF_HEIGHT + 30   # just off screen, so risers and fallers appear from beyond the edge


@dataclass(frozen=True)
class Path:
    name: str
    seconds: float
    note: str

    def point(self, emitter: int, t: float) -> tuple[float, float]:
        phase = 2 * math.pi * (t / self.seconds)
        if self.name == "wander":  # figure-of-eight loops over the middle of the screen, out of step
            offset = emitter * math.pi / 2
            return (500 * math.sin(phase + offset), 240 * math.sin(2 * phase + offset * 1.5))
        lane = -480 + 320 * emitter  # one stretch of the edge each, swept to and fro
        y = -EDGE if self.name == "rise" else EDGE
        return (lane + 170 * math.sin(phase + emitter * 1.3), y)

    def clip(self) -> Clip:
        steps = round(self.seconds)  # a key a second: the paths are slow, straight bits do not show
        tracks = [Track("position", [Key(self.seconds * i / steps, self.point(e, self.seconds * i / steps))
                                     for i in range(steps + 1)], f"emitter_{e + 1}")
                  for e in range(EMITTERS)]
        return Clip(f"stage_fx_{self.name}", tracks, "loop", self.seconds, self.note)


PATHS = {p.name: p for p in (
    Path("rise", 20, "ambient emitters sweep along the bottom edge"),
    Path("fall", 20, "ambient emitters sweep along the top edge"),
    Path("wander", 30, "ambient emitters wander over the screen"),
)}


def _riser(texture, start, end, speed, size, lifetime, rate=1.0, additive=True) -> Emitter:
    return Emitter(texture, start, end, lifetime=lifetime, speed=speed, size=size, direction=(65, 115),
                   rate=rate, duration=4, loop=True, additive=additive)


def _twinkle(texture, start, end, size, lifetime=(1.6, 3.0), speed=(20, 60), rate=3.0,
             additive=True) -> Emitter:
    return Emitter(texture, start, end, lifetime=lifetime, speed=speed, size=size, rate=rate, duration=4,
                   loop=True, additive=additive)


# By group: which way the particles go, and how they look.
LAYERS = (
    ("rise", _riser("glow", "#ffb08aa0", "#ff5c5c00", (35, 60), (18, 8), (12, 18)), "embers rise"),
    ("rise", _riser("glow", "#ffd3a080", "#ff9a3c00", (20, 40), (12, 20), (16, 24)), "warm dust drifts up"),
    ("wander", _twinkle("spark", "#fff0a0a0", "#ffc93500", (22, 4)), "gold glints twinkle"),
    ("rise", _riser("bubble", "#d8f5b0a0", "#8ccf3f00", (30, 55), (18, 30), (12, 16)), "bubbles rise"),
    ("wander", _twinkle("spark", "#c8fff0a0", "#22c3a600", (20, 4), (1.8, 3.2)), "crystal glints"),
    ("fall", Emitter("leaf", "#cfe8ff90", "#3fa4f500", lifetime=(14, 20), speed=(25, 45), size=(22, 18),
                     direction=(235, 285), rate=1.0, duration=4, loop=True, gravity=(6, 0), additive=False),
     "leaves drift down"),
    ("rise", _riser("glow", "#c8c0ff70", "#7b6cf200", (20, 35), (36, 70), (18, 26), rate=0.6),
     "glowing gas floats up"),
    ("wander", _twinkle("star", "#f3d8ffa0", "#c165e600", (18, 4), (2.0, 3.5)), "little stars twinkle"),
    ("rise", _riser("ring", "#ffc8dc90", "#ff6fa800", (22, 38), (14, 44), (14, 20), rate=0.7),
     "glowing rings spread as they rise"),
    ("wander", _twinkle("puff", "#dfe4ee30", "#98a3b800", (40, 120), (5, 8), (6, 16), rate=0.8,
                        additive=False),
     "grey mist drifts"),
)


def template(group) -> El:
    path, emitter, what = LAYERS[group.code - 1]
    emitters = [node(f"emitter_{e + 1}", emitter.component(), position=PATHS[path].point(e, 0))
                for e in range(EMITTERS)]
    mover = component("AnimationPlayer", clip=f"Anim/stage_fx_{path}", wrap="loop")
    root = node(f"stage_fx_{group.tag}", mover, *emitters)
    root.comment = f"{group.name} stages: {what}"
    return root


def templates() -> list[tuple[str, El]]:
    return [(f"stage_fx_{group.tag}", template(group)) for group in GROUPS]


def clips() -> list[Clip]:
    return [p.clip() for p in PATHS.values()]
