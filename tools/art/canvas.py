"""A cairo surface with the few effects cairo lacks: blurred shadows and glows."""

import math
from pathlib import Path
from typing import Callable

import cairo
import numpy as np

from palette import Rgb

PathFn = Callable[[cairo.Context], None]


class Canvas:
    def __init__(self, width: int, height: int):
        self.width, self.height = width, height
        self.surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, width, height)
        self.ctx = cairo.Context(self.surface)
        self.ctx.set_antialias(cairo.ANTIALIAS_BEST)

    def save(self, path: Path) -> Path:
        path.parent.mkdir(parents=True, exist_ok=True)
        self.surface.flush()
        self.surface.write_to_png(str(path))
        return path

    def shadow(self, shape: PathFn, blur: float, dx: float = 0, dy: float = 0,
               colour: Rgb = (0, 0, 0), alpha: float = 0.35):
        """Paints a blurred copy of the shape's silhouette, offset, under what is drawn next."""
        matrix = self.ctx.get_matrix()
        scale = math.hypot(matrix.xx, matrix.yx)
        mask = _silhouette(self.width, self.height, shape, matrix)
        ddx, ddy = matrix.transform_distance(dx, dy)
        self._paint_alpha(_blur(mask, blur * scale) * alpha, colour, ddx, ddy)

    def glow(self, shape: PathFn, blur: float, colour: Rgb, alpha: float = 1.0):
        self.shadow(shape, blur, 0, 0, colour, alpha)

    def _paint_alpha(self, coverage: np.ndarray, colour: Rgb, dx: float, dy: float):
        layer = cairo.ImageSurface(cairo.FORMAT_ARGB32, self.width, self.height)
        pixels = _pixels(layer)
        coverage = np.clip(coverage, 0.0, 1.0)
        r, g, b = colour
        # Cairo stores premultiplied BGRA on little-endian machines.
        pixels[..., 0] = np.round(coverage * b * 255)
        pixels[..., 1] = np.round(coverage * g * 255)
        pixels[..., 2] = np.round(coverage * r * 255)
        pixels[..., 3] = np.round(coverage * 255)
        layer.mark_dirty()
        self.ctx.save()
        self.ctx.identity_matrix()
        self.ctx.set_source_surface(layer, dx, dy)
        self.ctx.paint()
        self.ctx.restore()


def _pixels(surface: cairo.ImageSurface) -> np.ndarray:
    h, stride = surface.get_height(), surface.get_stride()
    data = np.ndarray(shape=(h, stride), dtype=np.uint8, buffer=surface.get_data())
    return data.reshape(h, stride // 4, 4)[:, :surface.get_width()]


def _silhouette(width: int, height: int, shape: PathFn, matrix: cairo.Matrix) -> np.ndarray:
    scratch = cairo.ImageSurface(cairo.FORMAT_ARGB32, width, height)
    ctx = cairo.Context(scratch)
    ctx.set_matrix(matrix)
    ctx.set_source_rgb(0, 0, 0)
    shape(ctx)
    ctx.fill()
    scratch.flush()
    return _pixels(scratch)[..., 3].astype(np.float32) / 255.0


def _blur(mask: np.ndarray, radius: float) -> np.ndarray:
    # Three box passes per axis are close enough to a Gaussian of the given radius.
    box = max(1, int(round(radius / math.sqrt(3))))
    for axis in (0, 1):
        for _ in range(3):
            mask = _box_blur(mask, box, axis)
    return mask


def _box_blur(mask: np.ndarray, r: int, axis: int) -> np.ndarray:
    pad = [(0, 0), (0, 0)]
    pad[axis] = (r + 1, r)
    padded = np.pad(mask, pad)
    summed = np.cumsum(padded, axis=axis, dtype=np.float64)
    n = mask.shape[axis]
    hi = np.take(summed, np.arange(2 * r + 1, 2 * r + 1 + n), axis=axis)
    lo = np.take(summed, np.arange(0, n), axis=axis)
    return ((hi - lo) / (2 * r + 1)).astype(np.float32)


def load_png(path: Path) -> cairo.ImageSurface:
    return cairo.ImageSurface.create_from_png(str(path))
