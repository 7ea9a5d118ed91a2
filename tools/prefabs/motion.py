"""Animation clips (engine/animation/animation_clip.h) described as eased keyframes.

The engine interpolates linearly, so an eased segment is written as a few extra keys sampled from
its curve (about 30 a second), which is smooth at any frame rate the game runs at."""

import math
from dataclasses import dataclass

from xml_out import El, colour, number

SAMPLES_PER_SECOND = 30


def _linear(t: float) -> float:
    return t


def _out(t: float) -> float:
    return 1 - (1 - t) ** 2


def _in(t: float) -> float:
    return t * t


def _inout(t: float) -> float:
    return 0.5 - 0.5 * math.cos(math.pi * t)


def _back(t: float) -> float:
    """Overshoots a little and settles: the snap of a landing or a pop."""
    s = 1.7
    t -= 1
    return 1 + t * t * ((s + 1) * t + s)


EASES = {"linear": _linear, "out": _out, "in": _in, "inout": _inout, "back": _back}
CONTINUOUS = ("position", "scale", "rotation", "color", "alpha")
DISCRETE = ("active", "sprite")


@dataclass(frozen=True)
class Key:
    time: float
    value: object          # float, (x, y), (r, g, b, a) for colours, bool, or a sprite name
    ease: str = "linear"   # how the segment that ends at this key runs


@dataclass
class Track:
    prop: str
    keys: list[Key]
    node: str = ""         # path of child names below the animated node; empty: the node itself

    def __post_init__(self):
        if self.prop not in CONTINUOUS + DISCRETE:
            raise ValueError(f"unknown animated property {self.prop}")
        times = [k.time for k in self.keys]
        if not self.keys or times != sorted(times):
            raise ValueError(f"{self.node or '.'} {self.prop}: keys must be given in time order")


def keys(*points: tuple, ease: str = "linear") -> list[Key]:
    """Keys from (time, value) or (time, value, ease) tuples; `ease` is the default."""
    return [Key(p[0], p[1], p[2] if len(p) > 2 else ease) for p in points]


def _lerp(a, b, t: float):
    if isinstance(a, tuple):
        return tuple(x + (y - x) * t for x, y in zip(a, b))
    return a + (b - a) * t


def sampled(track: Track) -> list[tuple[float, object]]:
    """The keys the engine gets: eased segments of continuous properties filled in."""
    out = [(track.keys[0].time, track.keys[0].value)]
    for before, key in zip(track.keys, track.keys[1:]):
        curve = EASES[key.ease]
        span = key.time - before.time
        if track.prop in CONTINUOUS and curve is not _linear and span > 0:
            steps = max(2, math.ceil(span * SAMPLES_PER_SECOND))
            for i in range(1, steps):
                t = i / steps
                out.append((before.time + span * t, _lerp(before.value, key.value, curve(t))))
        out.append((key.time, key.value))
    return out


def _value_text(prop: str, value) -> str:
    if prop == "color":
        return colour(value[:3], value[3])
    if prop == "active":
        return "true" if value else "false"
    if prop == "sprite":
        return value
    if isinstance(value, tuple):
        return ",".join(number(v) for v in value)
    return number(value)


def _keys(track: Track) -> list[El]:
    return [El("key", [("time", number(t)), ("value", _value_text(track.prop, v))])
            for t, v in sampled(track)]


@dataclass
class Clip:
    name: str
    tracks: list[Track]
    wrap: str = "once"
    length: float | None = None  # the last key's time when not given
    note: str = ""

    @property
    def duration(self) -> float:
        return self.length if self.length is not None else max(t.keys[-1].time for t in self.tracks)

    def element(self) -> El:
        clip = El("clip", [("length", self.duration), ("wrap", self.wrap)], comment=self.note or None)
        for track in self.tracks:
            attrs = [("node", track.node)] if track.node else []
            clip.add(El(track.prop, attrs, _keys(track)))
        return clip
