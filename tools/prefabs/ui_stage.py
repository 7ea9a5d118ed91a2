"""The stage map's template, Prefabs/UI/UIStage: the periodic table of 118 element buttons, the top
strip (level, play statistics, quiz score, mode, ad, reward and settings buttons), the quiz
buttons (game mode) or the education filters (education mode) in the table's empty top middle,
the range-pick prompt and marker, and the tutorial overlay.

The screen finds its controls by name, so every name it asks for appears once, and every element
button holds exactly the four pictures and the one label the screen walks. Node positions add up
to canvas positions (1280 x 720 around the centre, y up)."""

import importlib.util
import tomllib
from pathlib import Path

from nodes import component, image, node, picture
from ui_game import GOLD, HEADING, INK, TEXT, label, pill
from xml_out import El

HERE = Path(__file__).resolve().parent
_PERIODIC = HERE.parent / "art" / "periodic.py"
_spec = importlib.util.spec_from_file_location("art_periodic", _PERIODIC)
periodic = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(periodic)

ELEMENTS = periodic.ELEMENTS
TILE, PITCH = 60, 64                     # a tile and the distance between tile centres
CREATURE = 74                            # the creature's body fills the tile; its crest rises above
TOP_ROW_Y = 230                          # period 1; the top strip sits above it
F_BLOCK_GAP = 16                         # between period 7 and the lanthanides
TOP_STRIP_Y = 316
ICON = 68
STATS_X, STATS_WIDTH = 352, 316           # period 1, columns 13 to 17

# The empty top middle of the table (periods 1 to 3, columns 3 to 12): the title over the quiz
# buttons in game mode, over the filters in education mode.
MIDDLE_X = -128
MIDDLE_WIDTH = 10 * PITCH
TITLE_Y = 246

# Quiz buttons by quiz kind row; every target (1 pick on the map, 2 in order, 3 at random) is used.
QUIZ_KINDS = tuple(range(1, 11))
QUIZ_CAPTION_FIRST = 147                 # UI texts 147 ... 156, one per kind
QUIZ_BUTTON = (124, 56)
QUIZ_ROWS_Y = (196, 136)

STATES = ("solid", "gas", "liquid", "synthetic")
STATE_CAPTION_FIRST = 141                # UI texts 141 ... 144
CHECK_SIZE = 30


def _groups() -> dict[int, int]:
    data = tomllib.loads((HERE.parent / "content" / "elements.toml").read_text(encoding="utf-8"))
    return {e["number"]: e["group"] for e in data["element"]}


def cell_position(number: int) -> tuple[float, float]:
    row, column = periodic.table_cell(number)
    x = (column - 9.5) * PITCH
    y = TOP_ROW_Y - (row - 1) * PITCH - (F_BLOCK_GAP if row > 7 else 0)
    return x, y


def target(name: str, sprite: str, size: tuple[float, float]) -> El:
    """A picture that takes the taps for the button it belongs to."""
    return node(name, component("Image", sprite=sprite), size=size)


def element_button(number: int, group: int) -> El:
    """Completed: creature and name; next: name and ring gauge over the locked back; locked: the
    back and the number. In every state a picture covers the tile, so a tap anywhere on it lands
    on the button, which needs no picture of its own (one quad less for each of the 118)."""
    full = (TILE, TILE)
    return node(f"element_{number}",
                component("Button"),
                target("img_back", "ui/tile_locked", full),
                node("img_gage", image("ui/gauge_ring_fill", type="filled", fillMethod="radial",
                                       fillOrigin="top", fillAmount=0), size=full),
                target("img_edge", f"unit/back/edge_{group:02d}", (CREATURE, CREATURE)),
                target("img_name", f"unit/element/element_{number:03d}", (CREATURE, CREATURE)),
                label("txt_number", 20, text=str(number), colour="#666666", box=full),
                position=cell_position(number), size=full)


