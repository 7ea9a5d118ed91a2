#!/usr/bin/env python3
"""Writes the game's data tables and the asset manifest from the sources in tools/content/.

    generate_tables.py [--catalog FILE] [--check]

--catalog reads the song catalogue from FILE instead of tools/music/catalog.json.
--check writes nothing and exits 1 when a generated file differs from the one on disk.
Output is deterministic: running it twice gives the same bytes.
"""

from __future__ import annotations

import argparse
import json
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import asset_names as names  # noqa: E402
import experience  # noqa: E402
import string_ids as ids  # noqa: E402
from content_sources import (ROOT, SourceError, load_blocks, load_catalog, load_elements,  # noqa: E402
                             load_toml, texts)
from quiz_bank import build_bank, build_pools  # noqa: E402
from table_schemas import LANGUAGES, writer_columns  # noqa: E402
from table_writer import TableError, render_table  # noqa: E402

TABLE_DIR = os.path.join(ROOT, "assets", "Table")
MANIFEST = os.path.join(ROOT, "tools", "tables", "out", "asset_manifest.json")
GRADE_COLUMNS = (("Elementary", 10), ("Middle", 20), ("High", 36), ("University", 86),
                 ("Bachelor", 103), ("Master", 118), ("Doctor", 118))


class Content:
    """All sources, read and validated once."""

    def __init__(self, catalog_path=None):
        self.elements = load_elements()
        if len(self.elements) != experience.STAGES:
            raise SourceError(f"elements.toml: {len(self.elements)} elements, expected 118")
        self.strings = load_blocks("strings.toml", "string", "id")
        self.ui = load_blocks("ui_texts.toml", "ui", "id")
        self.items = load_toml("items.toml").get("item", [])
        self.quiz = load_toml("quiz.toml")
        self.quiz["question"] = load_blocks("quiz.toml", "question", "id")
        self.progression = load_toml("progression.toml")
        catalog = load_catalog(catalog_path)
        self.songs = catalog["songs"] if catalog else None
        self.clearpoints = {row["id"]: row for row in self.progression["clearpoint"]}
        reference = self.progression["reference"]
        max_score = experience.reference_max_score(self.songs, reference["default_max_score"])
        self.play = experience.good_play(max_score, reference, self.clearpoints)
        self.thresholds = experience.level_thresholds(self.play, self.progression["levels"])
        self.points = {level: experience.quiz_points(share, self.play)
                       for level, share in self.quiz["points"].items()}


class Manifest:
    """Every resource path the tables name, with what it should show."""

    def __init__(self):
        self._entries = {}

    def add(self, path: str, kind: str, description: str) -> str:
        self._entries.setdefault(path, {"path": path, "kind": kind, "description": description})
        return path

    def render(self) -> str:
        entries = [self._entries[path] for path in sorted(self._entries)]
        return json.dumps({"assets": entries}, ensure_ascii=False, indent=1) + "\n"


def group_label(content, prop):
    return next(s["text"][0] for s in content.strings if s["id"] == ids.GROUP_NAME + prop)


def unit_rows(content, manifest):
    rows = []
    for e in content.elements:
        z, prop, group = e["number"], e["group"], group_label(content, e["group"])
        name = e["name"][0]
        manifest.add(f"Textures/unit/element/{names.element_tile(z)}", "texture",
                     f"element tile of {name}: symbol {e['symbol']} and number {z}")
        manifest.add(f"Textures/unit/back/{names.edge(prop)}", "texture",
                     f"creature frame of the {group} group")
        manifest.add(f"Textures/ui/{names.key_line(prop)}", "texture",
                     f"lane line of a key carrying a {group} element")
        manifest.add(f"Textures/ui/{names.key_touch(prop)}", "texture",
                     f"touch highlight of a key carrying a {group} element")
        manifest.add(f"Textures/ui/{names.tail(prop)}", "texture",
                     f"long-note tail in the {group} colour")
        manifest.add(f"Prefabs/FX/fx_item/{names.success2_fx(prop)}", "effect",
                     f"completed long note / burning unit burst in the {group} colour")
        row = {
            "ID": z, "Periodic": e["symbol"], "NameIDX": ids.ELEMENT_NAME + z,
            "NukletEdge": names.edge(prop), "ElementName": names.element_tile(z),
            "ButtonLineImg": names.key_line(prop), "ButtonTouchImg": names.key_touch(prop),
            "LongNoteimg": names.tail(prop), "FxSuccess": names.success_fx(),
            "FxSuccess2": names.success2_fx(prop), "FxFall": names.FALL_FX,
            **names.SIDE_FX,
            "ExplanationIDX": ids.ELEMENT_EXPLANATION + z, "ProductIDX": ids.ELEMENT_PRODUCT + z,
            "Url": e["url"], "characteristic": e["state"], "Property": prop,
            "Resource_L": names.masks("l"), "Resource_R": names.masks("r"),
        }
        # Not read by the game: roughly the school level at which the element is first met.
        row.update({column: int(z <= last) for column, last in GRADE_COLUMNS})
        rows.append(row)
    for lang, fx in zip(LANGUAGES, names.success_fx()):
        manifest.add(f"Prefabs/FX/fx_item/{fx}", "effect", f"hit burst with a 'success' word ({lang})")
    manifest.add(f"Prefabs/FX/fx_item/{names.FALL_FX}", "effect", "missed note falling away")
    for column, fx in names.SIDE_FX.items():
        side = "top-left" if column.startswith("L") else "top-right"
        grade = "a Perfect hit" if "Perfect" in column else "a hit"
        manifest.add(f"Prefabs/FX/fx_item/{fx}", "effect", f"{side} creature sparkle on {grade}")
    for side, label in (("l", "left"), ("r", "right")):
        for n, mask in enumerate(names.masks(side), start=1):
            manifest.add(f"Textures/{mask}", "texture", f"note mask {n} for the {label} lanes")
    return rows


