#!/usr/bin/env python3
"""Validates the generated tables and their sources; exits 1 with one line per problem.

    check_tables.py [--catalog FILE]

Checks: the tables are up to date with the sources; every table loads under the game's rules
(columns, array lengths, string limits); keys are unique and items, songs, stages, units and levels
are numbered without gaps; every string id a table names has text in all ten languages; every quiz
question has exactly one right answer among four distinct choices and its {0} fills in all ten
languages; element facts match a hand-written reference.
"""

from __future__ import annotations

import argparse
import json
import os
import re
import sys
import xml.etree.ElementTree as ElementTree

sys.dont_write_bytecode = True  # keep the source tree free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import string_ids as ids  # noqa: E402
from content_sources import SourceError  # noqa: E402
from generate_tables import MANIFEST, TABLE_DIR, build  # noqa: E402
from quiz_bank import POOL_STAGES  # noqa: E402
from table_schemas import LANGUAGES, SCHEMAS, STRING_ID_COLUMNS  # noqa: E402
from table_writer import TableError  # noqa: E402

SYMBOLS = (
    "H He Li Be B C N O F Ne Na Mg Al Si P S Cl Ar K Ca Sc Ti V Cr Mn Fe Co Ni Cu Zn Ga Ge As Se "
    "Br Kr Rb Sr Y Zr Nb Mo Tc Ru Rh Pd Ag Cd In Sn Sb Te I Xe Cs Ba La Ce Pr Nd Pm Sm Eu Gd Tb Dy "
    "Ho Er Tm Yb Lu Hf Ta W Re Os Ir Pt Au Hg Tl Pb Bi Po At Rn Fr Ra Ac Th Pa U Np Pu Am Cm Bk Cf "
    "Es Fm Md No Lr Rf Db Sg Bh Hs Mt Ds Rg Cn Nh Fl Mc Lv Ts Og").split()
# (atomic number, state, group) drawn from every group and state, written down independently.
KNOWN_FACTS = [
    (1, 2, 6), (2, 2, 7), (3, 1, 1), (4, 1, 2), (5, 1, 5), (6, 1, 6), (7, 2, 6), (8, 2, 6),
    (9, 2, 6), (10, 2, 7), (11, 1, 1), (12, 1, 2), (13, 1, 4), (14, 1, 5), (17, 2, 6), (18, 2, 7),
    (19, 1, 1), (20, 1, 2), (26, 1, 3), (29, 1, 3), (31, 1, 4), (33, 1, 5), (35, 3, 6), (36, 2, 7),
    (43, 4, 3), (47, 1, 3), (50, 1, 4), (53, 1, 6), (54, 2, 7), (55, 1, 1), (57, 1, 8), (61, 4, 8),
    (63, 1, 8), (71, 1, 8), (79, 1, 3), (80, 3, 3), (82, 1, 4), (85, 1, 5), (86, 2, 7), (87, 1, 1),
    (88, 1, 2), (89, 1, 9), (92, 1, 9), (93, 4, 9), (94, 4, 9), (103, 4, 9), (104, 4, 3),
    (108, 4, 3), (109, 4, 10), (118, 4, 10),
]
GROUP_SIZES = {1: 6, 2: 6, 3: 34, 4: 8, 5: 7, 6: 11, 7: 6, 8: 15, 9: 15, 10: 10}
STATE_SIZES = {1: 77, 2: 11, 3: 2, 4: 28}
FIXED_STRINGS = [408, 409, 410, 411, *range(4001, 4015), 4019, 4020, *range(4031, 4055), *range(4060, 4065), *range(4071, 4081), *range(4090, 4098)]
PLACEHOLDER = re.compile(r"\{[^}]*\}")


class Report:
    def __init__(self):
        self.problems = []

    def fail(self, message):
        self.problems.append(message)


def load_table(name, report):
    """Rows of a table file as dicts (arrays as lists of texts), or None when it is absent."""
    path = os.path.join(TABLE_DIR, f"{name}.xml")
    if not os.path.exists(path):
        return None
    try:
        root = ElementTree.parse(path).getroot()
    except ElementTree.ParseError as err:
        report.fail(f"{name}.xml: not well-formed XML ({err})")
        return []
    data = root.findall("data")
    if not data:
        report.fail(f"{name}.xml: no data element")
        return []
    key, columns = SCHEMAS[name]
    rows = []
    for number, node in enumerate(list(data[-1]), start=1):
        row = {}
        for column, kind, size in columns:
            where = f"{name}.xml row {number} column {column}"
            cell = node.find(column)
            if cell is None:
                report.fail(f"{where}: missing")
                continue
            row[column] = read_cell(cell, kind, size, where, report)
        rows.append(row)
    return rows


