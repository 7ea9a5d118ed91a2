"""The game logo "Nuklets" and the studio logo "Quillmarsh" (a quill over a marsh at sunrise).

The studio emblem takes a progress record so the logo movie can build it up frame by frame."""

import math
from dataclasses import dataclass

import cairo

from canvas import Canvas
from catalogue import Catalogue
from creature import Pose, draw_nuklet
from palette import GOLD, GROUPS, INK, WHITE, darken, hex_rgb, lighten, mix
from shapes import circle, ellipse, fill_with, soft_star, stroke_with, vertical_gradient
from typography import GEOMETRIC, Font, text_shape

LOGO_FONT = Font(GEOMETRIC, 170, 0.07)
LOGO_COLOURS = [GROUPS[i].base for i in (0, 1, 2, 3, 5, 6, 8)]
TEAL = hex_rgb("#17697a")
DEEP = hex_rgb("#0f3f52")
REED = hex_rgb("#2f8f6a")
SUN = hex_rgb("#ffc35a")
FEATHER = hex_rgb("#fff6e6")
WORD_FONT = Font(GEOMETRIC, 84, 0.035)


def _letters(ctx: cairo.Context, text: str, font: Font, cx: float, cy: float):
    """Places each letter with a little bounce: (char, x, y, angle), centred on (cx, cy)."""
    font.apply(ctx)
    widths = [ctx.text_extents(ch).x_advance for ch in text]
    total = sum(widths) + font.bolden
    x = cx - total / 2 + font.bolden / 2
    placed = []
    for i, (ch, w) in enumerate(zip(text, widths)):
        placed.append((ch, x + w / 2, cy + (6 if i % 2 else -6), (-0.06 if i % 2 else 0.05)))
        x += w
    return placed


def _letter_shape(ch: str, font: Font, x: float, y: float, angle: float):
    def shape(ctx: cairo.Context):
        ctx.save()
        ctx.translate(x, y)
        ctx.rotate(angle)
        text_shape(ch, font, 0, 0)(ctx)
        ctx.restore()
    return shape


def _stroke_all(shapes, width: float):
    def draw(ctx: cairo.Context):
        for shape in shapes:
            ctx.new_path()
            shape(ctx)
            ctx.set_line_width(width)
            ctx.set_line_join(cairo.LINE_JOIN_ROUND)
            ctx.stroke_preserve()
            ctx.fill()
    return draw


def draw_game_logo() -> Canvas:
    w, h = 960, 400
    canvas = Canvas(w, h)
    ctx = canvas.ctx
    letters = _letters(ctx, "Nuklets", LOGO_FONT, w / 2 - 20, h / 2 + 30)
    shapes = [_letter_shape(ch, LOGO_FONT, x, y, a) for ch, x, y, a in letters]
    bold = LOGO_FONT.bolden
    _orbit(ctx, w / 2 - 20, h / 2 + 24, behind=True)
    canvas.shadow(_stroke_all(shapes, bold + 44), 10, 0, 8, INK, 0.45)
    for colour, extra in ((INK, 44), (WHITE, 26)):
        ctx.set_source_rgb(*colour)
        _stroke_all(shapes, bold + extra)(ctx)
    for (ch, x, y, a), shape, colour in zip(letters, shapes, LOGO_COLOURS):
        ctx.set_source(vertical_gradient(y - 70, y + 20, (0, lighten(colour, 0.45)), (1, colour)))
        _stroke_all([shape], bold)(ctx)
        ctx.save()
        ctx.new_path()
        shape(ctx)
        ctx.clip()
        ctx.rectangle(x - 80, y - 140, 160, 78)
        fill_with(ctx, (*WHITE, 0.28))
        ctx.restore()
    _orbit(ctx, w / 2 - 20, h / 2 + 24, behind=False)
    draw_nuklet(canvas, GROUPS[5], w - 215, 14, 150, Pose(facing=-0.6, joy=True))
    for x, y, r in ((120, 80, 16), (830, 330, 12), (70, 300, 10)):
        soft_star(ctx, x, y, r, r * 0.24)
        fill_with(ctx, WHITE)
    return canvas


