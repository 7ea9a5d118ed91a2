"""Reads the human-editable content sources under tools/content/.

Every problem raises SourceError naming the file and the block, so a mistake in a source is
reported where it was made rather than as a broken table later.
"""

from __future__ import annotations

import json
import os
import tomllib

from table_schemas import LANGUAGES

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
CONTENT = os.path.join(ROOT, "tools", "content")
CATALOG = os.path.join(ROOT, "tools", "music", "catalog.json")


class SourceError(ValueError):
    pass


def load_toml(name: str) -> dict:
    path = os.path.join(CONTENT, name)
    try:
        with open(path, "rb") as src:
            return tomllib.load(src)
    except OSError as err:
        raise SourceError(f"{path}: cannot read ({err.strerror})") from err
    except tomllib.TOMLDecodeError as err:
        raise SourceError(f"{path}: {err}") from err


def texts(block: dict, where: str) -> list[str]:
    """The ten translations of a block keyed by language code, in the game's order."""
    missing = [lang for lang in LANGUAGES if not str(block.get(lang, "")).strip()]
    if missing:
        raise SourceError(f"{where}: no text for {', '.join(missing)}")
    return [block[lang].strip() for lang in LANGUAGES]


def require(block: dict, keys, where: str) -> None:
    missing = [key for key in keys if key not in block]
    if missing:
        raise SourceError(f"{where}: missing {', '.join(missing)}")


def load_elements() -> list[dict]:
    data = load_toml("elements.toml").get("element", [])
    elements = []
    for position, block in enumerate(data, start=1):
        where = f"elements.toml element #{position}"
        require(block, ("number", "symbol", "state", "group", "url", "name", "explanation",
                        "product"), where)
        where = f"elements.toml element {block['number']} ({block['symbol']})"
        if block["number"] != position:
            raise SourceError(f"{where}: expected number {position} (elements in order, no gaps)")
        if block["state"] not in (1, 2, 3, 4):
            raise SourceError(f"{where}: state must be 1-4, got {block['state']}")
        if block["group"] not in range(1, 11):
            raise SourceError(f"{where}: group must be 1-10, got {block['group']}")
        elements.append({
            "number": block["number"], "symbol": block["symbol"], "state": block["state"],
            "group": block["group"], "url": block["url"],
            "name": texts(block["name"], f"{where} name"),
            "explanation": texts(block["explanation"], f"{where} explanation"),
            "product": texts(block["product"], f"{where} product"),
        })
    return elements


def load_blocks(name: str, array: str, key: str) -> list[dict]:
    """Blocks of one array of tables, each with its ten texts as 'text'; keys must be unique."""
    blocks, seen = [], set()
    for block in load_toml(name).get(array, []):
        where = f"{name} {array} {block.get(key, '?')}"
        require(block, (key,), where)
        if block[key] in seen:
            raise SourceError(f"{where}: {key} {block[key]} appears twice")
        seen.add(block[key])
        blocks.append(dict(block, text=texts(block, where)))
    return blocks


def load_catalog(path: str | None = None) -> dict | None:
    """The music catalogue, or None when the music helper has not written it yet."""
    path = path or CATALOG
    if not os.path.exists(path):
        return None
    try:
        with open(path, encoding="utf-8") as src:
            catalog = json.load(src)
    except (OSError, json.JSONDecodeError) as err:
        raise SourceError(f"{path}: {err}") from err
    songs = catalog.get("songs")
    if not isinstance(songs, list):
        raise SourceError(f"{path}: no 'songs' list")
    for number, song in enumerate(songs, start=1):
        where = f"{path} song #{number}"
        require(song, ("ID", "Level", "Line", "MaxScore2Line", "MaxScore4Line", "MaxScore6Line",
                       "Perfect", "Great", "Good", "SoundFile", "Difficult", "Endtime",
                       "BurningGage", "BurningTime", "BurningValue", "title", "composer"), where)
        if song["ID"] != number:
            raise SourceError(f"{where}: ID {song['ID']} breaks the numbering 1, 2, 3 ...")
        for field in ("title", "composer"):
            if len(song[field]) != len(LANGUAGES) or not all(str(t).strip() for t in song[field]):
                raise SourceError(f"{where}: '{field}' needs {len(LANGUAGES)} non-empty texts")
    return catalog
