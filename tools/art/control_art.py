"""Gauges (bar and ring), check boxes and the slider."""

import math

import cairo

from canvas import Canvas
from catalogue import Catalogue
from glyphs import draw_glyph, glyph_shape
from palette import GOLD, INK, WHITE, Rgb, darken, hex_rgb, lighten
from shapes import circle, fill_with, linear_gradient, rounded_rect, stroke_with, vertical_gradient
from ui_style import ACCENT, PRIMARY, SECONDARY, SUCCESS, TRACK, Candy, draw_candy

GAUGE = (420, 48)
FILL_INSET = 6                 # the fill picture sits this far inside the frame
FILLS = {
    "gauge_fill": (hex_rgb("#5fe08a"), hex_rgb("#22b0a0"), "green-teal"),
    "gauge_fill_exp": (hex_rgb("#7fc8ff"), hex_rgb("#6c5cf0"), "sky-to-violet experience"),
    "gauge_fill_burning": (hex_rgb("#ffe14d"), hex_rgb("#ff4d3d"), "yellow-to-red burning"),
}
RING = 128


def draw_gauge_frame() -> Canvas:
    w, h = GAUGE
    canvas = Canvas(w, h)
    ctx = canvas.ctx
    rounded_rect(ctx, 2, 2, w - 4, h - 4, (h - 4) / 2)
    fill_with(ctx, vertical_gradient(0, h, (0, darken(TRACK, 0.2), 0.9), (1, TRACK, 0.8)),
              preserve=True)
    stroke_with(ctx, WHITE, 3.5)
    rounded_rect(ctx, FILL_INSET, FILL_INSET + 2, w - 2 * FILL_INSET, 6, 3)
    fill_with(ctx, (0, 0, 0, 0.25))
    return canvas


def draw_gauge_fill(light: Rgb, deep: Rgb) -> Canvas:
    w, h = GAUGE[0] - 2 * FILL_INSET, GAUGE[1] - 2 * FILL_INSET
    canvas = Canvas(w, h)
    ctx = canvas.ctx
    rounded_rect(ctx, 0, 0, w, h, h / 2)
    fill_with(ctx, linear_gradient(0, 0, w, 0, (0, deep), (1, light)), preserve=True)
    ctx.save()
    ctx.clip()
    for x in range(-h, w + h, 26):
        ctx.move_to(x, h)
        ctx.line_to(x + 12, h)
        ctx.line_to(x + 12 + h, 0)
        ctx.line_to(x + h, 0)
        ctx.close_path()
    fill_with(ctx, (*WHITE, 0.16))
    rounded_rect(ctx, h * 0.4, 3, w - h * 0.8, h * 0.32, h * 0.16)
    fill_with(ctx, (*WHITE, 0.45))
    ctx.restore()
    return canvas


def _ring(ctx: cairo.Context, width: float):
    ctx.new_path()
    ctx.arc(RING / 2, RING / 2, RING / 2 - 8 - width / 2, 0, 2 * math.pi)
    ctx.set_line_width(width)


def draw_ring(fill: bool) -> Canvas:
    canvas = Canvas(RING, RING)
    ctx = canvas.ctx
    width = 14
    if fill:
        def ring(c: cairo.Context):
            _ring(c, width)
            c.stroke()
        canvas.glow(ring, 4, GOLD, 0.8)
        _ring(ctx, width)
        ctx.set_source(vertical_gradient(0, RING, (0, hex_rgb("#fff08a")), (1, PRIMARY)))
        ctx.stroke()
        _ring(ctx, 3)
        ctx.set_source_rgba(*WHITE, 0.6)
        ctx.stroke()
    else:
        _ring(ctx, width + 4)
        ctx.set_source_rgba(*TRACK, 0.45)
        ctx.stroke()
    return canvas


def draw_check(on: bool) -> Canvas:
    canvas = Canvas(80, 80)
    colour = SUCCESS if on else lighten(ACCENT, 0.6)
    draw_candy(canvas, 8, 8, 64, 64, Candy(colour if on else WHITE, 16, lip=6, shadow=4,
                                            outline=3))
    if not on:
        rounded_rect(canvas.ctx, 8, 8, 64, 58, 16)
        stroke_with(canvas.ctx, colour, 3)
    else:
        canvas.shadow(glyph_shape("check", 42, 38, 60), 2, alpha=0.4, colour=darken(SUCCESS, 0.6))
        draw_glyph(canvas.ctx, "check", 42, 36, 60, WHITE)
    return canvas


def draw_slider_track(filled: bool) -> Canvas:
    w, h = 400, 32
    canvas = Canvas(w, h)
    ctx = canvas.ctx
    rounded_rect(ctx, 2, 4, w - 4, h - 8, (h - 8) / 2)
    if filled:
        fill_with(ctx, linear_gradient(0, 0, w, 0, (0, SECONDARY), (1, lighten(SECONDARY, 0.3))),
                  preserve=True)
        stroke_with(ctx, darken(SECONDARY, 0.3), 2)
        rounded_rect(ctx, 12, 8, w - 24, 5, 2.5)
        fill_with(ctx, (*WHITE, 0.45))
    else:
        fill_with(ctx, vertical_gradient(4, h - 4, (0, darken(TRACK, 0.1), 0.45), (1, TRACK, 0.3)),
                  preserve=True)
        stroke_with(ctx, (*WHITE, 0.9), 2.5)
    return canvas


def draw_knob() -> Canvas:
    canvas = Canvas(64, 64)
    ctx = canvas.ctx
    canvas.shadow(lambda c: circle(c, 32, 33, 24), 4, 0, 2, INK, 0.4)
    circle(ctx, 32, 32, 24)
    fill_with(ctx, vertical_gradient(8, 56, (0, WHITE), (1, hex_rgb("#e4e8f6"))), preserve=True)
    stroke_with(ctx, darken(SECONDARY, 0.2), 3)
    circle(ctx, 32, 32, 10)
    fill_with(ctx, vertical_gradient(22, 42, (0, lighten(SECONDARY, 0.3)), (1, SECONDARY)))
    return canvas


def build(out: Catalogue):
    w, h = GAUGE
    out.save(draw_gauge_frame(), "Textures/ui/gauge_frame.png",
             f"horizontal gauge frame {w}x{h}, 9-slice 24 px left/right; fill sits {FILL_INSET} px inside")
    for name, (light, deep, label) in FILLS.items():
        out.save(draw_gauge_fill(light, deep), f"Textures/ui/{name}.png",
                 f"horizontal gauge fill, {label}, {w - 2 * FILL_INSET}x{h - 2 * FILL_INSET} (fill left to right)")
    out.save(draw_ring(False), "Textures/ui/gauge_ring_back.png",
             "radial stage gauge track 128x128 (ring round a map tile)")
    out.save(draw_ring(True), "Textures/ui/gauge_ring_fill.png",
             "radial stage gauge fill 128x128, gold ring for a radial 360 fill")
    out.save(draw_check(False), "Textures/ui/check_off.png", "check box, empty, 80x80")
    out.save(draw_check(True), "Textures/ui/check_on.png", "check box, ticked, 80x80")
    out.save(draw_slider_track(False), "Textures/ui/slider_track.png",
             "slider track 400x32, 9-slice 16 px left/right")
    out.save(draw_slider_track(True), "Textures/ui/slider_fill.png",
             "slider fill 400x32, 9-slice 16 px left/right")
    out.save(draw_knob(), "Textures/ui/slider_knob.png", "slider knob 64x64")
