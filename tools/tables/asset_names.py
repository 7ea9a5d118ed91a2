"""Names of the pictures, effects, templates and clips the tables point at.

The art and effect generators build their files from the same rules and check completeness against
tools/tables/out/asset_manifest.json, so a rule changed here shows up there.
"""

from table_schemas import LANGUAGES

CREATURES = 4
BADGE_LEVELS = 10             # one badge per ten user levels
MASKS = 5
ELEMENT_SOUND = "Sound/backsound/soundFX/element"
JUDGEMENTS = ("bad", "good", "great", "perfect")


def group_code(prop: int) -> str:
    return f"{prop:02d}"


def element_tile(number: int) -> str:
    return f"element_{number:03d}"


def edge(prop: int) -> str:
    return f"edge_{group_code(prop)}"


def key_line(prop: int) -> str:
    return f"line_{group_code(prop)}"


def key_touch(prop: int) -> str:
    return f"touch_{group_code(prop)}"


def tail(prop: int) -> str:
    return f"tail_{group_code(prop)}"


def success_fx() -> list[str]:
    return [f"fx_success_{lang}" for lang in LANGUAGES]


def success2_fx(prop: int) -> str:
    return f"fx_success2_{group_code(prop)}"


FALL_FX = "fx_fall"
SIDE_FX = {"LFX": "fx_side_l", "LPerfectFX": "fx_side_l_perfect",
           "RFX": "fx_side_r", "RPerfectFX": "fx_side_r_perfect"}


def masks(side: str) -> list[str]:
    return [f"mask_{side}_{n}" for n in range(1, MASKS + 1)]


def creature(stage: int) -> str:
    # Cycling the four characters gives every part of the map each of them.
    return f"Prefabs/Creature/nuklet_{(stage - 1) % CREATURES + 1}"


def stage_background(prop: int) -> str:
    return f"Textures/bg/stage_bg_{group_code(prop)}"


def judge_background(judgement: str) -> str:
    return f"Textures/bg/judge_{judgement}"


def stage_effect(prop: int) -> str:
    return f"stage_fx_{group_code(prop)}"


def side_clip(side: str, prop: int) -> str:
    return f"side_{side}_{group_code(prop)}"


def item_icon(index: int) -> str:
    return f"item_{index}"


def badge_code(level: int) -> str:
    return f"{(level - 1) // BADGE_LEVELS + 1:02d}"


def badge(level: int) -> str:
    return f"badge_{badge_code(level)}"


def burning_fx(level: int) -> str:
    return f"fx_burning_{badge_code(level)}"
