#!/usr/bin/env python3
"""Counts, for each field of the play screen and of its parts, the files that use it.

    python3 scripts/count_field_files.py [--max N] [--all] [ROOT]

A field is a data member of a class declared in one of the headers of PARTS (static constants
and the members of plain structs, values handed to a part, are not fields). A file uses a field when it can see the field's header (it is the header, or includes it,
directly or through other headers of the repository) and names the field outside the field's own
declaration. A private field (`_name`) is named by its class's own code (the header and files that define its
members); a public one by any such file, as `.name` or `->name`.

Prints one line per field used in more than N files (default 2; --all prints every field) with
the files, then the number of such fields. Exits 1 when there is any, so ctest can hold the line.
"""

import pathlib
import re
import sys

# The play screen and its parts: each owns its state, and no field is shared by many files.
PARTS = (
    "play/ui_game.h",
    "play/play_controls.h",
    "play/play_hud.h",
    "play/play_timeline.h",
    "play/lane_keys.h",
    "play/item_bar.h",
    "play/burning_mode.h",
    "play/note_field.h",
    "play/play_judge.h",
)
SOURCE_FOLDERS = ("app", "app_root", "tables", "progress", "ui", "scenes", "sound", "ads", "play", "quiz",
                  "stage", "tests", "bench")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)
COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/", re.DOTALL)
STRING = re.compile(r'"(?:\\.|[^"\\])*"')
# `type name;`, `type name = value;`, `type name{value};` inside a class or struct body.
FIELD = re.compile(r"^\s*(?![\s]|static\b|using\b|friend\b|return\b|typedef\b)[\w:<>,\s\*&]+?[\s\*&>]"
                   r"(\w+)\s*(?:=[^;]*|\{[^;]*\})?;\s*$")


def strip(text: str) -> str:
    return STRING.sub('""', COMMENT.sub("", text))


def class_bodies(text: str):
    """The lines at the top level of each class body (not inside its functions), each with the
    name of its class. A plain struct (a named definition handed to a part, such as a song's
    rules) is a value, not a part's state, and is left out."""
    lines, depth, stack = [], 0, []
    for line in text.splitlines():
        opens_class = re.match(r"^\s*(class|struct)\s+(\w+)[^;]*\{\s*$", line)
        if opens_class:
            stack.append((depth + 1, opens_class.group(2) if opens_class.group(1) == "class" else None))
        elif stack and depth == stack[-1][0] and stack[-1][1]:
            lines.append((stack[-1][1], line))
        depth += line.count("{") - line.count("}")
        while stack and depth < stack[-1][0]:
            stack.pop()
    return lines


def fields_of(header: pathlib.Path):
    names = []
    for owner, line in class_bodies(strip(header.read_text(encoding="utf-8"))):
        if "(" in line.split("=")[0].split("{")[0]:
            continue  # a function, not a field
        match = FIELD.match(line)
        if match and (owner, match.group(1)) not in names:
            names.append((owner, match.group(1)))
    return names


def include_closure(root: pathlib.Path, files):
    direct = {}
    for path in files:
        rel = path.relative_to(root).as_posix()
        direct[rel] = [name for name in INCLUDE.findall(path.read_text(encoding="utf-8"))]
    closure = {}
    for rel in direct:
        seen, pending = set(), list(direct[rel])
        while pending:
            name = pending.pop()
            if name in seen:
                continue
            seen.add(name)
            pending.extend(direct.get(name, ()))
        closure[rel] = seen
    return closure


def main(argv):
    limit, show_all, args = 2, False, []
    it = iter(argv)
    for arg in it:
        if arg == "--max":
            limit = int(next(it))
        elif arg == "--all":
            show_all = True
        else:
            args.append(arg)
    root = pathlib.Path(args[0] if args else pathlib.Path(__file__).resolve().parent.parent)
    files = sorted(p for folder in SOURCE_FOLDERS for p in (root / folder).rglob("*")
                   if p.suffix in (".h", ".cpp") and p.is_file())
    closure = include_closure(root, files)
    texts = {p.relative_to(root).as_posix(): strip(p.read_text(encoding="utf-8")) for p in files}

    over = 0
    for header in PARTS:
        if not (root / header).is_file():
            continue
        for owner, name in fields_of(root / header):
            # A private field is named by its own class's code: the header and its member functions.
            member = re.compile(r"\b" + re.escape(owner) + r"::")
            if name.startswith("_"):
                use = re.compile(r"(?<![\w.])" + re.escape(name) + r"\b")
            else:
                use = re.compile(r"(?:\.|->)" + re.escape(name) + r"\b")
            declaration = re.compile(r"[\s\*&>]" + re.escape(name) + r"\s*(?:=[^;]*|\{[^;]*\})?;")
            users = []
            for rel, text in texts.items():
                if rel != header and header not in closure[rel]:
                    continue
                if name.startswith("_") and rel != header and not member.search(text):
                    continue
                if rel == header:
                    text = declaration.sub(";", text, count=1)
                if use.search(text):
                    users.append(rel)
            if len(users) > limit:
                over += 1
            if show_all or len(users) > limit:
                print(f"{header}: {owner}::{name}: {len(users)} files: {' '.join(users)}")
    print(f"{over} fields used in more than {limit} files")
    return 1 if over else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
