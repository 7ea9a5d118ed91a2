"""Buttons, normal and pressed: wide text buttons (9-slice) and round icon buttons."""

from canvas import Canvas
from catalogue import Catalogue
from glyphs import draw_glyph, glyph_shape
from palette import WHITE, Rgb, darken
from ui_style import ACCENT, DANGER, PAPER, PRIMARY, SECONDARY, SUCCESS, Candy, draw_candy, face_centre

PAD = 10                         # room for the shadow round every button
WIDE = (300, 104)
ROUND = 112
ROUND_BUTTONS = {
    "close": DANGER, "pause": ACCENT, "play": SUCCESS, "menu": ACCENT, "settings": ACCENT,
    "video": SUCCESS, "sound_on": SECONDARY, "sound_off": SECONDARY, "back": SECONDARY,
    "home": SECONDARY, "restart": PRIMARY, "info": SECONDARY, "quiz": PRIMARY, "book": SUCCESS,
    "table": PRIMARY, "music": SECONDARY, "vibration": SECONDARY,
}
WIDE_BUTTONS = {"primary": PRIMARY, "secondary": SECONDARY, "success": SUCCESS, "danger": DANGER}


def draw_wide(colour: Rgb, pressed: bool) -> Canvas:
    w, h = WIDE
    canvas = Canvas(w + 2 * PAD, h + 2 * PAD)
    draw_candy(canvas, PAD, PAD, w, h, Candy(colour, 34, lip=10, pressed=pressed))
    return canvas


def draw_round(name: str, colour: Rgb, pressed: bool) -> Canvas:
    size = ROUND - 2 * PAD
    canvas = Canvas(ROUND, ROUND)
    style = Candy(colour, size / 2, lip=8, pressed=pressed)
    draw_candy(canvas, PAD, PAD, size, size, style)
    cy = face_centre(PAD, size, style)
    canvas.shadow(glyph_shape(name, ROUND / 2, cy + 1.5, 54), 1.5, alpha=0.35,
                  colour=darken(colour, 0.6))
    draw_glyph(canvas.ctx, name, ROUND / 2, cy, 54, WHITE)
    return canvas


def draw_choice(colour: Rgb, pressed: bool) -> Canvas:
    """A quiz answer card: paper face with a coloured lip."""
    canvas = Canvas(300 + 2 * PAD, 120 + 2 * PAD)
    style = Candy(colour, 26, lip=9, pressed=pressed)
    draw_candy(canvas, PAD, PAD, 300, 120, style)
    return canvas


def build(out: Catalogue):
    insets = "9-slice 44 px each side"
    for name, colour in WIDE_BUTTONS.items():
        for pressed in (False, True):
            suffix = "_pressed" if pressed else ""
            out.save(draw_wide(colour, pressed), f"Textures/ui/btn_{name}{suffix}.png",
                     f"{name} text button{' pressed' if pressed else ''}, 320x124, {insets}")
    for name, colour in ROUND_BUTTONS.items():
        for pressed in (False, True):
            suffix = "_pressed" if pressed else ""
            out.save(draw_round(name, colour, pressed), f"Textures/ui/icon_{name}{suffix}.png",
                     f"round {name.replace('_', ' ')} button{' pressed' if pressed else ''}, 112x112")
    for name, colour, label in (("", PAPER, "quiz answer card"),
                                ("_right", SUCCESS, "answer card shown when right"),
                                ("_wrong", DANGER, "answer card shown when wrong")):
        for pressed in (False, True):
            suffix = "_pressed" if pressed else ""
            out.save(draw_choice(colour, pressed), f"Textures/ui/btn_choice{name}{suffix}.png",
                     f"{label}{' pressed' if pressed else ''}, 320x140, 9-slice 40 px")
