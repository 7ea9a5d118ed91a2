"""Lettering pictures: judgement words, "Combo", "Burning!" and the burning-mode fireball."""

import math

import cairo

from canvas import Canvas
from catalogue import Catalogue
from palette import GOLD, WHITE, Rgb, darken, hex_rgb, lighten
from shapes import circle, fill_with, radial_gradient, soft_star, vertical_gradient
from typography import Font, draw_text

WORD_FONT = Font(size=92, weight=0.06)
JUDGEMENTS = {      # word, top and bottom of the fill, outline
    "perfect": ("Perfect", hex_rgb("#fff3a3"), hex_rgb("#ffae1a"), hex_rgb("#d2452f")),
    "great": ("Great", hex_rgb("#d4fbff"), hex_rgb("#36b8ff"), hex_rgb("#3b44c9")),
    "good": ("Good", hex_rgb("#e6ffc8"), hex_rgb("#5fd04a"), hex_rgb("#1f7f55")),
    "bad": ("Bad", hex_rgb("#e9e4f7"), hex_rgb("#9a8fb8"), hex_rgb("#4b3f6e")),
}


def draw_word(text: str, size: tuple[int, int], font: Font, top: Rgb, bottom: Rgb, edge: Rgb,
              sparkles: int = 0) -> Canvas:
    w, h = size
    canvas = Canvas(w, h)
    cap = font.size * 0.7
    fill = vertical_gradient(h / 2 - cap / 2, h / 2 + cap / 2, (0, top), (0.55, lighten(bottom, 0.2)),
                             (1, bottom))
    draw_text(canvas, text, font, w / 2, h / 2, fill=fill,
              outlines=((WHITE, 4.5), (edge, 5.5)), shadow=6, width=w - 40)
    for i in range(sparkles):
        x = w * (0.12 + 0.76 * i / max(1, sparkles - 1))
        y = h * (0.18 if i % 2 == 0 else 0.82)
        soft_star(canvas.ctx, x, y, 11, 2.5)
        fill_with(canvas.ctx, WHITE)
    return canvas


def _flame_tongue(ctx: cairo.Context, cx: float, cy: float, r: float, angle: float, length: float):
    ctx.save()
    ctx.translate(cx, cy)
    ctx.rotate(angle)
    ctx.move_to(-r * 0.55, 0)
    ctx.curve_to(-r * 0.6, -length * 0.5, -r * 0.1, -length * 0.7, 0, -length)
    ctx.curve_to(r * 0.25, -length * 0.6, r * 0.6, -length * 0.45, r * 0.55, 0)
    ctx.close_path()
    ctx.restore()


def draw_burning() -> Canvas:
    """A blazing atom: flame crown, glowing core and orbits, for the centre of burning mode."""
    size = 320
    canvas = Canvas(size, size)
    ctx, c = canvas.ctx, size / 2
    canvas.glow(lambda k: circle(k, c, c + 12, 110), 24, hex_rgb("#ff7a1a"), 0.9)
    layers = ((hex_rgb("#ff4d2e"), 118, 1.0), (hex_rgb("#ff9b1f"), 100, 0.82),
              (hex_rgb("#ffe14d"), 80, 0.62))
    for colour, reach, scale in layers:
        for i in range(9):
            a = (i - 4) * 0.3
            _flame_tongue(ctx, c, c + 30, 46 * scale, a, reach * (1.25 - abs(i - 4) * 0.08))
        circle(ctx, c, c + 30, 64 * scale + 14)
        fill_with(ctx, colour)
    circle(ctx, c, c + 30, 54)
    fill_with(ctx, radial_gradient(c, c + 30, 54, (0, WHITE), (0.45, hex_rgb("#fff6b8")),
                                   (1, GOLD), fx=c - 16, fy=c + 12))
    for tilt in (0.0, math.pi / 3, -math.pi / 3):
        ctx.save()
        ctx.translate(c, c + 30)
        ctx.rotate(tilt)
        ctx.scale(1, 0.36)
        ctx.new_path()
        ctx.arc(0, 0, 40, 0, 2 * math.pi)
        ctx.restore()
        ctx.set_source_rgba(*darken(hex_rgb("#ff7a1a"), 0.2), 0.9)
        ctx.set_line_width(4)
        ctx.stroke()
    circle(ctx, c, c + 30, 11)
    fill_with(ctx, hex_rgb("#ff4d2e"))
    for dx, dy, r in ((-92, -60, 12), (100, -40, 9), (80, 96, 8), (-100, 80, 10)):
        soft_star(ctx, c + dx, c + dy, r, r * 0.22)
        fill_with(ctx, WHITE)
    return canvas


def build(out: Catalogue):
    for key, (word, top, bottom, edge) in JUDGEMENTS.items():
        sparkles = 4 if key == "perfect" else 0
        out.save(draw_word(word, (440, 150), WORD_FONT, top, bottom, edge, sparkles),
                 f"Textures/ui/judge_{key}.png", f"judgement caption \"{word}\" 440x150")
    out.save(draw_word("Combo", (320, 110), Font(size=64, weight=0.06), hex_rgb("#ffe0f0"),
                       hex_rgb("#ff5fa2"), hex_rgb("#8a2a7a")),
             "Textures/ui/combo.png", "\"Combo\" caption 320x110 (count drawn by the game)")
    out.save(draw_word("Burning!", (520, 150), WORD_FONT, hex_rgb("#fff3a3"), hex_rgb("#ff5a1f"),
                       hex_rgb("#9e1f2a"), 5),
             "Textures/ui/burning_text.png", "\"Burning!\" caption 520x150 for burning mode")
    out.save(draw_burning(), "Textures/ui/burning.png",
             "burning-mode picture 320x320: blazing atom for the screen centre")