def f_block_marks() -> list[El]:
    """Where the lanthanides and actinides would stand in periods 6 and 7."""
    marks = []
    for name, first, row in (("mark_lanthanides", 57, 6), ("mark_actinides", 89, 7)):
        x = (3 - 9.5) * PITCH
        y = TOP_ROW_Y - (row - 1) * PITCH
        marks.append(node(name, image("ui/tile_locked", color="#ffffff80"),
                          label(f"txt_{name}", 15, text=f"{first}-{first + 14}", colour=INK, box=(TILE, TILE)),
                          position=(x, y), size=(TILE, TILE)))
    return marks


def table() -> El:
    groups = _groups()
    buttons = [element_button(n, groups.get(n, 10)) for n in range(1, ELEMENTS + 1)]
    return node("Table", *f_block_marks(), *buttons)


# ---- top strip


def icon_button(name: str, icon: str, x: float) -> El:
    return node(name, component("Image", sprite=f"ui/{icon}"), component("Button", pressedSprite=f"ui/{icon}_pressed"),
                position=(x, TOP_STRIP_Y), size=(ICON, ICON))


def level_block() -> El:
    """Left of the banner the title screen shows over the top centre (640 wide)."""
    gauge_width = 176
    gauge = node("gage_song",
                 component("Image", sprite="ui/gauge_frame", border="24,0,24,0", raycastTarget=False),
                 component("Slider", min=0, max=100, value=0, interactable=False, fill="img_song_fill"),
                 node("img_song_fill", image("ui/gauge_fill_exp", type="filled", fillMethod="horizontal",
                                             fillOrigin="left", fillAmount=0),
                      size=(gauge_width - 12, 14)),
                 position=(-444, TOP_STRIP_Y - 16), size=(gauge_width, 26))
    return node("level",
                picture("img_level", "badge_01", (84, 84), position=(-580, TOP_STRIP_Y)),
                label("txt_level", 26, text="Lv. 1", align="left", box=(170, 32),
                      position=(-444, TOP_STRIP_Y + 16)),
                gauge)


def statistics() -> El:
    """In period 1 right of the title: play time over plays and the quiz score."""
    x, y = STATS_X, TOP_ROW_Y
    return pill("statistics", (STATS_WIDTH, 60),
                label("txt_playtime", 19, align="left", box=(STATS_WIDTH - 30, 26), position=(0, 13)),
                # Side by side without overlapping, so a long translation shrinks instead of running
                # into its neighbour.
                label("txt_playprogress", 19, align="left", box=(128, 26), position=(-(STATS_WIDTH - 30) / 2 + 64, -13)),
                label("txt_quiz_caption", 17, localized=132, colour=HEADING, align="right", bold=False,
                      minsize=11, box=(118, 26), position=(47, -13)),
                label("txt_quizpercentage", 19, text="0", colour=GOLD, align="left", box=(40, 26),
                      position=(128, -13)),
                sprite="ui/bar_small", border=22, position=(x, y))


def top_strip() -> list[El]:
    left = pill("img_top_left", (300, 88), position=(-486, TOP_STRIP_Y))
    right = pill("img_top_right", (310, 88), position=(483, TOP_STRIP_Y))
    stats = node("ani_top", left, level_block(), statistics())
    buttons = [icon_button(name, icon, 366 + 78 * i) for i, (name, icon) in
               enumerate((("btn_mode", "icon_book"), ("btn_ADReward", "icon_video"), ("btn_ad", "icon_info"),
                          ("btn_reset", "icon_settings")))]
    return [right, stats, *buttons]


# ---- the table's empty top middle


def title() -> El:
    return pill("title", (MIDDLE_WIDTH - 8, 44),
                label("txt_stagetitle", 26, box=(MIDDLE_WIDTH - 40, 40)),
                sprite="ui/bar_small", border=22, position=(MIDDLE_X, TITLE_Y))


