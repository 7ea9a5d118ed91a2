"""Full-screen backgrounds (play screen per group, title, stage map) and the judgement flashes."""

import math
import random

import cairo

from canvas import Canvas
from catalogue import Catalogue
from creature import Pose, draw_nuklet
from palette import GROUPS, INK, WHITE, Group, Rgb, hex_rgb, lighten, mix
from shapes import (circle, ellipse, fill_with, linear_gradient, polygon, radial_gradient,
                    soft_star, vertical_gradient)

SCREEN = (1280, 720)
FLASH = (640, 320)
FLASHES = {"perfect": hex_rgb("#ffc93c"), "great": hex_rgb("#3fd0ff"),
           "good": hex_rgb("#7be04a"), "bad": hex_rgb("#9a8fb8")}


def _hex_grid(ctx: cairo.Context, size: float, colour, w: int, h: int):
    dx, dy = size * math.sqrt(3), size * 1.5
    for row in range(int(h / dy) + 2):
        for col in range(int(w / dx) + 2):
            polygon(ctx, col * dx + (row % 2) * dx / 2, row * dy, size, 6, math.pi / 6)
    ctx.set_source_rgba(*colour)
    ctx.set_line_width(1.5)
    ctx.stroke()


def _bokeh(canvas: Canvas, rng: random.Random, colour: Rgb, count: int, alpha: float):
    w, h = canvas.width, canvas.height
    spots = [(rng.uniform(0, w), rng.uniform(0, h), rng.uniform(18, 70)) for _ in range(count)]

    def shape(c: cairo.Context):
        for x, y, r in spots:
            circle(c, x, y, r)

    canvas.glow(shape, 10, colour, alpha)


def _orbits(ctx: cairo.Context, cx: float, cy: float, r: float, colour):
    for tilt in (0.0, math.pi / 3, -math.pi / 3):
        ctx.save()
        ctx.translate(cx, cy)
        ctx.rotate(tilt)
        ctx.scale(1, 0.34)
        ctx.new_path()
        ctx.arc(0, 0, r, 0, 2 * math.pi)
        ctx.restore()
        ctx.set_source_rgba(*colour)
        ctx.set_line_width(3)
        ctx.stroke()
    circle(ctx, cx, cy, r * 0.1)
    fill_with(ctx, colour)


def _vignette(ctx: cairo.Context, w: int, h: int, strength: float):
    ctx.rectangle(0, 0, w, h)
    grad = cairo.RadialGradient(w / 2, h / 2, h * 0.35, w / 2, h / 2, w * 0.68)
    grad.add_color_stop_rgba(0, 0, 0, 0, 0)
    grad.add_color_stop_rgba(1, 0, 0, 0, strength)
    ctx.set_source(grad)
    ctx.fill()


def draw_stage(group: Group) -> Canvas:
    """Deep and calm in the group's hue, so the bright Nuklets stay easy to read."""
    w, h = SCREEN
    canvas = Canvas(w, h)
    ctx = canvas.ctx
    rng = random.Random(group.code)
    ctx.rectangle(0, 0, w, h)
    fill_with(ctx, vertical_gradient(0, h, (0, mix(INK, group.base, 0.42)),
                                     (1, mix(INK, group.base, 0.16))))
    ctx.rectangle(0, 0, w, h)
    fill_with(ctx, radial_gradient(w / 2, h * 0.45, w * 0.55, (0, group.base, 0.22),
                                   (1, group.base, 0.0)))
    _hex_grid(ctx, 34, (*WHITE, 0.035), w, h)
    _bokeh(canvas, rng, lighten(group.base, 0.4), 14, 0.1)
    for cx, cy, r in ((150, 120, 140), (1130, 600, 170), (rng.uniform(500, 800), 680, 110)):
        _orbits(ctx, cx, cy, r, (*lighten(group.base, 0.5), 0.07))
    for _ in range(40):
        x, y, r = rng.uniform(0, w), rng.uniform(0, h), rng.uniform(1, 2.6)
        circle(ctx, x, y, r)
        fill_with(ctx, (*WHITE, rng.uniform(0.15, 0.45)))
    _vignette(ctx, w, h, 0.45)
    return canvas


def draw_flash(colour: Rgb, rays: bool) -> Canvas:
    """A soft burst behind a judgement caption; fully transparent at its edges."""
    w, h = FLASH
    canvas = Canvas(w, h)
    ctx = canvas.ctx
    ctx.save()
    ctx.translate(w / 2, h / 2)
    ctx.scale(1, h / w)
    if rays:
        for i in range(20):
            a = 2 * math.pi * i / 20
            ctx.move_to(0, 0)
            ctx.arc(0, 0, w / 2, a - 0.07, a + 0.07)
            ctx.close_path()
        fill_with(ctx, radial_gradient(0, 0, w / 2, (0.1, lighten(colour, 0.6), 0.45),
                                       (1, colour, 0.0)))
    circle(ctx, 0, 0, w / 2)
    fill_with(ctx, radial_gradient(0, 0, w / 2, (0, lighten(colour, 0.8), 0.95),
                                   (0.3, lighten(colour, 0.3), 0.7), (0.6, colour, 0.3),
                                   (1, colour, 0.0)))
    ctx.restore()
    return canvas


