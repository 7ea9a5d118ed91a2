"""Keeps the file list in docs/art.md in step with what the generator wrote."""

from pathlib import Path

BEGIN = "<!-- file list: written by tools/art/generate.py -->"
END = "<!-- end of file list -->"


def render(entries: dict[str, tuple[str, list[str]]], assets: Path) -> str:
    lines = [BEGIN]
    folder = None
    for parent, key in sorted((files[0].rsplit("/", 1)[0], key) for key, (_, files) in entries.items()):
        description, files = entries[key]
        if parent != folder:
            folder = parent
            lines += ["", f"### assets/{parent}/", ""]
        size = sum((assets / f).stat().st_size for f in files)
        name = key.split(", ", 1)
        shown = f"`{name[0]}`" + (f", {name[1]}" if len(name) > 1 else "")
        lines.append(f"- {shown} ({_size(size)}): {description}")
    lines += ["", END]
    return "\n".join(lines) + "\n"


def _size(n: int) -> str:
    if n < 1024:
        return f"{n} B"
    return f"{n / 1024:.0f} KB" if n < 1024 * 1024 else f"{n / 1024 / 1024:.1f} MB"


def update(doc: Path, entries: dict[str, tuple[str, list[str]]], assets: Path):
    listing = render(entries, assets)
    text = doc.read_text(encoding="utf-8") if doc.exists() else "# Art\n\n"
    if BEGIN in text and END in text:
        head, rest = text.split(BEGIN, 1)
        tail = rest.split(END, 1)[1].lstrip("\n")
        text = head + listing + ("\n" + tail if tail else "")
    else:
        text = text.rstrip("\n") + "\n\n## Files\n\n" + listing
    doc.write_text(text, encoding="utf-8")
