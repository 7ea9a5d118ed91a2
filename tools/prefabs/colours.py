"""The group colours come from the art's palette, so an effect matches its group's frame and lane.

The palette is loaded from its file rather than through sys.path, so that the art tools' module
names (generate, ...) never shadow this folder's."""

import importlib.util
from pathlib import Path

_PALETTE = Path(__file__).resolve().parent.parent / "art" / "palette.py"
_spec = importlib.util.spec_from_file_location("art_palette", _PALETTE)
palette = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(palette)

GROUPS = palette.GROUPS
INK = palette.INK
hex_rgb = palette.hex_rgb
lighten = palette.lighten
