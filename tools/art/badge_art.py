"""Level badges, one per ten user levels, rising in prestige: metal, gem, stars, wings, crown, rays.

The level table also shows them, large, as the burning-mode picture."""

import math
from dataclasses import dataclass

import cairo

from canvas import Canvas
from catalogue import Catalogue
from palette import GOLD, INK, WHITE, Rgb, darken, hex_rgb, lighten
from shapes import (circle, fill_with, linear_gradient, radial_gradient, soft_star, star,
                    stroke_with, vertical_gradient)
from typography import Font, draw_text

SIZE = 160
C = SIZE / 2
RAINBOW = [hex_rgb(c) for c in ("#ff5c5c", "#ffc935", "#8ccf3f", "#3fa4f5", "#c165e6")]


@dataclass(frozen=True)
class Tier:
    name: str
    metal: tuple[str, str, str]     # light, mid, dark
    gem: str
    stars: int
    wings: bool = False
    crown: bool = False
    rays: bool = False

    def metal_rgb(self) -> tuple[Rgb, Rgb, Rgb]:
        return tuple(hex_rgb(c) for c in self.metal)


COPPER = ("#ffd1a8", "#d98a4e", "#8a4a22")
BRONZE = ("#ffe3a8", "#c8913a", "#7a5218")
SILVER = ("#ffffff", "#c3cad8", "#6f7891")
GOLDEN = ("#fff2a8", "#f2b52a", "#9a640a")
PLATINUM = ("#ffffff", "#d6e2f2", "#7f93b3")
ROSE = ("#ffe3ea", "#f29bb0", "#9c4661")
ICE = ("#ffffff", "#bff0ff", "#4c9fc6")
TIERS = [
    Tier("copper", COPPER, "#4fb3d9", 1),
    Tier("bronze", BRONZE, "#5cc95a", 2),
    Tier("silver", SILVER, "#3f86f5", 3),
    Tier("gold", GOLDEN, "#ff5c5c", 4),
    Tier("emerald", GOLDEN, "#16b79a", 5),
    Tier("sapphire", PLATINUM, "#3a5bd9", 3, wings=True),
    Tier("amethyst", GOLDEN, "#9b59e6", 4, wings=True),
    Tier("ruby", ROSE, "#e0245e", 5, wings=True),
    Tier("diamond", ICE, "#2d3a8c", 5, wings=True, crown=True),
    Tier("cosmic", GOLDEN, "#3b1f7a", 5, wings=True, crown=True, rays=True),
]


def _scallop(ctx: cairo.Context, r: float, bumps: int = 18):
    ctx.new_sub_path()
    for i in range(bumps * 8):
        a = 2 * math.pi * i / (bumps * 8)
        rr = r + 3.2 * math.cos(a * bumps)
        ctx.line_to(C + rr * math.cos(a), C + rr * math.sin(a))
    ctx.close_path()


def _metal(tier: Tier, y0: float, y1: float):
    light, mid, dark = tier.metal_rgb()
    if tier.rays:
        stops = [(i / (len(RAINBOW) - 1), lighten(c, 0.2)) for i, c in enumerate(RAINBOW)]
        return linear_gradient(C - 60, y0, C + 60, y1, *stops)
    return vertical_gradient(y0, y1, (0, light), (0.45, mid), (0.55, darken(mid, 0.1)), (1, dark))


def _wings(ctx: cairo.Context, tier: Tier):
    light, mid, dark = tier.metal_rgb()
    for side in (-1, 1):
        for k in range(4):
            ctx.save()
            ctx.translate(C + side * 42, C + 6)
            ctx.rotate(side * (-0.55 + k * 0.32))
            ctx.new_path()
            ctx.move_to(0, 0)
            ctx.curve_to(side * 12, -8, side * 30, -6, side * 35, 0)
            ctx.curve_to(side * 30, 6, side * 12, 8, 0, 0)
            ctx.close_path()
            ctx.restore()
            fill_with(ctx, vertical_gradient(C - 40, C + 40, (0, WHITE), (1, light)), preserve=True)
            stroke_with(ctx, dark, 2)


def _crown(ctx: cairo.Context):
    ctx.new_path()
    ctx.move_to(C - 26, 30)
    ctx.line_to(C - 30, 8)
    ctx.line_to(C - 14, 20)
    ctx.line_to(C, 2)
    ctx.line_to(C + 14, 20)
    ctx.line_to(C + 30, 8)
    ctx.line_to(C + 26, 30)
    ctx.close_path()
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    fill_with(ctx, vertical_gradient(2, 30, (0, hex_rgb("#fff2a8")), (1, GOLD)), preserve=True)
    stroke_with(ctx, darken(GOLD, 0.5), 2.5)
    for x, y in ((C - 30, 8), (C, 2), (C + 30, 8)):
        circle(ctx, x, y, 3.5)
        fill_with(ctx, hex_rgb("#ff5c8a"))


