"""Short sound effects, written note by note and played by the same General
MIDI instruments as the songs so that menus and play sound of one piece."""

from __future__ import annotations

from dataclasses import dataclass

from score import DRUM_CHANNEL, PPQ, Part, Score

_BPM = 120  # one beat = 0.5 s; effect notes are placed in seconds


@dataclass(frozen=True)
class Effect:
    path: str  # resource path without extension; written as .wav
    length: float  # seconds of audio
    score: Score


def _ticks(seconds: float) -> int:
    return round(seconds * _BPM * PPQ / 60)


def _part(name: str, program: int, channel: int, notes: list, volume: int = 100, reverb: int = 40) -> Part:
    """notes: (start s, length s, pitch, velocity)."""
    part = Part(name, "effect", program, channel, volume=volume, reverb=reverb)
    for start, length, pitch, velocity in notes:
        part.add(_ticks(start), max(1, _ticks(length)), pitch, velocity)
    return part


def _score(name: str, parts: list) -> Score:
    score = Score(name, _BPM, 4, parts=parts)
    score.end_tick = max(n.start + n.length for p in parts for n in p.notes)
    return score


def _click() -> Score:
    return _score("btn_on", [
        _part("Wood", 0, DRUM_CHANNEL, [(0.0, 0.05, 76, 92)], reverb=0),
        _part("Tick", 12, 0, [(0.0, 0.06, 96, 64)], reverb=10),
    ])


def _ready() -> Score:
    # Two count-down pips a second apart and a brighter one when the quiz starts.
    bells = [(0.0, 0.5, 81, 100), (1.0, 0.5, 81, 100), (2.0, 0.9, 88, 112)]
    return _score("ready", [
        _part("Glockenspiel", 9, 0, bells, reverb=50),
        _part("Marimba", 12, 1, [(s, l, p - 12, v - 20) for s, l, p, v in bells], reverb=40),
        _part("Drums", 0, DRUM_CHANNEL, [(2.0, 0.2, 81, 90)]),
    ])


def _right() -> Score:
    arpeggio = [(0.0, 0.5, 72, 96), (0.07, 0.5, 76, 96), (0.14, 0.5, 79, 100), (0.21, 0.7, 84, 110)]
    return _score("quiz_O", [
        _part("Vibraphone", 11, 0, arpeggio, reverb=60),
        _part("Celesta", 8, 1, [(s, l, p + 12, v - 16) for s, l, p, v in arpeggio], reverb=60),
        _part("Drums", 0, DRUM_CHANNEL, [(0.21, 0.3, 81, 84)]),
    ])


def _wrong() -> Score:
    # A falling tritone in a dull, buzzing voice.
    notes = [(0.0, 0.14, 64, 96), (0.18, 0.5, 58, 100)]
    return _score("quiz_X", [
        _part("Square", 80, 0, notes, volume=80, reverb=20),
        _part("Tuba", 58, 1, [(s, l, p - 12, v) for s, l, p, v in notes], reverb=20),
    ])


def _success() -> Score:
    pickup = [(0.0, 0.12, 67, 100), (0.13, 0.12, 72, 104), (0.26, 0.12, 76, 108)]
    chord = [(0.4, 1.9, p, 110) for p in (60, 64, 67, 72)]
    return _score("result_success", [
        _part("Trumpet", 56, 0, pickup + [(0.4, 1.9, 79, 116)], reverb=60),
        _part("Brass", 61, 1, chord, reverb=60),
        _part("Strings", 48, 2, [(0.4, 2.0, p, 90) for p in (48, 55, 64, 72)], reverb=70),
        _part("Drums", 48, DRUM_CHANNEL, [(0.4, 0.5, 49, 110), (0.4, 0.3, 36, 110), (0.0, 0.1, 38, 70),
                                          (0.13, 0.1, 38, 80), (0.26, 0.1, 38, 90)]),
    ])


def _element() -> Score:
    sparkle = [(0.0, 0.3, 79, 90), (0.05, 0.3, 83, 94), (0.1, 0.3, 86, 98), (0.15, 0.5, 91, 104)]
    return _score("element", [
        _part("Celesta", 8, 0, sparkle, reverb=70),
        _part("Music box", 10, 1, [(0.15, 0.5, 79, 80)], reverb=70),
    ])


def effects() -> list:
    base = "Sound/backsound/soundFX/"
    return [
        Effect(base + "btn_on", 0.15, _click()),
        Effect(base + "ready", 2.8, _ready()),
        Effect(base + "quiz_O", 1.2, _right()),
        Effect(base + "quiz_X", 0.9, _wrong()),
        Effect(base + "result_success", 2.9, _success()),
        Effect(base + "element", 0.9, _element()),
    ]
