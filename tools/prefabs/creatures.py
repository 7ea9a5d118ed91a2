"""The four Nuklet characters of the play screen's top strip: their templates, clips and animators.

Henry, Nitre, Cabon and Oxy are hydrogen, nitrogen, carbon and oxygen, all reactive nonmetals, so
they wear that group's frame with their element on the belly. They share one rig and one set of
moves; their personalities are the numbers below (how they bounce, sway, jump and spin).

States, as the play screen asks for them: Idle loops; Good, Great, Perfect and Bad play once and
fade back to Idle. Great shows the Good clip (as the game's clip names say), a little quicker."""

from dataclasses import dataclass

from colours import INK
from motion import Clip, Key, Track, keys
from nodes import component, node, picture
from xml_out import El, colour

FRAME = "unit/back/edge_06"
BODY = 128           # the frame's own size: one texture pixel per canvas unit
GROUND = -BODY / 2   # the feet, below the rig's centre
FADE = 0.15          # seconds from a reaction back to Idle


@dataclass(frozen=True)
class Character:
    index: int          # nuklet_<index>
    name: str           # its clips are Anim/<name>_idle ...
    element: int        # atomic number shown on the belly
    note: str
    size: float         # overall scale
    idle_period: float  # seconds of one idle loop
    idle_hops: int      # hops per loop; 0 floats (or, without height, just breathes)
    hop: float          # idle hop or float height
    squash: float       # how much the body squashes on landing (0.1 = 10 %)
    sway: float         # idle lean either way, degrees
    jump: float         # Good jump height
    spin: float         # degrees turned in the air on a Perfect
    droop: float        # how flat a Bad leaves it


CHARACTERS = (
    Character(1, "Henry", 1, "tiny and bouncy: hydrogen never sits still", 0.9,
              0.8, 1, 10, 0.10, 3, 30, 360, 0.18),
    Character(2, "Nitre", 7, "calm: floats and sways, turns the other way", 1.0,
              2.0, 0, 7, 0.04, 7, 22, -360, 0.14),
    Character(3, "Cabon", 6, "sturdy: breathes slowly, heavy stomping jumps", 1.05,
              1.4, 0, 0, 0.07, 2, 18, 360, 0.22),
    Character(4, "Oxy", 8, "fiery: a quick wiggle-hop, a double spin", 1.0,
              0.55, 1, 8, 0.12, 6, 34, 720, 0.20),
)

# Animated parts below the animator's node, with the value each rests at. A clip that leaves a part
# alone gets its rest value, so a reaction fading back to Idle always lands in the same pose.
REST = {
    ("shadow", "scale"): (1.0, 1.0),
    ("flash", "active"): False,
    ("flash", "scale"): (0.5, 0.5),
    ("flash", "alpha"): 0.0,
    ("hop", "position"): (0.0, GROUND),
    ("hop", "scale"): (1.0, 1.0),
    ("hop/body", "rotation"): 0.0,
    ("hop/sweat", "active"): False,
    ("hop/sweat", "position"): (46.0, 44.0),
    ("sparkles", "active"): False,
    ("sparkles", "scale"): (0.0, 0.0),
    ("sparkles", "rotation"): 0.0,
}
# The spin is deliberately not at rest in the other clips: it ends a whole turn round, and a
# cross-fade towards 0 would unwind it backwards.
SPIN = "hop/body/spin"


def _ground(dy: float = 0.0) -> tuple[float, float]:
    return (0.0, GROUND + dy)


def _squashed(amount: float) -> tuple[float, float]:
    return (1 + amount, 1 - amount)


def _stretched(amount: float) -> tuple[float, float]:
    return (1 - amount * 0.7, 1 + amount)


def _with_rest(name: str, wrap: str, length: float, note: str, moves: dict) -> Clip:
    tracks = []
    for (path, prop), rest in REST.items():
        tracks.append(Track(prop, moves.pop((path, prop), None) or [Key(0, rest)], path))
    tracks += [Track(prop, ks, path) for (path, prop), ks in moves.items()]
    return Clip(name, tracks, wrap, length, note)


