"""Bundles the Noto fonts the ten languages need, cut down to the glyphs the game can show.

Latin, Vietnamese, Cyrillic and Thai share one TrueType font per weight (Thai merged into Noto Sans);
Korean, Japanese and Chinese share one CFF font per weight holding only the characters that occur in
the game's texts (tools/content, tools/music, and the score breakdown the play screen writes), plus
ASCII and Latin-1 so mixed strings render in it.
Run again whenever the texts change."""

import sys
import tempfile
from pathlib import Path

from fontTools import merge, subset
from fontTools.ttLib import TTFont

NOTO = Path("/usr/share/fonts/truetype/noto")
NOTO_CJK = Path("/usr/share/fonts/opentype/noto")
CJK_FACE = 2            # "Noto Sans CJK SC" inside the collection: two of the ten languages are Chinese
LICENCE_SOURCE = Path("/usr/share/doc/fonts-noto-cjk/copyright")
WEIGHTS = ("Regular", "Bold")

ASCII = range(0x20, 0x7F)
LATIN_1 = range(0xA0, 0x100)
BASE_RANGES = [ASCII, LATIN_1,
               range(0x100, 0x250),      # Latin Extended-A and -B
               range(0x300, 0x370),      # combining marks (Vietnamese tone marks)
               range(0x400, 0x530),      # Cyrillic and its supplement
               range(0xE00, 0xE80),      # Thai
               range(0x1EA0, 0x1F00),    # Vietnamese precomposed letters
               range(0x2000, 0x2070),    # general punctuation
               range(0x20A0, 0x20C0),    # currency signs
               range(0x2100, 0x2200),    # letter-like symbols, arrows
               range(0x2190, 0x2200), range(0x25A0, 0x2600), range(0x2600, 0x2700)]


def text_sources(tools: Path) -> list[Path]:
    found = []
    for folder, patterns in ((tools / "content", ("*.toml", "*.json")), (tools / "music", ("*.json",)),
                             (tools.parent / "play", ("score_rules.cpp",))):
        for pattern in patterns:
            found.extend(sorted(folder.rglob(pattern)))
    return found


def text_characters(sources: list[Path]) -> set[int]:
    chars: set[int] = set()
    for path in sources:
        try:
            chars.update(ord(ch) for ch in path.read_text(encoding="utf-8"))
        except (OSError, UnicodeDecodeError) as err:
            print(f"fonts: cannot read {path}: {err}", file=sys.stderr)
    return {c for c in chars if c >= 0x20}


def is_cjk(code: int) -> bool:
    return (0x1100 <= code < 0x1200 or 0x2E80 <= code < 0xA000 or 0xAC00 <= code < 0xD7B0
            or 0xF900 <= code < 0xFB00 or 0xFE30 <= code < 0xFE50 or 0xFF00 <= code < 0xFFF0
            or 0x3130 <= code < 0x3190 or 0x20000 <= code < 0x32400)


def _options() -> subset.Options:
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.hinting = False             # the engine renders with FreeType's autohinter
    options.drop_tables += ["DSIG"]
    return options


def _cut(source: Path, codes: set[int], face: int = 0) -> TTFont:
    font = TTFont(str(source), fontNumber=face, recalcTimestamp=False)
    subsetter = subset.Subsetter(_options())
    subsetter.populate(unicodes=sorted(codes & set(font.getBestCmap())))
    subsetter.subset(font)
    return font


def _covered(font: TTFont) -> set[int]:
    return set(font.getBestCmap())


def build_latin_thai(weight: str, texts: set[int], out: Path) -> set[int]:
    base = {c for r in BASE_RANGES for c in r} | {c for c in texts if not is_cjk(c)}
    with tempfile.TemporaryDirectory() as tmp:
        parts, stamp = [], None
        for name in (f"NotoSans-{weight}.ttf", f"NotoSansThai-{weight}.ttf"):
            font = _cut(NOTO / name, base)
            part = Path(tmp) / name
            font.save(str(part))
            parts.append(str(part))
            if stamp is None:
                stamp = font["head"].created, font["head"].modified
                base -= _covered(font)      # Thai adds only what Noto Sans lacks
        merged = merge.Merger(merge.Options(drop_tables=["vmtx", "vhea"])).merge(parts)
    # The merger stamps the current time; keep the source's so reruns give the same bytes.
    merged["head"].created, merged["head"].modified = stamp
    merged.recalcTimestamp = False
    merged.save(str(out))
    return _covered(merged)


def build_cjk(weight: str, texts: set[int], out: Path) -> set[int]:
    wanted = set(ASCII) | set(LATIN_1) | {c for c in texts if is_cjk(c)}
    wanted |= {c for c in texts if 0x2000 <= c < 0x2070}
    font = _cut(NOTO_CJK / f"NotoSansCJK-{weight}.ttc", wanted, CJK_FACE)
    font.save(str(out))
    return _covered(font)


def licence_text() -> str:
    """The SIL Open Font License 1.1 as Debian ships it, with the fonts' copyright lines."""
    lines = LICENCE_SOURCE.read_text(encoding="utf-8").splitlines()
    # The last "License:" stanza of that name is the one that carries the text.
    start = max(i for i, line in enumerate(lines) if line.strip() == "License: SIL-1.1")
    body = []
    for line in lines[start + 1:]:
        if not line.startswith(" "):
            break
        body.append("" if line.strip() == "." else line[1:])
    return "\n".join(body).strip() + "\n"


def copyright_notices() -> list[str]:
    notices = []
    for path, face in ((NOTO / "NotoSans-Regular.ttf", 0), (NOTO / "NotoSansThai-Regular.ttf", 0),
                       (NOTO_CJK / "NotoSansCJK-Regular.ttc", CJK_FACE)):
        font = TTFont(str(path), fontNumber=face, lazy=True)
        notice = " ".join((font["name"].getDebugName(0) or "").split())
        notices.append(f"{font['name'].getDebugName(4)}: {notice}")
    return notices


def build(assets: Path, tools: Path) -> list[tuple[str, str]]:
    fonts = assets / "Fonts"
    fonts.mkdir(parents=True, exist_ok=True)
    sources = text_sources(tools)
    texts = text_characters(sources)
    print(f"fonts: {len(texts)} distinct characters in {len(sources)} text files")
    written, covered = [], set()
    for weight in WEIGHTS:
        latin = fonts / f"NotoSans-{weight}.ttf"
        covered |= build_latin_thai(weight, texts, latin)
        cjk = fonts / f"NotoSansCJK-{weight}.otf"
        covered |= build_cjk(weight, texts, cjk)
        written += [(f"Fonts/{latin.name}", f"Noto Sans {weight}: Latin, Vietnamese, Cyrillic, Thai"),
                    (f"Fonts/{cjk.name}", f"Noto Sans CJK SC {weight}: Korean, Japanese and Chinese "
                                          "characters of the game's texts, with ASCII")]
    missing = sorted(c for c in texts if c not in covered and c not in (0x7F,) and c > 0x20)
    if missing:
        print("fonts: no glyph for " + " ".join(f"U+{c:04X}" for c in missing), file=sys.stderr)
    notices = "\n".join(copyright_notices())
    (fonts / "OFL.txt").write_text(
        "The fonts in this folder are subsets of Noto fonts, made by tools/art/fonts.py.\n"
        f"{notices}\n\n{licence_text()}", encoding="utf-8")
    written.append(("Fonts/OFL.txt", "SIL Open Font License 1.1 and the fonts' copyright notices"))
    return written