def quiz_button(n: int, kind: int) -> El:
    row, column = divmod(n - 1, 5)
    x = MIDDLE_X + (column - 2) * PITCH * 2
    return node(f"btn_quiz_{n}",
                component("Image", sprite="ui/btn_secondary", border="44"),
                component("Button", pressedSprite="ui/btn_secondary_pressed"),
                component("UIQuizIDX", quizKindIDX=kind),
                # Inside the pill's rounded ends and its shading, so a long caption shrinks first.
                label(f"txt_quiz_{n}", 18, localized=QUIZ_CAPTION_FIRST + kind - 1, wrap=True, minsize=12,
                      box=(QUIZ_BUTTON[0] - 28, QUIZ_BUTTON[1] - 16), position=(0, 3)),
                position=(x, QUIZ_ROWS_Y[row]), size=QUIZ_BUTTON)


def game_mode() -> El:
    buttons = [quiz_button(n, kind) for n, kind in enumerate(QUIZ_KINDS, start=1)]
    return node("GameMode", *buttons)


def state_button(n: int, state: str) -> El:
    x = MIDDLE_X + (n - 2.5) * 156
    return node(f"btn_charateristi_{n}",
                component("Image", sprite="ui/btn_choice", border="24"),
                component("Button", pressedSprite="ui/btn_choice_pressed"),
                picture(f"img_state_{n}", f"ui/state_{state}", (38, 38), position=(-50, 2)),
                label(f"txt_charateristi_{n}", 19, localized=STATE_CAPTION_FIRST + n - 1, colour=INK,
                      box=(96, 44), position=(18, 2)),
                picture(f"img_check_charateristi_{n}", "ui/check_on", (CHECK_SIZE, CHECK_SIZE),
                        position=(64, 20)),
                position=(x, 196), size=(148, 58))


def education_mode() -> El:
    buttons = [state_button(n, state) for n, state in enumerate(STATES, start=1)]
    groups = node("dropdown_property",
                  component("Image", sprite="ui/dropdown", border="28,24,72,24"),
                  component("Dropdown", value=0, caption="txt_property", textColor=INK, textSize=22,
                            itemHeight=40, listSprite="ui/dropdown_list", listBorder="32",
                            itemSprite="ui/dropdown_item_selected", itemBorder="20"),
                  label("txt_property", 22, colour=INK, align="left", bold=False, box=(300, 44), position=(-30, 0)),
                  position=(MIDDLE_X + 110, 132), size=(400, 54))
    caption = label("txt_property_caption", 22, localized=145, colour=INK, align="right", box=(200, 40),
                    position=(MIDDLE_X - 210, 132))
    return node("EduMode", *buttons, caption, groups, active=False)


def quiz_pick() -> list[El]:
    prompt = node("txt_quizchoice", image("ui/bar", border=36),
                  component("Text", size=26, color=TEXT, align="center", bold=True, wrap=True),
                  active=False, position=(MIDDLE_X, 166), size=(MIDDLE_WIDTH, 110))
    marker = node("img_quizstart", component("Image", sprite="ui/marker_quiz_start", raycastTarget=False),
                  active=False, pivot=(0.3, 0.1), size=(48, 48))
    return [prompt, marker]


def tutorial() -> El:
    """Over the lanthanide and actinide rows, locked on a first visit; the next tile stays clear."""
    return node("tutorial",
                node("img_tutorial_panel", image("ui/tutorial_bubble", border="48,64,48,40"),
                     position=(0, 0), size=(700, 132)),
                # The bubble's body, above its tail: three lines shrink to fit it.
                label("txt_tutorial", 21, localized=146, colour=INK, wrap=True, box=(556, 74), position=(50, 20)),
                picture("img_tutorial_guide", "ui/tutorial_guide", (104, 104), position=(-290, 6)),
                position=(60, -266))


def template() -> El:
    canvas = node("Canvas", component("Canvas", sortingOrder=0),
                  picture("img_bg", "bg/map", (1280, 720)),
                  *top_strip(),
                  table(),
                  title(),
                  game_mode(),
                  education_mode(),
                  *quiz_pick(),
                  tutorial())
    root = node("UIStage", canvas)
    root.comment = "the stage map: the periodic table of the 118 stages, the top strip, quiz and filters"
    return root
