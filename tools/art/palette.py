"""Colours shared by every picture, so a chemical group looks the same on every screen."""

from dataclasses import dataclass

Rgb = tuple[float, float, float]


def hex_rgb(code: str) -> Rgb:
    code = code.lstrip("#")
    return tuple(int(code[i:i + 2], 16) / 255 for i in (0, 2, 4))


def mix(a: Rgb, b: Rgb, t: float) -> Rgb:
    return tuple(x + (y - x) * t for x, y in zip(a, b))


WHITE: Rgb = (1.0, 1.0, 1.0)
BLACK: Rgb = (0.0, 0.0, 0.0)
INK = hex_rgb("#27294a")          # outlines, text and pupils: a soft navy rather than black
CREAM = hex_rgb("#fff8ee")
GOLD = hex_rgb("#ffc93c")
BLUSH = hex_rgb("#ff8fa3")


def lighten(c: Rgb, t: float) -> Rgb:
    return mix(c, WHITE, t)


def darken(c: Rgb, t: float) -> Rgb:
    return mix(c, INK, t)


@dataclass(frozen=True)
class Group:
    code: int           # the Property column of the unit table, 1..10
    name: str
    base: Rgb

    @property
    def light(self) -> Rgb:
        return lighten(self.base, 0.45)

    @property
    def pale(self) -> Rgb:
        return lighten(self.base, 0.78)

    @property
    def dark(self) -> Rgb:
        return darken(self.base, 0.45)

    @property
    def tag(self) -> str:
        return f"{self.code:02d}"


# Hues spread round the colour wheel in periodic-table order so neighbouring groups never look alike.
GROUPS = [
    Group(1, "alkali metal", hex_rgb("#ff5c5c")),
    Group(2, "alkaline earth metal", hex_rgb("#ff9a3c")),
    Group(3, "transition metal", hex_rgb("#ffc935")),
    Group(4, "post-transition metal", hex_rgb("#8ccf3f")),
    Group(5, "metalloid", hex_rgb("#22c3a6")),
    Group(6, "reactive nonmetal", hex_rgb("#3fa4f5")),
    Group(7, "noble gas", hex_rgb("#7b6cf2")),
    Group(8, "lanthanide", hex_rgb("#c165e6")),
    Group(9, "actinide", hex_rgb("#ff6fa8")),
    Group(10, "unknown properties", hex_rgb("#98a3b8")),
]


def group(code: int) -> Group:
    return GROUPS[code - 1]
