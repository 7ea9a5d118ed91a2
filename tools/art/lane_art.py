"""Play-screen lane pictures in the group colours: lane band, key touch glow and long-note tail.

All three are even along x, so the screens may stretch or crop them to any lane length."""

import math

import cairo

from canvas import Canvas
from catalogue import Catalogue
from palette import GOLD, GROUPS, INK, WHITE, Group, lighten
from shapes import (circle, fill_with, linear_gradient, radial_gradient, rounded_rect, stroke_with,
                    vertical_gradient)

LINE_SIZE = (512, 128)
TOUCH_SIZE = (512, 160)
TAIL_SIZE = (512, 64)
GOAL = 160


def _faded_ends(canvas: Canvas, paint, fade: float = 0.06):
    """Runs paint in a layer and lets both ends of the layer fade out softly."""
    ctx, w = canvas.ctx, canvas.width
    ctx.push_group()
    paint()
    ctx.pop_group_to_source()
    ctx.mask(linear_gradient(0, 0, w, 0, (0, WHITE, 0), (fade, WHITE, 1), (1 - fade, WHITE, 1),
                             (1, WHITE, 0)))


def draw_line(group: Group) -> Canvas:
    canvas = Canvas(*LINE_SIZE)
    ctx, w, h = canvas.ctx, *LINE_SIZE

    def paint():
        ctx.rectangle(0, 0, w, h)
        fill_with(ctx, vertical_gradient(0, h, (0, group.base, 0), (0.16, group.base, 0.42),
                                         (0.5, lighten(group.base, 0.3), 0.2),
                                         (0.84, group.base, 0.42), (1, group.base, 0)))
        for y in (0.16 * h, 0.84 * h):
            ctx.rectangle(0, y - 1.5, w, 3)
            fill_with(ctx, (*lighten(group.base, 0.6), 0.75))
        for x in range(16, w, 32):
            circle(ctx, x, h / 2, 3)
            fill_with(ctx, (*WHITE, 0.28))
    _faded_ends(canvas, paint)
    return canvas


def draw_touch(group: Group) -> Canvas:
    canvas = Canvas(*TOUCH_SIZE)
    ctx, w, h = canvas.ctx, *TOUCH_SIZE
    inset = 18

    def panel(c: cairo.Context):
        rounded_rect(c, inset, inset, w - 2 * inset, h - 2 * inset, 34)

    def rim(c: cairo.Context):
        panel(c)
        c.set_line_width(10)
        c.stroke()

    canvas.glow(rim, 10, lighten(group.base, 0.3), 0.9)
    panel(ctx)
    fill_with(ctx, vertical_gradient(inset, h - inset, (0, lighten(group.base, 0.7), 0.45),
                                     (0.5, lighten(group.base, 0.35), 0.18),
                                     (1, group.base, 0.4)), preserve=True)
    ctx.set_source_rgba(*lighten(group.base, 0.7), 0.95)
    ctx.set_line_width(5)
    ctx.stroke()
    rounded_rect(ctx, inset + 20, inset + 10, w - 2 * inset - 40, 14, 7)
    fill_with(ctx, (*WHITE, 0.3))
    return canvas


def draw_tail(group: Group) -> Canvas:
    canvas = Canvas(*TAIL_SIZE)
    ctx, w, h = canvas.ctx, *TAIL_SIZE
    top, bottom = 16, h - 16
    canvas.glow(lambda c: c.rectangle(-40, top, w + 80, bottom - top), 8, group.base, 0.8)
    ctx.rectangle(0, top, w, bottom - top)
    fill_with(ctx, vertical_gradient(top, bottom, (0, lighten(group.base, 0.55)),
                                     (0.45, lighten(group.base, 0.15)), (1, group.base)))
    ctx.rectangle(0, top + 5, w, 6)
    fill_with(ctx, (*WHITE, 0.55))
    for y in (top, bottom):
        ctx.rectangle(0, y - 1.5, w, 3)
        fill_with(ctx, (*lighten(group.base, 0.7), 1))
    return canvas


def draw_lane_back() -> Canvas:
    """The neutral lane under every key; the group-coloured band lights up over it."""
    canvas = Canvas(*LINE_SIZE)
    ctx, w, h = canvas.ctx, *LINE_SIZE
    ctx.rectangle(0, 0, w, h)
    fill_with(ctx, vertical_gradient(0, h, (0, INK, 0), (0.2, INK, 0.42), (0.8, INK, 0.42),
                                     (1, INK, 0)))
    for y in (0.2 * h, 0.8 * h):
        ctx.rectangle(0, y - 1, w, 2)
        fill_with(ctx, (*WHITE, 0.16))
    return canvas


def draw_goal() -> Canvas:
    """The judgement zone a note must be hit in: a bright ring with four ticks."""
    size = GOAL
    canvas = Canvas(size, size)
    ctx, c = canvas.ctx, size / 2
    r = c - 22

    def ring(k: cairo.Context):
        circle(k, c, c, r)
        k.set_line_width(8)
        k.stroke()

    canvas.glow(ring, 8, lighten(GOLD, 0.3), 0.9)
    circle(ctx, c, c, r)
    fill_with(ctx, radial_gradient(c, c, r, (0.6, WHITE, 0.0), (1, WHITE, 0.22)), preserve=True)
    stroke_with(ctx, (*WHITE, 0.95), 5)
    for i in range(4):
        a = math.pi / 4 + i * math.pi / 2
        ctx.move_to(c + (r - 12) * math.cos(a), c + (r - 12) * math.sin(a))
        ctx.line_to(c + (r - 4) * math.cos(a), c + (r - 4) * math.sin(a))
    stroke_with(ctx, (*WHITE, 0.9), 4)
    return canvas


def build(out: Catalogue):
    out.save(draw_lane_back(), "Textures/ui/lane_back.png",
             "neutral translucent lane under the keys, 512x128, even along x")
    out.save(draw_goal(), "Textures/ui/goal_zone.png",
             f"judgement zone ring {GOAL}x{GOAL} at goal_pos (inner ring about 116 px across)")
    for group in GROUPS:
        out.save(draw_line(group), f"Textures/ui/line_{group.tag}.png",
                 "lane highlight band in the group colour, 512x128, even along x, ends fade",
                 "Textures/ui/line_PP.png, PP = 01..10")
        out.save(draw_touch(group), f"Textures/ui/touch_{group.tag}.png",
                 "key touch glow in the group colour, 512x160, translucent",
                 "Textures/ui/touch_PP.png, PP = 01..10")
        out.save(draw_tail(group), f"Textures/ui/tail_{group.tag}.png",
                 "long-note tail bar in the group colour, 512x64, even along x (crop or stretch)",
                 "Textures/ui/tail_PP.png, PP = 01..10")
