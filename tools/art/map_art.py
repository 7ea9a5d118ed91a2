"""Stage-map tiles and markers, the quiz marks, the states of matter and the result stars."""

import math

import cairo

from canvas import Canvas
from catalogue import Catalogue
from palette import GOLD, INK, WHITE, Rgb, darken, hex_rgb, lighten, mix
from shapes import (circle, ellipse, fill_with, radial_gradient, rounded_rect, star, stroke_with,
                    vertical_gradient)
from ui_style import DANGER, MUTED, PAPER, PRIMARY, SECONDARY, SUCCESS

TILE = 128
STATE_COLOURS = {"solid": hex_rgb("#b07a4f"), "gas": hex_rgb("#7cc4f2"),
                 "liquid": hex_rgb("#3f86f5"), "synthetic": hex_rgb("#b25fe0")}


def _tile(canvas: Canvas, top: Rgb, bottom: Rgb, rim: Rgb):
    ctx = canvas.ctx
    canvas.shadow(lambda c: rounded_rect(c, 8, 10, 112, 112, 24), 4, alpha=0.3)
    rounded_rect(ctx, 8, 8, 112, 112, 24)
    fill_with(ctx, vertical_gradient(8, 120, (0, top), (1, bottom)), preserve=True)
    stroke_with(ctx, rim, 3)
    rounded_rect(ctx, 16, 14, 96, 30, 14)
    fill_with(ctx, vertical_gradient(14, 44, (0, WHITE, 0.35), (1, WHITE, 0.0)))


def draw_locked_tile() -> Canvas:
    canvas = Canvas(TILE, TILE)
    _tile(canvas, lighten(MUTED, 0.1), darken(MUTED, 0.2), darken(MUTED, 0.35))
    return canvas


def draw_next_tile() -> Canvas:
    canvas = Canvas(TILE, TILE)
    rim = lambda c: (rounded_rect(c, 8, 8, 112, 112, 24), c.set_line_width(8), c.stroke())
    canvas.glow(rim, 6, GOLD, 0.9)
    _tile(canvas, WHITE, mix(PAPER, GOLD, 0.25), darken(GOLD, 0.2))
    return canvas


def draw_open_tile() -> Canvas:
    canvas = Canvas(TILE, TILE)
    _tile(canvas, WHITE, mix(PAPER, SECONDARY, 0.12), lighten(SECONDARY, 0.3))
    return canvas


def draw_next_marker() -> Canvas:
    """A bouncing pin that points down at the next stage."""
    canvas = Canvas(96, 120)
    ctx = canvas.ctx

    def pin(c: cairo.Context):
        c.new_sub_path()
        c.arc(48, 44, 36, math.pi * 0.8, math.pi * 2.2)
        c.line_to(48, 112)
        c.close_path()

    canvas.shadow(pin, 4, 0, 3, INK, 0.35)
    pin(ctx)
    fill_with(ctx, vertical_gradient(8, 112, (0, lighten(PRIMARY, 0.3)), (1, darken(PRIMARY, 0.15))),
              preserve=True)
    stroke_with(ctx, darken(PRIMARY, 0.45), 3)
    circle(ctx, 48, 44, 24)
    fill_with(ctx, WHITE)
    star(ctx, 48, 46, 18, 8)
    fill_with(ctx, GOLD, preserve=True)
    stroke_with(ctx, darken(GOLD, 0.4), 2)
    return canvas


def draw_flag() -> Canvas:
    """Marks the first element chosen for a quiz test."""
    canvas = Canvas(96, 96)
    ctx = canvas.ctx
    rounded_rect(ctx, 22, 10, 7, 80, 3.5)
    fill_with(ctx, darken(MUTED, 0.3))
    ctx.move_to(29, 14)
    ctx.curve_to(46, 6, 56, 22, 78, 14)
    ctx.line_to(78, 50)
    ctx.curve_to(56, 58, 46, 42, 29, 50)
    ctx.close_path()
    fill_with(ctx, vertical_gradient(8, 56, (0, lighten(SUCCESS, 0.25)), (1, SUCCESS)), preserve=True)
    stroke_with(ctx, darken(SUCCESS, 0.45), 3)
    ellipse(ctx, 26, 90, 14, 4)
    fill_with(ctx, (*INK, 0.25))
    return canvas


def _mark(canvas: Canvas, paint, colour: Rgb):
    """Draws a mark three times: white outline, coloured body, light sheen, with a shadow."""
    canvas.shadow(lambda c: paint(c, 40), 6, 0, 5, INK, 0.35)
    paint(canvas.ctx, 40, WHITE)
    paint(canvas.ctx, 26, vertical_gradient(20, 180, (0, lighten(colour, 0.3)), (1, colour)))
    paint(canvas.ctx, 6, (*WHITE, 0.5), sheen=True)


def draw_right_mark() -> Canvas:
    canvas = Canvas(200, 200)

    def ring(c: cairo.Context, width: float, source=(0, 0, 0), sheen: bool = False):
        c.new_path()
        if sheen:
            c.arc(100, 100, 66, math.pi * 1.1, math.pi * 1.5)
        else:
            c.arc(100, 100, 66, 0, 2 * math.pi)
        _stroke_source(c, source, width)
    _mark(canvas, ring, SUCCESS)
    return canvas


def draw_wrong_mark() -> Canvas:
    canvas = Canvas(200, 200)

    def cross(c: cairo.Context, width: float, source=(0, 0, 0), sheen: bool = False):
        c.new_path()
        if sheen:
            c.move_to(52, 44)
            c.line_to(70, 62)
        else:
            for (x0, y0, x1, y1) in ((44, 44, 156, 156), (156, 44, 44, 156)):
                c.move_to(x0, y0)
                c.line_to(x1, y1)
        _stroke_source(c, source, width)
    _mark(canvas, cross, DANGER)
    return canvas


