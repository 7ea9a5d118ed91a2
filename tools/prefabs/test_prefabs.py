"""Checks the generated templates, clips and materials; run with
/usr/bin/python3 -m unittest discover -s tools/prefabs -p 'test_*.py'."""

import json
import sys
import unittest
import xml.etree.ElementTree as ElementTree
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

import effects  # noqa: E402
import generate  # noqa: E402
import ui_game  # noqa: E402

ROOT = HERE.parent.parent
FONTS = ROOT / "assets" / "Fonts"
MANIFEST = ROOT / "tools" / "tables" / "out" / "asset_manifest.json"
# Manifest kinds this generator makes (textures and sounds come from tools/art and tools/music).
MADE_HERE = {"effect", "creature", "clip", "ui_template"}


class GeneratedFilesTest(unittest.TestCase):
    def test_the_files_are_what_the_sources_make(self):
        self.assertEqual(generate.differences(generate.outputs(), generate.ASSETS), [],
                         "run /usr/bin/python3 tools/prefabs/generate.py")

    def test_making_them_twice_gives_the_same_bytes(self):
        self.assertEqual(generate.outputs(), generate.outputs())

    def test_every_effect_creature_clip_and_stage_layer_of_the_tables_is_made(self):
        entries = json.loads(MANIFEST.read_text(encoding="utf-8"))["assets"]
        made = {relative.removesuffix(".xml") for relative in generate.outputs()}
        wanted = [e["path"] for e in entries if e["kind"] in MADE_HERE]
        self.assertTrue(wanted)
        self.assertEqual([path for path in wanted if path not in made], [])


def _numbers(text: str | None, default: tuple[float, ...]) -> tuple[float, ...]:
    return tuple(float(v) for v in text.split(",")) if text else default


class PlayScreen:
    """The generated play-screen template, with every node's canvas position and rectangle.

    Positions add up along the tree because no node is anchored or pivoted away from the centre
    (PlayScreenTest checks that first)."""

    def __init__(self):
        self.root = ElementTree.fromstring(generate.outputs()["Prefabs/UI/UIGame.xml"])
        self.parent: dict[ElementTree.Element, ElementTree.Element] = {}
        self.nodes: list[ElementTree.Element] = []
        stack = [self.root]
        while stack:
            element = stack.pop()
            self.nodes.append(element)
            for child in element.findall("node"):
                self.parent[child] = element
                stack.append(child)

    def named(self, name: str) -> list[ElementTree.Element]:
        return [n for n in self.nodes if n.get("name") == name]

    def one(self, name: str) -> ElementTree.Element:
        found = self.named(name)
        assert len(found) == 1, f"{name}: {len(found)} nodes"
        return found[0]

    def parent_name(self, name: str) -> str:
        return self.parent[self.one(name)].get("name")

    def local(self, name: str) -> tuple[float, float]:
        return _numbers(self.one(name).get("position"), (0, 0))

    def chain(self, name: str) -> list[ElementTree.Element]:
        """The node and its ancestors up to the canvas."""
        element, out = self.one(name), []
        while element.get("name") != "Canvas":
            out.append(element)
            element = self.parent[element]
        return out

    def canvas(self, name: str) -> tuple[float, float]:
        points = [_numbers(e.get("position"), (0, 0)) for e in self.chain(name)]
        return sum(p[0] for p in points), sum(p[1] for p in points)

    def size(self, name: str) -> tuple[float, float]:
        return _numbers(self.one(name).get("size"), (0, 0))

    def rect(self, name: str) -> tuple[float, float, float, float]:
        """left, bottom, right, top on the canvas."""
        (x, y), (w, h) = self.canvas(name), self.size(name)
        return x - w / 2, y - h / 2, x + w / 2, y + h / 2

    def component(self, name: str, kind: str) -> ElementTree.Element | None:
        return self.one(name).find(kind)


def _overlap(a, b) -> bool:
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


LINES = (1, 2, 3)
LANES = range(1, 7)


def _lane_line(lane: int) -> int:
    return (lane - 1) // 2 + 1


def _lane_side(lane: int) -> int:
    return (lane - 1) % 2