def idle(c: Character) -> Clip:
    t, h, s, a = c.idle_period, c.hop, c.squash, c.sway
    sway = keys((0, 0), (t / 4, a), (t / 2, 0), (3 * t / 4, -a), (t, 0), ease="inout")
    moves = {("hop/body", "rotation"): sway}
    if c.idle_hops == 0:
        moves[("hop", "position")] = keys((0, _ground()), (t / 2, _ground(h)), (t, _ground()), ease="inout")
        moves[("hop", "scale")] = keys((0, (1, 1)), (t / 2, _stretched(s)), (t, (1, 1)), ease="inout")
        moves[("shadow", "scale")] = keys((0, (1, 1)), (t / 2, (1 - h / 40, 1 - h / 40)), (t, (1, 1)),
                                          ease="inout")
    else:
        d = t / c.idle_hops
        position, scale, shadow = [], [], []
        for i in range(c.idle_hops):
            t0 = i * d
            position += keys((t0, _ground()), (t0 + 0.45 * d, _ground(h), "out"),
                             (t0 + 0.9 * d, _ground(), "in"), (t0 + d, _ground()))
            scale += keys((t0, _squashed(s)), (t0 + 0.2 * d, _stretched(s * 0.6), "out"),
                          (t0 + 0.45 * d, (1, 1), "inout"), (t0 + 0.8 * d, _stretched(s * 0.4), "in"),
                          (t0 + 0.9 * d, _squashed(s), "out"), (t0 + d, _squashed(s)))
            shadow += keys((t0, (1, 1)), (t0 + 0.45 * d, (0.75, 0.75), "out"), (t0 + 0.9 * d, (1, 1), "in"))
        moves |= {("hop", "position"): position, ("hop", "scale"): scale, ("shadow", "scale"): shadow}
    return _with_rest(f"{c.name}_idle", "loop", t, f"{c.name} idles: {c.note}", moves)


def _flash(until: float, grow: float, alpha: float) -> dict:
    return {("flash", "active"): keys((0, True), (until, False)),
            ("flash", "scale"): keys((0, (0.5, 0.5)), (until, (grow, grow), "out")),
            ("flash", "alpha"): keys((0, alpha), (until, 0.0, "in"))}


def good(c: Character) -> Clip:
    s, top = c.squash, _ground(c.jump)
    moves = {
        ("hop", "position"): keys((0, _ground()), (0.06, _ground()), (0.26, top, "out"),
                                  (0.42, _ground(), "in")),
        ("hop", "scale"): keys((0, (1, 1)), (0.06, _squashed(s * 1.5), "out"),
                               (0.14, _stretched(s * 1.2), "out"), (0.26, (1, 1), "inout"), (0.42, (1, 1)),
                               (0.48, _squashed(s * 1.6), "out"), (0.6, (1, 1), "back")),
        ("hop/body", "rotation"): keys((0, 0), (0.26, c.sway * 1.5, "out"), (0.5, 0, "inout")),
        ("shadow", "scale"): keys((0, (1, 1)), (0.26, (0.6, 0.6), "out"), (0.42, (1, 1), "in")),
    } | _flash(0.3, 1.2, 0.5)
    return _with_rest(f"{c.name}_good", "once", 0.6, f"{c.name} hops for a good hit", moves)


def perfect(c: Character) -> Clip:
    s, top = c.squash, _ground(c.jump * 1.7)
    moves = {
        ("hop", "position"): keys((0, _ground()), (0.08, _ground()), (0.42, top, "out"),
                                  (0.7, _ground(), "in")),
        ("hop", "scale"): keys((0, (1, 1)), (0.08, _squashed(s * 2.2), "out"),
                               (0.2, _stretched(s * 1.6), "out"), (0.4, (1, 1), "inout"), (0.7, (1, 1)),
                               (0.76, _squashed(s * 2), "out"), (0.95, (1, 1), "back")),
        ("shadow", "scale"): keys((0, (1, 1)), (0.42, (0.5, 0.5), "out"), (0.7, (1, 1), "in")),
        ("sparkles", "active"): keys((0, False), (0.1, True), (0.95, False)),
        ("sparkles", "scale"): keys((0, (0, 0)), (0.1, (0, 0)), (0.35, (1.15, 1.15), "back"),
                                    (0.5, (1, 1), "inout"), (0.8, (1.1, 1.1), "inout"), (0.95, (0, 0), "in")),
        ("sparkles", "rotation"): keys((0, 0), (0.95, 30)),
        (SPIN, "rotation"): keys((0, 0), (0.14, 0), (0.66, c.spin, "inout")),
    } | _flash(0.55, 1.5, 0.7)
    return _with_rest(f"{c.name}_perfect", "once", 1.0, f"{c.name} leaps and spins for a perfect hit", moves)


