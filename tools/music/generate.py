#!/usr/bin/env python3
"""Regenerates the game's music, sounds, charts and song catalog.

    python3 tools/music/generate.py            # everything
    python3 tools/music/generate.py --no-audio # scores, charts, catalog, docs only

Scores, MIDI files, NoteTable.xml, catalog.json and docs/songs.md come out the
same bytes every run; the audio is rendered from the MIDI files.
"""

from __future__ import annotations

import argparse
import os
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(ROOT, "tools", "tables"))

import catalog  # noqa: E402
import note_table  # noqa: E402
import render  # noqa: E402
from charter import Charter  # noqa: E402
from composer import Composer, SongPlan  # noqa: E402
from effects import effects  # noqa: E402
from song_list import load  # noqa: E402
from table_writer import render_table  # noqa: E402

SONG_LIST = os.path.join(HERE, "song_list.json")
MIDI_DIR = os.path.join(HERE, "midi")
CATALOG = os.path.join(HERE, "catalog.json")
ASSETS = os.path.join(ROOT, "assets")
NOTE_TABLE = os.path.join(ASSETS, "Table", "NoteTable.xml")
SONGS_DOC = os.path.join(ROOT, "docs", "songs.md")
LOOP_PASSES = 3  # loops are cut from the middle pass, which has the tails of the one before


def _write_if_changed(path: str, data: bytes) -> None:
    os.makedirs(os.path.dirname(path), exist_ok=True)
    if os.path.exists(path):
        with open(path, "rb") as existing:
            if existing.read() == data:
                return
    with open(path, "wb") as out:
        out.write(data)


def compose_songs(song_list) -> dict:
    return {song.id: Composer(song.plan).compose() for song in song_list.songs}


def build_charts(song_list, scores: dict) -> dict:
    charts = {}
    for song in song_list.songs:
        charter = Charter(scores[song.id])
        charts[song.id] = {line: charter.chart(song.difficulty, line) for line in range(3)}
    return charts


def data_files(song_list, scores: dict, charts: dict) -> dict:
    """{path: bytes} of everything that must come out the same on every run."""
    rows = []
    entries = []
    for song in song_list.songs:
        for line in range(3):
            rows += note_table.chart_rows(song.id, line, charts[song.id][line])
        entries.append(catalog.catalog_entry(song, scores[song.id], charts[song.id], song_list.scoring))
    files = {
        NOTE_TABLE: render_table("NoteTable", note_table.COLUMNS, rows).encode("utf-8"),
        CATALOG: catalog.catalog_text(entries).encode("utf-8"),
        SONGS_DOC: catalog.songs_document(song_list, scores, charts, effects()).encode("utf-8"),
    }
    for song in song_list.songs:
        files[os.path.join(MIDI_DIR, song.file + ".mid")] = scores[song.id].to_midi().encode()
    return files


def build_data():
    song_list = load(SONG_LIST)
    scores = compose_songs(song_list)
    charts = build_charts(song_list, scores)
    return song_list, scores, charts


def _background_score(background):
    plan = background.plan
    if not background.loop:
        return Composer(plan).compose(), None
    form = plan.form * LOOP_PASSES
    score = Composer(SongPlan(plan.title, plan.style, plan.key, plan.bpm, plan.seed, form)).compose()
    loop_ticks = sum(bars for _, bars, _ in plan.form) * score.ticks_per_bar
    return score, float(score.seconds(loop_ticks))


def audio_jobs(song_list, scores: dict) -> list:
    """(name, score, output path, encode options) of every audio file."""
    jobs = []
    for song in song_list.songs:
        length = catalog.song_length(scores[song.id])
        jobs.append((song.file, scores[song.id], os.path.join(ASSETS, "Sound", song.file + ".mp3"),
                     {"length": length}))
    for background in song_list.backgrounds:
        score, loop = _background_score(background)
        out = os.path.join(ASSETS, background.path + ".ogg")
        name = "bgm_" + os.path.basename(background.path)
        if loop is None:
            jobs.append((name, score, out, {"length": float(score.seconds(score.end_tick)), "loudness": -19.0}))
        else:
            jobs.append((name, score, out, {"length": loop, "loop": True, "loudness": -19.0,
                                            "lead": loop + render.ONSET_LEAD_SECONDS}))
    for effect in effects():
        name = "sfx_" + os.path.basename(effect.path)
        jobs.append((name, effect.score, os.path.join(ASSETS, effect.path + ".wav"),
                     {"length": effect.length, "fade": min(0.2, effect.length / 3), "loudness": -15.0}))
    return jobs


def render_job(job) -> str:
    name, score, out, options = job
    midi = score.to_midi().encode()
    if not name.startswith("song_"):
        _write_if_changed(os.path.join(MIDI_DIR, name + ".mid"), midi)
    with tempfile.TemporaryDirectory() as work:
        path = os.path.join(work, name + ".mid")
        with open(path, "wb") as out_file:
            out_file.write(midi)
        render.render_midi(path, out, **options)
    return f"{os.path.relpath(out, ROOT)}: {os.path.getsize(out) // 1024} KiB"


def main(argv=None) -> int:
    try:
        return _generate(argv)
    except (ValueError, KeyError, OSError) as error:  # the song list, a style or a chart is wrong
        print(f"generate: {error}", file=sys.stderr)
        return 1


def _generate(argv) -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--no-audio", action="store_true", help="skip rendering audio")
    parser.add_argument("--only", default="", help="comma-separated audio names to render (song_01,sfx_ready...)")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    args = parser.parse_args(argv)
    song_list, scores, charts = build_data()
    for path, data in data_files(song_list, scores, charts).items():
        _write_if_changed(path, data)
    print(f"wrote {os.path.relpath(NOTE_TABLE, ROOT)}, {os.path.relpath(CATALOG, ROOT)}, "
          f"{os.path.relpath(SONGS_DOC, ROOT)}")
    if args.no_audio:
        return 0
    jobs = audio_jobs(song_list, scores)
    if args.only:
        wanted = set(args.only.split(","))
        jobs = [job for job in jobs if job[0] in wanted]
    failed = 0
    with ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        for job, result in zip(jobs, pool.map(_safe_render, jobs)):
            print(result)
            failed += result.startswith("ERROR")
    return 1 if failed else 0


def _safe_render(job) -> str:
    try:
        return render_job(job)
    except render.RenderError as error:
        return f"ERROR {job[0]}: {error}"


if __name__ == "__main__":
    sys.exit(main())
