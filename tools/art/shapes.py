"""Path builders and fills; each adds to the current path and leaves stroking or filling to the caller."""

import math

import cairo

from palette import Rgb


def rounded_rect(ctx: cairo.Context, x: float, y: float, w: float, h: float, r: float):
    r = min(r, w / 2, h / 2)
    ctx.new_sub_path()
    ctx.arc(x + w - r, y + r, r, -math.pi / 2, 0)
    ctx.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
    ctx.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
    ctx.arc(x + r, y + r, r, math.pi, 1.5 * math.pi)
    ctx.close_path()


def circle(ctx: cairo.Context, cx: float, cy: float, r: float):
    ctx.new_sub_path()
    ctx.arc(cx, cy, r, 0, 2 * math.pi)
    ctx.close_path()


def ellipse(ctx: cairo.Context, cx: float, cy: float, rx: float, ry: float):
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(rx, ry)
    ctx.new_sub_path()
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.close_path()
    ctx.restore()


def star(ctx: cairo.Context, cx: float, cy: float, outer: float, inner: float, points: int = 5,
         turn: float = -math.pi / 2):
    ctx.new_sub_path()
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = turn + i * math.pi / points
        ctx.line_to(cx + r * math.cos(a), cy + r * math.sin(a))
    ctx.close_path()


def soft_star(ctx: cairo.Context, cx: float, cy: float, outer: float, inner: float, points: int = 4):
    """A sparkle: points joined by inward curves."""
    ctx.new_sub_path()
    step = math.pi / points
    for i in range(points):
        a = -math.pi / 2 + 2 * i * step
        tip = (cx + outer * math.cos(a), cy + outer * math.sin(a))
        nxt = -math.pi / 2 + 2 * (i + 1) * step
        mid = (cx + inner * math.cos(a + step), cy + inner * math.sin(a + step))
        end = (cx + outer * math.cos(nxt), cy + outer * math.sin(nxt))
        if i == 0:
            ctx.move_to(*tip)
        ctx.curve_to(*mid, *mid, *end)
    ctx.close_path()


def polygon(ctx: cairo.Context, cx: float, cy: float, r: float, sides: int, turn: float = -math.pi / 2):
    ctx.new_sub_path()
    for i in range(sides):
        a = turn + 2 * math.pi * i / sides
        ctx.line_to(cx + r * math.cos(a), cy + r * math.sin(a))
    ctx.close_path()


def vertical_gradient(y0: float, y1: float, *stops: tuple[float, Rgb] | tuple[float, Rgb, float]):
    grad = cairo.LinearGradient(0, y0, 0, y1)
    _add_stops(grad, stops)
    return grad


def linear_gradient(x0: float, y0: float, x1: float, y1: float, *stops):
    grad = cairo.LinearGradient(x0, y0, x1, y1)
    _add_stops(grad, stops)
    return grad


def radial_gradient(cx: float, cy: float, r: float, *stops, fx: float | None = None,
                    fy: float | None = None):
    grad = cairo.RadialGradient(cx if fx is None else fx, cy if fy is None else fy, 0, cx, cy, r)
    _add_stops(grad, stops)
    return grad


def _add_stops(grad, stops):
    for stop in stops:
        offset, rgb = stop[0], stop[1]
        alpha = stop[2] if len(stop) > 2 else 1.0
        grad.add_color_stop_rgba(offset, *rgb, alpha)


def fill_with(ctx: cairo.Context, source, preserve: bool = False):
    if isinstance(source, tuple):
        ctx.set_source_rgba(*source) if len(source) == 4 else ctx.set_source_rgb(*source)
    else:
        ctx.set_source(source)
    ctx.fill_preserve() if preserve else ctx.fill()


def stroke_with(ctx: cairo.Context, rgb, width: float, preserve: bool = False):
    ctx.set_source_rgba(*rgb) if len(rgb) == 4 else ctx.set_source_rgb(*rgb)
    ctx.set_line_width(width)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.stroke_preserve() if preserve else ctx.stroke()
