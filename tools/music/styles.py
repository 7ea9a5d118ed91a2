"""Musical styles: instruments, groove patterns, rhythm cells and chord plans.

Pattern strings have one character per grid step (the bar is meter x steps
long). Drums: X accent, x hit, o soft, g ghost, . rest. Melody and comping
cells: x starts a note or chord, - holds it, . is silence. Bass: a chord
function starts a note (R root, 3 third, 5 fifth, 7 seventh, 8 octave, A a
semitone below the next chord's root, P the scale step towards it), - holds,
. rests. Arpeggio: 1-5 pick the chord's tones from the bottom (5 = the root an
octave up). A comping step may also be l (low half of the voicing) or h (high
half).
"""

from __future__ import annotations

from dataclasses import dataclass, field


@dataclass(frozen=True)
class Instrument:
    program: int
    volume: int = 100
    pan: int = 64
    reverb: int = 40
    chorus: int = 0
    velocity: int = 96


@dataclass(frozen=True)
class Style:
    name: str
    meter: int  # beats per bar
    steps: int  # grid steps per beat
    kit: int  # drum kit program
    drums: dict  # energy 0..3 -> {drum: pattern}
    fill: dict  # {drum: pattern}, replaces the groove in a section's last bar
    bass: Instrument
    bass_patterns: dict  # energy -> pattern
    comp: Instrument
    comp_patterns: dict  # energy -> pattern
    lead: Instrument
    rhythms: tuple  # melody cells of one bar
    cadences: tuple  # phrase-ending cells of one bar (end on a long note)
    progressions: dict  # section kind -> chord symbols, one bar each ("I V" splits a bar)
    form: tuple  # (section kind, bars, energy)
    melody_low: int  # melody range, MIDI pitches
    melody_high: int
    comp_center: int = 62  # middle of the chord voicings
    bass_octave: int = 36  # lowest bass root
    power_chords: bool = False  # comp plays root-fifth-octave
    pad: Instrument | None = None  # sustained chords from this energy up
    pad_energy: int = 2
    arp: Instrument | None = None
    arp_patterns: dict = field(default_factory=dict)
    arp_center: int = 72
    double: Instrument | None = None  # doubles the chorus melody an octave up
    counter: Instrument | None = None  # answers the melody in its rests
    counter_low: int = 55
    drum_volume: int = 110


# GM percussion keys used by the patterns.
DRUM_KEYS = {
    "kick": 36, "snare": 38, "rim": 37, "clap": 39, "chh": 42, "phh": 44,
    "ohh": 46, "ride": 51, "bell": 53, "crash": 49, "tom_hi": 50, "tom_mid": 47,
    "tom_low": 45, "tamb": 54, "shaker": 70, "cowbell": 56, "triangle": 81,
    "timpani": 47, "clave": 75, "conga_hi": 63, "conga_lo": 64,
}

_POP_FORM = (
    ("intro", 4, 1), ("verse", 8, 1), ("chorus", 8, 2), ("verse", 8, 1),
    ("chorus", 8, 3), ("bridge", 4, 1), ("chorus", 8, 3), ("outro", 2, 0),
)

POP = Style(
    name="pop", meter=4, steps=4, kit=0,
    drums={
        0: {"chh": "x...x...x...x..."},
        1: {"kick": "x.......x.x.....", "snare": "....x.......x...", "chh": "x.x.x.x.x.x.x.x."},
        2: {"kick": "x.....x.x.x.....", "snare": "....x.......x...", "chh": "x.x.x.x.x.x.x.o.",
            "ohh": "..............x."},
        3: {"kick": "x.....x.x.x...x.", "snare": "....x.......x...", "chh": "x.x.x.x.x.x.x.x.",
            "tamb": "....x.......x..."},
    },
    fill={"kick": "x.......x.......", "snare": "....x...x.x.xxxx", "tom_mid": "........x.x....."},
    bass=Instrument(33, volume=84, velocity=92),
    bass_patterns={0: "R---------------", 1: "R-------R---5---", 2: "R-----R-R---5-A-", 3: "R-R-R-R-R-R-8-5-"},
    comp=Instrument(0, volume=100, pan=52, velocity=72),
    comp_patterns={0: "x---------------", 1: "x-------x-------", 2: "x---x---x---x-x-", 3: "x-x-x-x-x-x-x-x-"},
    lead=Instrument(62, volume=93, pan=70, reverb=50, velocity=96),
    rhythms=("x-x-x---x-x-x---", "x---x-x-x-------", "x-x-x-x-x---x---", "x---x---x-x-x-x-",
             "..x-x-x-x---x---"),
    cadences=("x-------x-------", "x---x-----------", "x-x-x-----------"),
    progressions={
        "intro": ["I", "V", "vi", "IV"],
        "verse": ["I", "V", "vi", "IV", "I", "V", "IV", "V"],
        "chorus": ["IV", "V", "iii", "vi", "IV", "V", "I", "I"],
        "bridge": ["vi", "IV", "ii", "V"],
        "outro": ["I", "I"],
    },
    form=_POP_FORM, melody_low=67, melody_high=84,
    pad=Instrument(49, volume=65, reverb=70, velocity=60),
    double=Instrument(11, volume=122, pan=40, reverb=60, velocity=80),
    counter=Instrument(73, volume=72, pan=90, reverb=60, velocity=80),
    drum_volume=127,
)

