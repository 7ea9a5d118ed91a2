"""Particle pictures for the effects (tools/prefabs): small white shapes on transparency.

They are white so that an emitter's start and end colours tint them into any group colour; soft
edges keep them from looking like stamps when many overlap with additive blending."""

import math

import cairo

from canvas import Canvas
from catalogue import Catalogue
from palette import WHITE
from shapes import circle, ellipse, fill_with, radial_gradient, soft_star, star

SIZE = 64
MID = SIZE / 2


def _soft_disc(canvas: Canvas, r: float, core: float = 0.0):
    """A round glow fading from full white at `core` (a fraction of r) to nothing at r."""
    circle(canvas.ctx, MID, MID, r)
    fill_with(canvas.ctx, radial_gradient(MID, MID, r, (0, WHITE, 1), (core, WHITE, 1),
                                          (0.55, WHITE, 0.45), (1, WHITE, 0)))


def draw_glow() -> Canvas:
    canvas = Canvas(SIZE, SIZE)
    _soft_disc(canvas, MID - 1, 0.12)
    return canvas


def draw_spark() -> Canvas:
    canvas = Canvas(SIZE, SIZE)
    canvas.glow(lambda c: soft_star(c, MID, MID, 26, 5), 4, WHITE, 0.8)
    soft_star(canvas.ctx, MID, MID, 28, 4)
    fill_with(canvas.ctx, WHITE)
    _soft_disc(canvas, 12, 0.3)
    return canvas


def _rounded_star(c):
    star(c, MID, MID + 2, 26, 11)


def draw_star() -> Canvas:
    canvas = Canvas(SIZE, SIZE)
    canvas.glow(_rounded_star, 3, WHITE, 0.7)
    _rounded_star(canvas.ctx)
    canvas.ctx.set_line_join(cairo.LINE_JOIN_ROUND)  # round joins soften the tips
    canvas.ctx.set_source_rgb(*WHITE)
    canvas.ctx.set_line_width(5)
    canvas.ctx.fill_preserve()
    canvas.ctx.stroke()
    return canvas


def _ring_path(c):
    """The ring as a filled band, so the glow can blur its silhouette."""
    circle(c, MID, MID, 25)
    c.new_sub_path()
    c.arc_negative(MID, MID, 21, 2 * math.pi, 0)
    c.close_path()


def draw_ring() -> Canvas:
    canvas = Canvas(SIZE, SIZE)
    canvas.glow(_ring_path, 3, WHITE, 0.9)
    _ring_path(canvas.ctx)
    fill_with(canvas.ctx, WHITE)
    return canvas


def draw_bubble() -> Canvas:
    canvas = Canvas(SIZE, SIZE)
    ctx = canvas.ctx
    circle(ctx, MID, MID, 26)
    fill_with(ctx, radial_gradient(MID, MID, 26, (0, WHITE, 0.08), (0.8, WHITE, 0.22), (1, WHITE, 0.9)))
    ellipse(ctx, MID - 9, MID - 10, 7, 5)
    fill_with(ctx, (*WHITE, 0.95))
    circle(ctx, MID + 10, MID + 12, 2.5)
    fill_with(ctx, (*WHITE, 0.7))
    return canvas


def _drop_path(c):
    """A teardrop, tip up, base round."""
    c.new_sub_path()
    c.move_to(MID, MID - 22)
    c.curve_to(MID + 6, MID - 8, MID + 18, MID, MID + 18, MID + 14)
    c.curve_to(MID + 18, MID + 26, MID + 9, MID + 30, MID, MID + 30)
    c.curve_to(MID - 9, MID + 30, MID - 18, MID + 26, MID - 18, MID + 14)
    c.curve_to(MID - 18, MID, MID - 6, MID - 8, MID, MID - 22)
    c.close_path()


