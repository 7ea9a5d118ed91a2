#!/usr/bin/env python3
"""Checks that the charts are in time with the rendered songs.

Decodes each song's MP3 with ffmpeg, finds the onsets in the audio by spectral
flux, and for every chart note of every layout reports the distance to the
nearest onset. The detector's own delay is measured first on a synthetic
signal with known onsets and taken off. Also checks that each MP3 lasts at
least the song's Endtime.

    python3 tools/music/check_onsets.py [--songs 1,2]

Needs numpy (Debian's python3-numpy) and ffmpeg. Exits non-zero when a song
misses the goals (median under 5 ms, worst under 20 ms, long enough).
"""

from __future__ import annotations

import argparse
import json
import os
import subprocess
import sys

try:
    import numpy as np
except ImportError:  # pragma: no cover - depends on the machine
    sys.exit("check_onsets: numpy is missing (apt-get install python3-numpy, run with /usr/bin/python3)")

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)

from note_table import read_charts  # noqa: E402

RATE = 44100
WINDOW = 1024
HOP = 64  # 1.45 ms between frames
LAG = 3  # flux compares a frame with the one this many hops earlier
BANDS = 24
SMOOTH = 3
# The same notes moved this much later must measure about that far off, or the
# onsets are so dense that any time would find one.
CONTROL_SHIFT = 0.015
MEDIAN_GOAL_MS = 5.0
WORST_GOAL_MS = 20.0


def decode(path: str) -> np.ndarray:
    result = subprocess.run(["ffmpeg", "-hide_banner", "-loglevel", "error", "-i", path, "-f", "f32le",
                             "-ac", "1", "-ar", str(RATE), "-"], capture_output=True, check=False)
    if result.returncode != 0:
        raise RuntimeError(f"{path}: ffmpeg could not decode it: {result.stderr.decode()[-300:]}")
    return np.frombuffer(result.stdout, dtype=np.float32)


def _band_matrix() -> np.ndarray:
    """Sums FFT bins into log-spaced bands, so a kick drum's few low bins count
    as much as a cymbal's many high ones."""
    freqs = np.fft.rfftfreq(WINDOW, 1 / RATE)
    # At least three bins a band: a low tone alone in one bin swings with its phase
    # from frame to frame and would read as a stream of onsets.
    edges = np.concatenate([[20.0], np.geomspace(150.0, 16000.0, BANDS)])
    rows = []
    for low, high in zip(edges[:-1], edges[1:]):
        row = ((freqs >= low) & (freqs < high)).astype(float)
        if not row.any():
            row[np.argmin(np.abs(freqs - (low + high) / 2))] = 1.0
        rows.append(row)
    return np.array(rows).T


def onset_strength(signal: np.ndarray) -> np.ndarray:
    """Summed rise of the band levels in dB; frame i is centred at i * HOP + WINDOW / 2."""
    frames = 1 + (len(signal) - WINDOW) // HOP
    if frames <= LAG:
        return np.zeros(0)
    bands = _band_matrix()
    window = np.hanning(WINDOW)
    energy = []
    for first in range(0, frames, 4096):  # in blocks, to keep memory small
        index = np.arange(WINDOW)[None, :] + HOP * np.arange(first, min(frames, first + 4096))[:, None]
        energy.append((np.abs(np.fft.rfft(signal[index] * window, axis=1)) ** 2) @ bands)
    energy = np.concatenate(energy)
    kernel = np.ones(SMOOTH) / SMOOTH  # centred, so it blurs without delaying
    energy = np.apply_along_axis(lambda band: np.convolve(band, kernel, mode="same"), 0, energy)
    level = 10 * np.log10(energy + 1e-3 * energy.mean(axis=0, keepdims=True) + 1e-20)
    rise = np.maximum(0.0, level[LAG:] - level[:-LAG]).sum(axis=1)
    return np.concatenate([np.zeros(LAG), rise])


def onset_times(signal: np.ndarray) -> np.ndarray:
    """Times in seconds of the peaks of the flux that stand out from their surroundings."""
    flux = onset_strength(signal)
    if len(flux) == 0:
        return np.zeros(0)
    near = 10  # a peak is the largest within +-14.5 ms
    padded = np.pad(flux, near, mode="edge")
    windows = np.lib.stride_tricks.sliding_window_view(padded, 2 * near + 1)
    local_max = windows.max(axis=1)
    context = np.lib.stride_tricks.sliding_window_view(np.pad(flux, 70, mode="edge"), 141)
    level = np.median(context, axis=1)
    threshold = level * 1.5 + 0.02 * flux.max()
    peaks = np.nonzero((flux == local_max) & (flux > threshold))[0]
    # Parabolic interpolation puts the peak between frames.
    refined = []
    for peak in peaks:
        if 0 < peak < len(flux) - 1:
            a, b, c = flux[peak - 1], flux[peak], flux[peak + 1]
            denominator = a - 2 * b + c
            shift = 0.5 * (a - c) / denominator if denominator else 0.0
        else:
            shift = 0.0
        refined.append(peak + shift)
    return (np.array(refined) * HOP + WINDOW / 2) / RATE