CHIP = Style(
    name="chip", meter=4, steps=4, kit=24,
    drums={
        0: {"chh": "x.x.x.x.x.x.x.x."},
        1: {"kick": "x.......x.......", "snare": "....x.......x...", "chh": "x.x.x.x.x.x.x.x."},
        2: {"kick": "x.....x.x.......", "snare": "....x.......x...", "chh": "xxx.xxx.xxx.xxx."},
        3: {"kick": "x.....x.x.x.....", "snare": "....x.......x..x", "chh": "xxxxxxxxxxxxxxxx"},
    },
    fill={"kick": "x.......x.......", "snare": "....x...xxxxxxxx"},
    bass=Instrument(38, volume=100, velocity=96),
    bass_patterns={0: "R-------R-------", 1: "R-R-R-R-R-R-R-R-", 2: "R-R-8-R-R-R-8-R-", 3: "R-8-R-8-R-8-5-8-"},
    comp=Instrument(81, volume=96, pan=40, velocity=64),
    comp_patterns={0: "x---------------", 1: "x-----x-----x---", 2: "..x-..x-..x-..x-", 3: "x-x.x-x.x-x.x-x."},
    lead=Instrument(80, volume=104, reverb=30, velocity=100),
    rhythms=("x-x-x-x-x---x---", "x-xxx-x-x-x-x---", "x---x-x-x-xxx---", "x-x-x-x-x-x-x-x-"),
    cadences=("x-x-x-----------", "x-------x-------", "x-x-x-x-x-------"),
    progressions={
        "intro": ["I", "vi", "IV", "V"],
        "verse": ["I", "vi", "IV", "V", "I", "vi", "ii", "V"],
        "chorus": ["IV", "V", "I", "vi", "IV", "V", "I", "I"],
        "bridge": ["vi", "iii", "IV", "V"],
        "outro": ["I", "I"],
    },
    form=(("intro", 4, 1), ("verse", 8, 1), ("chorus", 8, 2), ("verse", 8, 2),
          ("chorus", 8, 3), ("bridge", 8, 1), ("chorus", 8, 3), ("chorus", 8, 3), ("outro", 2, 0)),
    melody_low=69, melody_high=88, comp_center=64,
    arp=Instrument(80, volume=97, pan=90, reverb=30, velocity=70),
    arp_patterns={2: "1-2-3-5-3-2-1-2-", 3: "1-3-5-3-1-3-5-3-"}, arp_center=76,
    counter=Instrument(82, volume=82, pan=30, reverb=40, velocity=84),
    drum_volume=127,
)

BOSSA = Style(
    name="bossa", meter=4, steps=4, kit=40,
    drums={
        0: {"rim": "x..x..x...x..x..", "shaker": "oooooooooooooooo"},
        1: {"kick": "x.....x.x.....x.", "rim": "x..x..x...x..x..", "shaker": "xoxoxoxoxoxoxoxo"},
        2: {"kick": "x.....x.x.....x.", "rim": "x..x..x...x..x..", "chh": "x.x.x.x.x.x.x.x.",
            "shaker": "xoxoxoxoxoxoxoxo"},
        3: {"kick": "x.....x.x.....x.", "rim": "x..x..x...x..x..", "ride": "x.x.x.x.x.x.x.x.",
            "shaker": "xoxoxoxoxoxoxoxo"},
    },
    fill={"kick": "x.....x.x.......", "rim": "x..x..x...x.x.x.", "tom_low": "............x.x."},
    bass=Instrument(32, volume=72, velocity=90),
    bass_patterns={0: "R-------5-------", 1: "R-----5-5-----R-", 2: "R-----5-5-----A-", 3: "R-----5-5---8-A-"},
    comp=Instrument(24, volume=62, pan=44, velocity=74),
    comp_patterns={0: "x---------------", 1: "x..x..x...x..x..", 2: "x..x..x...x..x..", 3: "x.lx..x.h.x..x.l"},
    lead=Instrument(11, volume=124, pan=74, reverb=60, velocity=96),
    rhythms=("x-----x-x-------", "x---x---x---x---", "..x-x---x-----x-", "x-x-x-----x-x---",
             "x-------x-x-x---"),
    cadences=("x---------------", "x-------x-------", "x-x-x-----------"),
    progressions={
        "intro": ["Imaj7", "ii7", "iii7", "II7"],
        "verse": ["Imaj7", "Imaj7", "II7", "II7", "ii7", "V7", "Imaj7", "V7"],
        "chorus": ["IVmaj7", "iv", "iii7", "vi7", "ii7", "V7", "Imaj7", "Imaj7"],
        "bridge": ["vi7", "II7", "ii7", "V7"],
        "outro": ["Imaj7", "Imaj7"],
    },
    form=_POP_FORM, melody_low=65, melody_high=84, comp_center=60,
    pad=Instrument(4, volume=48, pan=84, reverb=60, velocity=60), pad_energy=3,
    counter=Instrument(73, volume=61, pan=90, reverb=60, velocity=76),
    drum_volume=88,
)