def _flame_path(c):
    """A flame tongue: the tip leans right, a smaller lick rises on the left."""
    c.new_sub_path()
    c.move_to(MID + 4, MID - 28)
    c.curve_to(MID, MID - 16, MID + 18, MID - 10, MID + 17, MID + 6)
    c.curve_to(MID + 16, MID + 19, MID + 8, MID + 26, MID, MID + 26)
    c.curve_to(MID - 9, MID + 26, MID - 17, MID + 19, MID - 17, MID + 7)
    c.curve_to(MID - 17, MID - 3, MID - 12, MID - 8, MID - 10, MID - 15)
    c.curve_to(MID - 7, MID - 8, MID - 5, MID - 6, MID - 2, MID - 6)
    c.curve_to(MID - 3, MID - 14, MID, MID - 20, MID + 4, MID - 28)
    c.close_path()


def draw_flame() -> Canvas:
    canvas = Canvas(SIZE, SIZE)
    canvas.glow(_flame_path, 4, WHITE, 0.6)
    _flame_path(canvas.ctx)
    fill_with(canvas.ctx, radial_gradient(MID, MID + 14, 34, (0, WHITE, 1), (0.55, WHITE, 0.85),
                                          (1, WHITE, 0.3)))
    return canvas


def _leaf_path(c):
    c.save()
    c.translate(MID, MID)
    c.rotate(-math.pi / 4)
    c.new_sub_path()
    c.move_to(0, -26)
    c.curve_to(16, -14, 16, 14, 0, 26)
    c.curve_to(-16, 14, -16, -14, 0, -26)
    c.close_path()
    c.restore()


def draw_leaf() -> Canvas:
    canvas = Canvas(SIZE, SIZE)
    ctx = canvas.ctx
    _leaf_path(ctx)
    fill_with(ctx, (*WHITE, 0.95))
    # The vein: a darker (more transparent) cut so the tint reads as a leaf, not a blob.
    ctx.save()
    ctx.translate(MID, MID)
    ctx.rotate(-math.pi / 4)
    ctx.move_to(0, -20)
    ctx.line_to(0, 20)
    ctx.restore()
    ctx.set_operator(cairo.OPERATOR_CLEAR)
    ctx.set_line_width(2.5)
    ctx.stroke()
    return canvas


def draw_drop() -> Canvas:
    canvas = Canvas(SIZE, SIZE)
    ctx = canvas.ctx
    _drop_path(ctx)
    fill_with(ctx, radial_gradient(MID - 4, MID + 12, 24, (0, WHITE, 0.55), (0.75, WHITE, 0.8),
                                   (1, WHITE, 1)))
    ellipse(ctx, MID - 7, MID + 10, 3.5, 6)
    fill_with(ctx, WHITE)
    return canvas


def draw_puff() -> Canvas:
    canvas = Canvas(SIZE, SIZE)
    for dx, dy, r in ((-9, 4, 14), (9, 4, 14), (0, -7, 16)):
        circle(canvas.ctx, MID + dx, MID + dy, r + 6)
        fill_with(canvas.ctx, radial_gradient(MID + dx, MID + dy, r + 6, (0, WHITE, 0.7), (0.6, WHITE, 0.45),
                                              (1, WHITE, 0)))
    return canvas


PICTURES = {
    "glow": (draw_glow, "soft round glow"),
    "spark": (draw_spark, "four-point twinkle"),
    "star": (draw_star, "five-point star"),
    "ring": (draw_ring, "thin ring"),
    "bubble": (draw_bubble, "bubble with a highlight"),
    "flame": (draw_flame, "flame tongue, tip up"),
    "leaf": (draw_leaf, "leaf with a vein"),
    "drop": (draw_drop, "droplet, tip up"),
    "puff": (draw_puff, "smoke puff"),
}


def build(out: Catalogue):
    for name, (draw, description) in PICTURES.items():
        out.save(draw(), f"Textures/fx/{name}.png",
                 f"particle picture {SIZE}x{SIZE}, white to be tinted: {description}")
