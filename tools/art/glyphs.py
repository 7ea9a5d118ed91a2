"""Flat icon glyphs in a 100-unit box centred on (0, 0), filled with one colour.

Buttons and item icons put them on their own backgrounds."""

import math
from typing import Callable

import cairo

from shapes import circle, rounded_rect, star


def _bars(ctx: cairo.Context):
    for x in (-22, 6):
        rounded_rect(ctx, x, -28, 16, 56, 6)
    ctx.fill()


def _play(ctx: cairo.Context):
    ctx.move_to(-18, -30)
    ctx.curve_to(-22, -30, -22, -26, -22, -24)
    ctx.line_to(-22, 24)
    ctx.curve_to(-22, 28, -18, 31, -14, 28)
    ctx.line_to(28, 4)
    ctx.curve_to(32, 2, 32, -2, 28, -4)
    ctx.line_to(-14, -28)
    ctx.close_path()
    ctx.fill()


def _close(ctx: cairo.Context):
    for a in (math.pi / 4, -math.pi / 4):
        ctx.save()
        ctx.rotate(a)
        rounded_rect(ctx, -32, -8, 64, 16, 8)
        ctx.restore()
    ctx.fill()


def _menu(ctx: cairo.Context):
    for y in (-24, -6, 12):
        rounded_rect(ctx, -30, y, 60, 13, 6.5)
    ctx.fill()


def _gear(ctx: cairo.Context):
    teeth = 8
    ctx.new_sub_path()
    for i in range(teeth * 4):
        a = 2 * math.pi * i / (teeth * 4)
        r = 34 if (i % 4) in (1, 2) else 26
        ctx.line_to(r * math.cos(a), r * math.sin(a))
    ctx.close_path()
    circle(ctx, 0, 0, 11)
    ctx.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
    ctx.fill()
    ctx.set_fill_rule(cairo.FILL_RULE_WINDING)


def _video(ctx: cairo.Context):
    rounded_rect(ctx, -34, -20, 46, 40, 9)
    ctx.move_to(16, -4)
    ctx.line_to(34, -16)
    ctx.line_to(34, 16)
    ctx.line_to(16, 4)
    ctx.close_path()
    ctx.fill()


def _speaker(ctx: cairo.Context):
    rounded_rect(ctx, -32, -11, 16, 22, 3)
    ctx.move_to(-20, -11)
    ctx.line_to(-2, -26)
    ctx.curve_to(1, -28, 4, -27, 4, -23)
    ctx.line_to(4, 23)
    ctx.curve_to(4, 27, 1, 28, -2, 26)
    ctx.line_to(-20, 11)
    ctx.close_path()
    ctx.fill()


def _sound_on(ctx: cairo.Context):
    _speaker(ctx)
    ctx.set_line_width(7)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    for r in (14, 26):
        ctx.new_path()
        ctx.arc(6, 0, r, -0.8, 0.8)
        ctx.stroke()


def _sound_off(ctx: cairo.Context):
    _speaker(ctx)
    ctx.set_line_width(7)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    for (x0, y0, x1, y1) in ((14, -12, 34, 12), (14, 12, 34, -12)):
        ctx.move_to(x0, y0)
        ctx.line_to(x1, y1)
    ctx.stroke()


def _back(ctx: cairo.Context):
    ctx.move_to(-32, 0)
    ctx.line_to(-6, -26)
    ctx.line_to(-6, -11)
    ctx.line_to(30, -11)
    ctx.curve_to(34, -11, 34, -11, 34, -7)
    ctx.line_to(34, 7)
    ctx.curve_to(34, 11, 34, 11, 30, 11)
    ctx.line_to(-6, 11)
    ctx.line_to(-6, 26)
    ctx.close_path()
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.set_line_width(5)
    ctx.stroke_preserve()
    ctx.fill()


def _home(ctx: cairo.Context):
    ctx.move_to(0, -32)
    ctx.line_to(34, -2)
    ctx.line_to(24, -2)
    ctx.line_to(24, 28)
    ctx.line_to(6, 28)
    ctx.line_to(6, 10)
    ctx.line_to(-6, 10)
    ctx.line_to(-6, 28)
    ctx.line_to(-24, 28)
    ctx.line_to(-24, -2)
    ctx.line_to(-34, -2)
    ctx.close_path()
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.set_line_width(5)
    ctx.stroke_preserve()
    ctx.fill()


