"""Builds the question bank and the per-stage question pools from the element facts.

Wrong choices are picked by a hash of (answer, question, candidate), so the bank is the same on every
run and every Python version, yet looks random to the player.
"""

from __future__ import annotations

import hashlib

from content_sources import SourceError

SYNTHETIC = 4
# Elements whose chemical group is argued about (zinc family, lanthanum/lutetium, actinium/lawrencium,
# polonium, astatine) or only predicted (104 on); never offered as a wrong choice in group questions.
DISPUTED_GROUP = {1, 30, 48, 57, 71, 80, 84, 85, 89, 103} | set(range(104, 119))
POOL_STAGES = 121          # the stage quiz reads up to three stages past the last one
GROUP_POOL_BASE = 200      # pools 201-210 hold the group questions, one pool per group


def _hash_order(items, *salt):
    def key(value):
        text = ":".join(str(part) for part in (*salt, value))
        return hashlib.sha256(text.encode()).hexdigest()
    return sorted(items, key=key)


def _nearest(answer: int, candidates, count: int):
    """The `count` candidates closest in atomic number (ties broken towards lower numbers)."""
    return sorted(candidates, key=lambda z: (abs(z - answer), z))[:count]


def _pick(answer, candidates, salt, pool_size=None):
    candidates = [z for z in candidates if z != answer]
    if pool_size:
        candidates = _nearest(answer, candidates, pool_size)
    return _hash_order(candidates, answer, salt)[:3]


def wrong_choices(element: dict, elements: list[dict], mode: str, salt: str) -> list[int]:
    z = element["number"]
    everyone = [e["number"] for e in elements]
    if mode == "near":
        return _pick(z, everyone, salt, pool_size=6)
    if mode == "spread":
        return _pick(z, everyone, salt)
    if mode == "symbol":
        same = [e["number"] for e in elements
                if e["symbol"][0] == element["symbol"][0] and e["number"] != z]
        chosen = _pick(z, same, salt, pool_size=8)
        rest = [n for n in _nearest(z, everyone, 12) if n not in chosen and n != z]
        return chosen + _hash_order(rest, z, salt)[:3 - len(chosen)]
    if mode == "state":
        # Natural elements only: a synthetic wrong choice such as technetium is a solid too.
        natural = [e["number"] for e in elements
                   if e["state"] != SYNTHETIC and e["state"] != element["state"]]
        return _pick(z, natural, salt, pool_size=10)
    if mode == "group":
        clear = [e["number"] for e in elements
                 if e["number"] not in DISPUTED_GROUP and e["group"] != element["group"]]
        return _pick(z, clear, salt)
    raise SourceError(f"quiz.toml: unknown wrongs mode {mode!r}")


def _question_for(entry: dict, element: dict, questions: dict) -> tuple[dict, int, str]:
    """(question text block, answer type, wrongs mode) of one bank entry for one element."""
    if entry["question"] == "state":
        wanted = "synthetic" if element["state"] == SYNTHETIC else "natural"
        matches = [q for q in questions.values() if q.get("answers") == wanted]
        if len(matches) != 1:
            raise SourceError(f"quiz.toml: need exactly one question with answers = '{wanted}'")
        question = matches[0]
        return question, entry.get("answer_type", question["answer_type"]), question["wrongs"]
    question = questions.get(entry["question"])
    if question is None:
        raise SourceError(f"quiz.toml: bank names unknown question {entry['question']}")
    return question, entry.get("answer_type", question["answer_type"]), entry["wrongs"]


def _row(index, question, answer_type, answer, wrongs, rewards, points):
    return {"Index": index, "QuizIDX": question["id"], "AnswerType": answer_type,
            "QuestionType": question["question_type"], "Answer": answer,
            "Wrong1": wrongs[0], "Wrong2": wrongs[1], "Wrong3": wrongs[2],
            "Reward": list(rewards), "Point": points[question["points"]]}


def build_bank(elements, quiz: dict, points: dict):
    """Returns (quiz rows, element block size, first id and id ranges of the group questions)."""
    questions = {q["id"]: q for q in quiz["question"]}
    per_element = quiz["bank"]["per_element"]
    rewards = quiz["rewards"]["items"]
    rows = []
    for element in elements:
        for k, entry in enumerate(per_element):
            question, answer_type, mode = _question_for(entry, element, questions)
            wrongs = wrong_choices(element, elements, mode, f"{k}")
            index = (element["number"] - 1) * len(per_element) + k + 1
            rows.append(_row(index, question, answer_type, element["number"], wrongs, rewards,
                             points))
    group_question = next((q for q in questions.values() if q["question_type"] == 5), None)
    group_ranges = {}
    if group_question is not None:
        index = quiz["bank"]["group_first_id"]
        if index <= len(rows):
            raise SourceError("quiz.toml: group_first_id overlaps the element questions")
        for element in sorted(elements, key=lambda e: (e["group"], e["number"])):
            wrongs = wrong_choices(element, elements, group_question["wrongs"], "group")
            rows.append(_row(index, group_question, group_question["answer_type"],
                             element["number"], wrongs, rewards, points))
            low, _ = group_ranges.get(element["group"], (index, index))
            group_ranges[element["group"]] = (low, index + 1)
            index += 1
    return rows, len(per_element), group_ranges


def build_pools(element_count: int, block: int, group_ranges: dict) -> list[dict]:
    """Five id ranges per stage: three on the stage's element, one on the last five, one on all so far."""
    def first(z):
        return (z - 1) * block + 1

    rows = []
    identity = min(5, block)
    for stage in range(1, POOL_STAGES + 1):
        z = min(stage, element_count)
        end = first(z) + block
        ranges = [(first(z), first(z) + identity), (first(z) + identity, end), (first(z), end),
                  (first(max(1, z - 4)), end), (1, end)]
        ranges = [(low, high) if high > low else (first(z), end) for low, high in ranges]
        rows.append({"stageidx": stage, "quiztbidx_min": [r[0] for r in ranges],
                     "quiztbidx_max": [r[1] for r in ranges]})
    for group, (low, high) in sorted(group_ranges.items()):
        rows.append({"stageidx": GROUP_POOL_BASE + group, "quiztbidx_min": [low] * 5,
                     "quiztbidx_max": [high] * 5})
    return rows
