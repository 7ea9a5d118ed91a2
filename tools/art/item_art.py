"""Item icons: score doubler, clear-all bomb, masked notes and no ads."""

import math

import cairo

from canvas import Canvas
from catalogue import Catalogue
from mask_art import MASKS
from palette import GOLD, INK, WHITE, darken, hex_rgb, lighten
from shapes import (circle, ellipse, fill_with, radial_gradient, rounded_rect, soft_star, star,
                    stroke_with, vertical_gradient)
from typography import Font, draw_text
from ui_style import DANGER, SECONDARY

ICON = 128


def draw_doubler() -> Canvas:
    canvas = Canvas(ICON, ICON)
    ctx = canvas.ctx
    canvas.shadow(lambda c: circle(c, 64, 68, 50), 4, 0, 3, INK, 0.35)
    circle(ctx, 64, 64, 50)
    fill_with(ctx, vertical_gradient(14, 114, (0, hex_rgb("#ffe27a")), (1, hex_rgb("#ff9f1c"))),
              preserve=True)
    stroke_with(ctx, darken(GOLD, 0.5), 3.5)
    circle(ctx, 64, 64, 40)
    stroke_with(ctx, (*WHITE, 0.6), 3)
    draw_text(canvas, "x2", Font(size=50, weight=0.08), 64, 66, fill=WHITE,
              outlines=((darken(GOLD, 0.55), 4),))
    soft_star(ctx, 100, 26, 12, 2.6)
    fill_with(ctx, WHITE)
    soft_star(ctx, 26, 98, 8, 2)
    fill_with(ctx, WHITE)
    return canvas


def draw_bomb() -> Canvas:
    canvas = Canvas(ICON, ICON)
    ctx = canvas.ctx
    canvas.shadow(lambda c: circle(c, 58, 76, 42), 4, 0, 3, INK, 0.35)
    ctx.save()
    ctx.translate(82, 34)
    ctx.rotate(0.7)
    rounded_rect(ctx, -12, -9, 24, 18, 5)
    ctx.restore()
    fill_with(ctx, hex_rgb("#6b7390"), preserve=True)
    stroke_with(ctx, INK, 3)
    circle(ctx, 58, 74, 42)
    fill_with(ctx, radial_gradient(58, 74, 46, (0, hex_rgb("#6f7bb8")), (0.6, hex_rgb("#3a4170")),
                                   (1, hex_rgb("#23264a")), fx=44, fy=56), preserve=True)
    stroke_with(ctx, INK, 3)
    ellipse(ctx, 42, 56, 10, 6)
    fill_with(ctx, (*WHITE, 0.5))
    ctx.new_path()
    ctx.move_to(88, 24)
    ctx.curve_to(94, 12, 104, 16, 106, 10)
    stroke_with(ctx, hex_rgb("#c99a62"), 4)
    star(ctx, 108, 9, 13, 5, 8)
    fill_with(ctx, hex_rgb("#ffb02e"))
    star(ctx, 108, 9, 7, 3, 8)
    fill_with(ctx, hex_rgb("#fff3a0"))
    ctx.save()
    ctx.translate(58, 78)
    for tilt in (0.0, math.pi / 3, -math.pi / 3):
        ctx.save()
        ctx.rotate(tilt)
        ellipse(ctx, 0, 0, 22, 8)
        ctx.restore()
        stroke_with(ctx, (*lighten(SECONDARY, 0.4), 0.85), 2.4)
    circle(ctx, 0, 0, 5)
    fill_with(ctx, GOLD)
    ctx.restore()
    return canvas


def draw_mask_item() -> Canvas:
    canvas = Canvas(ICON, ICON)
    ctx = canvas.ctx
    colour = MASKS[0][0].base

    def mask(c: cairo.Context):
        c.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
        c.move_to(10, 52)
        c.curve_to(16, 28, 50, 28, 64, 42)
        c.curve_to(78, 28, 112, 28, 118, 52)
        c.curve_to(116, 82, 82, 90, 64, 70)
        c.curve_to(46, 90, 12, 82, 10, 52)
        c.close_path()
        for x in (40, 88):
            ellipse(c, x, 56, 14, 11)

    canvas.shadow(mask, 4, 0, 3, INK, 0.35)
    mask(ctx)
    fill_with(ctx, vertical_gradient(30, 90, (0, lighten(colour, 0.3)), (1, colour)), preserve=True)
    ctx.set_fill_rule(cairo.FILL_RULE_WINDING)
    stroke_with(ctx, darken(colour, 0.5), 3)
    ellipse(ctx, 30, 42, 8, 4)
    fill_with(ctx, (*WHITE, 0.45))
    circle(ctx, 98, 96, 20)
    fill_with(ctx, WHITE, preserve=True)
    stroke_with(ctx, darken(colour, 0.4), 3)
    draw_text(canvas, "?", Font(size=32, weight=0.1), 98, 97, fill=colour)
    return canvas


def draw_no_ads() -> Canvas:
    canvas = Canvas(ICON, ICON)
    ctx = canvas.ctx
    canvas.shadow(lambda c: rounded_rect(c, 18, 30, 92, 66, 14), 4, 0, 3, INK, 0.35)
    rounded_rect(ctx, 18, 28, 92, 66, 14)
    fill_with(ctx, vertical_gradient(28, 94, (0, lighten(SECONDARY, 0.3)), (1, SECONDARY)),
              preserve=True)
    stroke_with(ctx, darken(SECONDARY, 0.5), 3)
    draw_text(canvas, "AD", Font(size=36, weight=0.08), 64, 61, fill=WHITE,
              outlines=((darken(SECONDARY, 0.5), 2.5),))
    circle(ctx, 64, 62, 50)
    ctx.move_to(64 - 35, 62 + 35)
    ctx.line_to(64 + 35, 62 - 35)
    stroke_with(ctx, WHITE, 13)
    circle(ctx, 64, 62, 50)
    ctx.move_to(64 - 35, 62 + 35)
    ctx.line_to(64 + 35, 62 - 35)
    stroke_with(ctx, DANGER, 9)
    return canvas


ITEMS = [
    (draw_doubler, "score doubler \"x2\" coin"),
    (draw_bomb, "clear-all bomb with an atom"),
    (draw_mask_item, "masked notes: mystery eye mask"),
    (draw_no_ads, "no ads: crossed-out AD screen"),
]


def build(out: Catalogue):
    for number, (draw, label) in enumerate(ITEMS, start=1):
        out.save(draw(), f"Textures/item_{number}.png", f"item {number} icon 128x128: {label}")
