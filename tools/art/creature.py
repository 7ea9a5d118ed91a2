"""The Nuklet: a round element creature drawn in a 128-unit box, so it scales to any size.

Every group shares the body, belly and face, so an element picture always lands on the belly; each
group adds its own crest on top (a flame, ears, antennae, a leaf, a halo ...)."""

import math
from dataclasses import dataclass
from typing import Callable

import cairo

from canvas import Canvas
from palette import BLUSH, CREAM, GOLD, INK, WHITE, Group, darken, hex_rgb, lighten, mix
from shapes import (circle, ellipse, fill_with, radial_gradient, rounded_rect, star,
                    stroke_with, vertical_gradient)

BOX = 128
BODY_CX, BODY_CY, BODY_RX, BODY_RY = 64, 70, 51, 48
BELLY_CX, BELLY_CY, BELLY_RX, BELLY_RY = 64, 87, 39, 28
EYE_Y, EYE_DX = 47, 19
LEAF = hex_rgb("#5cc95a")
GLOW = hex_rgb("#c6ff5e")


@dataclass(frozen=True)
class Pose:
    facing: float = 0.0     # -1 looks left, +1 looks right
    joy: bool = False       # closed happy eyes
    belly: bool = True      # the cream patch the element picture sits on
    crest: bool = True


def draw_nuklet(canvas: Canvas, group: Group, x: float = 0, y: float = 0, size: float = BOX,
                pose: Pose = Pose(), pattern: Callable[[cairo.Context], None] | None = None):
    """Draws the creature with its box's top-left corner at (x, y).

    A pattern is painted over the body, clipped to it, before the belly and face."""
    ctx = canvas.ctx
    ctx.save()
    ctx.translate(x, y)
    ctx.scale(size / BOX, size / BOX)
    canvas.shadow(lambda c: ellipse(c, 64, 121, 38, 5), 3, alpha=0.28)
    _limbs(ctx, group)
    if pose.crest:
        CRESTS_BEHIND.get(group.code, _nothing)(ctx, group)
    _body(canvas, group)
    if pattern is not None:
        ctx.save()
        body_path(ctx, group.code)
        ctx.clip()
        pattern(ctx)
        ctx.restore()
    if pose.belly:
        _belly(ctx, group)
    if pose.crest:
        CRESTS.get(group.code, _nothing)(ctx, group)
    _face(ctx, pose)
    ctx.restore()


def body_path(ctx: cairo.Context, code: int):
    if code == 3:
        rounded_rect(ctx, BODY_CX - BODY_RX, BODY_CY - BODY_RY, 2 * BODY_RX, 2 * BODY_RY, 38)
    elif code == 5:
        _rounded_hexagon(ctx, BODY_CX, BODY_CY, 54, 16)
    else:
        ellipse(ctx, BODY_CX, BODY_CY, BODY_RX, BODY_RY)


def _rounded_hexagon(ctx: cairo.Context, cx: float, cy: float, r: float, corner: float):
    pts = [(cx + r * math.cos(math.pi / 6 + i * math.pi / 3),
            cy + r * 0.93 * math.sin(math.pi / 6 + i * math.pi / 3)) for i in range(6)]
    ctx.new_sub_path()
    for i, (px, py) in enumerate(pts):
        ax, ay = pts[i - 1]
        bx, by = pts[(i + 1) % 6]
        t_in = corner / math.hypot(px - ax, py - ay)
        t_out = corner / math.hypot(bx - px, by - py)
        start = (px + (ax - px) * t_in, py + (ay - py) * t_in)
        end = (px + (bx - px) * t_out, py + (by - py) * t_out)
        ctx.line_to(*start)
        ctx.curve_to(px, py, px, py, *end)
    ctx.close_path()


def _body(canvas: Canvas, group: Group):
    ctx = canvas.ctx
    body_path(ctx, group.code)
    fill_with(ctx, radial_gradient(64, 70, 66, (0, lighten(group.base, 0.35)),
                                   (0.55, group.base), (1, darken(group.base, 0.22)),
                                   fx=46, fy=40), preserve=True)
    stroke_with(ctx, darken(group.base, 0.5), 3.2)
    ctx.save()
    ctx.translate(40, 35)
    ctx.rotate(-0.55)
    ellipse(ctx, 0, 0, 13, 7)
    ctx.restore()
    fill_with(ctx, (*WHITE, 0.55))
    circle(ctx, 26, 53, 3)
    fill_with(ctx, (*WHITE, 0.45))


