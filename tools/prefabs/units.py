"""Note templates: Prefabs/Unit/unit (one note of the chart) and Prefabs/Unit/burningunit (a Nuklet
flying out of the burning picture).

The game replaces every picture when it dresses a note, so the pictures given here only show a
template on its own. Sizes follow the play rules: a note is 90 units wide (twice
UNIT_FIX_HALF_WIDTH), and a long note's tail starts 90 units wide and is stretched by the game."""

from motion import Clip, Track, keys
from nodes import component, node, picture
from xml_out import El

NOTE = 90
# The judgement grades the distance between the note's centre and the zone's, and a contact lasts
# while the two boxes overlap: a box narrower than the picture keeps a note from counting as hit
# while only its transparent margin touches the zone.
COLLIDER = (60, 80)
TAIL_HEIGHT = 64  # the tail picture's own height: its band keeps its pixels
BURNING = 110
SPIN_SECONDS = 1.2


def unit() -> El:
    root = node(
        "unit",
        component("BoxCollider2D", w=COLLIDER[0], h=COLLIDER[1], trigger=True, reactTo="Goal"),
        # The tail is drawn first so that it trails behind the creature.
        picture("Image_tail", "ui/tail_06", (NOTE, TAIL_HEIGHT)),
        picture("Image_back", "unit/back/edge_06", (NOTE, NOTE)),
        picture("Image_element", "unit/element/element_001", (NOTE, NOTE)),
        node("txt_unit", component("Text", text="", size=18, color="#ffffff", align="center", bold=True),
             position=(0, -NOTE / 2 - 10), size=(NOTE, 24)),
        tag="Unit", size=(NOTE, NOTE))
    root.comment = "one note: the judgement zones are tagged Goal; their colliders decide the timing window"
    return root


def burning_unit() -> El:
    root = node(
        "burningunit",
        component("AnimationPlayer", clip="Anim/burningunit_fly", wrap="loop"),
        picture("img_edge", "unit/back/edge_06", (BURNING, BURNING)),
        picture("img_element", "unit/element/element_001", (BURNING, BURNING)),
        size=(BURNING, BURNING))
    root.comment = "a Nuklet thrown out of the burning picture; it tumbles as it flies"
    return root


def fly_clip() -> Clip:
    """Anim/burningunit_fly: a steady tumble with a springy wobble. Both pictures turn together."""
    turn = keys((0, 0), (SPIN_SECONDS, -360))
    wobble_period = SPIN_SECONDS / 4
    wobble = []
    for i in range(4):
        t0 = i * wobble_period
        wobble += keys((t0, (1, 1)), (t0 + wobble_period / 2, (1.12, 0.9), "inout"),
                       (t0 + wobble_period, (1, 1), "inout"))
    tracks = [Track(prop, ks, part) for part in ("img_edge", "img_element")
              for prop, ks in (("rotation", turn), ("scale", wobble))]
    return Clip("burningunit_fly", tracks, "loop", SPIN_SECONDS, "a flying burning-mode Nuklet tumbles")