def detector_delay() -> float:
    """How late the detector reports an onset, measured on decaying tones and
    noise bursts that start at known samples."""
    rng = np.random.default_rng(7)
    signal = np.zeros(RATE * 12, dtype=np.float32)
    starts = np.arange(0.5, 11.5, 0.37)
    for number, start in enumerate(starts):
        begin = int(round(start * RATE))
        t = np.arange(int(0.3 * RATE)) / RATE
        envelope = np.exp(-t * 18.0)
        if number % 2:
            burst = rng.standard_normal(len(t)) * envelope * 0.4
        else:
            burst = np.sin(2 * np.pi * (220 + 40 * number) * t) * envelope * 0.5
        signal[begin:begin + len(t)] += burst.astype(np.float32)
    found = onset_times(signal)
    offsets = [found[np.argmin(np.abs(found - s))] - s for s in starts]
    return float(np.median(offsets))


def load_catalog() -> dict:
    with open(os.path.join(HERE, "catalog.json"), encoding="utf-8") as source:
        return {song["ID"]: song for song in json.load(source)["songs"]}


def check_song(song: dict, charts: dict, delay: float) -> dict:
    path = os.path.join(ROOT, "assets", song["SoundFile"] + ".mp3")
    signal = decode(path)
    onsets = onset_times(signal) - delay
    slots = sorted({n.slot for line in range(3) for n in charts.get((song["ID"], line), [])})
    times = np.array(slots) / 10.0
    nearest = np.array([onsets[np.argmin(np.abs(onsets - t))] - t for t in times])
    late = times + CONTROL_SHIFT
    control = np.array([np.min(np.abs(onsets - t)) for t in late])
    return {
        "id": song["ID"],
        "notes": len(times),
        "median_ms": float(np.median(np.abs(nearest)) * 1000),
        "bias_ms": float(np.median(nearest) * 1000),
        "worst_ms": float(np.max(np.abs(nearest)) * 1000),
        "length_s": len(signal) / RATE,
        "endtime": song["Endtime"],
        "offsets": nearest,
        "control": control,
    }


def main(argv=None) -> int:
    parser = argparse.ArgumentParser(description="chart timing against the rendered songs")
    parser.add_argument("--songs", default="", help="comma-separated song ids (default all)")
    args = parser.parse_args(argv)
    catalog = load_catalog()
    charts = read_charts(os.path.join(ROOT, "assets", "Table", "NoteTable.xml"))
    wanted = [int(s) for s in args.songs.split(",") if s] or sorted(catalog)
    delay = detector_delay()
    print(f"detector delay {delay * 1000:.2f} ms (taken off)")
    print(f"{'song':>4} {'notes':>6} {'median':>8} {'bias':>8} {'worst':>8} {'length':>8} {'Endtime':>7}")
    failed = False
    every = []
    controls = []
    for song_id in wanted:
        result = check_song(catalog[song_id], charts, delay)
        every.append(result["offsets"])
        controls.append(result["control"])
        long_enough = result["length_s"] >= result["endtime"]
        good = result["median_ms"] < MEDIAN_GOAL_MS and result["worst_ms"] < WORST_GOAL_MS and long_enough
        failed |= not good
        print(f"{song_id:>4} {result['notes']:>6} {result['median_ms']:>6.2f}ms {result['bias_ms']:>6.2f}ms "
              f"{result['worst_ms']:>6.2f}ms {result['length_s']:>7.2f}s {result['endtime']:>6}s"
              f"{'' if good else '  <- FAIL'}")
    if every:
        offsets = np.abs(np.concatenate(every)) * 1000
        print(f" all {len(offsets):>6} {np.median(offsets):>6.2f}ms {'':>8} {offsets.max():>6.2f}ms")
        control = np.median(np.concatenate(controls)) * 1000
        print(f"control: the same notes {CONTROL_SHIFT * 1000:.0f} ms late measure a median of {control:.2f} ms")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
