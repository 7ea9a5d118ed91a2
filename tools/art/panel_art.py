"""Popup panels and the other 9-slice backgrounds: title ribbon, backdrop, bars, slots, fields, lists.

Decoration lives only in the corners, so every edge and the centre stretch cleanly."""

import cairo

from canvas import Canvas
from catalogue import Catalogue
from palette import GOLD, INK, WHITE, darken, lighten, mix
from shapes import circle, ellipse, fill_with, rounded_rect, stroke_with, vertical_gradient
from ui_style import ACCENT, PAPER, PRIMARY, RIM, SECONDARY, TRACK, Candy, draw_candy

PANEL = 256
PANEL_INSET = 72               # border of the panel's 9-slice on every side
PANEL_MARGIN = 14              # transparent room for the shadow


def _corner_atom(ctx: cairo.Context, cx: float, cy: float, tilt: float):
    ctx.save()
    ctx.translate(cx, cy)
    ctx.rotate(tilt)
    ellipse(ctx, 0, 0, 13, 5.5)
    stroke_with(ctx, (*lighten(RIM, 0.45), 0.9), 2)
    ctx.restore()
    circle(ctx, cx, cy, 3.4)
    fill_with(ctx, (*GOLD, 1))


def draw_panel() -> Canvas:
    canvas = Canvas(PANEL, PANEL)
    ctx, m = canvas.ctx, PANEL_MARGIN
    size = PANEL - 2 * m

    def outer(c: cairo.Context):
        rounded_rect(c, m, m, size, size, 46)

    canvas.shadow(outer, 9, 0, 5, INK, 0.4)
    outer(ctx)
    fill_with(ctx, vertical_gradient(m, m + size, (0, lighten(RIM, 0.15)), (1, darken(RIM, 0.2))))
    rounded_rect(ctx, m + 10, m + 10, size - 20, size - 20, 36)
    fill_with(ctx, PAPER, preserve=True)
    stroke_with(ctx, darken(PAPER, 0.12), 2)
    rounded_rect(ctx, m + 19, m + 19, size - 38, size - 38, 28)
    ctx.set_dash([7, 6])
    stroke_with(ctx, (*mix(PAPER, RIM, 0.22), 1), 2)
    ctx.set_dash([])
    for cx, cy, tilt in ((m + 36, m + 36, 0.7), (PANEL - m - 36, m + 36, -0.7),
                         (m + 36, PANEL - m - 36, -0.7), (PANEL - m - 36, PANEL - m - 36, 0.7)):
        _corner_atom(ctx, cx, cy, tilt)
    return canvas


def draw_title_ribbon() -> Canvas:
    w, h = 360, 96
    canvas = Canvas(w, h)
    ctx = canvas.ctx
    for side in (-1, 1):
        x = 0 if side < 0 else w
        ctx.move_to(x, 30)
        ctx.line_to(x - side * 52, 30)
        ctx.line_to(x - side * 52, 86)
        ctx.line_to(x, 86)
        ctx.line_to(x - side * 16, 58)
        ctx.close_path()
        fill_with(ctx, darken(PRIMARY, 0.25))
    draw_candy(canvas, 26, 10, w - 52, 76, Candy(PRIMARY, 22, lip=8, shadow=5))
    return canvas


def draw_dim() -> Canvas:
    canvas = Canvas(32, 32)
    canvas.ctx.rectangle(0, 0, 32, 32)
    fill_with(canvas.ctx, (*mix(INK, (0, 0, 0), 0.35), 0.66))
    return canvas


def draw_bar(w: int, h: int, alpha: float) -> Canvas:
    """A translucent pill for the top strip, score and item bars."""
    canvas = Canvas(w, h)
    ctx = canvas.ctx
    rounded_rect(ctx, 2, 2, w - 4, h - 4, (h - 4) / 2)
    fill_with(ctx, vertical_gradient(0, h, (0, lighten(TRACK, 0.12), alpha),
                                     (1, darken(TRACK, 0.2), alpha)), preserve=True)
    stroke_with(ctx, (*WHITE, 0.35), 2.5)
    return canvas


def draw_slot(selected: bool) -> Canvas:
    canvas = Canvas(128, 128)
    ctx = canvas.ctx
    colour = PRIMARY if selected else lighten(ACCENT, 0.55)
    draw_candy(canvas, 8, 8, 112, 112, Candy(colour, 26, lip=8, shadow=5))
    rounded_rect(ctx, 18, 16, 92, 84, 18)
    fill_with(ctx, (*PAPER, 0.9 if not selected else 1.0))
    if selected:
        rounded_rect(ctx, 12, 11, 104, 94, 22)
        stroke_with(ctx, (*GOLD, 1), 3.5)
    return canvas


