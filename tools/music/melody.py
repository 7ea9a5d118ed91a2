"""Melody writing: phrases built from rhythm cells and a guided walk over the
harmony, in antecedent / consequent pairs so that the tune repeats and answers
itself the way songs do."""

from __future__ import annotations

import math
import random
from dataclasses import dataclass

from music_theory import Chord, Key


@dataclass(frozen=True)
class MelodyNote:
    start: int  # ticks from the start of the section
    length: int
    pitch: int


def cell_notes(cell: str, step_ticks: int, offset: int) -> list:
    """(start, length) of every note of a rhythm cell, lengths counting the holds."""
    notes = []
    for index, mark in enumerate(cell):
        if mark == "x":
            notes.append([offset + index * step_ticks, step_ticks])
        elif mark == "-" and notes and notes[-1][0] + notes[-1][1] == offset + index * step_ticks:
            notes[-1][1] += step_ticks
    return [tuple(n) for n in notes]


def _step_weight(interval: int) -> float:
    size = abs(interval)
    if size == 0:
        return 0.35
    if size <= 2:
        return 1.0
    if size <= 4:
        return 0.75
    if size == 6:
        return 0.03  # the tritone leap sounds wrong in a tune
    if size <= 7:
        return 0.4
    if size == 12:
        return 0.12
    return 0.04


class MelodyWriter:
    """Writes the melody of one section over its chords."""

    def __init__(self, key: Key, low: int, high: int, beat_ticks: int, rng: random.Random):
        self._key = key
        self._low = low
        self._high = high
        self._beat = beat_ticks
        self._rng = rng

    def write(self, rhythm_bars: list, chord_at, bar_ticks: int, cadence_kinds: list) -> list:
        """rhythm_bars: one (start, length) list per bar, starts relative to the
        section. cadence_kinds: per bar None, 'half' or 'full' (the bar ends a
        phrase). chord_at(tick) gives the chord sounding at a section tick.
        An answering phrase opens with the motif of the phrase it answers, moved
        onto its own chords, and then goes its own way to the cadence."""
        notes = []
        previous = None
        phrases = self._phrase_lengths(cadence_kinds)
        for number, (first_bar, length) in enumerate(phrases):
            echo = {}
            if number % 2 == 1 and phrases[number - 1][1] == length:
                shift = (first_bar - phrases[number - 1][0]) * bar_ticks
                echo = {n.start + shift: n for n in notes
                        if phrases[number - 1][0] * bar_ticks <= n.start
                        < (phrases[number - 1][0] + length // 2) * bar_ticks}
            for bar in range(first_bar, first_bar + length):
                rhythm = rhythm_bars[bar]
                for index, (start, dur) in enumerate(rhythm):
                    chord = chord_at(start)
                    position = ((bar - first_bar) + (start % bar_ticks) / bar_ticks) / length
                    if index == len(rhythm) - 1 and cadence_kinds[bar] is not None:
                        pitch = self._cadence_pitch(previous, chord, cadence_kinds[bar])
                    elif start in echo:
                        pitch = self._fit(echo[start].pitch, chord, start, dur)
                    else:
                        pitch = self._next_pitch(previous, chord, start, dur, position, notes)
                    notes.append(MelodyNote(start, dur, pitch))
                    previous = pitch
        return notes

    def _fit(self, pitch: int, chord: Chord, start: int, length: int) -> int:
        pool = chord.tones_in(self._low, self._high) if self._is_strong(start, length) else \
            self._key.chord_scale(chord, self._low, self._high)
        return min(pool, key=lambda p: (abs(p - pitch), p))

    @staticmethod
    def _phrase_lengths(cadence_kinds: list) -> list:
        """(first bar, bars) of each phrase; a phrase ends at a cadence bar."""
        phrases = []
        begin = 0
        for bar, kind in enumerate(cadence_kinds):
            if kind is not None:
                phrases.append((begin, bar - begin + 1))
                begin = bar + 1
        if begin < len(cadence_kinds):
            phrases.append((begin, len(cadence_kinds) - begin))
        return phrases

    def _is_strong(self, start: int, length: int) -> bool:
        return start % self._beat == 0 and (start % (2 * self._beat) == 0 or length >= self._beat)

    def _target(self, position: float) -> float:
        # An arch: start in the middle, climb to the top two thirds in, settle.
        span = self._high - self._low
        return self._low + span * (0.35 + 0.45 * math.sin(math.pi * min(1.0, position) ** 0.8))

    def _next_pitch(self, previous, chord: Chord, start, length, position, notes) -> int:
        strong = self._is_strong(start, length)
        pool = chord.tones_in(self._low, self._high) if strong else \
            self._key.chord_scale(chord, self._low, self._high)
        target = self._target(position) + self._rng.uniform(-2.5, 2.5)
        if previous is None:
            return min(chord.tones_in(self._low, self._high), key=lambda p: (abs(p - target), p))
        leap = notes[-1].pitch - notes[-2].pitch if len(notes) >= 2 else 0
        chord_tones = set(chord.pitch_classes)
        weights = []
        for pitch in pool:
            interval = pitch - previous
            weight = _step_weight(interval) * math.exp(-abs(pitch - target) / 5.0)
            if abs(interval) >= 5 and pitch % 12 not in chord_tones:
                weight *= 0.1  # leap only onto the harmony
            # After a leap, turn back by step: the ear expects the gap filled.
            if abs(leap) >= 5 and interval * leap < 0 and abs(interval) <= 2:
                weight *= 3.0
            if len(notes) >= 2 and pitch == previous == notes[-2].pitch:
                weight *= 0.1
            weights.append(weight)
        return self._rng.choices(pool, weights=weights)[0]

    def _cadence_pitch(self, previous, chord: Chord, kind: str) -> int:
        tones = chord.tones_in(self._low, self._high)
        if kind == "full":
            wanted = {self._key.tonic} if self._key.tonic in chord.pitch_classes else {chord.root}
        else:
            wanted = {(chord.root + i) % 12 for i in chord.intervals[1:3]}
        candidates = [p for p in tones if p % 12 in wanted] or tones
        reference = previous if previous is not None else (self._low + self._high) // 2
        return min(candidates, key=lambda p: (abs(p - reference), p))