def _cloud(ctx: cairo.Context, x: float, y: float, s: float):
    for dx, dy, r in ((0, 0, 40), (44, -18, 52), (96, 0, 42), (48, 14, 40)):
        circle(ctx, x + dx * s, y + dy * s, r * s)


def _bubbles(canvas: Canvas, rng: random.Random, count: int):
    ctx = canvas.ctx
    for _ in range(count):
        x, y, r = rng.uniform(0, canvas.width), rng.uniform(0, canvas.height), rng.uniform(6, 26)
        circle(ctx, x, y, r)
        fill_with(ctx, radial_gradient(x, y, r, (0, WHITE, 0.05), (0.8, WHITE, 0.18),
                                       (1, WHITE, 0.55), fx=x - r * 0.4, fy=y - r * 0.4))
        ellipse(ctx, x - r * 0.35, y - r * 0.4, r * 0.25, r * 0.15)
        fill_with(ctx, (*WHITE, 0.7))


def draw_title() -> Canvas:
    """A bright morning sky over two hills where the ten Nuklets gather; the middle stays open."""
    w, h = SCREEN
    canvas = Canvas(w, h)
    ctx = canvas.ctx
    rng = random.Random(2024)
    ctx.rectangle(0, 0, w, h)
    fill_with(ctx, vertical_gradient(0, h, (0, hex_rgb("#5ec2ff")), (0.6, hex_rgb("#a9dcff")),
                                     (1, hex_rgb("#ffe3f3"))))
    ctx.rectangle(0, 0, w, h)
    fill_with(ctx, radial_gradient(w / 2, 210, 520, (0, WHITE, 0.55), (1, WHITE, 0.0)))
    for i in range(24):
        a = 2 * math.pi * i / 24
        ctx.move_to(w / 2, 210)
        ctx.arc(w / 2, 210, 900, a - 0.05, a + 0.05)
        ctx.close_path()
    fill_with(ctx, radial_gradient(w / 2, 210, 900, (0, WHITE, 0.22), (1, WHITE, 0.0)))
    for x, y, s in ((60, 120, 1.0), (1020, 90, 1.2), (860, 300, 0.7), (240, 330, 0.6)):
        _cloud(ctx, x, y, s)
        fill_with(ctx, (*WHITE, 0.85))
    _bubbles(canvas, rng, 26)
    for colour, top, bump in ((hex_rgb("#8fdc6a"), 560, 60), (hex_rgb("#6fc95a"), 610, 40)):
        ctx.new_path()
        ctx.move_to(0, top)
        for x in range(0, w + 1, 16):
            ctx.line_to(x, top - bump * math.sin(x / w * math.pi * 2 + top) * 0.6)
        ctx.line_to(w, h)
        ctx.line_to(0, h)
        ctx.close_path()
        fill_with(ctx, vertical_gradient(top - bump, h, (0, lighten(colour, 0.15)), (1, colour)))
    spots = [(20, 470, 130, 1), (140, 520, 110, 4), (250, 560, 96, 6), (345, 590, 80, 2),
             (1130, 470, 130, 7), (1010, 520, 110, 3), (910, 560, 96, 9), (830, 592, 80, 5),
             (60, 600, 90, 8), (1140, 600, 90, 10)]
    for x, y, size, code in spots:
        facing = 0.8 if x < w / 2 else -0.8
        draw_nuklet(canvas, GROUPS[code - 1], x, y, size, Pose(facing=facing, joy=code % 3 == 0))
    return canvas


def draw_map() -> Canvas:
    """Pale and quiet: the periodic table of Nuklets is the picture."""
    w, h = SCREEN
    canvas = Canvas(w, h)
    ctx = canvas.ctx
    rng = random.Random(118)
    ctx.rectangle(0, 0, w, h)
    fill_with(ctx, linear_gradient(0, 0, w, h, (0, hex_rgb("#e9f3ff")), (0.5, hex_rgb("#f4f0ff")),
                                   (1, hex_rgb("#fff0f6"))))
    for y in range(12, h, 24):
        for x in range(12, w, 24):
            circle(ctx, x, y, 1.4)
    fill_with(ctx, (*hex_rgb("#9aa8d8"), 0.18))
    _bokeh(canvas, rng, hex_rgb("#b9a8ff"), 10, 0.12)
    for cx, cy, r in ((90, 650, 160), (1200, 90, 150)):
        _orbits(ctx, cx, cy, r, (*hex_rgb("#8c7cf0"), 0.1))
    for _ in range(18):
        x, y, r = rng.uniform(0, w), rng.uniform(0, h), rng.uniform(4, 9)
        soft_star(ctx, x, y, r, r * 0.25)
        fill_with(ctx, (*WHITE, 0.9))
    return canvas


def build(out: Catalogue):
    for group in GROUPS:
        out.save(draw_stage(group), f"Textures/bg/stage_bg_{group.tag}.png",
                 "play-screen background for stages of group PP, 1280x720, dark and calm",
                 "Textures/bg/stage_bg_PP.png, PP = 01..10")
    for key, colour in FLASHES.items():
        out.save(draw_flash(colour, key != "bad"), f"Textures/bg/judge_{key}.png",
                 f"judgement flash behind the \"{key}\" caption, 640x320, transparent edges")
    out.save(draw_title(), "Textures/bg/title.png", "title-screen background 1280x720, logo goes top centre")
    out.save(draw_map(), "Textures/bg/map.png", "stage-map background 1280x720, pale")