def _rays(ctx: cairo.Context):
    for i in range(16):
        a = 2 * math.pi * i / 16
        ctx.move_to(C, C)
        ctx.arc(C, C, 78, a - 0.09, a + 0.09)
        ctx.close_path()
    fill_with(ctx, radial_gradient(C, C, 78, (0.55, hex_rgb("#ffe066"), 1.0),
                                   (1, hex_rgb("#fff3a0"), 0.0)))


def _atom(ctx: cairo.Context):
    ctx.save()
    ctx.translate(C, C - 4)
    for tilt in (0.0, math.pi / 3, -math.pi / 3):
        ctx.save()
        ctx.rotate(tilt)
        ctx.scale(1, 0.36)
        ctx.new_path()
        ctx.arc(0, 0, 27, 0, 2 * math.pi)
        ctx.restore()
        stroke_with(ctx, (*WHITE, 0.95), 3)
    circle(ctx, 0, 0, 6.5)
    fill_with(ctx, GOLD, preserve=True)
    stroke_with(ctx, WHITE, 2)
    ctx.restore()


def draw_badge(number: int) -> Canvas:
    tier = TIERS[number - 1]
    canvas = Canvas(SIZE, SIZE)
    ctx = canvas.ctx
    if tier.rays:
        _rays(ctx)
    if tier.wings:
        _wings(ctx, tier)
    canvas.shadow(lambda c: _scallop(c, 54), 4, 0, 3, INK, 0.4)
    _scallop(ctx, 54)
    fill_with(ctx, _metal(tier, C - 56, C + 56), preserve=True)
    stroke_with(ctx, tier.metal_rgb()[2], 2.5)
    gem = hex_rgb(tier.gem)
    circle(ctx, C, C, 40)
    fill_with(ctx, radial_gradient(C, C, 44, (0, lighten(gem, 0.45)), (0.7, gem),
                                   (1, darken(gem, 0.35)), fx=C - 12, fy=C - 16), preserve=True)
    stroke_with(ctx, (*WHITE, 0.85), 3)
    if tier.crown:
        for x, y, r in ((C - 22, C - 20, 4), (C + 24, C + 12, 3), (C - 16, C + 20, 2.6)):
            soft_star(ctx, x, y, r, r * 0.25)
            fill_with(ctx, WHITE)
    _atom(ctx)
    for i in range(tier.stars):
        a = -math.pi / 2 + (i - (tier.stars - 1) / 2) * 0.36
        star(ctx, C + 47 * math.cos(a), C + 47 * math.sin(a), 7.5, 3.3)
        fill_with(ctx, hex_rgb("#fff3a0"), preserve=True)
        stroke_with(ctx, darken(GOLD, 0.5), 1.6)
    _ribbon(canvas, tier, number)
    if tier.crown:
        _crown(ctx)
    return canvas


def _ribbon(canvas: Canvas, tier: Tier, number: int):
    ctx = canvas.ctx
    colour = hex_rgb(tier.gem)
    for side in (-1, 1):
        ctx.new_path()
        ctx.move_to(C + side * 30, C + 38)
        ctx.line_to(C + side * 50, C + 40)
        ctx.line_to(C + side * 44, C + 50)
        ctx.line_to(C + side * 52, C + 60)
        ctx.line_to(C + side * 30, C + 60)
        ctx.close_path()
        fill_with(ctx, darken(colour, 0.35), preserve=True)
        stroke_with(ctx, darken(colour, 0.6), 1.5)
    ctx.new_path()
    ctx.move_to(C - 36, C + 34)
    ctx.curve_to(C - 12, C + 42, C + 12, C + 42, C + 36, C + 34)
    ctx.line_to(C + 36, C + 56)
    ctx.curve_to(C + 12, C + 64, C - 12, C + 64, C - 36, C + 56)
    ctx.close_path()
    fill_with(ctx, vertical_gradient(C + 34, C + 60, (0, lighten(colour, 0.3)), (1, colour)),
              preserve=True)
    stroke_with(ctx, darken(colour, 0.5), 2)
    draw_text(canvas, str(number), Font(size=22, weight=0.08), C, C + 48, fill=WHITE,
              outlines=((darken(colour, 0.55), 2.5),))


def build(out: Catalogue):
    for number in range(1, len(TIERS) + 1):
        out.save(draw_badge(number), f"Textures/badge_{number:02d}.png",
                 "level badge for user levels 10(NN-1)+1 .. 10NN, 160x160, copper, bronze, silver, "
                 "gold, emerald, sapphire, amethyst, ruby, diamond, cosmic; also the burning-mode "
                 "picture", "Textures/badge_NN.png, NN = 01..10")