def read_cell(cell, kind, size, where, report):
    if kind == "u32":
        return parse_number((cell.text or "").strip(), where, report)
    if kind == "string":
        text = "".join(cell.itertext()).strip()
        if len(text) > size:
            report.fail(f"{where}: {len(text)} characters, at most {size}")
        return text
    entries = list(cell)
    if any("value" not in entry.tag for entry in entries):
        report.fail(f"{where}: an entry is not named 'value'")
    texts = ["".join(entry.itertext()).strip() for entry in entries]
    if kind == "u32[]":
        if len(texts) != size:
            report.fail(f"{where}: {len(texts)} entries, needs exactly {size}")
        return [parse_number(t, where, report) for t in texts]
    count, limit = size
    if not 1 <= len(texts) <= count:
        report.fail(f"{where}: {len(texts)} entries, needs 1 to {count}")
    for text in texts:
        if len(text) > limit:
            report.fail(f"{where}: entry of {len(text)} characters, at most {limit}")
    return texts


def parse_number(text, where, report):
    if text == "":
        return 0
    if not text.isdigit() or int(text) > 0xFFFFFFFF:
        report.fail(f"{where}: {text!r} is not an unsigned 32-bit number")
        return 0
    return int(text)


def check_keys(tables, report):
    for name, rows in tables.items():
        key = SCHEMAS[name][0]
        keys = [row.get(key) for row in rows]
        duplicates = sorted({k for k in keys if keys.count(k) > 1})
        if duplicates:
            report.fail(f"{name}.xml: repeated keys {duplicates[:10]}")
    expected = {"StageTable": 118, "UnitTable": 118, "ElementTable": 118, "ExpTable": 100,
                "ItemTable": None, "SongTable": None}
    for name, count in expected.items():
        rows = tables.get(name)
        if rows is None:
            continue
        keys = [row[SCHEMAS[name][0]] for row in rows]
        want = list(range(1, (count or len(rows)) + 1))
        if keys != want:
            report.fail(f"{name}.xml: keys must run 1..{len(want)} in order without gaps")
    exp = [row["SongExp"] for row in tables.get("ExpTable", [])]
    if any(b <= a for a, b in zip(exp, exp[1:])):
        report.fail("ExpTable.xml: SongExp must rise from level to level")
    for row in tables.get("ClearpointTable", []):
        if row["ID"] not in (1, 2, 3):
            report.fail(f"ClearpointTable.xml: unexpected row {row['ID']}")
    stage_items = [r for r in tables.get("ItemTable", []) if r["location"] != 2]
    if len(stage_items) > 3:
        report.fail("ItemTable.xml: more than three items chosen in the stage start popup")


def check_strings(tables, report):
    strings = {row["Index"]: row["language"] for row in tables.get("StringTable", [])}
    wanted = [(sid, "fixed text") for sid in FIXED_STRINGS]
    for name, columns in STRING_ID_COLUMNS.items():
        for row in tables.get(name) or []:
            wanted += [(row[column], f"{name} {column}") for column in columns]
    for sid, use in wanted:
        texts = strings.get(sid)
        if texts is None:
            report.fail(f"StringTable.xml: id {sid} ({use}) has no row")
        elif len(texts) != len(LANGUAGES) or not all(texts):
            report.fail(f"StringTable.xml: id {sid} ({use}) lacks a language")
    for row in tables.get("UiLocalizedTable", []):
        if len(row["language"]) != len(LANGUAGES) or not all(row["language"]):
            report.fail(f"UiLocalizedTable.xml: index {row['index']} lacks a language")
    return strings


def placeholder_value(question_type, unit, strings, lang):
    if question_type == 1:
        return unit["Periodic"]
    if question_type == 2:
        return str(unit["ID"])
    if question_type == 3:
        return strings[unit["NameIDX"]][lang]
    if question_type == 4:
        return strings[ids.state_name(unit["characteristic"])][lang]
    return strings[ids.group_name(unit["Property"])][lang]


def check_question(row, units, strings, report):
    where = f"QuizTable.xml question {row['Index']}"
    choices = [row[c] for c in ("Answer", "Wrong1", "Wrong2", "Wrong3")]
    if len(set(choices)) != 4 or any(c not in units for c in choices):
        report.fail(f"{where}: choices {choices} are not four distinct elements")
        return
    if row["AnswerType"] not in (1, 2, 3) or row["QuestionType"] not in range(1, 6):
        report.fail(f"{where}: answer type {row['AnswerType']} / question type "
                    f"{row['QuestionType']} out of range")
        return
    answer, wrongs = units[row["Answer"]], [units[c] for c in choices[1:]]
    if row["QuestionType"] == 4:
        if any(w["characteristic"] == answer["characteristic"] for w in wrongs):
            report.fail(f"{where}: two choices share the answer's state")
        if answer["characteristic"] != 4 and any(w["characteristic"] == 4 for w in wrongs):
            report.fail(f"{where}: a synthetic wrong choice in a state question")
    if row["QuestionType"] == 5 and any(w["Property"] == answer["Property"] for w in wrongs):
        report.fail(f"{where}: two choices share the answer's group")
    if row["AnswerType"] == 3:
        for lang in range(len(LANGUAGES)):
            names = [strings[units[c]["NameIDX"]][lang] for c in choices]
            if len(set(names)) != 4:
                report.fail(f"{where}: two choices show the same name in {LANGUAGES[lang]}")
    texts = strings.get(row["QuizIDX"])
    if texts is None:
        return
    for lang, text in enumerate(texts):
        if PLACEHOLDER.findall(text) != ["{0}"]:
            report.fail(f"{where}: text {row['QuizIDX']} ({LANGUAGES[lang]}) needs exactly one {{0}}")
            continue
        if "{" in text.replace("{0}", placeholder_value(row["QuestionType"], answer, strings, lang)):
            report.fail(f"{where}: placeholder does not fill in {LANGUAGES[lang]}")


