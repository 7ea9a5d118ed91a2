"""Masked-note backs: Nuklets in disguise, a domino mask over the eyes and a "?" on the belly.

"l" masks ride the left lanes and so look right, the way they travel; "r" masks look left."""

import math

import cairo

from canvas import Canvas
from catalogue import Catalogue
from creature import BELLY_CY, BOX, EYE_DX, EYE_Y, Pose, draw_nuklet
from palette import GOLD, INK, WHITE, Group, hex_rgb, lighten
from shapes import circle, ellipse, fill_with, star, stroke_with
from typography import Font, draw_text

MARK_FONT = Font(size=48, weight=0.1)


def _dots(ctx: cairo.Context, colour):
    for row in range(9):
        for col in range(9):
            circle(ctx, col * 16 + (row % 2) * 8, row * 16, 3.6)
    fill_with(ctx, colour)


def _stars(ctx: cairo.Context, colour):
    for row in range(6):
        for col in range(6):
            star(ctx, col * 26 + (row % 2) * 13, row * 24, 6, 2.6)
    fill_with(ctx, colour)


def _stripes(ctx: cairo.Context, colour):
    for k in range(-8, 16):
        ctx.move_to(k * 14, 0)
        ctx.line_to(k * 14 + 128, 128)
    stroke_with(ctx, colour, 5)


def _zigzag(ctx: cairo.Context, colour):
    for row in range(0, 140, 18):
        ctx.move_to(0, row)
        for x in range(0, 140, 12):
            ctx.line_to(x + 6, row + (6 if (x // 12) % 2 == 0 else -6))
        stroke_with(ctx, colour, 3.5)


def _rings(ctx: cairo.Context, colour):
    for r in range(10, 120, 14):
        circle(ctx, 64, 70, r)
        stroke_with(ctx, colour, 3)


MASKS = [
    (Group(0, "mystery violet", hex_rgb("#6c4bd8")), _dots),
    (Group(0, "mystery night", hex_rgb("#3a4a9a")), _stars),
    (Group(0, "mystery teal", hex_rgb("#14897f")), _stripes),
    (Group(0, "mystery plum", hex_rgb("#a2388f")), _zigzag),
    (Group(0, "mystery slate", hex_rgb("#4c566e")), _rings),
]


def _domino(ctx: cairo.Context, facing: float):
    """An eye mask with holes, drawn over the face so the eyes peek through."""
    look = facing * 4
    ctx.new_path()
    ctx.move_to(64 - 36 + look, EYE_Y - 4)
    ctx.curve_to(64 - 30 + look, EYE_Y - 16, 64 - 8 + look, EYE_Y - 14, 64 + look, EYE_Y - 8)
    ctx.curve_to(64 + 8 + look, EYE_Y - 14, 64 + 30 + look, EYE_Y - 16, 64 + 36 + look, EYE_Y - 4)
    ctx.curve_to(64 + 34 + look, EYE_Y + 10, 64 + 10 + look, EYE_Y + 12, 64 + look, EYE_Y + 4)
    ctx.curve_to(64 - 10 + look, EYE_Y + 12, 64 - 34 + look, EYE_Y + 10, 64 - 36 + look, EYE_Y - 4)
    ctx.close_path()
    for side in (-1, 1):
        ellipse(ctx, 64 + side * EYE_DX + look, EYE_Y, 8.6, 9.8)
    ctx.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
    fill_with(ctx, INK, preserve=True)
    ctx.set_fill_rule(cairo.FILL_RULE_WINDING)
    stroke_with(ctx, lighten(INK, 0.25), 1.5)
    for side in (-1, 1):
        ctx.new_path()
        ctx.move_to(64 + side * 36 + look, EYE_Y - 4)
        ctx.curve_to(64 + side * 44 + look, EYE_Y - 8, 64 + side * 48 + look, EYE_Y + 2,
                     64 + side * 50 + look, EYE_Y + 6)
        stroke_with(ctx, INK, 3)


def draw_mask(index: int, facing: float) -> Canvas:
    body, pattern = MASKS[index]
    canvas = Canvas(BOX, BOX)
    tint = (*lighten(body.base, 0.35), 0.45)
    draw_nuklet(canvas, body, pose=Pose(facing=facing, crest=False),
                pattern=lambda ctx: pattern(ctx, tint))
    _domino(canvas.ctx, facing)
    draw_text(canvas, "?", MARK_FONT, 64, BELLY_CY - 1, fill=body.base,
              outlines=((WHITE, 2.5),), shadow=2, shadow_alpha=0.25)
    for dx, dy, r in ((28, -14, 5), (-26, 10, 3.5)):
        star(canvas.ctx, 64 + dx, BELLY_CY + dy, r, r * 0.42, 4, -math.pi / 2)
        fill_with(canvas.ctx, GOLD)
    return canvas


def build(out: Catalogue):
    for side, facing, heading in (("l", 1.0, "looks right (left lanes)"),
                                  ("r", -1.0, "looks left (right lanes)")):
        for n in range(1, len(MASKS) + 1):
            out.save(draw_mask(n - 1, facing), f"Textures/mask_{side}_{n}.png",
                     f"masked-note back: disguised Nuklet with \"?\", 128x128, {heading}; N picks "
                     "the colour and pattern", f"Textures/mask_{side}_N.png, N = 1..5")
