#!/usr/bin/env python3
"""Measures the music heard against the notes, with the sound captured from a PulseAudio sink.

The game plays a song in a window (under Xvfb) with the bot, its sound going to a PulseAudio null
sink, whose monitor this script records meanwhile. The song is replaced by a click track of the
same length: a sharp click on every slot (each tenth of a second, where every note of every chart
lies), so each beat is heard as an onset that can be placed to the sample. The game writes the
moment each hit note stood at its zone (--beat-log); the recording's samples are placed on the same
system clock by the capture stream's own latency at each read. Each beat's error is the moment the
note stood at its zone less the moment its click was heard (positive: the note comes late).

    python3 scripts/heard_timing.py [--build build/release] [--song 1] [--lines 2] [--speed 2]
        [--keep FOLDER] [--display 87]

It starts a PulseAudio server of its own (a null sink, in a folder of its own) and an Xvfb display,
and stops both at the end. It needs the pulseaudio, pulseaudio-utils and xvfb packages.
"""
import argparse
import array
import ctypes
import os
import pathlib
import shutil
import sqlite3
import statistics
import subprocess
import sys
import tempfile
import threading
import time
import wave
import xml.etree.ElementTree as ElementTree

RATE = 44100
SLOT_SECONDS = 0.1
CLICK_SAMPLES = 22  # half a millisecond at full scale
SEARCH_SECONDS = 0.045  # a beat's click is looked for this far each side of the note's moment
# Sound on, note edges shown, vibration on, sound effects off: the bot's hit sounds would be heard too.
OPTIONS = "1-1-1-0"


def song_seconds(root, song):
    for row in ElementTree.parse(root / "assets" / "Table" / "SongTable.xml").getroot().iter("row"):
        if int(row.findtext("ID")) == song:
            return float(row.findtext("Endtime")), pathlib.Path(row.findtext("SoundFile")).name
    sys.exit(f"song {song} is not in the SongTable")


