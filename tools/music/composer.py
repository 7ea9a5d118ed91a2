"""Turns a style, a key, a tempo and a seed into a full arrangement.

Everything is drawn from one seeded generator, so a song is the same score
every time it is composed; sections of the same kind share their melody, as a
chorus does.
"""

from __future__ import annotations

import random
import zlib
from dataclasses import dataclass

from melody import MelodyWriter, cell_notes
from music_theory import Chord, Key, parse_chord
from score import DRUM_CHANNEL, PPQ, Part, Score, Section
from styles import DRUM_KEYS, Instrument, Style

_DRUM_VELOCITY = {"X": 118, "x": 100, "o": 72, "g": 44}
_QUIET_DRUMS = {"chh", "phh", "shaker", "tamb", "ride", "triangle"}
_TAIL_SECONDS = 2.5


@dataclass(frozen=True)
class SongPlan:
    title: str
    style: Style
    key: Key
    bpm: int
    seed: int
    form: tuple | None = None  # overrides the style's form


@dataclass(frozen=True)
class ChordSpan:
    start: int
    end: int
    chord: Chord


class Composer:
    def __init__(self, plan: SongPlan):
        self._plan = plan
        self._style = plan.style
        self._key = plan.key
        self._step = PPQ // self._style.steps
        self._bar = PPQ * self._style.meter
        self._check_patterns()

    # -- set-up ---------------------------------------------------------------

    def _check_patterns(self) -> None:
        style = self._style
        size = style.meter * style.steps
        patterns = [("bass", p) for p in style.bass_patterns.values()]
        patterns += [("chords", p) for p in style.comp_patterns.values()]
        patterns += [("arpeggio", p) for p in style.arp_patterns.values()]
        patterns += [(f"fill {drum}", p) for drum, p in style.fill.items()]
        patterns += [(f"drum {drum}", p) for groove in style.drums.values() for drum, p in groove.items()]
        patterns += [("melody cell", p) for p in style.rhythms + style.cadences]
        for name, pattern in patterns:
            if len(pattern) != size:
                raise ValueError(f"style {style.name}: {name} pattern {pattern!r} has {len(pattern)} steps,"
                                 f" the bar has {size}")
        kinds = {kind for kind, _, _ in self._plan.form or style.form}
        missing = kinds - set(style.progressions)
        if missing:
            raise ValueError(f"style {style.name}: no chords for section {', '.join(sorted(missing))}")

    def _rng(self, *labels) -> random.Random:
        text = "/".join(str(label) for label in (self._plan.seed,) + labels)
        return random.Random(zlib.crc32(text.encode("utf-8")))

    def _sections(self) -> list:
        sections = []
        bar = 0
        for kind, bars, energy in self._plan.form or self._style.form:
            sections.append(Section(kind, bar, bars, energy))
            bar += bars
        return sections

    def _chords(self, sections: list) -> list:
        spans = []
        for section in sections:
            symbols = self._style.progressions[section.name]
            for bar in range(section.bars):
                cells = symbols[bar % len(symbols)].split()
                start = (section.start_bar + bar) * self._bar
                width = self._bar // len(cells)
                for index, symbol in enumerate(cells):
                    chord = parse_chord(symbol, self._key.tonic)
                    spans.append(ChordSpan(start + index * width, start + (index + 1) * width, chord))
        return spans

    # -- composition ----------------------------------------------------------

    def compose(self) -> Score:
        style = self._style
        sections = self._sections()
        chords = self._chords(sections)
        score = Score(self._plan.title, self._plan.bpm, style.meter, sections=sections)
        parts = {
            "drums": Part("Drums", "drums", style.kit, DRUM_CHANNEL, volume=style.drum_volume, reverb=30),
            "bass": self._part("Bass", "bass", style.bass, 0),
            "comp": self._part("Chords", "chords", style.comp, 1),
            "lead": self._part("Melody", "melody", style.lead, 2),
        }
        optional = (("pad", "Pad", "pad", style.pad, 3), ("arp", "Arpeggio", "arp", style.arp, 4),
                    ("double", "Melody double", "melody", style.double, 5),
                    ("counter", "Counter melody", "counter", style.counter, 6))
        for key, name, role, instrument, channel in optional:
            if instrument is not None:
                parts[key] = self._part(name, role, instrument, channel)
        melodies = {}
        for index, section in enumerate(sections):
            following = sections[index + 1] if index + 1 < len(sections) else None
            if section.name == "outro":
                self._write_ending(parts, section, chords)
                continue
            self._write_drums(parts["drums"], section, index, following)
            self._write_bass(parts["bass"], section, chords)
            self._write_comp(parts["comp"], section, chords, style.comp_patterns[section.energy], style.comp)
            if "pad" in parts and section.energy >= style.pad_energy:
                self._write_pad(parts["pad"], section, chords)
            if "arp" in parts and section.energy in style.arp_patterns:
                self._write_arp(parts["arp"], section, chords)
            if section.name != "intro":
                label = (section.name, section.bars)
                if label not in melodies:
                    melodies[label] = self._melody(section, chords)
                melody = melodies[label]
                self._write_melody(parts, section, melody, chords)
        score.parts = [p for p in parts.values() if p.notes]
        last = max(n.start + n.length for p in score.parts for n in p.notes)
        score.end_tick = last + round(_TAIL_SECONDS * self._plan.bpm * PPQ / 60)
        return score

    @staticmethod
    def _part(name: str, role: str, instrument: Instrument, channel: int) -> Part:
        return Part(name, role, instrument.program, channel, instrument.volume, instrument.pan,
                    instrument.reverb, instrument.chorus)

    def _chord_at(self, chords: list, tick: int) -> Chord:
        for span in chords:
            if span.start <= tick < span.end:
                return span.chord
        return chords[-1].chord

    def _next_chord(self, chords: list, tick: int) -> Chord:
        for span in chords:
            if span.start > tick:
                return span.chord
        return chords[-1].chord

    def _velocity(self, base: int, tick: int, rng: random.Random, spread: int = 4) -> int:
        if tick % self._bar == 0:
            accent = 8
        elif tick % PPQ == 0:
            accent = 3
        else:
            accent = -6
        return base + accent + rng.randint(-spread, spread)

    # -- drums ----------------------------------------------------------------

    def _write_drums(self, part: Part, section: Section, index: int, following) -> None:
        rng = self._rng("drums", index)
        groove = self._style.drums[section.energy]
        for bar in range(section.bars):
            start = (section.start_bar + bar) * self._bar
            last_bar = bar == section.bars - 1 and following is not None and section.bars >= 4
            pattern = dict(self._style.fill) if last_bar else groove
            if last_bar:
                # Keep the time-keeping cymbals running through the fill's first half.
                for drum, steps in groove.items():
                    if drum in _QUIET_DRUMS:
                        half = len(steps) // 2
                        pattern.setdefault(drum, steps[:half] + "." * (len(steps) - half))
            for drum, steps in sorted(pattern.items()):
                for i, mark in enumerate(steps):
                    if mark in _DRUM_VELOCITY:
                        velocity = _DRUM_VELOCITY[mark] + rng.randint(-5, 5)
                        if drum in _QUIET_DRUMS:
                            velocity = int(velocity * 0.8)
                        part.add(start + i * self._step, self._step, DRUM_KEYS[drum], velocity)
            if bar == 0 and section.energy >= 2 and index > 0:
                part.add(start, PPQ, DRUM_KEYS["crash"], 104)
                if "kick" in groove and groove["kick"][0] == ".":
                    part.add(start, self._step, DRUM_KEYS["kick"], 100)

    # -- bass -----------------------------------------------------------------

    def _bass_pitch(self, mark: str, chord: Chord, following: Chord, previous: int) -> int:
        root = chord.root_in(self._style.bass_octave)
        third = chord.intervals[1] if len(chord.intervals) > 1 else 4
        seventh = chord.intervals[3] if len(chord.intervals) > 3 and chord.intervals[3] < 12 else 10
        offsets = {"R": 0, "3": third, "5": 7, "6": 9, "7": seventh, "8": 12}
        if mark in offsets:
            return root + offsets[mark]
        target = following.root_in(self._style.bass_octave)
        if abs(target + 12 - previous) < abs(target - previous):
            target += 12
        if mark == "A":
            return target - 1
        # P: the scale tone one step from the target on the side we come from.
        scale = self._key.chord_scale(following, target - 3, target + 3)
        below = [p for p in scale if p < target]
        above = [p for p in scale if p > target]
        return below[-1] if previous < target and below else (above[0] if above else target - 2)

    def _write_bass(self, part: Part, section: Section, chords: list) -> None:
        rng = self._rng("bass", section.start_bar)
        pattern = self._style.bass_patterns[section.energy]
        velocity = self._style.bass.velocity
        previous = self._style.bass_octave
        for bar in range(section.bars):
            start = (section.start_bar + bar) * self._bar
            for tick, length, mark in self._pattern_events(pattern, start):
                chord = self._chord_at(chords, tick)
                following = self._next_chord(chords, tick)
                pitch = self._bass_pitch(mark, chord, following, previous)
                part.add(tick, int(length * 0.92), pitch, self._velocity(velocity, tick, rng))
                previous = pitch

    def _pattern_events(self, pattern: str, start: int) -> list:
        """(tick, length, mark) of every note of a bar pattern."""
        events = []
        for i, mark in enumerate(pattern):
            tick = start + i * self._step
            if mark == "-" and events and events[-1][0] + events[-1][1] == tick:
                events[-1][1] += self._step
            elif mark not in "-.":
                events.append([tick, self._step, mark])
        return [tuple(e) for e in events]

    # -- chords ---------------------------------------------------------------

    def _voicing(self, chord: Chord, center: int, previous: list | None) -> list:
        if self._style.power_chords:
            root = chord.root_in(center - 6)
            return [root, root + 7, root + 12]
        classes = chord.pitch_classes[:4]
        best = None
        for rotation in range(len(classes)):
            order = classes[rotation:] + classes[:rotation]
            pitches = []
            pitch = center - 7
            for pitch_class in order:
                pitch += (pitch_class - pitch) % 12
                pitches.append(pitch)
                pitch += 1
            if previous and len(previous) == len(pitches):
                cost = sum(abs(a - b) for a, b in zip(pitches, previous))
            else:
                cost = abs(sum(pitches) / len(pitches) - center) * len(pitches)
            cost += abs(sum(pitches) / len(pitches) - center)  # stay near the centre
            if best is None or cost < best[0]:
                best = (cost, pitches)
        return best[1]

    def _write_comp(self, part: Part, section: Section, chords: list, pattern: str,
                    instrument: Instrument, center_shift: int = 0) -> None:
        rng = self._rng("comp", part.name, section.start_bar)
        previous = None
        center = self._style.comp_center + center_shift
        for bar in range(section.bars):
            start = (section.start_bar + bar) * self._bar
            for tick, length, mark in self._pattern_events(pattern, start):
                voicing = self._voicing(self._chord_at(chords, tick), center, previous)
                previous = voicing
                half = max(1, len(voicing) // 2)
                notes = {"x": voicing, "l": voicing[:half], "h": voicing[half:]}[mark]
                velocity = self._velocity(instrument.velocity, tick, rng)
                for pitch in notes:
                    part.add(tick, int(length * 0.94), pitch, velocity)

    def _write_pad(self, part: Part, section: Section, chords: list) -> None:
        pattern = "x" + "-" * (self._style.meter * self._style.steps - 1)
        self._write_comp(part, section, chords, pattern, self._style.pad, center_shift=5)

    def _write_arp(self, part: Part, section: Section, chords: list) -> None:
        rng = self._rng("arp", section.start_bar)
        pattern = self._style.arp_patterns[section.energy]
        center = self._style.arp_center
        for bar in range(section.bars):
            start = (section.start_bar + bar) * self._bar
            for tick, length, mark in self._pattern_events(pattern, start):
                tones = self._chord_at(chords, tick).tones_in(center - 5, center + 14)
                pitch = tones[min(int(mark) - 1, len(tones) - 1)]
                part.add(tick, int(length * 0.9), pitch, self._velocity(self._style.arp.velocity, tick, rng))

    # -- melody ---------------------------------------------------------------

    def _melody(self, section: Section, chords: list) -> list:
        style = self._style
        rng = self._rng("melody", section.name)
        low, high = style.melody_low, style.melody_high
        if section.name == "chorus":
            low, high = low + 3, high + 2
        elif section.name == "bridge":
            low, high = low - 2, high - 4
        writer = MelodyWriter(self._key, low, high, PPQ, rng)
        phrase_bars = 4 if section.bars % 4 == 0 else section.bars
        first, second = rng.sample(style.rhythms, 2)
        shapes = ([first, first, second], [first, second, first], [first, second, second])
        shape = rng.choice(shapes)
        half_cadence, full_cadence = rng.choice(style.cadences), rng.choice(style.cadences)
        cells, kinds = [], []
        for bar in range(section.bars):
            in_phrase = bar % phrase_bars
            phrase = bar // phrase_bars
            if in_phrase == phrase_bars - 1:
                final = phrase % 2 == 1 or bar == section.bars - 1
                cells.append(full_cadence if final else half_cadence)
                kinds.append("full" if final else "half")
            else:
                cells.append(shape[in_phrase % len(shape)])
                kinds.append(None)
        section_start = section.start_bar * self._bar
        rhythm = [cell_notes(cell, self._step, bar * self._bar) for bar, cell in enumerate(cells)]
        return writer.write(rhythm, lambda t: self._chord_at(chords, section_start + t), self._bar, kinds)

    def _write_melody(self, parts: dict, section: Section, melody: list, chords: list) -> None:
        rng = self._rng("melody-play", section.start_bar)
        start = section.start_bar * self._bar
        lead = self._style.lead
        for note in melody:
            tick = start + note.start
            velocity = self._velocity(lead.velocity + 4 * (section.energy - 2), tick, rng)
            parts["lead"].add(tick, int(note.length * 0.94), note.pitch, velocity)
            if "double" in parts and section.name == "chorus" and section.energy >= 2:
                # An octave up while that stays singable, else in unison.
                up = note.pitch + 12 if note.pitch + 12 <= 88 else note.pitch
                parts["double"].add(tick, int(note.length * 0.94), up, velocity - 14)
        if "counter" in parts and section.energy >= 2:
            self._write_counter(parts["counter"], section, chords)

    def _write_counter(self, part: Part, section: Section, chords: list) -> None:
        """A second voice of held guide tones (thirds and sevenths), led by step."""
        rng = self._rng("counter", section.start_bar)
        low = self._style.counter_low
        span = self._bar if self._style.meter == 3 else self._bar // 2
        previous = low + 7
        start = section.start_bar * self._bar
        for tick in range(start, start + section.bars * self._bar, span):
            chord = self._chord_at(chords, tick)
            guides = [p for p in chord.tones_in(low, low + 14)
                      if (p - chord.root) % 12 in (3, 4, 10, 11)] or chord.tones_in(low, low + 14)
            pitch = min(guides, key=lambda p: (abs(p - previous), p))
            part.add(tick, int(span * 0.96), pitch, self._velocity(self._style.counter.velocity, tick, rng))
            previous = pitch

    # -- ending ---------------------------------------------------------------

    def _write_ending(self, parts: dict, section: Section, chords: list) -> None:
        """One last tonic chord on the downbeat, held through the outro."""
        start = section.start_bar * self._bar
        length = section.bars * self._bar - PPQ
        tonic = parse_chord("i" if self._key.mode in ("minor", "dorian", "harmonic") else "I",
                            self._key.tonic)
        parts["drums"].add(start, PPQ, DRUM_KEYS["crash"], 112)
        parts["drums"].add(start, self._step, DRUM_KEYS["kick"], 112)
        parts["bass"].add(start, length, tonic.root_in(self._style.bass_octave), 100)
        for pitch in self._voicing(tonic, self._style.comp_center, None):
            parts["comp"].add(start, length, pitch, self._style.comp.velocity + 6)
        if "pad" in parts:
            for pitch in self._voicing(tonic, self._style.comp_center + 5, None):
                parts["pad"].add(start, length, pitch, self._style.pad.velocity)
        top = [p for p in tonic.tones_in(self._style.melody_low, self._style.melody_high)
               if p % 12 == self._key.tonic]
        parts["lead"].add(start, length, top[0] if top else self._style.melody_low + 5,
                          self._style.lead.velocity)