# Every control the screen looks up by name.
CONTROLS = (
    [f"Group_Line_{k}" for k in LINES] + [f"goal_pos_{k}" for k in LINES]
    + [f"{prefix}_{n}" for prefix in ("Group", "start_pos", "img_back", "img_line", "img_touch") for n in LANES]
    + [f"{prefix}_{k}" for prefix in ("img_combo", "img_combo_text") for k in range(4)]
    + [f"{side}point_{i}" for side in "lr" for i in range(1, 6)]
    + ["ActiveUnitPool", "BurningGroupPool", "nuklet", "obj_combo", "txt_countdown", "txt_combo", "txt_score",
       "btn_Pause", "btn_Resume", "btn_Menu", "Dropdown_speed", "effect_L", "effect_R", "fx_lpoint", "fx_rpoint",
       "Img_Back", "burning_center", "endfx", "img_burning", "gage_burning", "txt_burning_explain",
       "txt_burning_countdown", "txt_burning_click_count", "UsedItem", "img_back", "IngameItem",
       "img_item_in_1_L", "img_item_in_1_R", "txt_item_in_1_L", "txt_item_in_1_R", "tutorial", "eff_point"]
    + [f"img_item_{i}" for i in range(1, 4)]
)
HALF_W, HALF_H = 640, 360


class PlayScreenTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.ui = PlayScreen()

    def test_positions_add_up_because_nothing_is_anchored_pivoted_or_turned(self):
        placing = ("anchor", "anchorMin", "anchorMax", "pivot", "rotation")
        moved = [(n.get("name"), key) for n in self.ui.nodes for key in placing if n.get(key) is not None]
        self.assertEqual(moved, [])

    def test_every_control_is_there_exactly_once(self):
        self.assertEqual(self.ui.root.get("name"), "UIGame")
        canvas = self.ui.root.findall("node")
        self.assertEqual([c.get("name") for c in canvas], ["Canvas"])
        self.assertEqual(canvas[0].find("Canvas").get("sortingOrder"), "0")
        counts = {name: len(self.ui.named(name)) for name in CONTROLS}
        self.assertEqual({name: count for name, count in counts.items() if count != 1}, {})

    def test_zones_are_goal_triggers_in_the_middle_of_their_bands(self):
        for k in LINES:
            with self.subTest(line=k):
                name = f"goal_pos_{k}"
                zone = self.ui.one(name)
                self.assertEqual(self.ui.parent_name(name), f"Group_Line_{k}")
                self.assertEqual(self.ui.local(name), (0, 0))
                self.assertEqual(zone.get("tag"), "Goal")
                collider = zone.find("BoxCollider2D")
                self.assertEqual((collider.get("w"), collider.get("h"), collider.get("trigger")),
                                 ("60", "80", "true"))
                self.assertEqual(zone.find("Image").get("sprite"), "ui/goal_zone")

    def test_start_points_are_685_from_their_zone_and_out_of_view(self):
        for n in LANES:
            with self.subTest(lane=n):
                name = f"start_pos_{n}"
                line = _lane_line(n)
                self.assertEqual(self.ui.parent_name(name), f"Group_Line_{line}")
                x, y = self.ui.local(name)
                self.assertEqual((x, y), (-685 if _lane_side(n) == 0 else 685, 0))
                zone_x, zone_y = self.ui.canvas(f"goal_pos_{line}")
                self.assertEqual(abs(self.ui.canvas(name)[0] - zone_x), 685)
                self.assertEqual(self.ui.canvas(name)[1], zone_y)
                self.assertGreaterEqual(abs(x) - 45, HALF_W)  # a note is 90 wide

    def test_bands_are_horizontal_inside_the_screen_and_far_apart(self):
        ys = []
        for k in LINES:
            name = f"Group_Line_{k}"
            self.assertEqual(self.ui.parent_name(name), "Canvas")
            x, y = self.ui.local(name)
            self.assertEqual(x, 0)
            ys.append(y)
            for n in (2 * k - 1, 2 * k):
                left, bottom, right, top = self.ui.rect(f"Group_{n}")
                self.assertTrue(-HALF_W <= left and right <= HALF_W and -HALF_H <= bottom and top <= HALF_H)
        self.assertEqual(ys, sorted(ys, reverse=True), "band 1 on top: two-lane songs play there")
        gaps = [a - b for a, b in zip(ys, ys[1:])]
        self.assertTrue(all(gap >= 150 for gap in gaps), gaps)
        self.assertEqual(tuple(ys), ui_game.LINE_Y)

    def test_each_key_is_its_sides_half_of_the_band(self):
        band = ui_game.BAND_HEIGHT
        for n in LANES:
            with self.subTest(lane=n):
                line, side = _lane_line(n), _lane_side(n)
                key = f"Group_{n}"
                self.assertEqual(self.ui.parent_name(key), f"Group_Line_{line}")
                self.assertEqual(self.ui.local(key), (-320 if side == 0 else 320, 0))
                self.assertEqual(self.ui.size(key), (640, band))
                self.assertEqual(self.ui.one(key).findall("Image"), [], "the screen hit-tests the rectangle")
                for part in ("img_line", "img_touch"):
                    name = f"{part}_{n}"
                    self.assertEqual(self.ui.parent_name(name), key)
                    self.assertEqual((self.ui.local(name), self.ui.size(name)), ((0, 0), (640, band)))
                    self.assertEqual(self.ui.component(name, "Image").get("raycastTarget"), "false")
                back = f"img_back_{n}"
                self.assertEqual(self.ui.parent_name(back), f"Group_Line_{line}")
                self.assertEqual(self.ui.rect(back), self.ui.rect(key))
                children = [c.get("name") for c in self.ui.one(f"Group_Line_{line}").findall("node")]
                self.assertLess(children.index(back), children.index(key))
                self.assertLess(children.index(key), children.index(f"goal_pos_{line}"))

    def test_pools_and_bands_share_the_canvas_frame(self):
        for name in ("ActiveUnitPool", "BurningGroupPool", *[f"Group_Line_{k}" for k in LINES],
                     *[f"start_pos_{n}" for n in LANES], *[f"goal_pos_{k}" for k in LINES]):
            with self.subTest(node=name):
                self.assertEqual({e.get("scale") for e in self.ui.chain(name)}, {None})
        for pool in ("ActiveUnitPool", "BurningGroupPool"):
            self.assertEqual(self.ui.parent_name(pool), "Canvas")
            self.assertEqual(self.ui.local(pool), (0, 0))
        # Flying burning Nuklets start from the picture's rim, measured in the burning pool.
        self.assertEqual(self.ui.canvas("img_burning"), self.ui.local("img_burning"))

    def test_layers_are_drawn_in_order(self):
        order = [c.get("name") for c in self.ui.one("Canvas").findall("node")]
        self.assertEqual(order[:2], ["Img_Back", "eff_point"])
        self.assertEqual((self.ui.size("Img_Back"), self.ui.local("eff_point")), ((1280, 720), (0, 0)))
        self.assertEqual(order[-1], "tutorial")
        sequence = ["Group_Line_1", "Group_Line_2", "Group_Line_3", "ActiveUnitPool", "BurningGroupPool", "nuklet",
                    "effect_L", "effect_R", "btn_Pause", "burning_center"]
        self.assertEqual([order.index(name) for name in sequence], sorted(order.index(name) for name in sequence))

    def test_buttons_items_and_tutorial_stay_clear_of_keys_and_zones(self):
        # The screen moves the clear-all buttons to 100 above the first band, where they already are.
        self.assertEqual(self.ui.local("IngameItem")[1], ui_game.LINE_Y[0] + 100)
        keys = [self.ui.rect(f"Group_{n}") for n in LANES]
        touchables = ["btn_Pause", "btn_Resume", "btn_Menu", "img_item_in_1_L", "img_item_in_1_R"]
        for name in touchables:
            with self.subTest(control=name):
                rect = self.ui.rect(name)
                self.assertFalse(any(_overlap(rect, key) for key in keys))
                self.assertTrue(-HALF_W <= rect[0] and rect[2] <= HALF_W and rect[3] <= HALF_H)
        hint = self.ui.rect("img_tutorial_panel")
        self.assertFalse(any(_overlap(hint, self.ui.rect(f"goal_pos_{k}")) for k in LINES))
        self.assertFalse(any(_overlap(hint, key) for key in keys))
        self.assertEqual(self.ui.component("txt_tutorial", "UILocalize").get("index"), "219")

    def test_used_item_bar_holds_three_slots_from_its_left_end(self):
        left, _, right, _ = self.ui.rect("img_back")
        self.assertEqual(right - left, 180)
        for i in range(3):
            x, y = self.ui.canvas(f"img_item_{i + 1}")
            self.assertEqual((x, self.ui.size(f"img_item_{i + 1}")), (left + 30 + 60 * i, (50, 50)))

    def test_hidden_controls_and_their_settings(self):
        for name in ("btn_Resume", "Dropdown_speed", "burning_center", "endfx", "txt_burning_explain",
                     "txt_burning_countdown", "txt_burning_click_count"):
            self.assertEqual(self.ui.one(name).get("active"), "false", name)
        dropdown = self.ui.component("Dropdown_speed", "Dropdown")
        self.assertEqual((dropdown.get("value"), [o.get("text") for o in dropdown.findall("Option")]),
                         ("0", ["x1", "x2", "x3", "x4"]))
        slider = self.ui.component("gage_burning", "Slider")
        self.assertEqual((slider.get("max"), slider.get("value"), slider.get("interactable")),
                         ("100", "0", "false"))
        fill = next(n for n in self.ui.one("gage_burning").iter("node") if n.get("name") == slider.get("fill"))
        self.assertEqual(fill.find("Image").get("sprite"), "ui/gauge_fill_burning")
        self.assertEqual(self.ui.component("txt_burning_explain", "UILocalize").get("index"), "218")
        self.assertNotEqual(self.ui.component("img_burning", "Image").get("raycastTarget"), "false")
        for side in ("L", "R"):
            self.assertIsNotNone(self.ui.component(f"effect_{side}", "AnimationPlayer"))
            self.assertIsNotNone(self.ui.component(f"effect_{side}", "Image"))
        for button, icon in (("btn_Pause", "icon_pause"), ("btn_Resume", "icon_play"), ("btn_Menu", "icon_menu")):
            self.assertEqual(self.ui.component(button, "Image").get("sprite"), f"ui/{icon}")
            self.assertEqual(self.ui.component(button, "Button").get("pressedSprite"), f"ui/{icon}_pressed")
        self.assertEqual(self.ui.rect("btn_Pause"), self.ui.rect("btn_Resume"))

    def test_path_points_run_from_each_start_point_to_the_zone(self):
        for prefix, start in (("l", "start_pos_1"), ("r", "start_pos_2")):
            xs = [self.ui.canvas(f"{prefix}point_{i}")[0] for i in range(1, 6)]
            self.assertEqual((xs[0], xs[-1]), (self.ui.canvas(start)[0], self.ui.canvas("goal_pos_1")[0]))
            self.assertEqual(xs, sorted(xs, reverse=prefix == "r"))


class CheerTest(unittest.TestCase):
    def test_every_language_has_a_cheer(self):
        self.assertEqual(list(effects.CHEERS),
                         ["en", "ko", "ja", "zh_hans", "zh_hant", "es", "ru", "pt", "th", "vi"])

    def test_the_bundled_fonts_draw_every_cheer(self):
        try:
            from fontTools.ttLib import TTFont
        except ImportError:
            self.skipTest("python3-fonttools is not installed (tools/art/install_deps.sh)")
        covered = set()
        for font in ("NotoSans-Bold.ttf", "NotoSansCJK-Bold.otf"):
            covered |= set(TTFont(FONTS / font).getBestCmap())
        missing = {word: [c for c in word if ord(c) not in covered] for word in effects.CHEERS.values()}
        self.assertEqual({word: chars for word, chars in missing.items() if chars}, {})


if __name__ == "__main__":
    unittest.main()
