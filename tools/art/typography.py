"""Text as vector paths, so lettering gets the same outlines, shadows and gradients as shapes."""

from dataclasses import dataclass

import cairo

from canvas import Canvas, PathFn
from palette import INK

ROUNDED = "Quicksand"       # friendly rounded letters; a round-joined stroke makes them chunky
GEOMETRIC = "Comfortaa"     # the game logo's letters


@dataclass(frozen=True)
class Font:
    family: str = ROUNDED
    size: float = 32
    weight: float = 0.10    # extra stroke, as a share of the size, that fattens and rounds the letters

    def apply(self, ctx: cairo.Context):
        ctx.select_font_face(self.family, cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
        ctx.set_font_size(self.size)

    @property
    def bolden(self) -> float:
        return self.size * self.weight


def text_shape(text: str, font: Font, cx: float, cy: float, by_cap: bool = True,
               width: float | None = None) -> PathFn:
    """A path of the text centred on (cx, cy); by_cap centres the capital height so baselines agree.

    With a width the text is squeezed horizontally to fit it."""
    def shape(ctx: cairo.Context):
        font.apply(ctx)
        ext = ctx.text_extents(text)
        scale = 1.0
        if width is not None and ext.width + font.bolden > width:
            scale = width / (ext.width + font.bolden)
        if by_cap:
            cap = ctx.text_extents("H")
            y = cy - cap.y_bearing / 2
        else:
            y = cy - ext.y_bearing - ext.height / 2
        ctx.save()
        ctx.translate(cx, y)
        ctx.scale(scale, 1.0)
        ctx.move_to(-ext.x_bearing - ext.width / 2, 0)
        ctx.text_path(text)
        ctx.restore()
    return shape


def draw_text(canvas: Canvas, text: str, font: Font, cx: float, cy: float, fill=INK,
              outlines: tuple[tuple[object, float], ...] = (), shadow: float = 0.0,
              by_cap: bool = True, width: float | None = None, shadow_alpha: float = 0.35):
    """Lettering in layers: blurred shadow, outlines (outermost first, widths added up), fill.

    Fill and outline colours may be cairo patterns (gradients)."""
    ctx = canvas.ctx
    shape = text_shape(text, font, cx, cy, by_cap, width)
    widths = [font.bolden]
    for _, w in reversed(outlines):
        widths.insert(0, widths[0] + 2 * w)
    if shadow:
        canvas.shadow(_stroked(shape, widths[0]), shadow, 0, shadow * 0.5, alpha=shadow_alpha)
    for (colour, _), w in zip(outlines, widths):
        _paint_stroked(ctx, shape, w, colour)
    _paint_stroked(ctx, shape, font.bolden, fill)


def _stroked(shape: PathFn, width: float) -> PathFn:
    def draw(ctx: cairo.Context):
        _paint_stroked(ctx, shape, width, (0, 0, 0))
    return draw


def _paint_stroked(ctx: cairo.Context, shape: PathFn, width: float, source):
    ctx.save()
    if isinstance(source, tuple):
        ctx.set_source_rgba(*source) if len(source) == 4 else ctx.set_source_rgb(*source)
    else:
        ctx.set_source(source)
    ctx.new_path()
    shape(ctx)
    if width > 0:
        ctx.set_line_width(width)
        ctx.set_line_join(cairo.LINE_JOIN_ROUND)
        ctx.stroke_preserve()
    ctx.fill()
    ctx.restore()
