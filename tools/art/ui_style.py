"""The UI's colours and its one "candy" surface: a rounded face on a darker lip, with a soft shadow.

Buttons, slots, tiles and fields are all candies, so every control reads as the same family."""

from dataclasses import dataclass

from canvas import Canvas
from palette import INK, WHITE, Rgb, darken, hex_rgb, lighten
from shapes import fill_with, rounded_rect, stroke_with, vertical_gradient

PRIMARY = hex_rgb("#ff9f2e")
SECONDARY = hex_rgb("#3fa4f5")
ACCENT = hex_rgb("#7b6cf2")
DANGER = hex_rgb("#ff5c6c")
SUCCESS = hex_rgb("#35c46a")
PAPER = hex_rgb("#fffaf2")
RIM = hex_rgb("#5b4fd0")        # popup borders
TRACK = hex_rgb("#2c2f5e")      # empty gauges, tracks and locked things
MUTED = hex_rgb("#aab2d0")


@dataclass(frozen=True)
class Candy:
    colour: Rgb
    radius: float
    lip: float = 8
    pressed: bool = False
    outline: float = 2.5
    shadow: float = 6


def draw_candy(canvas: Canvas, x: float, y: float, w: float, h: float, style: Candy):
    """A candy filling (x, y, w, h); its face is h - lip high, or sunk onto the lip when pressed."""
    ctx = canvas.ctx
    c, r, lip = style.colour, style.radius, style.lip
    face_y = y + (lip * 0.75 if style.pressed else 0)
    face_h = h - lip
    if style.shadow:
        drop = 2 if style.pressed else 5
        canvas.shadow(lambda k: rounded_rect(k, x, y + drop, w, h - drop, r), style.shadow,
                      0, 0, INK, 0.3)
    rounded_rect(ctx, x, y + lip, w, h - lip, r)
    fill_with(ctx, darken(c, 0.35))
    rounded_rect(ctx, x, face_y, w, face_h, r)
    top = lighten(c, 0.3 if not style.pressed else 0.15)
    bottom = c if not style.pressed else darken(c, 0.12)
    fill_with(ctx, vertical_gradient(face_y, face_y + face_h, (0, top), (1, bottom)), preserve=True)
    if style.outline:
        stroke_with(ctx, darken(c, 0.45), style.outline)
    inset = min(r * 0.55, w * 0.2)
    gloss_h = face_h * 0.36
    rounded_rect(ctx, x + inset, face_y + 4, w - 2 * inset, gloss_h, min(r * 0.7, gloss_h / 2))
    fill_with(ctx, vertical_gradient(face_y + 4, face_y + 4 + gloss_h, (0, WHITE, 0.55),
                                     (1, WHITE, 0.08)))


def face_centre(y: float, h: float, style: Candy) -> float:
    """The vertical centre of a candy's face, where its label or glyph goes."""
    return y + (style.lip * 0.75 if style.pressed else 0) + (h - style.lip) / 2