def _orbit(ctx: cairo.Context, cx: float, cy: float, behind: bool):
    """A swoosh round the word; the back half is drawn under the letters, the front half over."""
    ctx.save()
    ctx.translate(cx, cy)
    ctx.rotate(-0.08)
    ctx.scale(1, 0.26)
    ctx.new_path()
    if behind:
        ctx.arc(0, 0, 430, math.pi * 1.05, math.pi * 1.95)
    else:
        ctx.arc(0, 0, 430, math.pi * 0.08, math.pi * 0.92)
    ctx.restore()
    path = ctx.copy_path()
    stroke_with(ctx, INK, 16)
    ctx.append_path(path)
    stroke_with(ctx, GOLD, 8)
    if not behind:
        circle(ctx, cx - 430 * math.cos(0.6) * 0.99, cy + 430 * 0.26 * math.sin(0.6) + 38, 14)
        fill_with(ctx, GOLD, preserve=True)
        stroke_with(ctx, INK, 5)


@dataclass(frozen=True)
class EmblemProgress:
    disc: float = 1.0       # 0..1: the disc grows in
    marsh: float = 1.0      # reeds rise and water lines draw
    quill: float = 1.0      # the quill glides in from the top right
    ripple: float = 1.0     # rings spread where the nib touches the water
    glint: float = 0.0      # a travelling shine over the feather (0 = none)


def draw_emblem(ctx: cairo.Context, cx: float, cy: float, r: float, p: EmblemProgress = EmblemProgress()):
    if p.disc <= 0:
        return
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(r / 100 * _ease(p.disc), r / 100 * _ease(p.disc))
    circle(ctx, 0, 0, 100)
    fill_with(ctx, vertical_gradient(-100, 100, (0, lighten(TEAL, 0.25)), (0.62, TEAL), (1, DEEP)))
    ctx.save()
    circle(ctx, 0, 0, 94)
    ctx.clip()
    circle(ctx, 4, 40, 40)
    fill_with(ctx, vertical_gradient(0, 44, (0, lighten(SUN, 0.45)), (1, SUN)))
    ctx.rectangle(-100, 40, 200, 60)
    fill_with(ctx, vertical_gradient(40, 100, (0, mix(TEAL, SUN, 0.25)), (1, DEEP)))
    _marsh(ctx, p.marsh)
    if p.ripple > 0:
        for k in range(3):
            t = max(0.0, min(1.0, p.ripple * 1.6 - k * 0.3))
            if t > 0:
                ellipse(ctx, -40, 42, 6 + 30 * t, 2 + 8 * t)
                stroke_with(ctx, (*WHITE, 0.8 * (1 - t * 0.7)), 2.2)
    ctx.restore()
    circle(ctx, 0, 0, 97)
    stroke_with(ctx, WHITE, 6, preserve=True)
    stroke_with(ctx, (*DEEP, 0.0), 1)
    ctx.new_path()
    _quill(ctx, p.quill, p.glint)
    ctx.restore()


def _marsh(ctx: cairo.Context, grow: float):
    for k, y in enumerate((44, 58, 72)):
        t = max(0.0, min(1.0, grow * 1.5 - k * 0.2))
        if t <= 0:
            continue
        ctx.new_path()
        for i in range(int(40 * t) + 1):
            x = -100 + i * 5
            ctx.line_to(x, y + 3 * math.sin(x * 0.09 + k))
        stroke_with(ctx, (*lighten(TEAL, 0.55), 0.9 - k * 0.2), 3.2)
    rise = _ease(max(0.0, min(1.0, grow)))
    for x, height, lean in ((52, 70, 0.1), (66, 92, -0.05), (80, 62, 0.14), (-78, 56, -0.12)):
        top = 62 - height * rise
        ctx.new_path()
        ctx.move_to(x, 80)
        ctx.curve_to(x, 50, x + lean * 60, top + 20, x + lean * 60, top)
        stroke_with(ctx, REED, 4)
        if rise > 0.6:
            ellipse(ctx, x + lean * 60, top + 10, 4.5, 11)
            fill_with(ctx, hex_rgb("#9b5b35"))
    for x, lean in ((58, -0.9), (74, 0.8), (-70, 0.7)):
        ctx.new_path()
        ctx.move_to(x, 100)
        ctx.curve_to(x, 80, x + lean * 14, 62 + (1 - rise) * 30, x + lean * 22,
                     52 + (1 - rise) * 40)
        stroke_with(ctx, lighten(REED, 0.15), 3)