def stage_rows(content, manifest):
    rule = content.progression["stages"]
    targets = experience.stage_targets(content.songs, content.thresholds,
                                       content.progression["reference"], content.clearpoints, rule)
    rows = []
    for e in content.elements:
        stage, prop = e["number"], e["group"]
        group = group_label(content, prop)
        judge = {j: manifest.add(names.judge_background(j), "texture",
                                 f"judgement backdrop for {j}") for j in names.JUDGEMENTS}
        rows.append({
            "Index": stage, "Notename": e["symbol"], "Notenumber": stage,
            "StartUnitIDX": stage, "LineNum": 1, "Point": 0, "Clearscore": 0,
            "Totalscore": targets[stage - 1],
            "Nuklet": manifest.add(names.creature(stage), "creature",
                                   "creature template with animator states Idle, Good, Great, "
                                   "Perfect, Bad"),
            "NormalBackground": manifest.add(names.stage_background(prop), "texture",
                                             f"play screen background for {group} stages"),
            "GoodBackground": judge["good"], "GreatBackground": judge["great"],
            "PerfectBackground": judge["perfect"], "BadBackground": judge["bad"],
            "StageEffect": names.stage_effect(prop),
            "StageAniL": names.side_clip("l", prop), "StageAniR": names.side_clip("r", prop),
            "ADPercentage": rule["ad_percentage"],
        })
        manifest.add(f"Prefabs/UI/{names.stage_effect(prop)}", "ui_template",
                     f"ambient play-screen decoration for {group} stages")
        for side, label in (("l", "top-left"), ("r", "top-right")):
            manifest.add(f"Anim/{names.side_clip(side, prop)}", "clip",
                         f"{label} side animation for {group} stages, played once per input")
    return rows


def element_rows(content, manifest):
    manifest.add(names.ELEMENT_SOUND, "audio", "short chime of an element")
    return [{"Index": e["number"], "Interval": "", "Soundtrack": names.ELEMENT_SOUND,
             "Unit": e["number"]} for e in content.elements]


def exp_rows(content, manifest):
    rows = []
    for level, threshold in enumerate(content.thresholds, start=1):
        low = (level - 1) // names.BADGE_LEVELS * names.BADGE_LEVELS + 1
        span = f"levels {low}-{low + names.BADGE_LEVELS - 1}"
        rows.append({
            "ID": level, "SongExp": threshold,
            "BurningImg": manifest.add(f"Textures/{names.badge(level)}", "texture",
                                       f"level badge for {span}").split("/", 1)[1],
            "BurningFx": names.burning_fx(level),
        })
        manifest.add(f"Prefabs/FX/fx_item/{names.burning_fx(level)}", "effect",
                     f"burning-mode unit effect for {span}")
    return rows


def item_rows(content, manifest):
    rows = []
    for number, item in enumerate(content.items, start=1):
        if item.get("index") != number:
            raise SourceError(f"items.toml: item #{number} must have index {number}")
        manifest.add(f"Textures/{names.item_icon(number)}", "texture",
                     f"icon of item {number}: {item['name']['en']}")
        rows.append({"Index": number, "Nameidx": ids.ITEM_NAME + number,
                     "ItemCommentIDX": ids.ITEM_COMMENT + number,
                     "IconImg": names.item_icon(number), "Type": item["type"],
                     "Value": item["value"], "location": item["location"], "Slot": item["slot"]})
    return rows


def clearpoint_rows(content):
    return [{"ID": row["id"], "State": row["state"], "Percentage": row["percentage"],
             "StageClear": row["stage_clear"]} for row in content.progression["clearpoint"]]


def quizkind_rows(content):
    return [{"Index": k["index"], "QuziNameidx": ids.QUIZ_KIND_NAME + k["index"],
             "QuziCommentIDX": ids.QUIZ_KIND_COMMENT + k["index"], "Taget": k["target"],
             "Min": k["min"], "Max": k["max"], "Total": k["total"], "Good": k["good"],
             "Middle": k["middle"], "Wrong": k["wrong"]} for k in content.quiz["kind"]]