LOFI = Style(
    name="lofi", meter=4, steps=4, kit=0,
    drums={
        0: {"rim": "....x.......x..."},
        1: {"kick": "x.......x.x.....", "snare": "....x.......x...", "chh": "x.x.x.x.x.x.x.x."},
        2: {"kick": "x.....x...x.....", "snare": "....x.......x...", "chh": "x.x.x.xox.x.x.xo"},
        3: {"kick": "x.....x...x...x.", "snare": "....x.......x...", "chh": "x.x.x.xox.x.x.xo",
            "shaker": "..x...x...x...x."},
    },
    fill={"kick": "x.......x.......", "snare": "....x.......x.x."},
    bass=Instrument(32, volume=83, velocity=88),
    bass_patterns={0: "R---------------", 1: "R-----R-5-------", 2: "R-----R-5-----A-", 3: "R-----R-5---R-A-"},
    comp=Instrument(4, volume=57, pan=56, reverb=60, velocity=70),
    comp_patterns={0: "x---------------", 1: "x-------x-------", 2: "x-------..x-----", 3: "x-----x-..x-----"},
    lead=Instrument(108, volume=124, pan=70, reverb=60, velocity=100),
    rhythms=("x---x---x-------", "x-x-x---x-------", "..x-x---x---x---", "x-------x-x-x---"),
    cadences=("x---------------", "x-------x-------"),
    progressions={
        "intro": ["IVmaj7", "iii7", "ii7", "Imaj7"],
        "verse": ["IVmaj7", "iii7", "ii7", "Imaj7", "IVmaj7", "iii7", "ii7", "V7"],
        "chorus": ["vi7", "iii7", "IVmaj7", "Imaj7", "vi7", "iii7", "ii7", "V7"],
        "bridge": ["IVmaj7", "IVmaj7", "iii7", "vi7"],
        "outro": ["Imaj7", "Imaj7"],
    },
    form=(("intro", 2, 0), ("verse", 8, 1), ("chorus", 8, 2), ("verse", 8, 2), ("chorus", 8, 3),
          ("outro", 2, 0)),
    melody_low=67, melody_high=82, comp_center=60,
    pad=Instrument(89, volume=43, reverb=80, velocity=56),
    counter=Instrument(73, volume=67, pan=90, reverb=70, velocity=72),
    drum_volume=119,
)

