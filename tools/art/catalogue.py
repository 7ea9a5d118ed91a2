"""Where generated files go, and the one-line description of each for docs/art.md."""

from dataclasses import dataclass, field
from pathlib import Path

from canvas import Canvas


@dataclass
class Catalogue:
    assets: Path                        # the assets/ folder
    entries: dict[str, tuple[str, list[str]]] = field(default_factory=dict)

    def save(self, canvas: Canvas, relative: str, description: str, series: str | None = None) -> Path:
        """Writes a picture under assets/ (relative like "Textures/ui/btn_primary.png").

        Numbered families share one line in the docs: give them the same series pattern
        (like "Textures/unit/back/edge_PP.png, PP = 01..10") and description."""
        path = canvas.save(self.assets / relative)
        self.note(relative, description, series)
        return path

    def note(self, relative: str, description: str, series: str | None = None):
        key = series or relative
        files = self.entries.setdefault(key, (description, []))[1]
        files.append(relative)