def click_track(path, seconds):
    """A stereo WAV of `seconds` with a click at the start of every slot."""
    samples = array.array("h", bytes(int(seconds * RATE) * 4))
    for slot in range(int(seconds / SLOT_SECONDS)):
        first = round(slot * SLOT_SECONDS * RATE)
        for index in range(first, min(first + CLICK_SAMPLES, len(samples) // 2)):
            samples[2 * index] = samples[2 * index + 1] = 30000
    with wave.open(str(path), "wb") as out:
        out.setnchannels(2)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(samples.tobytes())


def measuring_assets(source, folder, song_file, seconds):
    """The game's assets with the song's sound swapped for the click track; the rest is linked."""
    folder.mkdir(parents=True)
    for entry in source.iterdir():
        if entry.name != "Sound":
            (folder / entry.name).symlink_to(entry.resolve())
    (folder / "Sound").mkdir()
    for entry in (source / "Sound").iterdir():
        if entry.stem != song_file:
            (folder / "Sound" / entry.name).symlink_to(entry.resolve())
    click_track(folder / "Sound" / f"{song_file}.wav", seconds)


def player_data(folder):
    """A fresh player's store with the sound effects switched off."""
    folder.mkdir(parents=True)
    store = sqlite3.connect(folder / "prefs.sqlite")
    store.execute("CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, int_value INTEGER CHECK (int_value BETWEEN "
                  "-2147483648 AND 2147483647), text_value TEXT, CHECK ((int_value IS NULL) <> (text_value IS NULL)))"
                  " STRICT, WITHOUT ROWID")
    store.execute("INSERT INTO prefs VALUES ('Option', NULL, ?)", (OPTIONS,))
    store.commit()
    store.close()


class SampleSpec(ctypes.Structure):
    _fields_ = [("format", ctypes.c_int), ("rate", ctypes.c_uint32), ("channels", ctypes.c_uint8)]


class BufferAttr(ctypes.Structure):
    _fields_ = [(name, ctypes.c_uint32) for name in ("maxlength", "tlength", "prebuf", "minreq", "fragsize")]


def usec_fields(text, names):
    """The microseconds of every line starting with one of `names`, in order."""
    return [int(line.split(":")[1].split()[0]) for line in text.splitlines() if line.strip().startswith(names)]


class PulseLatency(threading.Thread):
    """What PulseAudio says while the game plays, in milliseconds: the game's stream (its buffer and
    the sink's latency), the sink alone, and this script's capture stream (its buffer and the
    monitor's latency), each read once a second."""

    def __init__(self, env):
        super().__init__(daemon=True)
        self.env = env
        self.running = True
        self.seen = {"game's stream": [], "the sink": [], "the capture": []}

    def pactl(self, *words):
        return subprocess.run(["pactl", *words], env=self.env, capture_output=True, text=True).stdout

    def run(self):
        while self.running:
            for name, words, fields in (("game's stream", ("list", "sink-inputs"), ("Buffer Latency:", "Sink Latency:")),
                                        ("the sink", ("list", "sinks"), ("Latency:",)),
                                        ("the capture", ("list", "source-outputs"),
                                         ("Buffer Latency:", "Source Latency:"))):
                usec = usec_fields(self.pactl(*words), fields)
                if len(usec) == len(fields):
                    self.seen[name].append(sum(usec) / 1000.0)
            time.sleep(1.0)

    def stop(self):
        self.running = False
        self.join(timeout=5)

    def report(self):
        for name, values in self.seen.items():
            if values:
                print(f"PulseAudio's latency of {name}: median {statistics.median(values):.1f} ms, "
                      f"{min(values):.1f} to {max(values):.1f} ms")


class Capture(threading.Thread):
    """Records a source in 5 ms reads; after each read, the system moment at which the last sample
    read sounded is now less the stream's latency. The samples and those moments are kept."""

    READ_FRAMES = 220

    def __init__(self, source):
        super().__init__(daemon=True)
        self.simple = ctypes.CDLL("libpulse-simple.so.0")
        self.simple.pa_simple_new.restype = ctypes.c_void_p
        self.simple.pa_simple_new.argtypes = [ctypes.c_char_p, ctypes.c_char_p, ctypes.c_int, ctypes.c_char_p,
                                              ctypes.c_char_p, ctypes.c_void_p, ctypes.c_void_p, ctypes.c_void_p,
                                              ctypes.c_void_p]
        self.simple.pa_simple_read.argtypes = [ctypes.c_void_p, ctypes.c_void_p, ctypes.c_size_t, ctypes.c_void_p]
        self.simple.pa_simple_get_latency.restype = ctypes.c_uint64
        self.simple.pa_simple_get_latency.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
        self.simple.pa_simple_free.argtypes = [ctypes.c_void_p]
        sample_format = SampleSpec(3, RATE, 2)  # PA_SAMPLE_S16LE
        attr = BufferAttr(0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, self.READ_FRAMES * 4)
        error = ctypes.c_int()
        self.stream = self.simple.pa_simple_new(None, b"heard_timing", 2, source.encode(), b"capture",
                                                ctypes.byref(sample_format), None, ctypes.byref(attr), ctypes.byref(error))
        if not self.stream:
            sys.exit(f"cannot record {source}: PulseAudio error {error.value}")
        self.samples = array.array("h")
        self.stamps = []  # (frames recorded, system seconds at which the last of them sounded)
        self.running = True

    def run(self):
        buffer = ctypes.create_string_buffer(self.READ_FRAMES * 4)
        error = ctypes.c_int()
        while self.running:
            if self.simple.pa_simple_read(self.stream, buffer, len(buffer), ctypes.byref(error)) < 0:
                break
            now = time.monotonic()
            latency = self.simple.pa_simple_get_latency(self.stream, ctypes.byref(error)) / 1e6
            self.samples.frombytes(buffer.raw)
            self.stamps.append((len(self.samples) // 2, now - latency))
        self.simple.pa_simple_free(self.stream)

    def stop(self):
        self.running = False
        self.join(timeout=5)

    def sample_clock(self):
        """System seconds of a frame index: a line fitted through the stamps. A read that came
        late finds more waiting in the stream, so its stamp stays right; the line goes through
        their middle."""
        stamps = self.stamps[len(self.stamps) // 50:]  # past the stream's start
        n = len(stamps)
        mean_x = sum(x for x, _ in stamps) / n
        mean_y = sum(y for _, y in stamps) / n
        slope = sum((x - mean_x) * (y - mean_y) for x, y in stamps) / sum((x - mean_x) ** 2 for x, _ in stamps)
        base = mean_y - slope * mean_x
        return lambda frame: base + slope * frame, slope


def click_onsets(samples, frame_seconds):
    """System seconds of every click: the first sample of a burst above half the loudest."""
    left = samples[0::2]
    loudest = max(max(left), -min(left)) if left else 0
    if loudest < 1000:
        sys.exit("the recording is silent: did the game play its music on the sink?")
    threshold = loudest // 2
    onsets = []
    quiet_until = 0
    for index, value in enumerate(left):
        if index >= quiet_until and abs(value) >= threshold:
            onsets.append(frame_seconds(index))
            quiet_until = index + int(0.05 * RATE)
    return onsets


def read_beats(path):
    """(song seconds, system seconds) of each hit note's beat, from the game's beat log."""
    rows = [[float(v) for v in line.split()] for line in path.read_text().splitlines() if line.strip()]
    if not rows:
        sys.exit(f"{path}: no beats logged")
    # The system clock was read during the frame, never before it began: the smallest difference is
    # the frame clock's start on the system clock.
    start = min(system - frame for _, _, frame, system in rows)
    return [(song, start + beat) for song, beat, _, _ in rows]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default="build/release")
    parser.add_argument("--song", type=int, default=1)
    parser.add_argument("--lines", type=int, default=2)
    parser.add_argument("--speed", type=int, default=2)
    parser.add_argument("--keep", help="keep the recording, the beat log and the game's log in this folder")
    parser.add_argument("--display", type=int, default=87, help="the Xvfb display's number")
    args = parser.parse_args()
    root = pathlib.Path(__file__).resolve().parent.parent
    for tool in ("pulseaudio", "pactl", "Xvfb"):
        if not shutil.which(tool):
            sys.exit(f"{tool} is missing: apt-get install pulseaudio pulseaudio-utils xvfb")
    seconds, song_file = song_seconds(root, args.song)
    with tempfile.TemporaryDirectory() as scratch:
        work = pathlib.Path(args.keep or scratch)
        work.mkdir(parents=True, exist_ok=True)
        assets = work / "assets"
        if assets.exists():
            shutil.rmtree(assets)
        measuring_assets(root / "assets", assets, song_file, seconds + 2.0)
        data = work / "data"
        if data.exists():
            shutil.rmtree(data)
        player_data(data)
        env = dict(os.environ, XDG_RUNTIME_DIR=str(work / "pulse"), SDL_AUDIODRIVER="pulseaudio",
                   DISPLAY=f":{args.display}")
        (work / "pulse").mkdir(mode=0o700, exist_ok=True)
        servers = [subprocess.Popen(["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1",
                                     "--load=module-native-protocol-unix",
                                     f"--load=module-null-sink sink_name=measured rate={RATE}"],
                                    env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL),
                   subprocess.Popen(["Xvfb", env["DISPLAY"], "-screen", "0", "1280x720x24"],
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)]
        try:
            for _ in range(50):
                if subprocess.run(["pactl", "info"], env=env, capture_output=True).returncode == 0:
                    break
                time.sleep(0.1)
            os.environ["XDG_RUNTIME_DIR"] = env["XDG_RUNTIME_DIR"]
            capture = Capture("measured.monitor")
            capture.start()
            beat_log = work / "beats.txt"
            play_seconds = seconds + 20.0
            with open(work / "game.log", "w") as log:
                reports = PulseLatency(env)
                reports.start()
                subprocess.run([str(root / args.build / "nuklets"), "--assets", str(assets), "--data-dir", str(data),
                                "--stage", str(args.song), "--song", str(args.song), "--lines", str(args.lines),
                                "--speed", str(args.speed), "--autoplay", "--beat-log", str(beat_log),
                                "--seconds", f"{play_seconds:.0f}"], env=env, stdout=log, stderr=log, check=False)
            capture.stop()
            reports.stop()
        finally:
            for server in servers:
                server.terminate()
                server.wait(timeout=10)
        if not beat_log.exists():
            sys.exit(f"the game wrote no beat log; see {work / 'game.log'}")
        frame_seconds, slope = capture.sample_clock()
        (work / "stamps.txt").write_text("".join(f"{frames} {moment:.6f}\n" for frames, moment in capture.stamps))
        onsets = click_onsets(capture.samples, frame_seconds)
        with wave.open(str(work / "capture.wav"), "wb") as out:
            out.setnchannels(2)
            out.setsampwidth(2)
            out.setframerate(RATE)
            out.writeframes(capture.samples.tobytes())
        (work / "onsets.txt").write_text("".join(f"{moment:.6f}\n" for moment in onsets))
        beats = read_beats(beat_log)
        errors = []  # (song seconds, ms)
        for song, moment in beats:
            near = [o for o in onsets if abs(o - moment) <= SEARCH_SECONDS]
            if near:
                heard = min(near, key=lambda o: abs(o - moment))
                errors.append((song, 1000.0 * (moment - heard)))
        if not errors:
            sys.exit("no beat had a click heard near it")
        (work / "errors.txt").write_text("".join(f"{song:.1f} {ms:+.2f}\n" for song, ms in errors))
        report(errors, len(beats), slope, seconds)
        reports.report()
        believed = [line.split("Audio - ", 1)[1] for line in (work / "game.log").read_text().splitlines()
                    if f"{song_file} plays with" in line]
        if believed:
            print("the game: " + believed[-1])


def report(errors, beats, slope, seconds):
    def line(name, part):
        values = [ms for _, ms in part]
        if not values:
            return f"{name}: none"
        worst = max(values, key=abs)
        return (f"{name}: {len(values)} beats, median {statistics.median(values):+.2f} ms, "
                f"median of sizes {statistics.median(abs(v) for v in values):.2f} ms, worst {worst:+.2f} ms")
    print(f"{len(errors)} of {beats} beats heard; the sink's clock runs {(1.0 / (slope * RATE) - 1.0) * 1e6:+.0f} ppm "
          "against the system's")
    print(line("whole song", errors))
    print(line("first minute", [e for e in errors if e[0] < 60.0]))
    print(line("last minute", [e for e in errors if e[0] >= seconds - 60.0]))


if __name__ == "__main__":
    main()