FUNK = Style(
    name="funk", meter=4, steps=4, kit=0,
    drums={
        0: {"chh": "x.x.x.x.x.x.x.x."},
        1: {"kick": "x..x..x...x.....", "snare": "....x.......x...", "chh": "x.x.x.x.x.x.x.x."},
        2: {"kick": "x..x..x...x..x..", "snare": "....x..g.g..x..g", "chh": "x.xxx.xxx.xxx.xx"},
        3: {"kick": "x..x..x...x..x..", "snare": "....x..g.g..x..g", "chh": "x.xxx.xxx.xxx.xo",
            "cowbell": "x.......x......."},
    },
    fill={"kick": "x..x..x.........", "snare": "....x..g..x.xxxx", "tom_hi": "........x.......",
          "tom_low": "..........x....."},
    bass=Instrument(36, volume=107, velocity=98),
    bass_patterns={0: "R-------R-------", 1: "R--R..R...R-5-..", 2: "R.-8..R.-.R.58.7", 3: "R.-8..R.8.R.58.7"},
    comp=Instrument(28, volume=99, pan=40, velocity=80),
    comp_patterns={0: "x-------........", 1: "..x...x...x.x..x", 2: "..x.x.x...x.x.xx", 3: "..x.x.x...x.x.xx"},
    lead=Instrument(7, volume=104, pan=72, reverb=40, velocity=100),
    rhythms=("x-x-..x-x---..x-", "x---x-x-..x-x---", "..x-x-x-x-------", "x-x-x-x-..x-x-x-"),
    cadences=("x-x-x-----------", "x-------..x-----", "x---------------"),
    progressions={
        "intro": ["i7", "IV7", "i7", "IV7"],
        "verse": ["i7", "IV7", "i7", "IV7", "i7", "IV7", "bVII", "IV7"],
        "chorus": ["bIII", "IV7", "i7", "i7", "bIII", "IV7", "bVII", "bVII"],
        "bridge": ["iv7", "iv7", "bVII", "V7"],
        "outro": ["i7", "i7"],
    },
    form=_POP_FORM, melody_low=64, melody_high=81, comp_center=64,
    pad=Instrument(61, volume=40, pan=84, reverb=40, velocity=84), pad_energy=3,
    counter=Instrument(61, volume=66, pan=86, reverb=40, velocity=90),
    drum_volume=127,
)

WALTZ = Style(
    name="waltz", meter=3, steps=2, kit=0,
    drums={
        0: {"triangle": "o....."},
        1: {"kick": "x.....", "tamb": "..o.o."},
        2: {"kick": "x.....", "tamb": "..x.x.", "triangle": "o....."},
        3: {"kick": "x.....", "snare": "..o.o.", "tamb": "..x.x.", "triangle": "x....."},
    },
    fill={"kick": "x.....", "snare": "..x.xx"},
    bass=Instrument(32, volume=67, velocity=90),
    bass_patterns={0: "R-----", 1: "R-....", 2: "R-....", 3: "R-..5-"},
    comp=Instrument(21, volume=79, pan=44, reverb=50, velocity=70),
    comp_patterns={0: "x-----", 1: "..x.x.", 2: "..x.x.", 3: "..x.x."},
    lead=Instrument(0, volume=124, pan=70, reverb=60, velocity=100),
    rhythms=("x-x-x-", "x---x-", "x-----", "x-xxx-", "..x-x-"),
    cadences=("x-----", "x---x-"),
    progressions={
        "intro": ["I", "I", "V7", "V7"],
        "verse": ["I", "I", "V7", "V7", "V7", "V7", "I", "I", "I", "I", "IV", "IV", "V7", "V7", "I", "I"],
        "chorus": ["IV", "IV", "I", "I", "II7", "II7", "V7", "V7", "IV", "IV", "I", "vi", "ii", "V7", "I", "I"],
        "bridge": ["vi", "vi", "iii", "iii", "IV", "IV", "V7", "V7"],
        "outro": ["I", "I", "I"],
    },
    form=(("intro", 4, 1), ("verse", 16, 1), ("chorus", 16, 2), ("verse", 16, 2), ("bridge", 8, 1),
          ("chorus", 16, 3), ("outro", 3, 0)),
    melody_low=67, melody_high=88, comp_center=64,
    pad=Instrument(48, volume=57, reverb=80, velocity=60),
    double=Instrument(40, volume=62, pan=40, reverb=70, velocity=76),
    counter=Instrument(42, volume=52, pan=40, reverb=70, velocity=80), counter_low=48,
    drum_volume=115,
)

