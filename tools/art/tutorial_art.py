"""Tutorial overlay pieces: a professor Nuklet who explains, its speech bubble and a tapping hand."""

import cairo

from canvas import Canvas
from catalogue import Catalogue
from creature import Pose, draw_nuklet
from palette import GOLD, GROUPS, INK, WHITE, darken, hex_rgb, lighten
from shapes import circle, ellipse, fill_with, rounded_rect, soft_star, stroke_with, vertical_gradient
from ui_style import ACCENT, PAPER

SKIN = hex_rgb("#ffd9b8")


def draw_guide() -> Canvas:
    """Hydrogen's Nuklet in glasses and a graduation cap (drawn in the creature's 128-unit box)."""
    canvas = Canvas(256, 256)
    ctx = canvas.ctx
    x, y, size = 12, 14, 232
    draw_nuklet(canvas, GROUPS[5], x, y, size, Pose(facing=0.4, crest=False))
    ctx.save()
    ctx.translate(x, y)
    ctx.scale(size / 128, size / 128)
    for side in (-1, 1):
        circle(ctx, 64 + side * 19 + 1.6, 47, 11)
        stroke_with(ctx, INK, 2.6)
    ctx.move_to(64 - 8 + 1.6, 46)
    ctx.curve_to(64 - 3, 43, 64 + 3, 43, 64 + 8 + 1.6, 46)
    stroke_with(ctx, INK, 2.4)
    ctx.translate(64, 16)
    ctx.new_path()
    ctx.move_to(-19, 6)
    ctx.line_to(-19, 16)
    ctx.curve_to(-10, 22, 10, 22, 19, 16)
    ctx.line_to(19, 6)
    ctx.close_path()
    fill_with(ctx, INK)
    ctx.new_path()
    ctx.move_to(-36, 0)
    ctx.line_to(0, -14)
    ctx.line_to(36, 0)
    ctx.line_to(0, 14)
    ctx.close_path()
    fill_with(ctx, vertical_gradient(-14, 14, (0, lighten(INK, 0.3)), (1, INK)), preserve=True)
    stroke_with(ctx, darken(INK, 0.5), 1.6)
    ctx.new_path()
    ctx.move_to(0, 0)
    ctx.curve_to(15, 2, 26, 5, 28, 17)
    stroke_with(ctx, GOLD, 1.8)
    circle(ctx, 28, 19, 3)
    fill_with(ctx, GOLD)
    ctx.restore()
    return canvas


def draw_bubble() -> Canvas:
    """A speech bubble whose tail sits in the bottom-left corner, so it 9-slices with 48 px borders."""
    w, h = 256, 176
    canvas = Canvas(w, h)
    ctx = canvas.ctx

    def bubble(c: cairo.Context):
        rounded_rect(c, 8, 8, w - 16, h - 48, 30)
        c.move_to(30, h - 44)
        c.line_to(18, h - 10)
        c.line_to(58, h - 44)
        c.close_path()

    canvas.shadow(bubble, 6, 0, 4, INK, 0.3)
    bubble(ctx)
    fill_with(ctx, PAPER, preserve=True)
    stroke_with(ctx, lighten(ACCENT, 0.2), 4)
    rounded_rect(ctx, 13, 13, w - 26, h - 58, 26)
    fill_with(ctx, PAPER)
    return canvas


def draw_hand() -> Canvas:
    """A pointing hand with tap rings round the fingertip (tip at about 40, 20)."""
    canvas = Canvas(128, 128)
    ctx = canvas.ctx
    for r, a in ((18, 0.7), (28, 0.4)):
        circle(ctx, 40, 20, r)
        stroke_with(ctx, (*WHITE, a), 3)

    def hand(c: cairo.Context):
        rounded_rect(c, 32, 14, 17, 64, 8.5)
        for x, top in ((49, 50), (64, 54), (79, 60)):
            rounded_rect(c, x - 1, top, 16, 36, 8)
        rounded_rect(c, 30, 66, 64, 50, 20)
        c.save()
        c.translate(30, 80)
        c.rotate(-0.6)
        rounded_rect(c, -26, -8, 30, 16, 8)
        c.restore()

    canvas.shadow(hand, 4, 2, 4, INK, 0.35)
    ctx.push_group()
    hand(ctx)
    fill_with(ctx, vertical_gradient(14, 116, (0, lighten(SKIN, 0.3)), (1, SKIN)))
    ctx.pop_group_to_source()
    ctx.paint()
    ctx.save()
    hand(ctx)
    ctx.restore()
    stroke_with(ctx, darken(SKIN, 0.45), 2.6)
    ellipse(ctx, 40, 26, 4, 6)
    fill_with(ctx, (*WHITE, 0.6))
    for x, y in ((96, 30), (18, 50)):
        soft_star(ctx, x, y, 8, 2)
        fill_with(ctx, WHITE)
    return canvas


def build(out: Catalogue):
    out.save(draw_guide(), "Textures/ui/tutorial_guide.png",
             "tutorial guide: professor Nuklet with glasses and cap, 256x256")
    out.save(draw_bubble(), "Textures/ui/tutorial_bubble.png",
             "tutorial speech bubble 256x176, tail bottom-left, 9-slice 48, 48, 40, 64")
    out.save(draw_hand(), "Textures/ui/tutorial_hand.png",
             "tutorial tapping hand 128x128, fingertip near (40, 20)")