def _stroke_source(ctx: cairo.Context, source, width: float):
    if isinstance(source, tuple):
        ctx.set_source_rgba(*source) if len(source) == 4 else ctx.set_source_rgb(*source)
    else:
        ctx.set_source(source)
    ctx.set_line_width(width)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.stroke()


def _state_picture(ctx: cairo.Context, state: str):
    if state == "solid":
        for x, y in ((34, 52), (62, 52), (48, 28)):
            rounded_rect(ctx, x - 12, y - 12, 26, 26, 6)
            fill_with(ctx, WHITE, preserve=True)
            stroke_with(ctx, darken(STATE_COLOURS[state], 0.4), 2.5)
    elif state == "liquid":
        ctx.move_to(48, 16)
        ctx.curve_to(58, 32, 70, 44, 70, 56)
        ctx.curve_to(70, 70, 60, 78, 48, 78)
        ctx.curve_to(36, 78, 26, 70, 26, 56)
        ctx.curve_to(26, 44, 38, 32, 48, 16)
        ctx.close_path()
        fill_with(ctx, WHITE)
        ellipse(ctx, 40, 58, 4, 7)
        fill_with(ctx, (*STATE_COLOURS[state], 0.5))
    elif state == "gas":
        for cx, cy, r in ((36, 52, 14), (54, 44, 18), (66, 56, 12), (48, 60, 12)):
            circle(ctx, cx, cy, r)
        fill_with(ctx, WHITE)
        for cx, cy, r in ((30, 26, 5), (68, 24, 4), (76, 36, 3)):
            circle(ctx, cx, cy, r)
        fill_with(ctx, (*WHITE, 0.8))
    else:
        ctx.move_to(40, 18)
        ctx.line_to(56, 18)
        ctx.line_to(56, 38)
        ctx.line_to(72, 70)
        ctx.curve_to(74, 76, 70, 80, 64, 80)
        ctx.line_to(32, 80)
        ctx.curve_to(26, 80, 22, 76, 24, 70)
        ctx.line_to(40, 38)
        ctx.close_path()
        fill_with(ctx, WHITE)
        ctx.move_to(33, 60)
        ctx.line_to(63, 60)
        ctx.line_to(69, 72)
        ctx.curve_to(70, 75, 68, 76, 65, 76)
        ctx.line_to(31, 76)
        ctx.curve_to(28, 76, 26, 75, 27, 72)
        ctx.close_path()
        fill_with(ctx, lighten(STATE_COLOURS[state], 0.2))
        star(ctx, 70, 26, 8, 3.2, 4)
        fill_with(ctx, GOLD)


def draw_state(state: str) -> Canvas:
    canvas = Canvas(96, 96)
    colour = STATE_COLOURS[state]
    ctx = canvas.ctx
    canvas.shadow(lambda c: circle(c, 48, 50, 42), 3, alpha=0.3)
    circle(ctx, 48, 48, 42)
    fill_with(ctx, radial_gradient(48, 48, 46, (0, lighten(colour, 0.35)), (1, colour),
                                   fx=36, fy=32), preserve=True)
    stroke_with(ctx, darken(colour, 0.4), 3)
    _state_picture(ctx, state)
    return canvas


def draw_star(on: bool) -> Canvas:
    canvas = Canvas(96, 96)
    ctx = canvas.ctx
    shape = lambda c: star(c, 48, 52, 42, 20)
    if on:
        canvas.glow(shape, 5, GOLD, 0.6)
    shape(ctx)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    top, bottom = (hex_rgb("#fff2a0"), hex_rgb("#ffb627")) if on else (lighten(MUTED, 0.4), MUTED)
    fill_with(ctx, vertical_gradient(10, 90, (0, top), (1, bottom)), preserve=True)
    stroke_with(ctx, darken(bottom, 0.4) if on else (*WHITE, 0.6), 4)
    if on:
        ellipse(ctx, 38, 40, 6, 4)
        fill_with(ctx, (*WHITE, 0.7))
    return canvas


def build(out: Catalogue):
    out.save(draw_locked_tile(), "Textures/ui/tile_locked.png",
             "stage-map tile back of a locked stage 128x128 (number drawn on top)")
    out.save(draw_next_tile(), "Textures/ui/tile_next.png",
             "stage-map tile back of the next stage, gold glow (ring gauge goes over it)")
    out.save(draw_open_tile(), "Textures/ui/tile_open.png",
             "stage-map tile back under a completed element (frame and picture go over it)")
    out.save(draw_next_marker(), "Textures/ui/marker_next.png",
             "\"next stage\" pin 96x120, its tip at the bottom centre")
    out.save(draw_flag(), "Textures/ui/marker_quiz_start.png",
             "flag 96x96 on the first element picked for a quiz test")
    out.save(draw_right_mark(), "Textures/ui/quiz_right.png", "quiz right mark \"O\" 200x200")
    out.save(draw_wrong_mark(), "Textures/ui/quiz_wrong.png", "quiz wrong mark \"X\" 200x200")
    for state in STATE_COLOURS:
        out.save(draw_state(state), f"Textures/ui/state_{state}.png",
                 f"state-of-matter icon 96x96: {state}")
    out.save(draw_star(True), "Textures/ui/star_on.png", "result star, earned, 96x96")
    out.save(draw_star(False), "Textures/ui/star_off.png", "result star, not earned, 96x96")
