"""Derives note charts from a composed score.

Every chart note sits on a slot (0.1 s) where the score sounds a note: a drum
hit, a melody note, a bass or chord attack. Notes are picked by how much they
stand out (melody over drums over accompaniment, downbeats over offbeats) under
the spacing rules of the difficulty, then given lanes: the left thumb plays side
0 (lanes 0, 2, 4), the right thumb side 1 (lanes 1, 3, 5), and the melody's
register picks the line group.
"""

from __future__ import annotations

from dataclasses import dataclass

from score import PPQ, Score

SLOTS_PER_SECOND = 10
# Nothing in the first two seconds of music: the player has only just seen the count-down end.
FIRST_SLOT = 20

# Drum keys by how they read in a chart.
_DRUM_ROLES = {
    36: "kick", 35: "kick", 38: "snare", 40: "snare", 37: "snare", 39: "snare",
    41: "tom", 43: "tom", 45: "tom", 47: "tom", 48: "tom", 50: "tom", 49: "crash", 57: "crash",
}
_BEAT_AS_PLAYED = PPQ * 9 // 10  # notes are released a little before their written end
_SOURCE_WEIGHT = {
    "melody": 1.0, "crash": 0.7, "snare": 0.6, "kick": 0.55, "tom": 0.5, "bass": 0.35,
    "chords": 0.3, "counter": 0.25, "pad": 0.2, "arp": 0.15, "percussion": 0.1,
}


@dataclass(frozen=True)
class Rules:
    """Spacing rules of one difficulty, in slots."""
    density: float  # notes per second aimed at
    gap: int  # between any two notes at different times
    side_gap: int  # between notes of one thumb
    move_gap: int  # extra when that thumb changes line group
    chord_metric: float  # two notes at once (one per thumb) where the beat is this strong; 2 = never
    hold_min: int  # shortest melody note that becomes a long note
    hold_blocks_both: bool  # nothing at all is played during a hold
    register_bars: int  # the melody register that picks the line group is averaged over this
    longest_rest: int  # a longer stretch without notes gets the best note that fits in it


RULES = {
    0: Rules(0.85, 4, 8, 4, 2.0, 12, True, 2, 30),
    1: Rules(1.25, 3, 6, 3, 2.0, 10, True, 2, 25),
    2: Rules(1.8, 2, 4, 2, 1.0, 8, False, 1, 20),
    3: Rules(2.5, 1, 3, 2, 0.8, 6, False, 0, 16),
    4: Rules(3.3, 1, 2, 1, 0.8, 6, False, 0, 12),
}
_LAYOUT_DENSITY = {0: 0.9, 1: 1.0, 2: 1.1}


@dataclass(frozen=True)
class ChartNote:
    slot: int
    lane: int
    hold: int  # tenths of a second; 0 for a tap
    element: int  # 1 = the stage's first element, 2 = the next


@dataclass
class _Candidate:
    slot: int
    priority: float
    source: str
    pitch: int  # melody pitch for melody notes, else the sounding melody pitch
    hold: int
    element: int
    metric: float  # strength of the beat
    layered: bool  # the melody and a drum hit start together


class _Thumbs:
    """Where each thumb is (side 0 left, side 1 right) and when it is free again."""

    def __init__(self, rules: Rules):
        self._rules = rules
        self._free_at = [0, 0]
        self._band = [None, None]

    def free(self, side: int, slot: int) -> bool:
        return slot >= self._free_at[side]

    def both_free(self, slot: int) -> bool:
        return self.free(0, slot) and self.free(1, slot)

    def play(self, side: int, slot: int, band: int, hold: int) -> int:
        """Plays a note in the wanted line group, or in the thumb's current one
        when there is no time to move; returns the lane."""
        current = self._band[side]
        if current is not None and band != current and slot < self._free_at[side] + self._rules.move_gap:
            band = current
        self._band[side] = band
        self._free_at[side] = slot + hold + self._rules.side_gap
        return band * 2 + side


