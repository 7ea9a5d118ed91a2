"""The studio logo movie: the Quillmarsh emblem builds up, the quill writes the name, a chime rings.

Frames are drawn with cairo and piped into ffmpeg with a chime synthesised here, so nothing is
downloaded and a rerun gives the same film."""

import math
import subprocess
import sys
import tempfile
import wave
from pathlib import Path

import numpy as np

from canvas import Canvas
from logo_art import DEEP, EmblemProgress, draw_emblem, draw_wordmark
from palette import GOLD, WHITE, hex_rgb
from shapes import circle, fill_with, radial_gradient, soft_star

SIZE = (1280, 720)
FPS = 30
SECONDS = 3.6
RATE = 44100
CHIME_AT = 1.4          # the nib touches the water
EMBLEM = (640, 300, 170)


def _phase(t: float, start: float, end: float) -> float:
    return max(0.0, min(1.0, (t - start) / (end - start)))


def _overshoot(t: float) -> float:
    """Ease out with a little bounce past 1, for the disc popping in."""
    if t <= 0:
        return 0.0
    s = 1.70158
    t -= 1
    return 1 + t * t * ((s + 1) * t + s)


def draw_frame(t: float) -> Canvas:
    canvas = Canvas(*SIZE)
    ctx = canvas.ctx
    w, h = SIZE
    ctx.rectangle(0, 0, w, h)
    fill_with(ctx, radial_gradient(w / 2, h * 0.42, w * 0.7, (0, WHITE), (1, hex_rgb("#eef6f7"))))
    cx, cy, r = EMBLEM
    progress = EmblemProgress(disc=_overshoot(_phase(t, 0.0, 0.6)), marsh=_phase(t, 0.3, 1.2),
                              quill=_phase(t, 0.7, CHIME_AT), ripple=_phase(t, CHIME_AT, 2.4),
                              glint=_phase(t, 2.5, 3.0))
    if progress.disc > 0:
        scale = progress.disc
        canvas.shadow(lambda c: circle(c, cx, cy + 6, r * scale), 14, colour=DEEP, alpha=0.25)
    draw_emblem(ctx, cx, cy, r, progress)
    reveal = _phase(t, 1.5, 2.4)
    if reveal > 0:
        draw_wordmark(canvas, cx, 560, reveal, alpha=min(1.0, reveal * 3))
        if reveal < 1:
            # A spark rides the edge of the writing, like ink leaving the nib.
            x = cx - 300 + 640 * reveal
            soft_star(ctx, x, 548 + 10 * math.sin(reveal * 12), 16, 3.5)
            fill_with(ctx, GOLD)
    fade = _phase(t, SECONDS - 0.35, SECONDS)
    if fade > 0:
        ctx.rectangle(0, 0, w, h)
        fill_with(ctx, (*WHITE, fade))
    return canvas


def _bell(freq: float, length: float, loud: float) -> np.ndarray:
    t = np.arange(int(RATE * length)) / RATE
    tone = np.zeros_like(t)
    for ratio, gain, decay in ((1.0, 1.0, 2.2), (2.76, 0.45, 4.0), (5.4, 0.2, 7.0), (8.93, 0.08, 10)):
        tone += gain * np.sin(2 * math.pi * freq * ratio * t) * np.exp(-decay * t)
    attack = np.minimum(1.0, t / 0.004)
    return loud * tone * attack


def _whoosh(length: float) -> np.ndarray:
    rng = np.random.default_rng(7)
    n = int(RATE * length)
    noise = rng.standard_normal(n)
    kernel = np.hanning(64)
    soft = np.convolve(noise, kernel / kernel.sum(), mode="same")
    envelope = np.sin(np.linspace(0, math.pi, n)) ** 2
    return 0.5 * soft * envelope


def chime() -> np.ndarray:
    """Stereo samples in -1..1: a soft whoosh as the quill glides in, then a rising bell triad."""
    n = int(RATE * SECONDS)
    left, right = np.zeros(n), np.zeros(n)

    def add(samples: np.ndarray, at: float, pan: float):
        i = int(at * RATE)
        j = min(n, i + len(samples))
        left[i:j] += samples[:j - i] * (1 - pan)
        right[i:j] += samples[:j - i] * (1 + pan)

    add(_whoosh(0.75), 0.65, 0.3)
    for k, (freq, pan) in enumerate(((659.25, -0.3), (987.77, 0.0), (1318.51, 0.3))):
        add(_bell(freq, SECONDS - CHIME_AT - k * 0.12, 0.32 - k * 0.05), CHIME_AT + k * 0.12, pan)
    add(_bell(329.63, SECONDS - CHIME_AT, 0.18), CHIME_AT, 0.0)
    tail = np.ones(n)
    fade = int(0.3 * RATE)
    tail[-fade:] = np.linspace(1, 0, fade)
    stereo = np.stack([left, right], axis=1) * tail[:, None]
    return stereo / max(1.0, np.abs(stereo).max() / 0.9)


def _write_wav(path: Path, samples: np.ndarray):
    with wave.open(str(path), "wb") as out:
        out.setnchannels(2)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes((samples * 32767).astype("<i2").tobytes())


def build(assets: Path) -> list[tuple[str, str]]:
    target = assets / "StreamingAssets" / "QUILLMARSH_Logo_Movie.mp4"
    target.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        audio = Path(tmp) / "chime.wav"
        _write_wav(audio, chime())
        command = ["ffmpeg", "-y", "-loglevel", "error",
                   "-f", "rawvideo", "-pix_fmt", "bgra", "-s", f"{SIZE[0]}x{SIZE[1]}",
                   "-r", str(FPS), "-i", "-", "-i", str(audio),
                   "-c:v", "libx264", "-preset", "slow", "-crf", "20", "-pix_fmt", "yuv420p",
                   "-threads", "1", "-c:a", "aac", "-b:a", "96k", "-shortest",
                   "-map_metadata", "-1", "-fflags", "+bitexact", "-flags:v", "+bitexact",
                   "-flags:a", "+bitexact", "-movflags", "+faststart", str(target)]
        encoder = subprocess.Popen(command, stdin=subprocess.PIPE)
        for frame in range(int(SECONDS * FPS)):
            canvas = draw_frame(frame / FPS)
            canvas.surface.flush()
            encoder.stdin.write(bytes(canvas.surface.get_data()))
        encoder.stdin.close()
        if encoder.wait() != 0:
            print(f"movie: ffmpeg failed writing {target}", file=sys.stderr)
            return []
    return [(f"StreamingAssets/{target.name}",
             f"studio logo movie, {SECONDS} s, {SIZE[0]}x{SIZE[1]} at {FPS} fps, H.264 + AAC chime")]
