"""The side animations of the play screen's top corners, Anim/side_l_PP and Anim/side_r_PP: played
once per input by the clip players on "effect_L" and "effect_R".

A clip animates the node that holds the player: it shows the stage group's Nuklet frame on that
node's Image and makes it react in the way of its crest (a flame flickers, a leaf sways, a star
twirls ...). Each ends at rest (scale 1, no turn) and takes under half a second, so a fast run of
inputs restarts it cleanly. Left and right are mirror images: both lean towards the screen centre."""

from colours import GROUPS
from motion import Clip, Track, keys

LENGTH = 0.45


def _flicker(lean: float):
    return (keys((0, (1, 1)), (0.08, (0.92, 1.14), "out"), (0.18, (1.06, 0.95), "inout"),
                 (0.28, (0.97, 1.05), "inout"), (LENGTH, (1, 1), "inout")),
            keys((0, 0), (0.08, 4 * lean), (0.16, -3 * lean), (0.24, 2 * lean), (0.32, 0)))


def _perk(lean: float):
    return (keys((0, (1, 1)), (0.07, (1.12, 0.88), "out"), (0.2, (0.93, 1.12), "out"),
                 (LENGTH, (1, 1), "back")),
            keys((0, 0), (0.2, 6 * lean, "out"), (LENGTH, 0, "inout")))


def _buzz(lean: float):
    wiggle = [(0.04 * (i + 1), (8 if i % 2 == 0 else -8) * lean * (1 - i / 8)) for i in range(8)]
    return (keys((0, (1, 1)), (0.1, (1.08, 1.08), "out"), (LENGTH, (1, 1), "inout")),
            keys((0, 0), *wiggle, (LENGTH, 0)))


def _jelly(lean: float):
    return (keys((0, (1, 1)), (0.08, (1.14, 0.86), "out"), (0.18, (0.9, 1.1), "inout"),
                 (0.28, (1.05, 0.95), "inout"), (0.37, (0.98, 1.02), "inout"), (LENGTH, (1, 1), "inout")),
            keys((0, 0), (LENGTH, 0)))


def _glint(lean: float):
    return (keys((0, (1, 1)), (0.1, (1.16, 1.16), "out"), (LENGTH, (1, 1), "back")),
            keys((0, 0), (0.1, 18 * lean, "out"), (0.3, -4 * lean, "inout"), (LENGTH, 0, "inout")))


def _sway(lean: float):
    return (keys((0, (1, 1)), (0.1, (1.05, 0.96), "out"), (LENGTH, (1, 1), "inout")),
            keys((0, 0), (0.12, 14 * lean, "out"), (0.26, -8 * lean, "inout"), (0.37, 3 * lean, "inout"),
                 (LENGTH, 0, "inout")))


def _float(lean: float):
    return (keys((0, (1, 1)), (0.2, (1.1, 1.1), "out"), (LENGTH, (1, 1), "inout")),
            keys((0, 0), (0.2, 5 * lean, "inout"), (LENGTH, 0, "inout")))


def _twirl(lean: float):
    return (keys((0, (1, 1)), (0.12, (1.15, 1.15), "out"), (LENGTH, (1, 1), "back")),
            keys((0, 0), (0.38, 360 * lean, "inout"), (LENGTH, 360 * lean)))


def _pulse(lean: float):
    return (keys((0, (1, 1)), (0.12, (1.2, 1.2), "out"), (0.26, (0.94, 0.94), "inout"),
                 (LENGTH, (1, 1), "back")),
            keys((0, 0), (LENGTH, 0)))


def _tilt(lean: float):
    return (keys((0, (1, 1)), (0.1, (1.04, 1.04), "out"), (LENGTH, (1, 1), "inout")),
            keys((0, 0), (0.12, 18 * lean, "out"), (0.3, 18 * lean), (LENGTH, 0, "inout")))


# By group (Property 1..10), after each crest.
STYLES = (_flicker, _perk, _buzz, _jelly, _glint, _sway, _float, _twirl, _pulse, _tilt)
# A counter-clockwise turn leans left: the left corner leans right, towards the centre.
SIDES = {"l": ("top-left", -1.0), "r": ("top-right", 1.0)}


def clip(side: str, group) -> Clip:
    corner, lean = SIDES[side]
    scale, rotation = STYLES[group.code - 1](lean)
    return Clip(f"side_{side}_{group.tag}",
                [Track("sprite", keys((0, f"unit/back/edge_{group.tag}"))),
                 Track("scale", scale), Track("rotation", rotation)],
                "once", LENGTH, f"{corner} Nuklet of {group.name} stages reacts to an input")


def clips() -> list[Clip]:
    return [clip(side, group) for side in SIDES for group in GROUPS]
