"""Reads song_list.json, the one hand-edited source of the songs and the
background music: what to compose, how it is offered, and its names in the
ten languages."""

from __future__ import annotations

import json
from dataclasses import dataclass

from composer import SongPlan
from music_theory import MODES, Key, parse_key
from styles import STYLES

LANGUAGE_COUNT = 10


class SongListError(ValueError):
    """A song list entry that cannot be used, naming the entry."""


@dataclass(frozen=True)
class Song:
    id: int
    file: str  # file name under Sound/, without extension
    plan: SongPlan
    difficulty: int
    line: int
    level: int
    title: tuple
    composer: tuple


@dataclass(frozen=True)
class Background:
    path: str  # resource path, without extension
    plan: SongPlan
    loop: bool


@dataclass(frozen=True)
class SongList:
    songs: tuple
    backgrounds: tuple
    scoring: dict


def _plan(entry: dict, title: str, where: str) -> SongPlan:
    try:
        style = STYLES[entry["style"]]
        if entry["mode"] not in MODES:
            raise KeyError(entry["mode"])
        key = Key(parse_key(entry["key"]), entry["mode"])
        form = tuple(tuple(s) for s in entry["form"]) if "form" in entry else None
        return SongPlan(title, style, key, int(entry["bpm"]), int(entry["seed"]), form)
    except KeyError as error:
        raise SongListError(f"{where}: unknown or missing {error}") from error


def _texts(values, where: str) -> tuple:
    if not isinstance(values, list) or len(values) != LANGUAGE_COUNT or not all(
            isinstance(v, str) and v for v in values):
        raise SongListError(f"{where}: needs {LANGUAGE_COUNT} non-empty texts")
    return tuple(values)


def load(path: str) -> SongList:
    try:
        with open(path, encoding="utf-8") as source:
            data = json.load(source)
    except (OSError, json.JSONDecodeError) as error:
        raise SongListError(f"{path}: {error}") from error
    studios = {name: _texts(texts, f"{path} studio {name}") for name, texts in data["studios"].items()}
    songs = []
    for number, entry in enumerate(data["songs"], start=1):
        where = f"{path} song {entry.get('id', '?')}"
        if entry.get("id") != number:
            raise SongListError(f"{where}: ids must run 1, 2, 3 ... in order")
        if entry.get("studio") not in studios:
            raise SongListError(f"{where}: unknown studio {entry.get('studio')!r}")
        if entry.get("difficulty") not in range(5) or entry.get("line") not in range(3):
            raise SongListError(f"{where}: difficulty must be 0-4 and line 0-2")
        title = _texts(entry.get("title"), f"{where} title")
        songs.append(Song(number, entry["file"], _plan(entry, title[0], where), entry["difficulty"],
                          entry["line"], int(entry["level"]), title, studios[entry["studio"]]))
    backgrounds = tuple(
        Background(entry["path"], _plan(entry, entry["path"], f"{path} {entry['path']}"), bool(entry["loop"]))
        for entry in data["backgrounds"])
    return SongList(tuple(songs), backgrounds, dict(data["scoring"]))
