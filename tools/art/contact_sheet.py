"""docs/contact_sheet.png: every element on its frame in periodic-table order, the ten creatures,
the masks, items, badges, the UI kit and the backgrounds, on one page."""

from pathlib import Path

import cairo

from canvas import Canvas, load_png
from palette import GROUPS, INK, hex_rgb, mix
from periodic import ELEMENTS, table_cell
from shapes import fill_with, rounded_rect
from typography import Font, draw_text

WIDTH = 1600
TILE = 72
HEADING = Font(size=30, weight=0.05)
LABEL = Font(size=14, weight=0.03)


class Sheet:
    def __init__(self, textures: Path, height: int):
        self.textures = textures
        self.canvas = Canvas(WIDTH, height)
        self.y = 20
        ctx = self.canvas.ctx
        ctx.rectangle(0, 0, WIDTH, height)
        fill_with(ctx, hex_rgb("#eef1fa"))

    def save(self, target: Path):
        """Writes the sheet cut to the height its content used."""
        used = Canvas(WIDTH, int(self.y) + 20)
        used.ctx.set_source_surface(self.canvas.surface, 0, 0)
        used.ctx.paint()
        used.save(target)

    def heading(self, text: str):
        draw_text(self.canvas, text, HEADING, WIDTH / 2, self.y + 22, fill=INK)
        self.y += 56

    def put(self, relative: str, x: float, y: float, height: float) -> float:
        """Draws a texture scaled to the height; returns the width it took."""
        surface = load_png(self.textures / relative)
        scale = height / surface.get_height()
        ctx = self.canvas.ctx
        ctx.save()
        ctx.translate(x, y)
        ctx.scale(scale, scale)
        ctx.set_source_surface(surface, 0, 0)
        ctx.get_source().set_filter(cairo.FILTER_GOOD)
        ctx.paint()
        ctx.restore()
        return surface.get_width() * scale

    def periodic_table(self, groups: dict[int, int]):
        left = (WIDTH - 18 * TILE) / 2
        for number in range(1, ELEMENTS + 1):
            row, col = table_cell(number)
            y = self.y + (row - 1) * TILE + (TILE * 0.4 if row > 7 else 0)
            x = left + (col - 1) * TILE
            self.put(f"unit/back/edge_{groups[number]:02d}.png", x, y, TILE)
            self.put(f"unit/element/element_{number:03d}.png", x, y, TILE)
        self.y += 9.4 * TILE + 20

    def creatures(self):
        step = WIDTH / len(GROUPS)
        for i, group in enumerate(GROUPS):
            x = i * step + (step - 128) / 2
            self.put(f"unit/back/edge_{group.tag}.png", x, self.y, 128)
            rounded_rect(self.canvas.ctx, x + 14, self.y + 134, 100, 22, 11)
            fill_with(self.canvas.ctx, group.base)
            draw_text(self.canvas, group.name, LABEL, x + 64, self.y + 170, fill=INK, width=step - 8)
        self.y += 200

    def flow(self, names: list[str], height: float, dark: bool = False, gap: float = 14):
        """Lays pictures out left to right, wrapping; dark draws them on a night panel."""
        x, rows = 30.0, []
        row: list[tuple[str, float]] = []
        for name in names:
            surface = load_png(self.textures / name)
            w = surface.get_width() * height / surface.get_height()
            if row and x + w > WIDTH - 30:
                rows.append(row)
                row, x = [], 30.0
            row.append((name, x))
            x += w + gap
        if row:
            rows.append(row)
        top = self.y
        self.y += len(rows) * (height + gap) + 10
        if dark:
            rounded_rect(self.canvas.ctx, 16, top - 8, WIDTH - 32, self.y - top, 18)
            fill_with(self.canvas.ctx, mix(INK, hex_rgb("#3fa4f5"), 0.2))
        for r, line in enumerate(rows):
            for name, x0 in line:
                self.put(name, x0, top + r * (height + gap), height)
        self.y += 10


def _ui(textures: Path, prefix: str) -> list[str]:
    return sorted(p.relative_to(textures).as_posix() for p in (textures / "ui").glob(f"{prefix}*.png"))


def build(textures: Path, groups: dict[int, int], target: Path):
    sheet = Sheet(textures, 6000)
    sheet.heading("Nuklets: elements on their creature frames")
    sheet.periodic_table(groups)
    sheet.heading("The ten groups")
    sheet.creatures()
    sheet.heading("Masks, items and level badges")
    sheet.flow([f"mask_{s}_{n}.png" for s in "lr" for n in range(1, 6)]
               + [f"item_{n}.png" for n in range(1, 5)], 96)
    sheet.flow([f"badge_{n:02d}.png" for n in range(1, 11)], 120)
    sheet.heading("UI kit")
    buttons = _ui(textures, "btn_")
    icons = [n for n in _ui(textures, "icon_") if not n.endswith("_pressed.png")]
    sheet.flow(buttons, 62)
    sheet.flow(icons, 64)
    rest = [n for n in _ui(textures, "") if not any(n.startswith(f"ui/{p}") for p in
            ("btn_", "icon_", "line_", "touch_", "tail_", "judge_", "combo", "burning", "logo_",
             "lane_back", "goal_zone"))]
    sheet.flow(rest, 72)
    sheet.flow([f"ui/judge_{j}.png" for j in ("perfect", "great", "good", "bad")]
               + ["ui/combo.png", "ui/burning_text.png", "ui/burning.png"], 90, dark=True)
    sheet.flow(["ui/lane_back.png", "ui/goal_zone.png"]
               + [f"ui/{kind}_{g.tag}.png" for kind in ("line", "touch", "tail") for g in GROUPS], 34,
               dark=True, gap=10)
    sheet.flow(["ui/logo_nuklets.png", "ui/logo_quillmarsh.png"], 170)
    sheet.heading("Backgrounds")
    sheet.flow([f"bg/stage_bg_{g.tag}.png" for g in GROUPS] + ["bg/title.png", "bg/map.png"], 160)
    sheet.flow([f"bg/judge_{j}.png" for j in ("perfect", "great", "good", "bad")], 110, dark=True)
    sheet.save(target)