def check_quiz(tables, strings, report):
    units = {row["ID"]: row for row in tables.get("UnitTable", [])}
    questions = {row["Index"]: row for row in tables.get("QuizTable", [])}
    for row in questions.values():
        check_question(row, units, strings, report)
    for row in tables.get("QuizbalanceTable", []):
        stage = row["stageidx"]
        for low, high in zip(row["quiztbidx_min"], row["quiztbidx_max"]):
            drawn = range(low, max(high, low + 1))
            missing = [i for i in drawn if i not in questions]
            if missing:
                report.fail(f"QuizbalanceTable.xml: stage {stage} range [{low}, {high}) "
                            f"names missing question {missing[0]}")
            elif stage <= POOL_STAGES and any(questions[i]["QuestionType"] == 5 for i in drawn):
                # The stage quiz would show the state name where the group name belongs.
                report.fail(f"QuizbalanceTable.xml: stage {stage} pool holds group questions")
    pools = {row["stageidx"] for row in tables.get("QuizbalanceTable", [])}
    for stage in range(1, POOL_STAGES + 1):
        if stage not in pools:
            report.fail(f"QuizbalanceTable.xml: no pool for stage {stage}")
    for kind in tables.get("QuizkindTable", []):
        if kind["Taget"] in (2, 3):
            last = kind["Min"] + kind["Total"] - 1 if kind["Taget"] == 2 else kind["Max"] - 1
            for stage in range(kind["Min"], last + 1):
                if stage not in pools:
                    report.fail(f"QuizkindTable.xml: kind {kind['Index']} reaches stage {stage}, "
                                "which has no question pool")
                    break


def check_facts(tables, report):
    units = {row["ID"]: row for row in tables.get("UnitTable", [])}
    for z, symbol in enumerate(SYMBOLS, start=1):
        if z in units and units[z]["Periodic"] != symbol:
            report.fail(f"UnitTable.xml: element {z} has symbol {units[z]['Periodic']}, "
                        f"expected {symbol}")
    for z, state, group in KNOWN_FACTS:
        unit = units.get(z)
        if unit and (unit["characteristic"], unit["Property"]) != (state, group):
            report.fail(f"UnitTable.xml: element {z} is state {unit['characteristic']} group "
                        f"{unit['Property']}, expected state {state} group {group}")
    for column, sizes in (("Property", GROUP_SIZES), ("characteristic", STATE_SIZES)):
        for value, size in sizes.items():
            count = sum(1 for u in units.values() if u[column] == value)
            if count != size:
                report.fail(f"UnitTable.xml: {count} elements with {column} {value}, "
                            f"expected {size}")


def check_manifest(report):
    """The asset manifest is readable and lists a sample of each kind of path."""
    try:
        with open(MANIFEST, encoding="utf-8") as src:
            listed = {entry["path"] for entry in json.load(src)["assets"]}
    except (OSError, ValueError, KeyError) as err:
        report.fail(f"{MANIFEST}: cannot read ({err})")
        return
    for path in ("Sound/backsound/soundFX/element", "Textures/unit/element/element_118",
                 "Prefabs/Creature/nuklet_4", "Textures/badge_10", "Textures/item_4"):
        if path not in listed:
            report.fail(f"asset_manifest.json: {path} is missing")


def check_up_to_date(catalog, report):
    try:
        outputs, _ = build(catalog)
    except (SourceError, TableError) as err:
        report.fail(f"sources: {err}")
        return
    for path, data in outputs.items():
        try:
            with open(path, "rb") as existing:
                same = existing.read() == data
        except FileNotFoundError:
            same = False
        if not same:
            report.fail(f"{os.path.relpath(path)} is out of date: run tools/tables/generate_tables.py")


def main(argv=None) -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--catalog", help="song catalogue to read instead of tools/music/catalog.json")
    args = parser.parse_args(argv)
    report = Report()
    check_up_to_date(args.catalog, report)
    tables = {}
    for name in SCHEMAS:
        rows = load_table(name, report)
        if rows is not None:
            tables[name] = rows
        elif name != "SongTable" and name != "NoteTable":
            report.fail(f"{name}.xml: missing")
    check_keys(tables, report)
    strings = check_strings(tables, report)
    check_quiz(tables, strings, report)
    check_facts(tables, report)
    check_manifest(report)
    for problem in report.problems:
        print(f"check_tables: {problem}", file=sys.stderr)
    if report.problems:
        print(f"check_tables: {len(report.problems)} problem(s)", file=sys.stderr)
        return 1
    print(f"check_tables: {len(tables)} tables OK")
    return 0


if __name__ == "__main__":
    sys.exit(main())