def _belly(ctx: cairo.Context, group: Group):
    ellipse(ctx, BELLY_CX, BELLY_CY, BELLY_RX, BELLY_RY)
    top, bottom = BELLY_CY - BELLY_RY, BELLY_CY + BELLY_RY
    fill_with(ctx, vertical_gradient(top, bottom, (0, CREAM), (1, mix(CREAM, group.pale, 0.7))),
              preserve=True)
    stroke_with(ctx, (*darken(group.base, 0.35), 0.35), 1.6)


def _limbs(ctx: cairo.Context, group: Group):
    limb = mix(group.base, darken(group.base, 0.4), 0.45)
    edge = darken(group.base, 0.55)
    for fx in (43, 85):
        ellipse(ctx, fx, 113, 14, 8)
        fill_with(ctx, limb, preserve=True)
        stroke_with(ctx, edge, 2.6)
    for side in (-1, 1):
        ctx.save()
        ctx.translate(64 + side * 50, 80)
        ctx.rotate(side * 0.5)
        ellipse(ctx, 0, 0, 8, 12)
        ctx.restore()
        fill_with(ctx, limb, preserve=True)
        stroke_with(ctx, edge, 2.6)


def _face(ctx: cairo.Context, pose: Pose):
    look = pose.facing * 4
    for side in (-1, 1):
        ex = 64 + side * EYE_DX + look
        if pose.joy:
            ctx.new_path()
            ctx.arc(ex, EYE_Y + 3, 6.5, math.pi * 1.1, math.pi * 1.9)
            stroke_with(ctx, INK, 3.6)
        else:
            ellipse(ctx, ex, EYE_Y, 6.8, 8.4)
            fill_with(ctx, INK)
            circle(ctx, ex + 2.2, EYE_Y - 3, 2.8)
            fill_with(ctx, WHITE)
            circle(ctx, ex - 2.4, EYE_Y + 3.4, 1.3)
            fill_with(ctx, (*WHITE, 0.8))
        ellipse(ctx, 64 + side * 33 + look * 0.5, EYE_Y + 10, 7, 4)
        fill_with(ctx, (*BLUSH, 0.6))
    mx = 64 + look
    ctx.new_path()
    ctx.move_to(mx - 5.5, EYE_Y + 5)
    ctx.curve_to(mx - 4, EYE_Y + 12, mx + 4, EYE_Y + 12, mx + 5.5, EYE_Y + 5)
    ctx.close_path()
    fill_with(ctx, hex_rgb("#8a2f45"), preserve=True)
    stroke_with(ctx, INK, 1.6)
    ellipse(ctx, mx, EYE_Y + 9.3, 2.8, 1.5)
    fill_with(ctx, hex_rgb("#ff9fb0"))


def _nothing(ctx: cairo.Context, group: Group):
    pass


def _outline(group: Group):
    return darken(group.base, 0.5)


def _flame(ctx: cairo.Context, group: Group):
    def flame(scale: float):
        ctx.new_path()
        ctx.move_to(64 - 12 * scale, 26)
        ctx.curve_to(64 - 18 * scale, 14, 58 - 4 * scale, 10, 62, 26 - 24 * scale)
        ctx.curve_to(68 + 2 * scale, 12, 64 + 18 * scale, 12, 64 + 12 * scale, 26)
        ctx.close_path()
    flame(1.0)
    fill_with(ctx, vertical_gradient(2, 26, (0, hex_rgb("#ffd23f")), (1, hex_rgb("#ff7b39"))),
              preserve=True)
    stroke_with(ctx, _outline(group), 2.6)
    flame(0.5)
    fill_with(ctx, hex_rgb("#fff3b0"))


def _ears(ctx: cairo.Context, group: Group):
    for side in (-1, 1):
        circle(ctx, 64 + side * 34, 30, 13)
        fill_with(ctx, group.base, preserve=True)
        stroke_with(ctx, _outline(group), 3)
        circle(ctx, 64 + side * 34, 31, 6.5)
        fill_with(ctx, mix(group.pale, BLUSH, 0.35))


def _antennae(ctx: cairo.Context, group: Group):
    for side in (-1, 1):
        ctx.new_path()
        ctx.move_to(64 + side * 16, 26)
        ctx.curve_to(64 + side * 18, 16, 64 + side * 24, 10, 64 + side * 26, 7)
        stroke_with(ctx, _outline(group), 3)
        circle(ctx, 64 + side * 26, 7, 5.5)
        fill_with(ctx, radial_gradient(64 + side * 26, 7, 6, (0, WHITE), (0.6, hex_rgb("#c9d3e6")),
                                       (1, hex_rgb("#8e9ab5")), fx=62 + side * 26, fy=5),
                  preserve=True)
        stroke_with(ctx, _outline(group), 2)


