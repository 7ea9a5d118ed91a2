"""Element pictures (symbol and number on a transparent ground) and the creature frames under them."""

from canvas import Canvas
from catalogue import Catalogue
from creature import BELLY_CY, BOX, draw_nuklet
from palette import GROUPS, INK, WHITE, mix
from periodic import ELEMENTS, symbol
from typography import Font, draw_text

SYMBOL_FONT = Font(size=39, weight=0.09)
NUMBER_FONT = Font(size=14, weight=0.07)
SYMBOL_WIDTH = 62       # the belly's width at the symbol's height, less a margin


def draw_element(canvas: Canvas, number: int, x: float = 0, y: float = 0, size: float = BOX):
    ctx = canvas.ctx
    ctx.save()
    ctx.translate(x, y)
    ctx.scale(size / BOX, size / BOX)
    draw_text(canvas, symbol(number), SYMBOL_FONT, 64, BELLY_CY - 6, fill=INK,
              outlines=((WHITE, 2.5),), shadow=2.0, shadow_alpha=0.25, width=SYMBOL_WIDTH)
    draw_text(canvas, str(number), NUMBER_FONT, 64, BELLY_CY + 21, fill=mix(INK, WHITE, 0.25),
              outlines=((WHITE, 1.5),))
    ctx.restore()


def build(out: Catalogue):
    for number in range(1, ELEMENTS + 1):
        canvas = Canvas(BOX, BOX)
        draw_element(canvas, number)
        out.save(canvas, f"Textures/unit/element/element_{number:03d}.png",
                 "element picture: symbol large, atomic number small, transparent, 128x128; drawn "
                 "to sit on a frame's belly", "Textures/unit/element/element_NNN.png, NNN = 001..118")
    for group in GROUPS:
        canvas = Canvas(BOX, BOX)
        draw_nuklet(canvas, group)
        out.save(canvas, f"Textures/unit/back/edge_{group.tag}.png",
                 "Nuklet creature frame of group PP (1 alkali metal ... 10 unknown), 128x128; the "
                 "element picture goes on top at the same size", "Textures/unit/back/edge_PP.png, PP = 01..10")
