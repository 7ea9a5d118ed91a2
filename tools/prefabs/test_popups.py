"""Checks the stage start and quiz popups' templates: every control the popups look up by name is
there exactly once, and what starts hidden is hidden. Run with
/usr/bin/python3 -m unittest discover -s tools/prefabs -p 'test_*.py'."""

import sys
import unittest
import xml.etree.ElementTree as ElementTree
from collections import Counter
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

import generate  # noqa: E402


def numbered(pattern: str, last: int) -> list[str]:
    return [pattern.format(n) for n in range(1, last + 1)]


QUESTION = (["Ready", "txt_R_countdown", "Step_1", "txt_question", "txt_result"]
            + [name for p in ("content_{}", "symbol_{}", "edge_{}", "btn_{}", "O_{}", "X_{}") for name in numbered(p, 4)])
CONTROLS = {
    "Prefabs/UI/Popup/UIPopupStageStart.xml": (
        ["img_edge", "img_name", "txt_nuklet_number", "txt_nuklet_name", "txt_nuklet_number_2", "txt_nuklet_name_2",
         "txt_state", "txt_song", "txt_composer", "scroll_song", "Btn_start", "Btn_close", "btn_url", "btn_url2",
         "btn_song", "btn_cancel", "btn_ADReward", "tutorial"]
        + numbered("property_1_{}", 4) + numbered("property_2_{}", 10) + numbered("property2_1_{}", 4)
        + numbered("property2_2_{}", 10) + numbered("difficulty_{}", 5) + numbered("group_line_{}", 3)
        + numbered("txt_explain_{}", 3) + numbered("txt_explain2_{}", 3)
        + [name for p in ("nuklet_{}", "img_edge_{}", "img_nuklet_{}") for name in numbered(p, 2)]
        + [name for p in ("Item_{}", "btn_item_{}", "img_item_check_{}", "txt_item_name_{}", "txt_count_{}")
           for name in numbered(p, 3)]),
    "Prefabs/UI/Popup/UIPopupQuiz.xml": QUESTION + ["Reward", "img_result", "txt_item_name", "txt_item_explain",
                                                    "ReQuiz", "btn_next", "btn_stop", "tutorial", "txt_countdown",
                                                    "txt_R_title"],
    "Prefabs/UI/Popup/UIPopupQuizTest.xml": QUESTION + ["txt_countdown", "txt_step", "btn_back", "Result",
                                                        "txt_quizresult", "btn_end"],
}
HIDDEN = {
    "Prefabs/UI/Popup/UIPopupStageStart.xml": ["scroll_song"] + numbered("Item_{}", 3),
    "Prefabs/UI/Popup/UIPopupQuiz.xml": ["Step_1", "Reward", "ReQuiz", "txt_result", "txt_countdown"]
                                        + numbered("O_{}", 4) + numbered("X_{}", 4),
    "Prefabs/UI/Popup/UIPopupQuizTest.xml": ["Step_1", "Result", "txt_result", "txt_countdown", "txt_step"],
}


def nodes(path: str) -> list[ElementTree.Element]:
    return list(ElementTree.fromstring(generate.outputs()[path]).iter("node"))


class PopupTemplatesTest(unittest.TestCase):
    def test_every_control_is_there_exactly_once(self):
        for path, controls in CONTROLS.items():
            with self.subTest(path):
                names = Counter(n.get("name") for n in nodes(path))
                self.assertEqual([c for c in controls if names[c] != 1], [])

    def test_hidden_controls_start_hidden(self):
        for path, hidden in HIDDEN.items():
            with self.subTest(path):
                shown = [n.get("name") for n in nodes(path) if n.get("name") in hidden and n.get("active") != "false"]
                self.assertEqual(shown, [])

    def test_a_song_item_is_a_button_with_a_title_and_one_difficulty_picture_per_level(self):
        root = ElementTree.fromstring(generate.outputs()["Prefabs/UI/song_item.xml"])
        self.assertIsNotNone(root.find("Button"))
        names = [n.get("name") for n in root.iter("node")]
        self.assertEqual(names.count("txt_title"), 1)
        self.assertEqual([n for n in names if "difficulty_" in n], numbered("difficulty_{}", 5))


if __name__ == "__main__":
    unittest.main()