def _restart(ctx: cairo.Context):
    r, gap = 24, 0.45
    a0, a1 = -math.pi / 2 + gap, 1.5 * math.pi - gap
    ctx.set_line_width(11)
    ctx.arc(0, 3, r, a0, a1 - 0.2)
    ctx.stroke()
    px, py = r * math.cos(a1), 3 + r * math.sin(a1)
    tx, ty = -math.sin(a1), math.cos(a1)         # the way the arc runs at its end
    nx, ny = math.cos(a1), math.sin(a1)
    ctx.move_to(px + tx * 16, py + ty * 16)
    ctx.line_to(px - nx * 15 - tx * 4, py - ny * 15 - ty * 4)
    ctx.line_to(px + nx * 15 - tx * 4, py + ny * 15 - ty * 4)
    ctx.close_path()
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.set_line_width(4)
    ctx.stroke_preserve()
    ctx.fill()


def _info(ctx: cairo.Context):
    circle(ctx, 0, -24, 8)
    rounded_rect(ctx, -8, -10, 16, 42, 6)
    ctx.fill()


def _lock(ctx: cairo.Context):
    rounded_rect(ctx, -26, -6, 52, 40, 9)
    ctx.fill()
    ctx.set_line_width(9)
    ctx.arc(0, -10, 15, math.pi, 0)
    ctx.line_to(15, -4)
    ctx.move_to(-15, -4)
    ctx.line_to(-15, -10)
    ctx.stroke()


def _star(ctx: cairo.Context):
    star(ctx, 0, 2, 34, 15)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.set_line_width(6)
    ctx.stroke_preserve()
    ctx.fill()


def _check(ctx: cairo.Context):
    ctx.set_line_width(13)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.move_to(-26, 2)
    ctx.line_to(-8, 20)
    ctx.line_to(26, -18)
    ctx.stroke()


def _plus(ctx: cairo.Context):
    rounded_rect(ctx, -30, -8, 60, 16, 8)
    rounded_rect(ctx, -8, -30, 16, 60, 8)
    ctx.fill()


def _note(ctx: cairo.Context):
    ctx.set_line_width(8)
    ctx.move_to(-4, 20)
    ctx.line_to(-4, -28)
    ctx.line_to(24, -20)
    ctx.line_to(24, 12)
    ctx.stroke()
    for x, y in ((-14, 22), (14, 14)):
        ctx.save()
        ctx.translate(x, y)
        ctx.scale(1.3, 1)
        circle(ctx, 0, 0, 9)
        ctx.restore()
    ctx.fill()


def _vibrate(ctx: cairo.Context):
    rounded_rect(ctx, -13, -28, 26, 56, 7)
    ctx.fill()
    ctx.set_line_width(6)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    for side in (-1, 1):
        ctx.move_to(side * 22, -14)
        ctx.line_to(side * 30, -6)
        ctx.line_to(side * 22, 2)
        ctx.line_to(side * 30, 10)
        ctx.stroke()


def _quiz(ctx: cairo.Context):
    ctx.set_line_width(12)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.arc(0, -12, 15, math.pi * 1.05, math.pi * 2.3)
    ctx.curve_to(6, 2, 0, 4, 0, 10)
    ctx.stroke()
    circle(ctx, 0, 28, 7.5)
    ctx.fill()


def _book(ctx: cairo.Context):
    for side in (-1, 1):
        ctx.move_to(side * 3, -20)
        ctx.curve_to(side * 14, -28, side * 26, -28, side * 34, -24)
        ctx.line_to(side * 34, 26)
        ctx.curve_to(side * 26, 22, side * 14, 22, side * 3, 28)
        ctx.close_path()
    ctx.fill()


def _table(ctx: cairo.Context):
    """A tiny periodic table: tall outer columns, a low middle."""
    for row, cols in enumerate(((0, 4), (0, 1, 3, 4), (0, 1, 2, 3, 4))):
        for col in cols:
            rounded_rect(ctx, -33 + col * 14, -24 + row * 17, 11, 14, 3)
    ctx.fill()


GLYPHS: dict[str, Callable[[cairo.Context], None]] = {
    "close": _close, "pause": _bars, "play": _play, "menu": _menu, "settings": _gear,
    "video": _video, "sound_on": _sound_on, "sound_off": _sound_off, "back": _back,
    "home": _home, "restart": _restart, "info": _info, "lock": _lock, "star": _star,
    "check": _check, "plus": _plus, "music": _note, "vibration": _vibrate, "quiz": _quiz,
    "book": _book, "table": _table,
}


def draw_glyph(ctx: cairo.Context, name: str, cx: float, cy: float, size: float, source):
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(size / 100, size / 100)
    ctx.new_path()
    if isinstance(source, tuple):
        ctx.set_source_rgba(*source) if len(source) == 4 else ctx.set_source_rgb(*source)
    else:
        ctx.set_source(source)
    GLYPHS[name](ctx)
    ctx.new_path()
    ctx.restore()


def glyph_shape(name: str, cx: float, cy: float, size: float):
    """The glyph as a shape for Canvas.shadow (it paints itself)."""
    return lambda ctx: draw_glyph(ctx, name, cx, cy, size, (0, 0, 0))