def draw_field(w: int, h: int, arrow: bool) -> Canvas:
    """A white entry field; with an arrow it is the drop-down box."""
    canvas = Canvas(w, h)
    ctx = canvas.ctx
    canvas.shadow(lambda c: rounded_rect(c, 4, 6, w - 8, h - 10, 20), 4, alpha=0.25)
    rounded_rect(ctx, 4, 4, w - 8, h - 10, 20)
    fill_with(ctx, vertical_gradient(4, h - 6, (0, WHITE), (1, mix(WHITE, PAPER, 0.8))),
              preserve=True)
    stroke_with(ctx, lighten(ACCENT, 0.35), 3)
    if arrow:
        cx, cy = w - 36, (h - 6) / 2 + 2
        circle(ctx, cx, cy, 19)
        fill_with(ctx, vertical_gradient(cy - 19, cy + 19, (0, lighten(ACCENT, 0.25)), (1, ACCENT)))
        ctx.move_to(cx - 9, cy - 4)
        ctx.line_to(cx, cy + 6)
        ctx.line_to(cx + 9, cy - 4)
        stroke_with(ctx, WHITE, 5)
    return canvas


def draw_list_back() -> Canvas:
    canvas = Canvas(128, 128)
    ctx = canvas.ctx
    canvas.shadow(lambda c: rounded_rect(c, 8, 8, 112, 112, 18), 6, 0, 3, alpha=0.3)
    rounded_rect(ctx, 8, 8, 112, 112, 18)
    fill_with(ctx, WHITE, preserve=True)
    stroke_with(ctx, lighten(ACCENT, 0.35), 3)
    return canvas


def draw_list_row() -> Canvas:
    canvas = Canvas(128, 56)
    rounded_rect(canvas.ctx, 4, 4, 120, 48, 14)
    fill_with(canvas.ctx, (*lighten(SECONDARY, 0.7), 1))
    return canvas


def draw_scroll(w: int, h: int, handle: bool) -> Canvas:
    canvas = Canvas(w, h)
    ctx = canvas.ctx
    rounded_rect(ctx, 2, 2, w - 4, h - 4, (w - 4) / 2)
    if handle:
        fill_with(ctx, vertical_gradient(0, h, (0, lighten(ACCENT, 0.3)), (1, ACCENT)),
                  preserve=True)
        stroke_with(ctx, darken(ACCENT, 0.35), 2)
        rounded_rect(ctx, w / 2 - 3, 10, 4, h - 20, 2)
        fill_with(ctx, (*WHITE, 0.5))
    else:
        fill_with(ctx, (*TRACK, 0.25))
    return canvas


def build(out: Catalogue):
    out.save(draw_panel(), "Textures/ui/popup_panel.png",
             f"popup panel 256x256, 9-slice {PANEL_INSET} px each side, plain paper centre")
    out.save(draw_title_ribbon(), "Textures/ui/popup_title.png",
             "popup title ribbon 360x96, 9-slice left/right 70 px, top/bottom 0")
    out.save(draw_dim(), "Textures/ui/dim.png", "dimmed full-screen backdrop, stretch to fill")
    out.save(draw_bar(256, 72, 0.72), "Textures/ui/bar.png",
             "translucent navy pill for the top strip, score and item bars, 9-slice 36 px")
    out.save(draw_bar(64, 64, 0.5), "Textures/ui/bar_small.png",
             "small translucent pill (counters, badges), 9-slice 30 px")
    out.save(draw_slot(False), "Textures/ui/item_slot.png", "item slot 128x128 behind an item icon")
    out.save(draw_slot(True), "Textures/ui/item_slot_selected.png", "item slot, ticked/selected")
    out.save(draw_field(360, 80, True), "Textures/ui/dropdown.png",
             "drop-down box 360x80 with arrow, 9-slice left 28, right 72, top/bottom 24")
    out.save(draw_field(360, 80, False), "Textures/ui/field.png",
             "white field 360x80 for values and labels, 9-slice 28 px")
    out.save(draw_list_back(), "Textures/ui/dropdown_list.png",
             "drop-down list background 128x128, 9-slice 32 px")
    out.save(draw_list_row(), "Textures/ui/dropdown_item_selected.png",
             "highlight of the selected drop-down row 128x56, 9-slice 20 px")
    out.save(draw_scroll(24, 256, False), "Textures/ui/scroll_track.png",
             "scroll bar track 24x256, 9-slice top/bottom 12 px")
    out.save(draw_scroll(24, 96, True), "Textures/ui/scroll_handle.png",
             "scroll bar handle 24x96, 9-slice top/bottom 12 px")
