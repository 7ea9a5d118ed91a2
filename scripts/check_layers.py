#!/usr/bin/env python3
"""Checks that every #include keeps to the layers below.

    python3 scripts/check_layers.py [ROOT]      (default: the repository this script is in)

Each rule names a folder (a top-level folder, or a deeper one such as "engine/render") and the
folders its files may include besides their own. A file obeys the rule of the deepest folder that
holds it. A quoted include that starts with one of the ruled top-level folders must start with the
file's own folder or one it may use; an angle include must not be a library header the game may
not use. Prints one line per broken include and exits 1 when
there is any.
"""

import pathlib
import re
import sys

# The third-party headers only the engine may include, by the first part of their path.
ENGINE_ONLY_HEADERS = ("SDL", "box2d", "pugixml", "sqlite3", "libav", "libsw")

# The game's folders, lowest first. Each may include the engine and the folders listed with it;
# a folder never includes one above it. To add a folder, add its row at its place in the order.
RULES = {
    "app": ("engine",),
    "tables": ("engine", "app"),
    "progress": ("engine", "app", "tables"),
    "ui": ("engine", "app", "tables", "progress"),
    # The screens' folders: each screen and its popups, over the UI layer. Peers do not include
    # each other, except play, quiz and stage, which play their sounds themselves,
    # and stage, the hub over play and quiz.
    "scenes": ("engine", "app", "tables", "progress", "ui"),
    "sound": ("engine", "app", "tables", "progress", "ui"),
    "ads": ("engine", "app", "tables", "progress", "ui"),
    "play": ("engine", "app", "tables", "progress", "ui", "sound"),
    "quiz": ("engine", "app", "tables", "progress", "ui", "sound"),
    # The stage map plays its marker through the effect pool of play and reads the quiz kind its
    # quiz buttons carry (UIQuizIDX).
    "stage": ("engine", "app", "tables", "progress", "ui", "sound", "play", "quiz"),
    # The application root: starts every manager and registers every type.
    "app_root": ("engine", "app", "tables", "progress", "ui", "scenes", "sound", "ads", "play", "quiz",
                 "stage"),
    # The engine knows nothing of the game. Its modules get their rows from the build below.
    "engine": ("engine",),
}
MODULE_DECLARATION = re.compile(r"nuklets_engine_module\(\s*(\w+)((?:\s+USES(?:\s+\w+)+)?)\s*\)")


def engine_module_rules(root: pathlib.Path):
    """The engine's module graph as its CMake files declare it, so there is one source for it: a
    module may include the modules it uses and, as the build lets it, the modules they use."""
    uses = {}
    for cmake in sorted((root / "engine").glob("*/CMakeLists.txt")):
        for name, used in MODULE_DECLARATION.findall(cmake.read_text(encoding="utf-8")):
            uses[name] = used.split()[1:]
    rules = {}
    for name in uses:
        reachable, pending = set(), list(uses[name])
        while pending:
            module = pending.pop()
            if module not in reachable:
                reachable.add(module)
                pending.extend(uses.get(module, ()))
        rules[f"engine/{name}"] = tuple(f"engine/{module}" for module in sorted(reachable))
    return rules

GAME_FOLDERS = [folder for folder in RULES if not folder.startswith("engine")]
TOP_FOLDERS = {folder.split("/")[0] for folder in RULES}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]', re.MULTILINE)
SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".cc"}


def rule_for(relative: pathlib.PurePosixPath):
    """The deepest folder with a rule that holds the file, or None when none does."""
    parts = relative.parts[:-1]
    for depth in range(len(parts), 0, -1):
        folder = "/".join(parts[:depth])
        if folder in RULES:
            return folder
    return None


def allowed(folder: str, include: str) -> bool:
    """Whether a file under `folder` may include the path: its own folder's or a used folder's."""
    return any(include.startswith(used + "/") for used in (folder, *RULES[folder]))


def check_file(root: pathlib.Path, path: pathlib.Path):
    relative = pathlib.PurePosixPath(path.relative_to(root).as_posix())
    folder = rule_for(relative)
    if folder is None:
        return []
    problems = []
    text = path.read_text(encoding="utf-8", errors="replace")
    for match in INCLUDE.finditer(text):
        kind, include = match.groups()
        line = text.count("\n", 0, match.start()) + 1
        if kind == "<":
            if folder in GAME_FOLDERS and include.startswith(ENGINE_ONLY_HEADERS):
                problems.append(f"{relative}:{line}: the game includes the library header <{include}>;"
                                " only the engine may")
            continue
        if include.split("/")[0] in TOP_FOLDERS and not allowed(folder, include):
            problems.append(f"{relative}:{line}: {folder}/ may not include \"{include}\" (it may use"
                            f" {', '.join(RULES[folder])})")
    return problems


def table_problems():
    """A game folder may only use the engine and the folders before it in the table."""
    problems = []
    for index, folder in enumerate(GAME_FOLDERS):
        for used in RULES[folder]:
            if used != "engine" and used not in GAME_FOLDERS[:index]:
                problems.append(f"the layer table lets {folder}/ use {used}/, which is not below it")
    return problems


def check(root: pathlib.Path):
    problems = []
    for top in sorted(TOP_FOLDERS):
        base = root / top
        if not base.is_dir():
            continue
        for path in sorted(base.rglob("*")):
            if path.suffix in SOURCE_SUFFIXES and path.is_file():
                problems.extend(check_file(root, path))
    return problems


def main(argv):
    root = pathlib.Path(argv[1]) if len(argv) > 1 else pathlib.Path(__file__).resolve().parent.parent
    RULES.update(engine_module_rules(root))
    problems = table_problems() + check(root)
    for problem in problems:
        print(problem)
    if problems:
        print(f"wrong includes: {len(problems)}")
        return 1
    print("every include keeps to its layer")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