SHUFFLE = Style(
    name="shuffle", meter=4, steps=3, kit=32,
    drums={
        0: {"ride": "x..x.xx..x.x"},
        1: {"kick": "x.....x.....", "snare": "...x.....x..", "ride": "x..x.xx..x.x", "phh": "...x.....x.."},
        2: {"kick": "x.....x..x..", "snare": "...x.....x..", "ride": "x..x.xx..x.x", "phh": "...x.....x.."},
        3: {"kick": "x.....x..x..", "snare": "...x..g..x.g", "ride": "x.xx.xx.xx.x", "phh": "...x.....x.."},
    },
    fill={"kick": "x...........", "snare": "...x..x.xx.x", "tom_low": "........x..."},
    bass=Instrument(32, volume=92, velocity=92),
    bass_patterns={0: "R-----5-----", 1: "R--3--5--A--", 2: "R--3--5--A--", 3: "R--3--5-68-A"},
    comp=Instrument(16, volume=85, pan=44, reverb=40, velocity=74),
    comp_patterns={0: "x-----------", 1: "...x-.....x-", 2: "...x-....x.x", 3: "x-.x-.x-.x-."},
    lead=Instrument(26, volume=86, pan=72, reverb=50, velocity=100),
    rhythms=("x-.x-.x-----", "x--x-x..x---", "..xx-xx-----", "x-.x-.x-.x-.", "x--x--x-.x--"),
    cadences=("x-----------", "x-.x--------", "x--x--x-----"),
    progressions={
        "intro": ["I7", "IV7", "I7", "V7"],
        "verse": ["I7", "IV7", "I7", "I7", "IV7", "IV7", "I7", "I7", "V7", "IV7", "I7", "V7"],
        "chorus": ["IV7", "IV7", "I7", "I7", "IV7", "IV7", "I7", "vi7", "ii7", "V7", "I7", "V7"],
        "bridge": ["vi7", "II7", "ii7", "V7"],
        "outro": ["I7", "I7"],
    },
    form=(("intro", 4, 1), ("verse", 12, 1), ("chorus", 12, 2), ("verse", 12, 2), ("bridge", 4, 1),
          ("chorus", 12, 3), ("outro", 2, 0)),
    melody_low=65, melody_high=82, comp_center=62,
    pad=Instrument(61, volume=43, pan=84, reverb=50, velocity=84), pad_energy=3,
    counter=Instrument(61, volume=77, pan=86, reverb=50, velocity=86),
    drum_volume=127,
)

CELTIC = Style(
    name="celtic", meter=4, steps=4, kit=8,
    drums={
        0: {},
        1: {"tom_low": "x..x..x.x..x..x.", "triangle": "x..............."},
        2: {"kick": "x.......x.......", "tom_low": "x..o..x.x..o..x.", "tamb": "....x.......x..."},
        3: {"kick": "x.......x.......", "tom_low": "x..x..x.x..x..x.", "tom_hi": "..o.....o..o....",
            "tamb": "....x.......x..."},
    },
    fill={"tom_low": "x..x..x.x.x.x.x.", "tom_hi": "........x.x.x..."},
    bass=Instrument(42, volume=68, reverb=60, velocity=84),
    bass_patterns={0: "R---------------", 1: "R-------5-------", 2: "R-------5-------", 3: "R---5---8---5---"},
    comp=Instrument(46, volume=63, pan=40, reverb=70, velocity=74),
    comp_patterns={0: "x---------------", 1: "x---------------", 2: "x-------x-------", 3: "x---x---x---x---"},
    lead=Instrument(15, volume=124, pan=70, reverb=60, velocity=100),
    rhythms=("x-x-x-x-x---x---", "x---x-x-x-------", "x-x-x---x-x-x---", "x-----x-x-x-x-x-"),
    cadences=("x---------------", "x-------x-------", "x-x-x-----------"),
    progressions={
        "intro": ["i", "bVII", "i", "bVII"],
        "verse": ["i", "bVII", "i", "bVII", "bIII", "bVII", "IV", "i"],
        "chorus": ["bIII", "bVII", "i", "i", "bIII", "bVII", "IV", "i"],
        "bridge": ["bVI", "bVII", "i", "i"],
        "outro": ["i", "i"],
    },
    form=(("intro", 2, 0), ("verse", 8, 1), ("chorus", 8, 2), ("verse", 8, 2), ("chorus", 8, 3),
          ("outro", 2, 0)),
    melody_low=69, melody_high=88, comp_center=62,
    pad=Instrument(49, volume=48, reverb=90, velocity=56), pad_energy=1,
    arp=Instrument(46, volume=64, pan=90, reverb=70, velocity=66),
    arp_patterns={1: "1-2-3-5-3-2-1-2-", 2: "1-3-5-3-1-3-5-3-", 3: "1-3-5-3-1-3-5-3-"}, arp_center=67,
    double=Instrument(75, volume=40, pan=40, reverb=70, velocity=80),
    counter=Instrument(110, volume=47, pan=30, reverb=70, velocity=80), counter_low=62,
    drum_volume=88,
)