def _quill(ctx: cairo.Context, arrive: float, glint: float):
    if arrive <= 0:
        return
    t = _ease(arrive)
    ctx.save()
    ctx.translate(60 * (1 - t), -70 * (1 - t))
    ctx.translate(-40, 40)             # the nib touches the water here
    ctx.rotate(0.62)
    _feather_path(ctx)
    fill_with(ctx, vertical_gradient(-150, 0, (0, WHITE), (1, mix(FEATHER, SUN, 0.3))), preserve=True)
    stroke_with(ctx, darken(FEATHER, 0.35), 2, preserve=True)
    ctx.save()
    ctx.clip()
    for k in range(6):
        y = -34 - k * 19
        ctx.new_path()
        ctx.move_to(4 + k * 0.9, y)
        ctx.line_to(-30, y + 16)
        ctx.move_to(4 + k * 0.9, y)
        ctx.line_to(30, y + 12)
        stroke_with(ctx, (*darken(FEATHER, 0.3), 0.6), 1.5)
    ctx.restore()
    ctx.new_path()
    ctx.move_to(0, 4)
    ctx.curve_to(4, -40, 10, -100, 14, -150)
    stroke_with(ctx, darken(GOLD, 0.2), 2.6)
    ctx.new_path()
    ctx.move_to(-3, 0)
    ctx.line_to(0, 14)
    ctx.line_to(3, 0)
    ctx.close_path()
    fill_with(ctx, INK)
    if 0 < glint < 1:
        ctx.save()
        _feather_path(ctx)
        ctx.clip()
        y = -150 * glint
        ctx.rectangle(-40, y - 10, 80, 20)
        fill_with(ctx, vertical_gradient(y - 10, y + 10, (0, WHITE, 0), (0.5, WHITE, 0.9),
                                         (1, WHITE, 0)))
        ctx.restore()
    ctx.restore()


def _feather_path(ctx: cairo.Context):
    ctx.new_path()
    ctx.move_to(0, 0)
    ctx.curve_to(-22, -40, -36, -100, 14, -150)
    ctx.curve_to(26, -90, 8, -30, 0, 0)
    ctx.close_path()


def _ease(t: float) -> float:
    t = max(0.0, min(1.0, t))
    return 1 - (1 - t) ** 3


def draw_wordmark(canvas: Canvas, cx: float, cy: float, reveal: float = 1.0, alpha: float = 1.0):
    """"Quillmarsh" in deep teal; reveal uncovers it from the left as if written."""
    ctx = canvas.ctx
    ctx.save()
    ctx.rectangle(0, 0, (cx - 300) + 640 * reveal, canvas.height)
    ctx.clip()
    ctx.push_group()
    shape = text_shape("Quillmarsh", WORD_FONT, cx, cy)
    ctx.new_path()
    shape(ctx)
    ctx.set_line_width(WORD_FONT.bolden)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.set_source(vertical_gradient(cy - 40, cy + 30, (0, TEAL), (1, DEEP)))
    ctx.stroke_preserve()
    ctx.fill()
    ctx.pop_group_to_source()
    ctx.paint_with_alpha(alpha)
    ctx.restore()


def draw_studio_logo() -> Canvas:
    canvas = Canvas(720, 460)
    canvas.shadow(lambda c: circle(c, 360, 170, 130), 10, 0, 6, DEEP, 0.3)
    draw_emblem(canvas.ctx, 360, 170, 130)
    draw_wordmark(canvas, 360, 380)
    return canvas


def build(out: Catalogue):
    out.save(draw_game_logo(), "Textures/ui/logo_nuklets.png",
             "game logo \"Nuklets\" 960x400 for the title screen")
    out.save(draw_studio_logo(), "Textures/ui/logo_quillmarsh.png",
             "studio logo \"Quillmarsh\" 720x460 (emblem and word), transparent")
