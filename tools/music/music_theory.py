"""Keys, scales and chord symbols for the composer."""

from __future__ import annotations

import re
from dataclasses import dataclass

NOTE_NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}

MODES = {
    "major": (0, 2, 4, 5, 7, 9, 11),
    "minor": (0, 2, 3, 5, 7, 8, 10),
    "dorian": (0, 2, 3, 5, 7, 9, 10),
    "mixolydian": (0, 2, 4, 5, 7, 9, 10),
    "harmonic": (0, 2, 3, 5, 7, 8, 11),
}

# Scale degrees of the major scale, used to place roman numerals.
_MAJOR = MODES["major"]

_ROMAN = {"i": 1, "ii": 2, "iii": 3, "iv": 4, "v": 5, "vi": 6, "vii": 7}

_CHORD_RE = re.compile(r"^(?P<acc>[b#]?)(?P<roman>[ivIV]+)(?P<kind>.*)$")

# Intervals above the root for each chord kind; the quality of the roman numeral
# (upper case major, lower case minor) picks the triad when the kind leaves it open.
_KINDS = {
    "": None,
    "7": "seventh",
    "maj7": (0, 4, 7, 11),
    "m7": (0, 3, 7, 10),
    "sus4": (0, 5, 7),
    "sus2": (0, 2, 7),
    "add9": "add9",
    "dim": (0, 3, 6),
    "6": "sixth",
}


def parse_key(name: str) -> int:
    """'C', 'F#', 'Bb' -> pitch class."""
    pitch = NOTE_NAMES[name[0]]
    for accidental in name[1:]:
        pitch += 1 if accidental == "#" else -1
    return pitch % 12


# How many letter names above the root each chord interval sits.
_INTERVAL_STEPS = {0: 0, 2: 1, 3: 2, 4: 2, 5: 3, 6: 4, 7: 4, 9: 5, 10: 6, 11: 6, 14: 1}


@dataclass(frozen=True)
class Chord:
    root: int  # pitch class
    intervals: tuple  # semitones above the root, ascending
    degree: int = 0  # scale degree of the root, 0 = tonic

    @property
    def pitch_classes(self) -> tuple:
        return tuple((self.root + i) % 12 for i in self.intervals)

    def tones_in(self, low: int, high: int) -> list:
        """All MIDI pitches of the chord within [low, high]."""
        classes = set(self.pitch_classes)
        return [p for p in range(low, high + 1) if p % 12 in classes]

    def root_in(self, low: int) -> int:
        """The lowest root at or above low."""
        return low + (self.root - low) % 12


def parse_chord(symbol: str, tonic: int) -> Chord:
    """Roman numeral relative to the tonic's major scale: 'I', 'vi7', 'bVII', 'iv', 'V7'."""
    match = _CHORD_RE.match(symbol)
    if not match or match.group("roman").lower() not in _ROMAN:
        raise ValueError(f"bad chord symbol {symbol!r}")
    roman = match.group("roman")
    degree = _ROMAN[roman.lower()]
    root = tonic + _MAJOR[degree - 1] + {"b": -1, "#": 1, "": 0}[match.group("acc")]
    minor = roman.islower()
    kind = match.group("kind")
    if kind not in _KINDS:
        raise ValueError(f"bad chord kind in {symbol!r}")
    triad = (0, 3, 7) if minor else (0, 4, 7)
    shape = _KINDS[kind]
    if shape is None:
        intervals = triad
    elif shape == "seventh":
        intervals = triad + (10,)
    elif shape == "add9":
        intervals = triad + (14,)
    elif shape == "sixth":
        intervals = triad + (9,)
    else:
        intervals = shape
    return Chord(root % 12, tuple(intervals), degree - 1)


@dataclass(frozen=True)
class Key:
    tonic: int
    mode: str

    @property
    def scale(self) -> tuple:
        return tuple((self.tonic + i) % 12 for i in MODES[self.mode])

    def chord_scale(self, chord: Chord, low: int, high: int) -> list:
        """The scale as altered by the chord: a chord tone outside the scale (the
        leading tone of V in minor, the flat seventh of a borrowed chord)
        replaces the scale tone of the same letter, so passing notes never rub
        against the harmony."""
        classes = list(self.scale)
        for interval in chord.intervals:
            step = (chord.degree + _INTERVAL_STEPS[interval]) % 7
            classes[step] = (chord.root + interval) % 12
        wanted = set(classes)
        return [p for p in range(low, high + 1) if p % 12 in wanted]