SKA = Style(
    name="ska", meter=4, steps=4, kit=0,
    drums={
        0: {"chh": "x.x.x.x.x.x.x.x."},
        1: {"kick": "x.......x.......", "snare": "....x.......x...", "chh": "x.x.x.x.x.x.x.x."},
        2: {"kick": "x.......x.......", "snare": "....x.......x...", "chh": "x.x.x.x.x.x.x.x.",
            "ohh": "..x...x...x...x."},
        3: {"kick": "x...x...x...x...", "snare": "....x.......x..x", "chh": "x.x.x.x.x.x.x.x.",
            "ohh": "..x...x...x...x."},
    },
    fill={"kick": "x.......x.......", "snare": "....x...x.x.x.xx", "tom_hi": "......x........."},
    bass=Instrument(33, volume=83, velocity=94),
    bass_patterns={0: "R-------R-------", 1: "R---R---5---R---", 2: "R-R-3-R-5-R-3-A-", 3: "R-R-3-R-5-R-3-A-"},
    comp=Instrument(27, volume=108, pan=36, velocity=84),
    comp_patterns={0: "x---------------", 1: "..x...x...x...x.", 2: "..x...x...x...x.", 3: "..x...x...x...x."},
    lead=Instrument(56, volume=99, pan=70, reverb=50, velocity=100),
    rhythms=("x-x-x---x-x-x---", "x---x-x---x-x---", "..x-x-x-x-x-x---", "x-x-x-x-x---x---"),
    cadences=("x-x-x-----------", "x-------x-------", "x---------------"),
    progressions={
        "intro": ["I", "IV", "V", "IV"],
        "verse": ["I", "vi", "IV", "V", "I", "vi", "IV", "V"],
        "chorus": ["IV", "V", "I", "vi", "IV", "V", "I", "V"],
        "bridge": ["ii", "V", "iii", "vi"],
        "outro": ["I", "I"],
    },
    form=(("intro", 4, 1), ("verse", 8, 1), ("chorus", 8, 2), ("verse", 8, 2), ("chorus", 8, 3),
          ("bridge", 8, 1), ("chorus", 8, 3), ("chorus", 8, 3), ("outro", 2, 0)),
    melody_low=65, melody_high=82, comp_center=64,
    pad=Instrument(17, volume=55, pan=90, velocity=64), pad_energy=2,
    counter=Instrument(57, volume=58, pan=90, reverb=50, velocity=92), counter_low=50,
    drum_volume=127,
)

MARCH = Style(
    name="march", meter=4, steps=4, kit=8,
    drums={
        0: {"snare": "x.......x......."},
        1: {"kick": "x.......x.......", "snare": "x..xx.x.x..xx.x."},
        2: {"kick": "x.......x.......", "snare": "x..xx.x.x..xx.x.", "crash": "....o.......o..."},
        3: {"kick": "x...x...x...x...", "snare": "x.xxx.x.x.xxx.x.", "crash": "....x.......x..."},
    },
    fill={"kick": "x.......x.......", "snare": "xxxxxxxxx.x.x.x.", "timpani": "........x.x.x..."},
    bass=Instrument(58, volume=84, velocity=92),
    bass_patterns={0: "R---------------", 1: "R-------5-------", 2: "R-------5-------", 3: "R---5---8---5---"},
    comp=Instrument(61, volume=107, pan=44, reverb=50, velocity=76),
    comp_patterns={0: "x---------------", 1: "....x-......x-..", 2: "....x-......x-..", 3: "..x-..x-..x-..x-"},
    lead=Instrument(56, volume=115, pan=70, reverb=60, velocity=100),
    rhythms=("x---x-x-x---x---", "x-x-x---x-------", "x---x---x-x-x-x-", "x-----x-x---x---"),
    cadences=("x---x---x-------", "x---------------", "x-------x-------"),
    progressions={
        "intro": ["I", "IV", "V7", "I"],
        "verse": ["I", "IV", "V7", "I", "I", "IV", "II7", "V7"],
        "chorus": ["IV", "I", "V7", "I", "IV", "I", "V7", "I"],
        "bridge": ["vi", "iii", "IV", "V7"],
        "outro": ["I", "I"],
    },
    form=(("intro", 4, 1), ("verse", 8, 1), ("chorus", 8, 2), ("verse", 8, 2), ("bridge", 4, 1),
          ("chorus", 8, 3), ("chorus", 8, 3), ("outro", 2, 0)),
    melody_low=65, melody_high=84, comp_center=60,
    pad=Instrument(48, volume=91, reverb=70, velocity=60),
    double=Instrument(9, volume=111, pan=40, reverb=50, velocity=84),
    counter=Instrument(72, volume=74, pan=30, reverb=60, velocity=84), counter_low=74,
    drum_volume=127,
)