def _drop(ctx: cairo.Context, group: Group):
    ctx.new_path()
    ctx.move_to(64, 2)
    ctx.curve_to(70, 12, 76, 16, 74, 24)
    ctx.curve_to(72, 30, 56, 30, 54, 24)
    ctx.curve_to(52, 16, 58, 12, 64, 2)
    ctx.close_path()
    fill_with(ctx, vertical_gradient(2, 28, (0, lighten(group.base, 0.4)), (1, group.base)),
              preserve=True)
    stroke_with(ctx, _outline(group), 2.6)
    ellipse(ctx, 60, 18, 2, 3.5)
    fill_with(ctx, (*WHITE, 0.7))


def _crystals(ctx: cairo.Context, group: Group):
    for cx, h, w, tilt in ((54, 20, 7, -0.35), (72, 24, 8, 0.25)):
        ctx.save()
        ctx.translate(cx, 26)
        ctx.rotate(tilt)
        ctx.new_path()
        ctx.move_to(0, 0)
        ctx.line_to(-w, -h * 0.55)
        ctx.line_to(0, -h)
        ctx.line_to(w, -h * 0.55)
        ctx.close_path()
        fill_with(ctx, vertical_gradient(-h, 0, (0, WHITE), (1, lighten(group.base, 0.3))),
                  preserve=True)
        stroke_with(ctx, _outline(group), 2.4)
        ctx.restore()


def _leaf(ctx: cairo.Context, group: Group):
    ctx.new_path()
    ctx.move_to(64, 24)
    ctx.curve_to(64, 18, 63, 14, 64, 10)
    stroke_with(ctx, darken(LEAF, 0.45), 3)
    for side in (-1, 1):
        ctx.new_path()
        ctx.move_to(64, 11)
        ctx.curve_to(64 + side * 6, 0, 64 + side * 20, 0, 64 + side * 24, 6)
        ctx.curve_to(64 + side * 18, 16, 64 + side * 6, 16, 64, 11)
        ctx.close_path()
        fill_with(ctx, vertical_gradient(0, 16, (0, lighten(LEAF, 0.3)), (1, LEAF)), preserve=True)
        stroke_with(ctx, darken(LEAF, 0.45), 2.2)


def _halo_back(ctx: cairo.Context, group: Group):
    ctx.new_path()
    ellipse(ctx, 64, 11, 25, 7)
    stroke_with(ctx, (*lighten(GOLD, 0.6), 0.6), 9)


def _halo(ctx: cairo.Context, group: Group):
    ctx.new_path()
    ellipse(ctx, 64, 11, 25, 7)
    stroke_with(ctx, darken(GOLD, 0.35), 6.5, preserve=True)
    stroke_with(ctx, GOLD, 3.6)


def _star(ctx: cairo.Context, group: Group):
    ctx.new_path()
    ctx.move_to(64, 24)
    ctx.line_to(64, 14)
    stroke_with(ctx, _outline(group), 3)
    star(ctx, 64, 10, 10, 4.6)
    fill_with(ctx, vertical_gradient(0, 20, (0, hex_rgb("#fff1a8")), (1, GOLD)), preserve=True)
    stroke_with(ctx, darken(GOLD, 0.5), 2.2)


def _orb(ctx: cairo.Context, group: Group):
    ctx.new_path()
    ctx.move_to(62, 24)
    ctx.curve_to(62, 16, 68, 14, 72, 11)
    stroke_with(ctx, _outline(group), 3)
    circle(ctx, 74, 9, 12)
    fill_with(ctx, radial_gradient(74, 9, 12, (0, GLOW, 0.7), (1, GLOW, 0.0)))
    circle(ctx, 74, 9, 6)
    fill_with(ctx, radial_gradient(74, 9, 6, (0, WHITE), (0.5, GLOW), (1, hex_rgb("#7fd63a")),
                                   fx=72, fy=7), preserve=True)
    stroke_with(ctx, darken(hex_rgb("#7fd63a"), 0.5), 1.8)


def _question_curl(ctx: cairo.Context, group: Group):
    ctx.new_path()
    ctx.move_to(64, 25)
    ctx.line_to(64, 19)
    ctx.curve_to(64, 15, 72, 14, 72, 8)
    ctx.curve_to(72, 2, 58, 0, 56, 8)
    stroke_with(ctx, _outline(group), 7.5, preserve=True)
    stroke_with(ctx, lighten(group.base, 0.25), 3.6)


CRESTS_BEHIND = {1: _flame, 2: _ears, 7: _halo_back}
CRESTS = {3: _antennae, 4: _drop, 5: _crystals, 6: _leaf, 7: _halo, 8: _star, 9: _orb,
          10: _question_curl}
