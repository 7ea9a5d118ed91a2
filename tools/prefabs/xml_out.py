"""A small XML writer that gives the same bytes for the same description: attributes keep the
order they are given in, numbers are printed with at most three decimals."""

from dataclasses import dataclass, field
from xml.sax.saxutils import quoteattr

Value = str | int | float | bool | tuple


def number(x: float) -> str:
    text = f"{x:.3f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def value_text(value: Value) -> str:
    """Booleans as true/false, tuples as comma separated numbers (an x,y pair, a min,max range)."""
    if isinstance(value, bool):
        return "true" if value else "false"
    if isinstance(value, (int, float)):
        return number(value)
    if isinstance(value, tuple):
        return ",".join(number(v) for v in value)
    return value


def colour(rgb: tuple[float, float, float], alpha: float = 1.0) -> str:
    """#rrggbb, or #rrggbbaa when not opaque; channels 0..1."""
    channels = [*rgb] + ([] if alpha >= 1.0 else [alpha])
    return "#" + "".join(f"{round(max(0.0, min(1.0, c)) * 255):02x}" for c in channels)


@dataclass
class El:
    tag: str
    attrs: list[tuple[str, Value]] = field(default_factory=list)
    children: list["El"] = field(default_factory=list)
    comment: str | None = None  # written on the line above the element

    def add(self, *children: "El") -> "El":
        self.children.extend(children)
        return self

    def lines(self, depth: int = 0) -> list[str]:
        pad = "  " * depth
        out = [f"{pad}<!-- {self.comment} -->"] if self.comment else []
        attrs = "".join(f" {name}={quoteattr(value_text(value))}" for name, value in self.attrs
                        if value is not None)
        if not self.children:
            return out + [f"{pad}<{self.tag}{attrs}/>"]
        out.append(f"{pad}<{self.tag}{attrs}>")
        for child in self.children:
            out.extend(child.lines(depth + 1))
        return out + [f"{pad}</{self.tag}>"]


def document(root: El, source: str) -> bytes:
    """The file: declaration, a note saying where it comes from, then the tree."""
    note = f"Made by tools/prefabs/generate.py from tools/prefabs/{source}; edit that, not this file."
    head = ['<?xml version="1.0" encoding="utf-8"?>', f"<!-- {note} -->"]
    return ("\n".join(head + root.lines()) + "\n").encode("utf-8")
