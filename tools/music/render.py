"""Renders MIDI to audio files with FluidSynth and ffmpeg.

The synthesizer writes 32-bit float so that nothing clips before the level is
set; the level is then one gain for the whole file, and a peak limiter with its
look-ahead delay compensated catches the few drum peaks above -1 dBFS (no
compressor, which would smear the attacks the charts are timed to).
"""

from __future__ import annotations

import os
import re
import subprocess
import tempfile

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
SAMPLE_RATE = 44100

# The sounded attacks of the sound font's instruments peak in rise about this
# long after the note-on (the synthesizer's own block of 1.5 ms included), as
# measured by check_onsets.py over all songs; the rendered audio is started this
# much later so that what the player hears sits on the chart grid.
ONSET_LEAD_SECONDS = 0.008


class RenderError(RuntimeError):
    """A tool failed; the message names the file and the tool's complaint."""


def _run(command: list, what: str) -> str:
    try:
        result = subprocess.run(command, capture_output=True, text=True, check=False)
    except FileNotFoundError as error:
        raise RenderError(f"{what}: {command[0]} is not installed ({error})") from error
    if result.returncode != 0:
        raise RenderError(f"{what}: {command[0]} failed: {result.stderr.strip()[-400:]}")
    return result.stderr


def synthesize(midi_path: str, wav_path: str) -> None:
    if not os.path.exists(SOUND_FONT):
        raise RenderError(f"{midi_path}: sound font {SOUND_FONT} is missing (install fluid-soundfont-gm)")
    _run(["fluidsynth", "-ni", "-q", "-F", wav_path, "-r", str(SAMPLE_RATE), "-g", "0.5",
          "-o", "audio.file.format=float", "-o", "synth.polyphony=512",
          "-o", "synth.reverb.room-size=0.5", "-o", "synth.reverb.level=0.7",
          SOUND_FONT, midi_path], midi_path)


def _levels(wav_path: str, filters: str) -> tuple:
    """(mean, peak) in dBFS of the audio after the given filters."""
    log = _run(["ffmpeg", "-hide_banner", "-nostats", "-i", wav_path, "-af",
                filters + ",volumedetect", "-f", "null", "-"], wav_path)
    mean = re.search(r"mean_volume: (-?[\d.]+) dB", log)
    peak = re.search(r"max_volume: (-?[\d.]+) dB", log)
    if not mean or not peak:
        raise RenderError(f"{wav_path}: could not measure the level")
    return float(mean.group(1)), float(peak.group(1))


PEAK_DBFS = -1.0
MAX_LIMITING_DB = 4.0  # more than this on the loudest peaks and the drums would lose their snap


def _gain(mean: float, peak: float, loudness: float) -> float:
    """The gain that brings the mean level to loudness, limiting peaks by at most MAX_LIMITING_DB."""
    return min(loudness - mean, PEAK_DBFS + MAX_LIMITING_DB - peak)


def encode(wav_path: str, out_path: str, length: float, loudness: float = -18.0,
           fade: float = 1.5, loop: bool = False, lead: float = ONSET_LEAD_SECONDS) -> None:
    """Cuts [lead, lead + length), sets the level and encodes by the extension
    (.mp3 with LAME, .ogg with Vorbis, .wav as 16-bit PCM)."""
    cut = f"atrim=start={lead:.6f}:duration={length:.6f},asetpts=PTS-STARTPTS"
    if not loop:
        # The cut can fall inside the first attack; a 5 ms fade keeps it from clicking.
        cut += ",afade=t=in:duration=0.005"
        if fade > 0:
            cut += f",afade=t=out:start_time={max(0.0, length - fade):.6f}:duration={fade:.6f}"
    mean, peak = _levels(wav_path, cut)
    limit = 10 ** (PEAK_DBFS / 20)
    # Limit before cutting, so a loop's first samples have the limiter state its
    # last ones lead into.
    filters = (f"volume={_gain(mean, peak, loudness):.2f}dB,"
               f"alimiter=limit={limit:.4f}:attack=5:release=50:level=0:latency=1,{cut}")
    extension = os.path.splitext(out_path)[1]
    codecs = {
        ".mp3": ["-codec:a", "libmp3lame", "-b:a", "112k", "-ac", "2"],
        ".ogg": ["-codec:a", "libvorbis", "-q:a", "3", "-ac", "2"],
        ".wav": ["-codec:a", "pcm_s16le", "-ac", "1"],
    }
    if extension not in codecs:
        raise RenderError(f"{out_path}: unknown audio extension")
    os.makedirs(os.path.dirname(os.path.abspath(out_path)), exist_ok=True)
    _run(["ffmpeg", "-hide_banner", "-loglevel", "error", "-y", "-i", wav_path, "-af", filters,
          "-ar", str(SAMPLE_RATE), "-map_metadata", "-1", "-fflags", "+bitexact",
          *codecs[extension], out_path], out_path)


def render_midi(midi_path: str, out_path: str, length: float, **options) -> None:
    """MIDI file to a finished audio file of the given length in seconds."""
    with tempfile.TemporaryDirectory() as work:
        wav = os.path.join(work, "render.wav")
        synthesize(midi_path, wav)
        encode(wav, out_path, length, **options)