SYNTHWAVE = Style(
    name="synthwave", meter=4, steps=4, kit=24,
    drums={
        0: {"chh": "..x...x...x...x."},
        1: {"kick": "x.......x.......", "snare": "....X.......X...", "chh": "..x...x...x...x."},
        2: {"kick": "x...x...x...x...", "snare": "....X.......X...", "chh": "x.x.x.x.x.x.x.x."},
        3: {"kick": "x...x...x...x...", "snare": "....X.......X...", "chh": "x.x.x.x.x.x.x.x.",
            "clap": "....x.......x..."},
    },
    fill={"kick": "x...x...x.......", "snare": "....X...x.x.xxxx", "tom_low": "........x...x..."},
    bass=Instrument(39, volume=71, velocity=96),
    bass_patterns={0: "R---------------", 1: "R-R-R-R-R-R-R-R-", 2: "R-R-R-R-R-R-R-R-", 3: "R-8-R-8-R-8-R-8-"},
    comp=Instrument(90, volume=108, reverb=70, velocity=66),
    comp_patterns={0: "x---------------", 1: "x---------------", 2: "x-------x-------", 3: "x-------x-------"},
    lead=Instrument(84, volume=114, pan=70, reverb=70, velocity=96),
    rhythms=("x-x-x---x-------", "x---x---x-x-x---", "x-------x-x-x-x-", "x-x-x-x-x---x---"),
    cadences=("x---------------", "x-------x-------", "x-x-x-----------"),
    progressions={
        "intro": ["i", "bVI", "bIII", "bVII"],
        "verse": ["i", "bVI", "bIII", "bVII", "i", "bVI", "bIII", "bVII"],
        "chorus": ["bVI", "bVII", "i", "i", "bVI", "bVII", "bIII", "V"],
        "bridge": ["iv", "bVI", "iv", "V"],
        "outro": ["i", "i"],
    },
    form=_POP_FORM, melody_low=65, melody_high=84, comp_center=62,
    arp=Instrument(81, volume=100, pan=40, reverb=60, velocity=64),
    arp_patterns={1: "1-2-3-5-1-2-3-5-", 2: "1-2-3-5-1-2-3-5-", 3: "1-2-3-5-3-2-1-2-"}, arp_center=72,
    counter=Instrument(62, volume=87, pan=90, reverb=60, velocity=84),
    drum_volume=127,
)

ROCK = Style(
    name="rock", meter=4, steps=4, kit=16,
    drums={
        0: {"chh": "x.x.x.x.x.x.x.x."},
        1: {"kick": "x.......x.x.....", "snare": "....x.......x...", "chh": "x.x.x.x.x.x.x.x."},
        2: {"kick": "x...x.x.x...x...", "snare": "....x.......x...", "chh": "x.x.x.x.x.x.x.x."},
        3: {"kick": "x...x.x.x...x.x.", "snare": "....x.......x...", "ride": "x.x.x.x.x.x.x.x."},
    },
    fill={"kick": "x.......x.......", "snare": "....x...xx..xx..", "tom_hi": "..........x.....",
          "tom_low": "..............xx"},
    bass=Instrument(34, volume=126, velocity=96),
    bass_patterns={0: "R---------------", 1: "R-R-R-R-R-R-R-R-", 2: "R-R-R-R-R-R-R-R-", 3: "R-R-R-R-R-R-8-R-"},
    comp=Instrument(30, volume=79, pan=40, reverb=30, velocity=88),
    comp_patterns={0: "x---------------", 1: "x-----x-x-------", 2: "x-x-x-x-x-x-x-x-", 3: "x-x-x-x-x-x-x-x-"},
    lead=Instrument(30, volume=115, pan=72, reverb=40, velocity=100),
    rhythms=("x-x-x---x-x-x---", "x---x-x-x-x-x---", "x-x-x-x-x---x---", "..x-x-x-x---x-x-"),
    cadences=("x-------x-------", "x---------------", "x-x-x-----------"),
    progressions={
        "intro": ["i", "bVI", "bVII", "i"],
        "verse": ["i", "i", "bVI", "bVII", "i", "i", "bVI", "V"],
        "chorus": ["bVI", "bVII", "i", "i", "bVI", "bVII", "bIII", "V"],
        "bridge": ["iv", "i", "iv", "V"],
        "outro": ["i", "i"],
    },
    form=(("intro", 4, 1), ("verse", 8, 2), ("chorus", 8, 3), ("verse", 8, 2), ("chorus", 8, 3),
          ("bridge", 8, 1), ("chorus", 8, 3), ("chorus", 8, 3), ("outro", 2, 0)),
    melody_low=64, melody_high=84, comp_center=52, power_chords=True,
    pad=Instrument(18, volume=81, pan=90, reverb=50, velocity=70), pad_energy=3,
    counter=Instrument(18, volume=112, pan=90, reverb=50, velocity=80),
    drum_volume=127,
)

