"""A small Standard MIDI File (format 1) writer.

Only what the composer needs: tempo, time signature, program and bank
selection, controllers and notes. Events are written in a fixed order so the
same score always gives the same bytes.
"""

from __future__ import annotations

import struct
from dataclasses import dataclass, field

# Order of simultaneous events: set-up first, then note-offs before note-ons so
# that a note repeated on the same pitch is not cut by its predecessor's end.
_ORDER_META = 0
_ORDER_CONTROL = 1
_ORDER_NOTE_OFF = 2
_ORDER_NOTE_ON = 3


def _var_len(value: int) -> bytes:
    """Encodes a delta time as a MIDI variable-length quantity."""
    if value < 0:
        raise ValueError(f"negative delta time {value}")
    groups = [value & 0x7F]
    value >>= 7
    while value:
        groups.append((value & 0x7F) | 0x80)
        value >>= 7
    return bytes(reversed(groups))


@dataclass
class MidiTrack:
    """The events of one track as (tick, order, sequence, bytes)."""

    name: str
    _events: list = field(default_factory=list)

    def _add(self, tick: int, order: int, data: bytes) -> None:
        self._events.append((tick, order, len(self._events), data))

    def tempo(self, tick: int, bpm: float) -> None:
        micros = round(60_000_000 / bpm)
        self._add(tick, _ORDER_META, b"\xff\x51\x03" + micros.to_bytes(3, "big"))

    def time_signature(self, tick: int, numerator: int, denominator: int) -> None:
        power = denominator.bit_length() - 1
        self._add(tick, _ORDER_META, bytes([0xFF, 0x58, 4, numerator, power, 24, 8]))

    def program(self, tick: int, channel: int, program: int) -> None:
        self.control(tick, channel, 0, 0)
        self._add(tick, _ORDER_CONTROL, bytes([0xC0 | channel, program & 0x7F]))

    def control(self, tick: int, channel: int, controller: int, value: int) -> None:
        self._add(tick, _ORDER_CONTROL, bytes([0xB0 | channel, controller, value & 0x7F]))

    def note(self, tick: int, length: int, channel: int, pitch: int, velocity: int) -> None:
        if length <= 0:
            raise ValueError(f"note {pitch} at {tick} has length {length}")
        velocity = max(1, min(127, velocity))
        self._add(tick, _ORDER_NOTE_ON, bytes([0x90 | channel, pitch, velocity]))
        self._add(tick + length, _ORDER_NOTE_OFF, bytes([0x80 | channel, pitch, 0]))

    def encode(self) -> bytes:
        body = bytearray()
        title = self.name.encode("utf-8")
        body += _var_len(0) + b"\xff\x03" + _var_len(len(title)) + title
        now = 0
        for tick, _order, _seq, data in sorted(self._events):
            body += _var_len(tick - now) + data
            now = tick
        body += _var_len(0) + b"\xff\x2f\x00"
        return b"MTrk" + struct.pack(">I", len(body)) + bytes(body)


@dataclass
class MidiFile:
    ppq: int
    tracks: list = field(default_factory=list)

    def add_track(self, name: str) -> MidiTrack:
        track = MidiTrack(name)
        self.tracks.append(track)
        return track

    def encode(self) -> bytes:
        header = b"MThd" + struct.pack(">IHHH", 6, 1, len(self.tracks), self.ppq)
        return header + b"".join(track.encode() for track in self.tracks)

    def write(self, path: str) -> None:
        with open(path, "wb") as out:
            out.write(self.encode())
