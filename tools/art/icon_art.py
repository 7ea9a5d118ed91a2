#!/usr/bin/python3
"""The desktop icon: a happy Nuklet on a rounded teal tile, the colours of the game's logo.

Drawn anew at each size of the hicolor icon theme, so the small ones stay crisp rather than being
shrunk from a large one. Writes packaging/icons/<N>x<N>/nuklets.png; generate.py makes them with its "icons" part.

    /usr/bin/python3 tools/art/icon_art.py"""

import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

from canvas import Canvas  # noqa: E402
from creature import BOX, Pose, draw_nuklet  # noqa: E402
from logo_art import DEEP, SUN, TEAL  # noqa: E402
from palette import GROUPS, lighten, mix  # noqa: E402
from shapes import rounded_rect, fill_with, vertical_gradient  # noqa: E402

SIZES = (16, 22, 24, 32, 48, 64, 128, 256, 512)
OUT = HERE.parent.parent / "packaging" / "icons"
ICON_GROUP = GROUPS[5]  # the reactive nonmetals' blue, hydrogen's colour on the map


def draw_icon(size: int) -> Canvas:
    canvas = Canvas(size, size)
    ctx = canvas.ctx
    unit = size / BOX
    ctx.save()
    ctx.scale(unit, unit)
    rounded_rect(ctx, 4, 4, BOX - 8, BOX - 8, 26)
    fill_with(ctx, vertical_gradient(4, BOX - 4, (0, lighten(TEAL, 0.3)), (0.6, TEAL), (1, DEEP)))
    rounded_rect(ctx, 4, BOX * 0.7, BOX - 8, BOX * 0.3 - 4, 26)
    fill_with(ctx, (*mix(TEAL, SUN, 0.3), 0.35))
    ctx.restore()
    inset = size * 0.1
    draw_nuklet(canvas, ICON_GROUP, inset, inset * 0.9, size - 2 * inset, Pose(joy=True))
    return canvas


def build(out: Path = OUT) -> list[Path]:
    return [draw_icon(size).save(out / f"{size}x{size}" / "nuklets.png") for size in SIZES]


if __name__ == "__main__":
    for path in build():
        print(f"icon: {path.relative_to(HERE.parent.parent)} ({path.stat().st_size} bytes)")