EURO = Style(
    name="euro", meter=4, steps=4, kit=25,
    drums={
        0: {"ohh": "..x...x...x...x."},
        1: {"kick": "x...x...x...x...", "clap": "....x.......x...", "ohh": "..x...x...x...x."},
        2: {"kick": "x...x...x...x...", "clap": "....x.......x...", "ohh": "..x...x...x...x.",
            "chh": "x.x.x.x.x.x.x.x."},
        3: {"kick": "x...x...x...x...", "clap": "....x.......x...", "ohh": "..x...x...x...x.",
            "chh": "xxxxxxxxxxxxxxxx"},
    },
    fill={"kick": "x...x...x...x...", "snare": "x.x.x.x.xxxxxxxx"},
    bass=Instrument(38, volume=112, velocity=98),
    bass_patterns={0: "R---------------", 1: "R-8-R-8-R-8-R-8-", 2: "R-8-R-8-R-8-R-8-", 3: "R-8-R-8-R-8-R-8-"},
    comp=Instrument(50, volume=82, reverb=70, velocity=70),
    comp_patterns={0: "x---------------", 1: "x-------x-------", 2: "x-------x-------", 3: "x-------x-------"},
    lead=Instrument(87, volume=119, pan=68, reverb=50, velocity=100),
    rhythms=("x-x-x-x-x---x---", "x-xxx-x-x-x-x---", "x---x-x-x-xxx---", "x-x-x-x-x-x-x-x-",
             "..x-x-x-x-x-x-x-"),
    cadences=("x-x-x-----------", "x-------x-------", "x-x-x-x-x-------"),
    progressions={
        "intro": ["i", "bVI", "bVII", "i"],
        "verse": ["i", "bVI", "bVII", "i", "i", "bVI", "bVII", "V"],
        "chorus": ["bVI", "bVII", "bIII", "i", "bVI", "bVII", "V", "V"],
        "bridge": ["iv", "bVII", "bIII", "V"],
        "outro": ["i", "i"],
    },
    form=(("intro", 4, 1), ("verse", 8, 2), ("chorus", 8, 3), ("verse", 8, 2), ("chorus", 8, 3),
          ("bridge", 8, 1), ("chorus", 8, 3), ("chorus", 8, 3), ("outro", 2, 0)),
    melody_low=69, melody_high=88, comp_center=64,
    arp=Instrument(80, volume=106, pan=36, reverb=40, velocity=70),
    arp_patterns={1: "1-3-5-3-1-3-5-3-", 2: "1235321212353212", 3: "1235321212353212"}, arp_center=76,
    counter=Instrument(62, volume=93, pan=90, reverb=50, velocity=90),
    drum_volume=92,
)

# Music outside play: title, stage map and burning mode.
FANFARE = Style(
    name="fanfare", meter=4, steps=4, kit=48,
    drums={
        0: {"timpani": "x..............."},
        1: {"kick": "x.......x.......", "snare": "....o.......o..."},
        2: {"kick": "x.......x.......", "snare": "....x.......x...", "crash": "x..............."},
        3: {"kick": "x...x...x...x...", "snare": "x..xx.x.x..xx.x.", "crash": "....x.......x..."},
    },
    fill={"kick": "x.......x.......", "snare": "....x...xxxxxxxx", "timpani": "........x.x.x.x."},
    bass=Instrument(58, volume=96, velocity=90),
    bass_patterns={0: "R---------------", 1: "R-------5-------", 2: "R-------5-------", 3: "R---5---8---5---"},
    comp=Instrument(48, volume=76, reverb=70, velocity=70),
    comp_patterns={0: "x---------------", 1: "x-------x-------", 2: "x-------x-------", 3: "x---x---x---x---"},
    lead=Instrument(56, volume=96, pan=70, reverb=70, velocity=100),
    rhythms=("x-----x-x---x---", "x---x-x-x-------", "x---x---x-x-x-x-"),
    cadences=("x---------------", "x-------x-------"),
    progressions={
        "verse": ["I", "IV", "V", "I", "vi", "IV", "II7", "V"],
        "chorus": ["IV", "V", "iii", "vi", "IV", "V", "I", "I"],
    },
    form=(("verse", 8, 2), ("chorus", 8, 3)),
    melody_low=65, melody_high=84, comp_center=62,
    pad=Instrument(61, volume=66, pan=40, reverb=60, velocity=76), pad_energy=3,
    double=Instrument(60, volume=70, pan=40, reverb=70, velocity=86),
    counter=Instrument(60, volume=70, pan=40, reverb=70, velocity=84),
)

STYLES = {style.name: style for style in (
    POP, CHIP, BOSSA, LOFI, FUNK, WALTZ, SHUFFLE, CELTIC, SKA, MARCH, SYNTHWAVE, ROCK, EURO, FANFARE,
)}