def bad(c: Character) -> Clip:
    d = c.droop
    moves = {
        ("hop", "scale"): keys((0, (1, 1)), (0.25, _squashed(d), "out"), (0.75, _squashed(d * 0.85), "inout"),
                               (1.0, (1, 1), "inout")),
        ("hop/body", "rotation"): keys((0, 0), (0.2, -10, "out"), (0.32, -4, "inout"), (0.44, -10, "inout"),
                                       (0.56, -4, "inout"), (0.75, -8, "inout"), (1.0, 0, "inout")),
        ("shadow", "scale"): keys((0, (1, 1)), (0.25, (1 + d, 1), "out"), (1.0, (1, 1), "inout")),
        ("hop/sweat", "active"): keys((0, False), (0.05, True), (0.9, False)),
        ("hop/sweat", "position"): keys((0, (46, 44)), (0.05, (46, 44)), (0.8, (50, 18), "in")),
    }
    return _with_rest(f"{c.name}_bad", "once", 1.0, f"{c.name} droops and sweats after a miss", moves)


MOVES = (idle, good, perfect, bad)


def clips(c: Character) -> list[Clip]:
    return [move(c) for move in MOVES]


def controller(c: Character) -> El:
    """Anim/nuklet_<index>: the state graph the template's Animator loads."""
    clip = f"Anim/{c.name}_"
    back = [("next", "Idle"), ("fade", FADE)]
    states = [
        El("state", [("name", "Idle"), ("clip", clip + "idle"), ("wrap", "loop")]),
        El("state", [("name", "Good"), ("clip", clip + "good")] + back),
        El("state", [("name", "Great"), ("clip", clip + "good"), ("speed", 1.15)] + back),
        El("state", [("name", "Perfect"), ("clip", clip + "perfect")] + back),
        El("state", [("name", "Bad"), ("clip", clip + "bad")] + back),
    ]
    return El("animator", [("default", "Idle")], states, comment=f"{c.name} ({c.note})")


def _sparkle(n: int, x: float, y: float, size: float, turn: float) -> El:
    return picture(f"star_{n}", "ui/star_on", (size, size), position=(x, y), rotation=turn or None)


def template(c: Character) -> El:
    """Prefabs/Creature/nuklet_<index>. The rig's centre is the creature's centre; it stands on y = -64."""
    rig = node(
        "rig",
        component("Animator", controller=f"Anim/nuklet_{c.index}"),
        picture("shadow", "fx/glow", (104, 26), colour=colour(INK, 0.45), position=(0, GROUND - 4)),
        # Translucent already, so that the flash stays soft while drawables ignore the alpha track.
        picture("flash", "fx/glow", (180, 180), colour="#fff4c8a0", active=False,
                scale=REST[("flash", "scale")]),
        node("hop",
             node("body",
                  node("spin",
                       picture("frame", FRAME, (BODY, BODY)),
                       picture("element", f"unit/element/element_{c.element:03d}", (BODY, BODY)))),
             picture("sweat", "fx/drop", (26, 26), colour="#bfe6ff", active=False,
                     position=REST[("hop/sweat", "position")]),
             size=(BODY, BODY), pivot=(0.5, 0), position=REST[("hop", "position")]),
        node("sparkles",
             _sparkle(1, -70, 44, 34, -15), _sparkle(2, 72, 30, 28, 20), _sparkle(3, 6, 88, 24, 0),
             active=False, scale=REST[("sparkles", "scale")]),
        scale=(c.size, c.size))
    root = node(f"nuklet_{c.index}", rig)
    root.comment = f"{c.name}, element {c.element}: {c.note}"
    return root
