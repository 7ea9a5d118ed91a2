"""Lays charts out as NoteTable rows and reads them back.

A chart is stored as song groups of 301 slots; each group has one row per lane
of the layout (Direction = lane + 1), and the row key counts on across the
groups: song id x 10000 + line type x 100 + n.
"""

from __future__ import annotations

import xml.etree.ElementTree as ElementTree

from charter import ChartNote

GROUP_SLOTS = 301
MAX_GROUPS = 5
SONG_KEY_STEP = 10000
LINE_KEY_STEP = 100

COLUMNS = [
    ("lndex", "u32"),
    ("LineGroup", "u32"),
    ("Direction", "u32"),
    ("ElementKey", "u32[]"),
    ("ElementKeyPress", "u32[]"),
]


class ChartError(ValueError):
    """A chart that does not fit the table layout."""


def lanes_of(line_type: int) -> int:
    return line_type * 2 + 2


def chart_rows(song_id: int, line_type: int, notes: list) -> list:
    lanes = lanes_of(line_type)
    if not notes:
        raise ChartError(f"song {song_id} line type {line_type}: empty chart")
    last = max(n.slot for n in notes)
    groups = last // GROUP_SLOTS + 1
    if groups > MAX_GROUPS:
        raise ChartError(f"song {song_id}: note at slot {last} is past {MAX_GROUPS} song groups")
    keys = [[[0] * GROUP_SLOTS for _ in range(lanes)] for _ in range(groups)]
    holds = [[[0] * GROUP_SLOTS for _ in range(lanes)] for _ in range(groups)]
    for note in notes:
        if not 0 <= note.lane < lanes:
            raise ChartError(f"song {song_id} line type {line_type}: lane {note.lane} out of range")
        group, slot = divmod(note.slot, GROUP_SLOTS)
        if keys[group][note.lane][slot]:
            raise ChartError(f"song {song_id}: two notes in lane {note.lane} at slot {note.slot}")
        keys[group][note.lane][slot] = note.element
        holds[group][note.lane][slot] = note.hold
    rows = []
    first = song_id * SONG_KEY_STEP + line_type * LINE_KEY_STEP + 1
    for group in range(groups):
        for lane in range(lanes):
            rows.append({
                "lndex": first + len(rows),
                "LineGroup": lane // 2,
                "Direction": lane + 1,
                "ElementKey": keys[group][lane],
                "ElementKeyPress": holds[group][lane],
            })
    return rows


def read_charts(path: str) -> dict:
    """{(song id, line type): [ChartNote]} from a written NoteTable, the way the
    game reads it: rows in key order, song groups of lanes rows."""
    root = ElementTree.parse(path).getroot()
    rows = {}
    for row in root.iter("row"):
        key = int(row.findtext("lndex"))
        rows[key] = (int(row.findtext("Direction")),
                     [int(v.text) for v in row.find("ElementKey")],
                     [int(v.text) for v in row.find("ElementKeyPress")])
    charts = {}
    for key in sorted(rows):
        song, rest = divmod(key, SONG_KEY_STEP)
        line_type, number = divmod(rest, LINE_KEY_STEP)
        group = (number - 1) // lanes_of(line_type)
        direction, elements, holds = rows[key]
        notes = charts.setdefault((song, line_type), [])
        if direction == 0:
            continue
        for slot, value in enumerate(elements):
            if value:
                notes.append(ChartNote(group * GROUP_SLOTS + slot, direction - 1, holds[slot], value))
    return {k: sorted(v, key=lambda n: (n.slot, n.lane)) for k, v in charts.items()}
