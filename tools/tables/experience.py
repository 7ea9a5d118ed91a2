"""Stage targets, level thresholds and quiz points, calibrated on one "good play".

A good play hits key_share of the reference song's maximum key score with perfect_share percent
Perfect hits; the clear and combo bonuses of the clear-point rows apply as at the end of a stage.
"""

from __future__ import annotations

from dataclasses import dataclass

STAGE_SHARE = 0.4
USER_SHARE = 0.6
STAGES = 118


@dataclass(frozen=True)
class GoodPlay:
    max_score: int
    key_score: int
    clear_bonus: int      # percent
    combo_bonus: int      # percent
    total: int
    stage_exp: int
    user_exp: int


def _combo_cell(percent: int) -> int:
    """Cell of a clear-point row's Percentage for a hit share of 50 % or more."""
    return 0 if percent == 100 else min(10, (99 - percent) // 5 + 1)


def _clear_row(percent: int) -> int:
    return 1 if percent >= 90 else 2 if percent >= 70 else 3


def _own_max(song: dict) -> int:
    columns = ("MaxScore2Line", "MaxScore4Line", "MaxScore6Line")
    return song[columns[min(song["Line"], 2)]]


def reference_max_score(songs, default: int, level: int | None = None) -> int:
    """Median maximum score (own lane layout) of the songs unlocked at `level` (default: the
    lowest unlock level)."""
    if not songs:
        return default
    level = min(song["Level"] for song in songs) if level is None else level
    scores = sorted(_own_max(song) for song in songs if song["Level"] <= level)
    return scores[(len(scores) - 1) // 2]


def good_play(max_score: int, reference: dict, clearpoints: dict) -> GoodPlay:
    key = int(max_score * reference["key_share"])
    percent = int(reference["key_share"] * 100)
    clear = clearpoints[_clear_row(percent)]["stage_clear"]
    perfect = reference["perfect_share"]
    combo = clearpoints[1]["percentage"][_combo_cell(perfect)] if perfect >= 50 else 0
    total = key + key * clear // 100 + key * combo // 100
    return GoodPlay(max_score, key, clear, combo, total,
                    int(total * STAGE_SHARE), int(total * USER_SHARE))


def _round(value: float, step: int) -> int:
    return max(step, int(round(value / step)) * step)


def stage_plays(stage: int, rule: dict) -> float:
    progress = (stage - 1) / (STAGES - 1)
    return rule["first_plays"] + (rule["last_plays"] - rule["first_plays"]) * progress ** rule["curve"]


def stage_targets(songs, thresholds, reference, clearpoints, rule) -> list[int]:
    """Targets of stages 1..118 for a player who advances by good plays.

    The player is followed through the map: at each stage the good play is measured on the median
    song unlocked at the level reached so far, so later stages keep needing more plays even though
    the songs offered there score higher.
    """
    targets, user_exp, level = [], 0, 1
    for stage in range(1, STAGES + 1):
        max_score = reference_max_score(songs, reference["default_max_score"], level)
        play = good_play(max_score, reference, clearpoints)
        plays = stage_plays(stage, rule)
        targets.append(_round(plays * play.stage_exp, rule["round_to"]))
        user_exp += int(plays * play.user_exp)
        while level < len(thresholds) and thresholds[level - 1] < user_exp:
            level += 1
    return targets


def level_plays(level: int, rule: dict) -> float:
    return rule["first_plays"] + rule["added_per_level"] * (level - 1)


def level_thresholds(play: GoodPlay, rule: dict) -> list[int]:
    """SongExp of levels 1..count: running totals of each level's share, strictly rising."""
    thresholds, running = [], 0.0
    for level in range(1, rule["count"] + 1):
        running += level_plays(level, rule) * play.user_exp
        value = _round(running, rule["round_to"])
        if thresholds and value <= thresholds[-1]:
            value = thresholds[-1] + rule["round_to"]
        thresholds.append(value)
    return thresholds


def quiz_points(share: float, play: GoodPlay) -> int:
    return max(1, int(round(share * play.user_exp)))
