"""The group colours come from the art's palette, so an effect matches its group's frame and lane."""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "art"))

from palette import GROUPS, INK, WHITE, Group, darken, hex_rgb, lighten, mix  # noqa: E402,F401