class Charter:
    def __init__(self, score: Score):
        self._score = score
        self._per_slot = score.ticks_per_slot
        self._candidates = self._collect()

    # -- what sounds where ----------------------------------------------------

    def _metric_weight(self, tick: int) -> float:
        bar = self._score.ticks_per_bar
        if tick % bar == 0:
            return 1.0
        if self._score.beats_per_bar % 2 == 0 and tick % (bar // 2) == 0:
            return 0.8
        if tick % PPQ == 0:
            return 0.65
        if tick % (PPQ // 2) == 0:
            return 0.4
        return 0.3 if tick % (PPQ // 3) == 0 else 0.25

    def _role(self, part, pitch: int) -> str:
        if part.role == "drums":
            return _DRUM_ROLES.get(pitch, "percussion")
        return part.role

    def _section_at(self, tick: int):
        bar = tick // self._score.ticks_per_bar
        for section in self._score.sections:
            if section.start_bar <= bar < section.start_bar + section.bars:
                return section
        return self._score.sections[-1]

    @staticmethod
    def _clear_melody_starts(melody: list) -> set:
        """Melody notes that are heard as new attacks: after a rest or a move of
        at least a whole tone. A semitone step sung on is too soft a cue to tap to."""
        starts = set()
        previous = None
        for note in melody:
            if previous is None or note.start - (previous.start + previous.length) >= PPQ // 4 \
                    or abs(note.pitch - previous.pitch) >= 2:
                starts.add(note.start)
            previous = note
        return starts

    def _clear_slots(self, melody: list) -> set:
        """Slots with an attack that stands out of the mix: a melody note as
        above, or a drum hit other than the cymbals and shakers that keep time.
        Chords, bass and arpeggios alone blend into the sustained sound."""
        ticks = self._clear_melody_starts(melody)
        for part in self._score.parts:
            if part.role == "drums":
                ticks |= {n.start for n in part.notes
                          if n.velocity >= 70 and _DRUM_ROLES.get(n.pitch) in ("kick", "snare", "tom", "crash")}
        return {t // self._per_slot for t in ticks if t % self._per_slot == 0}

    def _collect(self) -> list:
        by_slot = {}
        melody = sorted(n for p in self._score.parts if p.name == "Melody" for n in p.notes)
        clear = self._clear_slots(melody)
        for part in self._score.parts:
            for note in part.notes:
                if note.start % self._per_slot or note.start < FIRST_SLOT * self._per_slot:
                    continue  # between slots: heard, but not chartable
                role = self._role(part, note.pitch)
                weight = _SOURCE_WEIGHT[role] * self._metric_weight(note.start)
                hold = 0
                if part.name == "Melody":
                    hold = note.length // self._per_slot
                    if note.length >= PPQ:
                        weight += 0.3
                entry = by_slot.setdefault(note.start // self._per_slot, {})
                best = entry.get(role)
                if best is None or weight > best[0] or (weight == best[0] and hold > best[2]):
                    entry[role] = (weight, note.pitch, hold)
        candidates = []
        for slot in sorted(by_slot.keys() & clear):
            roles = by_slot[slot]
            source = max(roles, key=lambda r: (roles[r][0], r))
            weight, pitch, _ = roles[source]
            tick = slot * self._per_slot
            if source != "melody":
                pitch = self._sounding(melody, tick)
            melody_hold = roles["melody"][2] if "melody" in roles else 0
            # The stage's second element carries the chorus tune's notes of a beat or more.
            second = self._section_at(tick).name == "chorus" and melody_hold * self._per_slot >= _BEAT_AS_PLAYED
            candidates.append(_Candidate(
                slot, weight + 0.08 * (len(roles) - 1), source, pitch, melody_hold,
                2 if second else 1, self._metric_weight(tick),
                "melody" in roles and bool({"kick", "snare", "crash"} & set(roles))))
        return candidates

    @staticmethod
    def _sounding(melody: list, tick: int) -> int:
        pitch = melody[0].pitch if melody else 60
        for note in melody:
            if note.start > tick:
                break
            pitch = note.pitch
        return pitch

    # -- charts -----------------------------------------------------------------

    def chart(self, difficulty: int, line_type: int) -> list:
        rules = RULES[difficulty]
        picked = self._pick(rules, line_type)
        return self._assign_lanes(picked, rules, line_type)

    def _hold_of(self, candidate: _Candidate, rules: Rules) -> int:
        # Release a little before the sound does, so the hand is free in time.
        if candidate.source != "melody" or candidate.hold < rules.hold_min:
            return 0
        return candidate.hold - 2

    def _pick(self, rules: Rules, line_type: int) -> list:
        if not self._candidates:
            return []
        span = (self._candidates[-1].slot - self._candidates[0].slot) / SLOTS_PER_SECOND
        target = round(rules.density * _LAYOUT_DENSITY[line_type] * span)
        order = sorted(self._candidates, key=lambda c: (-(c.priority + (0.5 if self._hold_of(c, rules) else 0)),
                                                         c.slot))
        chosen = {}  # slot -> candidate
        holds = []  # (start, end) of chosen long notes
        for candidate in order:
            if len(chosen) >= target:
                break
            if self._fits(candidate, chosen, holds, rules):
                chosen[candidate.slot] = candidate
                self._note_hold(candidate, rules, holds)
        self._fill_rests(order, chosen, holds, rules)
        return [chosen[s] for s in sorted(chosen)]

    def _note_hold(self, candidate: _Candidate, rules: Rules, holds: list) -> None:
        hold = self._hold_of(candidate, rules)
        if hold:
            holds.append((candidate.slot, candidate.slot + hold))

    def _fill_rests(self, order: list, chosen: dict, holds: list, rules: Rules) -> None:
        """Intros and breaks have quieter notes than the choruses; without this
        the player would wait through them with nothing to do."""
        added = True
        while added:
            added = False
            slots = sorted(chosen) + [self._candidates[-1].slot + rules.longest_rest + 1]
            begin = self._candidates[0].slot - rules.longest_rest - 1
            for end in slots:
                if end - begin > rules.longest_rest:
                    inside = [c for c in order if begin < c.slot < end and c.slot not in chosen
                              and self._fits(c, chosen, holds, rules)]
                    if inside:
                        best = inside[0]  # order is by priority already
                        chosen[best.slot] = best
                        self._note_hold(best, rules, holds)
                        added = True
                begin = end

    def _fits(self, candidate: _Candidate, chosen: dict, holds: list, rules: Rules) -> bool:
        slot = candidate.slot
        for other in range(slot - rules.gap + 1, slot + rules.gap):
            if other in chosen:
                return False
        if not rules.hold_blocks_both:
            return True  # each thumb's own holds are kept clear when lanes are given
        if any(start <= slot <= stop + rules.side_gap for start, stop in holds):
            return False
        hold = self._hold_of(candidate, rules)
        if hold:
            end = slot + hold + rules.side_gap
            return not any(slot < other <= end for other in chosen)
        return True

    def _assign_lanes(self, picked: list, rules: Rules, line_type: int) -> list:
        bands = self._bands(picked, line_type + 1, rules)
        thumbs = _Thumbs(rules)
        last_pitch = None
        notes = []
        for candidate, band in zip(picked, bands):
            hold = self._hold_of(candidate, rules)
            if candidate.layered and candidate.metric >= rules.chord_metric and thumbs.both_free(candidate.slot):
                # Both thumbs at once: the drum under the left, the tune (and its hold) under the right.
                for side, side_hold in ((0, 0), (1, hold)):
                    lane = thumbs.play(side, candidate.slot, band, side_hold)
                    notes.append(ChartNote(candidate.slot, lane, side_hold, candidate.element))
                last_pitch = candidate.pitch
                continue
            preferred = self._preferred_side(candidate, last_pitch)
            side = next((s for s in (preferred, 1 - preferred) if thumbs.free(s, candidate.slot)), None)
            if side is None:
                continue  # both thumbs are busy: the note is left out
            lane = thumbs.play(side, candidate.slot, band, hold)
            notes.append(ChartNote(candidate.slot, lane, hold, candidate.element))
            if candidate.source == "melody":
                last_pitch = candidate.pitch
        return notes

    @staticmethod
    def _preferred_side(candidate: _Candidate, last_pitch) -> int:
        if candidate.source in ("kick", "bass", "tom"):
            return 0
        if candidate.source in ("snare", "crash"):
            return 1
        if candidate.source == "melody" and last_pitch is not None:
            if candidate.pitch != last_pitch:
                return 1 if candidate.pitch > last_pitch else 0
        return candidate.slot // 2 % 2  # alternate with the beat when nothing else decides

    def _bands(self, picked: list, groups: int, rules: Rules) -> list:
        """Line group of each picked note by the register of the melody around
        it, averaged over longer stretches on easier charts so the thumbs move
        less; the highest register gets line group 0."""
        if groups == 1:
            return [0] * len(picked)
        window = rules.register_bars * self._score.ticks_per_bar
        values = []
        for candidate in picked:
            if window:
                tick = candidate.slot * self._per_slot
                near = [c.pitch for c in picked if abs(c.slot * self._per_slot - tick) <= window // 2]
                values.append(sum(near) / len(near))
            else:
                values.append(float(candidate.pitch))
        ranked = sorted(values)
        bands = []
        for value in values:
            rank = sum(1 for v in ranked if v < value) / max(1, len(ranked))
            bands.append(groups - 1 - min(groups - 1, int(rank * groups)))
        return bands