def song_rows(content, manifest):
    rows = []
    for song in content.songs:
        sid = song["ID"]
        manifest.add(song["SoundFile"], "audio",
                     f"song {sid} '{song['title'][0]}' (MP3 for the music player)")
        rows.append({key: song[key] for key in (
            "ID", "Level", "Line", "MaxScore2Line", "MaxScore4Line", "MaxScore6Line", "Perfect",
            "Great", "Good", "SoundFile", "Difficult", "Endtime", "BurningGage", "BurningTime",
            "BurningValue")} | {"NameIDX": ids.SONG_TITLE + sid,
                                "ComposerIDX": ids.SONG_COMPOSER + sid})
    return rows


def string_rows(content):
    table = {}

    def put(sid, text, where):
        if sid in table:
            raise SourceError(f"string id {sid} ({where}) is already used")
        table[sid] = text

    for block in content.strings:
        put(block["id"], block["text"], f"strings.toml {block['use']}")
    for e in content.elements:
        z = e["number"]
        put(ids.ELEMENT_NAME + z, e["name"], f"name of element {z}")
        put(ids.ELEMENT_EXPLANATION + z, e["explanation"], f"explanation of element {z}")
        put(ids.ELEMENT_PRODUCT + z, e["product"], f"product text of element {z}")
    for number, item in enumerate(content.items, start=1):
        put(ids.ITEM_NAME + number, texts(item["name"], f"item {number} name"), "item name")
        put(ids.ITEM_COMMENT + number, texts(item["comment"], f"item {number} comment"),
            "item comment")
    for kind in content.quiz["kind"]:
        put(ids.QUIZ_KIND_NAME + kind["index"], texts(kind["name"], "quiz kind name"),
            f"quiz kind {kind['index']} name")
        put(ids.QUIZ_KIND_COMMENT + kind["index"], texts(kind["comment"], "quiz kind comment"),
            f"quiz kind {kind['index']} comment")
    for question in content.quiz["question"]:
        put(question["id"], question["text"], f"question {question['id']}")
    for song in content.songs or []:
        put(ids.SONG_TITLE + song["ID"], [t.strip() for t in song["title"]], "song title")
        put(ids.SONG_COMPOSER + song["ID"], [t.strip() for t in song["composer"]], "composer")
    return [{"Index": sid, "language": table[sid]} for sid in sorted(table)]


def build(catalog_path=None):
    """Returns ({output path: bytes}, [warnings])."""
    content = Content(catalog_path)
    warnings = []
    if content.songs is None:
        warnings.append("no song catalogue (tools/music/catalog.json): SongTable and song texts "
                        "skipped; stage targets use the default reference score")
    elif len(content.songs) > ids.MAX_SONGS:
        raise SourceError(f"catalogue: {len(content.songs)} songs, at most {ids.MAX_SONGS}")
    manifest = Manifest()
    quiz_rows, block, group_ranges = build_bank(content.elements, content.quiz, content.points)
    tables = {
        "StageTable": stage_rows(content, manifest),
        "UnitTable": unit_rows(content, manifest),
        "ElementTable": element_rows(content, manifest),
        "ClearpointTable": clearpoint_rows(content),
        "QuizTable": quiz_rows,
        "QuizbalanceTable": build_pools(len(content.elements), block, group_ranges),
        "ExpTable": exp_rows(content, manifest),
        "ItemTable": item_rows(content, manifest),
        "StringTable": string_rows(content),
        "UiLocalizedTable": [{"index": b["id"], "language": b["text"]} for b in content.ui],
        "QuizkindTable": quizkind_rows(content),
    }
    if content.songs is not None:
        tables["SongTable"] = song_rows(content, manifest)
    outputs = {os.path.join(TABLE_DIR, f"{name}.xml"):
               render_table(name, writer_columns(name), rows).encode("utf-8")
               for name, rows in tables.items()}
    outputs[MANIFEST] = manifest.render().encode("utf-8")
    return outputs, warnings


def _differs(path, data):
    try:
        with open(path, "rb") as existing:
            return existing.read() != data
    except FileNotFoundError:
        return True


def main(argv=None) -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--catalog", help="song catalogue to read instead of tools/music/catalog.json")
    parser.add_argument("--check", action="store_true", help="compare with the files on disk only")
    args = parser.parse_args(argv)
    try:
        outputs, warnings = build(args.catalog)
    except (SourceError, TableError) as err:
        print(f"generate_tables: {err}", file=sys.stderr)
        return 1
    for warning in warnings:
        print(f"generate_tables: warning: {warning}", file=sys.stderr)
    stale = [path for path, data in outputs.items() if _differs(path, data)]
    if args.check:
        for path in stale:
            print(f"generate_tables: {os.path.relpath(path, ROOT)} is out of date", file=sys.stderr)
        return 1 if stale else 0
    for path in stale:
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as out:
            out.write(outputs[path])
    print(f"generate_tables: {len(outputs)} files, {len(stale)} changed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
