#!/usr/bin/python3
"""Writes the game's templates, animation clips and materials from the descriptions beside it.

    /usr/bin/python3 tools/prefabs/generate.py           # rewrite them
    /usr/bin/python3 tools/prefabs/generate.py --check   # exit 1 if the files differ from the sources

Python standard library only. Owns assets/Prefabs/Creature, Unit and FX, assets/Anim,
assets/Material, assets/Prefabs/UI/stage_fx_*.xml, assets/Prefabs/UI/UIGame.xml, song_item.xml and
the stage map's UIStage.xml, with the popups of the map, the stage start and the quizzes in
assets/Prefabs/UI/Popup: files there that the sources no longer make are removed (the other
templates in Prefabs/UI are written by hand)."""

import argparse
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

import creatures  # noqa: E402
import effects  # noqa: E402
import materials  # noqa: E402
import quiz_popups  # noqa: E402
import side_clips  # noqa: E402
import stage_fx  # noqa: E402
import stage_start  # noqa: E402
import ui_game  # noqa: E402
import ui_stage  # noqa: E402
import ui_stage_popups  # noqa: E402
import units  # noqa: E402
from motion import Clip  # noqa: E402
from xml_out import El, document  # noqa: E402

ASSETS = HERE.parent.parent / "assets"
OWNED_FOLDERS = ("Prefabs/Creature", "Prefabs/Unit", "Prefabs/FX", "Anim", "Material")
OWNED_PATTERNS = (("Prefabs/UI", "stage_fx_*.xml"), ("Prefabs/UI", "UIGame.xml"),
                  # The stage map and its popups.
                  ("Prefabs/UI", "UIStage.xml"), ("Prefabs/UI/Popup", "UIPopupLAB.xml"),
                  ("Prefabs/UI/Popup", "UIPopupSettings.xml"), ("Prefabs/UI/Popup", "UIPopupMsgBox.xml"),
                  ("Prefabs/UI/Popup", "UIPopupADReward.xml"),
                  # The stage start popup, its song list item and the two quiz popups.
                  ("Prefabs/UI", "song_item.xml"), ("Prefabs/UI/Popup", "UIPopupStageStart.xml"),
                  ("Prefabs/UI/Popup", "UIPopupQuiz.xml"), ("Prefabs/UI/Popup", "UIPopupQuizTest.xml"))


def _clip_files(clips: list[Clip], source: str) -> dict[str, bytes]:
    return {f"Anim/{c.name}.xml": document(c.element(), source) for c in clips}


def _files(folder: str, trees: list[tuple[str, El]], source: str) -> dict[str, bytes]:
    return {f"{folder}/{name}.xml": document(tree, source) for name, tree in trees}


def outputs() -> dict[str, bytes]:
    """Every file, by its path below assets/."""
    out: dict[str, bytes] = {}
    for c in creatures.CHARACTERS:
        out |= _files("Prefabs/Creature", [(f"nuklet_{c.index}", creatures.template(c))], "creatures.py")
        out |= _files("Anim", [(f"nuklet_{c.index}", creatures.controller(c))], "creatures.py")
        out |= _clip_files(creatures.clips(c), "creatures.py")
    out |= _clip_files(side_clips.clips(), "side_clips.py")
    out |= _files("Prefabs/Unit", [("unit", units.unit()), ("burningunit", units.burning_unit())], "units.py")
    out |= _clip_files([units.fly_clip()], "units.py")
    out |= _files("Prefabs/FX/fx_item", effects.effects(), "effects.py")
    out |= _files("Prefabs/UI", stage_fx.templates(), "stage_fx.py")
    out |= _clip_files(stage_fx.clips(), "stage_fx.py")
    out |= _files("Prefabs/UI", [("UIGame", ui_game.template())], "ui_game.py")
    out |= _files("Material", materials.materials(), "materials.py")
    # The stage map and its popups.
    out |= _files("Prefabs/UI", [("UIStage", ui_stage.template())], "ui_stage.py")
    out |= _files("Prefabs/UI/Popup", ui_stage_popups.templates(), "ui_stage_popups.py")
    # The stage start popup with its song list item, and the two quiz popups.
    out |= _files("Prefabs/UI", stage_start.templates(), "stage_start.py")
    out |= _files("Prefabs/UI", quiz_popups.templates(), "quiz_popups.py")
    return out


def owned_files(assets: Path) -> set[str]:
    found = {p for folder in OWNED_FOLDERS for p in (assets / folder).rglob("*") if p.is_file()}
    found |= {p for folder, pattern in OWNED_PATTERNS for p in (assets / folder).glob(pattern)}
    return {p.relative_to(assets).as_posix() for p in found}


def differences(expected: dict[str, bytes], assets: Path) -> list[str]:
    problems = []
    for relative, data in sorted(expected.items()):
        file = assets / relative
        if not file.exists():
            problems.append(f"missing: assets/{relative}")
        elif file.read_bytes() != data:
            problems.append(f"differs from its source: assets/{relative}")
    problems += [f"not made by the sources: assets/{r}" for r in sorted(owned_files(assets) - set(expected))]
    return problems


def write(expected: dict[str, bytes], assets: Path) -> int:
    for relative in sorted(owned_files(assets) - set(expected)):
        (assets / relative).unlink()
    changed = 0
    for relative, data in sorted(expected.items()):
        file = assets / relative
        if file.exists() and file.read_bytes() == data:
            continue
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_bytes(data)
        changed += 1
    return changed


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="compare instead of writing")
    args = parser.parse_args()
    expected = outputs()
    if args.check:
        problems = differences(expected, ASSETS)
        for problem in problems:
            print(f"prefabs: {problem}", file=sys.stderr)
        if problems:
            print("prefabs: run /usr/bin/python3 tools/prefabs/generate.py", file=sys.stderr)
            return 1
        print(f"prefabs: {len(expected)} files match their sources")
        return 0
    changed = write(expected, ASSETS)
    print(f"prefabs: {len(expected)} files, {changed} written")
    return 0


if __name__ == "__main__":
    sys.exit(main())
