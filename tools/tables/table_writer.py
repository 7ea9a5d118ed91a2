"""Writes one data table in the game's XML table layout.

The output is byte-for-byte deterministic (UTF-8, LF, no timestamps) so that
regenerated tables can be compared with the committed ones.
"""

from __future__ import annotations

import os
import re
from xml.sax.saxutils import escape

KINDS = ("u32", "string", "u32[]", "string[]")

# XML 1.0 forbids most control characters; a table containing one would not load.
_FORBIDDEN = re.compile("[\x00-\x08\x0b\x0c\x0e-\x1f]")


class TableError(ValueError):
    """A value that cannot be written into a table, with the place it came from."""


def _text(value: str, where: str) -> str:
    if not isinstance(value, str):
        raise TableError(f"{where}: expected a string, got {value!r}")
    if _FORBIDDEN.search(value):
        raise TableError(f"{where}: control character in {value!r}")
    return escape(value)


def _number(value: int, where: str) -> str:
    # bool is an int subclass; a stray True in a table is always a mistake.
    if not isinstance(value, int) or isinstance(value, bool):
        raise TableError(f"{where}: expected an integer, got {value!r}")
    if not 0 <= value <= 0xFFFFFFFF:
        raise TableError(f"{where}: {value} does not fit an unsigned 32-bit cell")
    return str(value)


def _cell(name: str, kind: str, value, where: str) -> str:
    if kind == "u32":
        return f"<{name}>{_number(value, where)}</{name}>"
    if kind == "string":
        return f"<{name}>{_text(value, where)}</{name}>"
    if not isinstance(value, (list, tuple)):
        raise TableError(f"{where}: expected a list, got {value!r}")
    convert = _number if kind == "u32[]" else _text
    entries = "".join(
        f"<value>{convert(v, f'{where}[{i}]')}</value>" for i, v in enumerate(value)
    )
    return f"<{name}>{entries}</{name}>"


def render_table(file_name: str, columns, rows) -> str:
    """Returns the table document as text; raises TableError on a bad value."""
    for name, kind in columns:
        if kind not in KINDS:
            raise TableError(f"{file_name}: column {name} has unknown kind {kind!r}")
        if not re.fullmatch(r"[A-Za-z_][A-Za-z0-9_]*", name):
            raise TableError(f"{file_name}: column name {name!r} is not an XML name")
    lines = ['<?xml version="1.0" encoding="utf-8"?>', "<table>"]
    lines.append(f"<file>{_text(file_name, file_name)}</file>")
    lines.append("<colums>")
    lines.extend(f'<column name="{name}" type="{kind}"/>' for name, kind in columns)
    lines.append("</colums>")
    lines.append("<data>")
    for index, row in enumerate(rows):
        missing = [name for name, _ in columns if name not in row]
        if missing:
            raise TableError(f"{file_name}: row {index + 1} lacks {', '.join(missing)}")
        lines.append("<row>")
        for name, kind in columns:
            where = f"{file_name} row {index + 1} column {name}"
            lines.append(_cell(name, kind, row[name], where))
        lines.append("</row>")
    lines.append("</data>")
    lines.append("</table>")
    return "\n".join(lines) + "\n"


def write_table(path, file_name: str, columns, rows) -> None:
    """Writes the table to path (only when its bytes change, to keep mtimes calm)."""
    data = render_table(file_name, columns, rows).encode("utf-8")
    os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
    try:
        with open(path, "rb") as existing:
            if existing.read() == data:
                return
    except FileNotFoundError:
        pass
    with open(path, "wb") as out:
        out.write(data)
