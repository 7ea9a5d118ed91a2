"""The composed score: parts of notes on a tick grid, and its MIDI form.

Ticks are chosen so that one beat is PPQ ticks; the tempos used make a tenth of
a second a whole number of ticks, which is what puts chart slots exactly on
sounded notes.
"""

from __future__ import annotations

from dataclasses import dataclass, field
from fractions import Fraction

from midi_file import MidiFile

PPQ = 480
DRUM_CHANNEL = 9


@dataclass(frozen=True, order=True)
class ScoreNote:
    start: int  # ticks
    length: int  # ticks
    pitch: int
    velocity: int


@dataclass
class Part:
    name: str
    role: str  # drums, bass, chords, pad, arp, melody, counter
    program: int
    channel: int
    volume: int = 100
    pan: int = 64
    reverb: int = 40
    chorus: int = 0
    notes: list = field(default_factory=list)

    def add(self, start: int, length: int, pitch: int, velocity: int) -> None:
        self.notes.append(ScoreNote(start, max(1, length), pitch, max(1, min(127, velocity))))


@dataclass(frozen=True)
class Section:
    name: str  # intro, verse, chorus, bridge, outro ...
    start_bar: int
    bars: int
    energy: int  # 0 quiet .. 3 full


@dataclass
class Score:
    title: str
    bpm: int
    beats_per_bar: int
    parts: list = field(default_factory=list)
    sections: list = field(default_factory=list)
    end_tick: int = 0  # where the audio may stop (after the last release)

    @property
    def ticks_per_bar(self) -> int:
        return PPQ * self.beats_per_bar

    @property
    def ticks_per_slot(self) -> int:
        """Ticks in 0.1 s; the tempo must make this whole."""
        value = Fraction(PPQ * self.bpm, 600)
        if value.denominator != 1:
            raise ValueError(f"{self.title}: {self.bpm} BPM does not put 0.1 s on the tick grid")
        return int(value)

    def seconds(self, tick: int) -> Fraction:
        return Fraction(tick * 60, self.bpm * PPQ)

    def to_midi(self) -> MidiFile:
        midi = MidiFile(PPQ)
        conductor = midi.add_track(self.title)
        conductor.tempo(0, self.bpm)
        conductor.time_signature(0, self.beats_per_bar, 4)
        for part in self.parts:
            track = midi.add_track(part.name)
            channel = part.channel
            # The synthesizer treats channel 10 as the drum kit by itself; the
            # program then picks the kit.
            track.program(0, channel, part.program)
            track.control(0, channel, 7, part.volume)
            track.control(0, channel, 10, part.pan)
            track.control(0, channel, 91, part.reverb)
            track.control(0, channel, 93, part.chorus)
            for note in sorted(part.notes):
                track.note(note.start, note.length, channel, note.pitch, note.velocity)
        return midi
