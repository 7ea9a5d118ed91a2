"""Effects: Prefabs/FX/fx_item/<name>, each a template whose root holds the particle system that the
effect pool plays (and whose end puts the effect back to sleep).

Only the root's emitter is restarted when the pool reuses an instance, so every effect is one
emitter; a word or picture on a child shows for as long as the particles fly. Sizes are canvas
units (a note is 90 wide); effects play outside any canvas, above the play screen."""

from colours import GROUPS, hex_rgb, lighten
from nodes import component, image, node
from particles import Emitter
from xml_out import El, colour

# A cheer shown with every hit, in each language the game speaks. The grade has its own caption,
# so the cheer stays neutral. Every character is one the bundled fonts carry (test_prefabs checks).
CHEERS = {
    "en": "Nice!", "ko": "나이스!", "ja": "ナイス!", "zh_hans": "真棒!", "zh_hant": "真棒!",
    "es": "¡Eso!", "ru": "Класс!", "pt": "Boa!", "th": "เยี่ยม!", "vi": "Đỉnh!",
}
CHEER_COLOUR = "#fff3b0"
GOLD_START, GOLD_END = "#ffe27a", "#ff9a3c00"

# A completed hold bursts in its group's colour, with the picture of its crest.
CREST_PARTICLES = ("flame", "glow", "spark", "drop", "spark", "leaf", "ring", "star", "glow", "puff")

# Burning-mode tiers, ten levels each, after the level badges: copper, bronze, silver, gold,
# emerald, sapphire, amethyst, ruby, diamond, cosmic. Higher tiers throw more, faster.
BURNING_TIERS = ("#e8894f", "#d3a15e", "#dfe7f2", "#ffd046", "#3ddc97",
                 "#4f8cff", "#b06cff", "#ff4d6d", "#bff4ff", "#d78bff")


def effect(name: str, emitter: Emitter, *children: El, note: str) -> tuple[str, El]:
    root = node(name, emitter.component(), *children)
    root.comment = note
    return name, root


def success(language: str, word: str) -> tuple[str, El]:
    sparks = Emitter("spark", GOLD_START, GOLD_END, lifetime=(0.35, 0.6), speed=(140, 320), size=(40, 8),
                     burst=18, duration=0.5, gravity=(0, -240))
    # The word sits on a translucent pill so that it reads over any background and any burst.
    text = component("Text", text=word, size=32, color=CHEER_COLOUR, align="center", bold=True)
    label = node("word", image("ui/bar_small", border="30"), node("text", text), position=(0, 70),
                 size=(190, 54))
    return effect(f"fx_success_{language}", sparks, label,
                  note=f"hit burst with the cheer '{word}' ({language})")


def success2(group) -> tuple[str, El]:
    burst = Emitter(CREST_PARTICLES[group.code - 1], colour(lighten(group.base, 0.25)), colour(group.base, 0),
                    lifetime=(0.45, 0.85), speed=(90, 260), size=(46, 8), burst=22, duration=0.6,
                    gravity=(0, -120))
    return effect(f"fx_success2_{group.tag}", burst,
                  note=f"completed hold or burning Nuklet: a {group.name} burst")


def fall() -> tuple[str, El]:
    puffs = Emitter("puff", "#d5dbe8e0", "#5d668300", lifetime=(0.5, 0.8), speed=(30, 110), size=(34, 14),
                    direction=(200, 340), burst=8, duration=0.5, gravity=(0, -420), additive=False)
    return effect("fx_fall", puffs, note="a missed note falls away in grey puffs")


# Side sparkles: a few blue twinkles on a hit, a shower of gold stars on a Perfect.
SIDE_SPARKS = {
    False: dict(texture="spark", start="#ffffff", end="#7fd4ff00", lifetime=(0.35, 0.6), speed=(100, 240),
                size=(30, 4), burst=10),
    True: dict(texture="star", start=GOLD_START, end=GOLD_END, lifetime=(0.4, 0.7), speed=(120, 300),
               size=(34, 6), burst=18),
}


def side(corner: str, perfect: bool) -> tuple[str, El]:
    # Each corner sprays towards the screen centre: down-right from the left, down-left from the right.
    low, high = (-70, 20) if corner == "l" else (160, 250)
    wide = 20 if perfect else 0
    sparks = Emitter(**SIDE_SPARKS[perfect], direction=(low - wide, high + wide), duration=0.5,
                     gravity=(0, -160))
    where = "top-left" if corner == "l" else "top-right"
    name = f"fx_side_{corner}" + ("_perfect" if perfect else "")
    return effect(name, sparks, note=f"{where} creature sparkle on a {'Perfect' if perfect else 'hit'}")


def burning(tier: int) -> tuple[str, El]:
    base = BURNING_TIERS[tier - 1]
    texture = "star" if tier == 10 else "spark" if tier == 9 else "flame"
    grow = (tier - 1) / 9
    # Flames are thrown every way and then rise, as from a fire.
    flames = Emitter(texture, colour(lighten(hex_rgb(base), 0.2)), base + "00",
                     lifetime=(0.4, 0.7 + 0.3 * grow), speed=(90 + 60 * grow, 220 + 140 * grow),
                     size=(36 + 20 * grow, 8), burst=10 + 2 * (tier - 1), duration=0.6, gravity=(0, 260))
    return effect(f"fx_burning_{tier:02d}", flames,
                  note=f"burning-mode spawn, levels {10 * tier - 9}-{10 * tier}: tier {tier} of 10")


def next_element() -> tuple[str, El]:
    """The stage map's marker over the next element: a pin that bobs in a slow twinkle of gold."""
    twinkle = Emitter("star", GOLD_START, GOLD_END, lifetime=(0.6, 1.0), speed=(20, 60), size=(22, 4),
                      rate=10, duration=1.0, loop=True, gravity=(0, 30), space="local")
    pin = node("pin", image("ui/marker_next"), position=(0, 52), size=(48, 56))
    return effect("fx_next_element", twinkle, pin, note="stage map: the marker over the next element")


def effects() -> list[tuple[str, El]]:
    out = [success(language, word) for language, word in CHEERS.items()]
    out += [success2(group) for group in GROUPS]
    out += [fall()]
    out += [side(corner, perfect) for corner in ("l", "r") for perfect in (False, True)]
    out += [burning(tier) for tier in range(1, 11)]
    out += [next_element()]
    return out
