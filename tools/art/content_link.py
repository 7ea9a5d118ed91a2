"""Reads the element facts that tools/content owns, so the art never keeps its own copy of them."""

import sys
import tomllib
from pathlib import Path

from periodic import ELEMENTS, symbol

UNKNOWN_GROUP = 10


def element_groups(tools: Path) -> dict[int, int]:
    """Group (Property 1..10) of each element; elements the content lacks get "unknown"."""
    path = tools / "content" / "elements.toml"
    groups = {n: UNKNOWN_GROUP for n in range(1, ELEMENTS + 1)}
    try:
        data = tomllib.loads(path.read_text(encoding="utf-8"))
    except (OSError, tomllib.TOMLDecodeError) as err:
        print(f"art: cannot read {path}: {err}; every element drawn as group {UNKNOWN_GROUP}",
              file=sys.stderr)
        return groups
    for element in data.get("element", []):
        number = element.get("number")
        if not isinstance(number, int) or not 1 <= number <= ELEMENTS:
            print(f"art: {path}: element with bad number {number!r} skipped", file=sys.stderr)
            continue
        if element.get("symbol") != symbol(number):
            print(f"art: {path}: element {number} has symbol {element.get('symbol')!r}, "
                  f"the pictures say {symbol(number)!r}", file=sys.stderr)
        groups[number] = int(element.get("group", UNKNOWN_GROUP))
    return groups
