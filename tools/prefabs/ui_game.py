"""The play screen's template, Prefabs/UI/UIGame: the three lanes' bands, the note pools, the top
strip (creature, side creatures, score, combo, buttons, items), the burning layer and the tutorial.

The screen finds its controls by name, so every name the screen asks for appears exactly once and
decorations carry names of their own. Node positions add up to canvas positions (the canvas is
1280 x 720 around its centre, y up): no node is anchored away from its parent's centre, and every
rectangle is centred on its node. That keeps three frames in step: the notes are moved to the
start points' world positions, the judgement compares a note's local x with its zone's, and the
keys are hit-tested by their rectangles on the screen.

Pictures the screen replaces for the stage (background, judgement bursts, key highlights, side
creatures) are given here in the blue reactive-nonmetal look, so the template also reads alone."""

from nodes import component, image, node, picture
from xml_out import El
import popup_parts

HALF_WIDTH, HALF_HEIGHT = 640, 360

# The three bands, top to bottom: two-lane songs play in the top band (lanes 1 and 2), so the
# clear-all item, which the screen puts 100 above the first band, lands in the top strip.
LINE_Y = (100, -50, -200)
BAND_HEIGHT = 120
KEY_WIDTH = HALF_WIDTH                     # a key is its side's half of the band
START_DISTANCE = 685                       # 5.3515625 s at 128 units a second: start point to zone
ZONE = 120                                 # the ring's picture; the collider decides the timing
ZONE_COLLIDER = (60, 80)
PATH_POINTS = 5

GROUP = "06"                               # the look of the pictures the stage replaces
TEXT = "#ffffff"
INK = "#27294a"
GOLD = "#ffc93c"
HEADING = "#ffe08a"

# The top strip: creature in the middle, score and stage items on the left, judgement and the
# buttons on the right, a side creature in each corner with the clear-all button below it.
CREATURE_Y = 236                           # its feet (64 below) stand on the top band
CORNER = (578, 306)
SIDE_CREATURE = 100
ITEM_BUTTON = 76
ITEM_BUTTON_X = 590
ITEM_BUTTON_RISE = 100 + 8                 # above the first band: 100 from the screen, 8 here
SCORE_PANEL = ((-330, 300), (300, 100))
USED_ITEMS_LEFT, USED_ITEMS_Y = -480, 214
USED_ITEM_SLOTS, USED_ITEM_PITCH, USED_ITEM_ICON = 3, 60, 50
COMBO_POSITION = (228, 238)
BUTTON = 76
PAUSE_POSITION = (470, 312)
MENU_POSITION = (386, 312)
TUTORIAL_Y = -310                          # the strip under the bottom band

JUDGEMENTS = ("bad", "good", "great", "perfect")  # by the screen's grade index 0..3
SPEEDS = (1, 2, 3, 4)                             # the drop-down's entries


def lane(line: int, side: int) -> int:
    """Lane number (1..6) of a line group (1..3) and side (0 from the left, 1 from the right)."""
    return 2 * line - 1 + side


def label(name: str, size: int, *, text: str = "", colour: str = TEXT, align: str = "center",
          localized: int | None = None, box: tuple[float, float], bold: bool = True, wrap: bool = False,
          minsize: int | None = None, **attributes) -> El:
    return popup_parts.label(name, size, box, text=text, colour=colour, align=align, localized=localized,
                             bold=bold, wrap=wrap, minsize=minsize, **attributes)


def pill(name: str, box: tuple[float, float], *children: El, sprite: str = "ui/bar", border: int = 36,
         **attributes) -> El:
    """A translucent navy pill that text reads on over any background."""
    return node(name, image(sprite, border=border), *children, size=box, **attributes)


def button(name: str, icon: str, position: tuple[float, float], **attributes) -> El:
    return node(name, component("Image", sprite=f"ui/{icon}"),
                component("Button", pressedSprite=f"ui/{icon}_pressed"),
                position=position, size=(BUTTON, BUTTON), **attributes)


# ---- lanes


def _side_x(side: int) -> int:
    return -1 if side == 0 else 1


KEYBOARD_KEYS = ("QO", "AK", "ZM")  # by band, the keys of its left and right lanes
KEY_HINT_INSET = 170                 # the key hint's centre, in from the key's outer edge, clear of the waiting notes


def key(line: int, side: int) -> El:
    """The touch area of a lane, with its lane and touch highlights and its keyboard key's hint
    (all shown by the screen)."""
    n = lane(line, side)
    full = (KEY_WIDTH, BAND_HEIGHT)
    hint = label(f"txt_key_{n}", 44, text=KEYBOARD_KEYS[line - 1][side], box=(80, 80), active=False,
                 position=(_side_x(side) * (KEY_WIDTH / 2 - KEY_HINT_INSET), 0))
    return node(f"Group_{n}",
                picture(f"img_line_{n}", f"ui/line_{GROUP}", full, active=False),
                picture(f"img_touch_{n}", f"ui/touch_{GROUP}", full, active=False),
                hint,
                position=(_side_x(side) * KEY_WIDTH / 2, 0), size=full)


def line_group(line: int) -> El:
    backs = [picture(f"img_back_{lane(line, side)}", "ui/lane_back", (KEY_WIDTH, BAND_HEIGHT),
                     position=(_side_x(side) * KEY_WIDTH / 2, 0)) for side in (0, 1)]
    keys = [key(line, side) for side in (0, 1)]
    starts = [node(f"start_pos_{lane(line, side)}", position=(_side_x(side) * START_DISTANCE, 0))
              for side in (0, 1)]
    zone = node(f"goal_pos_{line}",
                component("BoxCollider2D", w=ZONE_COLLIDER[0], h=ZONE_COLLIDER[1], trigger=True),
                image("ui/goal_zone"),
                tag="Goal", size=(ZONE, ZONE))
    group = node(f"Group_Line_{line}", *backs, *keys, *starts, zone, position=(0, LINE_Y[line - 1]))
    group.comment = f"band {line}: lanes {lane(line, 0)} (from the left) and {lane(line, 1)} (from the right)"
    return group


def move_path() -> El:
    """Points along each side's way from its start point to the zone, on the first band."""
    step = START_DISTANCE / (PATH_POINTS - 1)
    points = [node(f"{prefix}point_{i + 1}", position=(sign * (START_DISTANCE - i * step), 0))
              for prefix, sign in (("l", -1), ("r", 1)) for i in range(PATH_POINTS)]
    return node("move_path", *points, position=(0, LINE_Y[0]))


# ---- creatures


def creatures() -> list[El]:
    x, y = CORNER
    nuklet = node("nuklet", position=(0, CREATURE_Y), size=(160, 160))
    nuklet.comment = "the stage creature is placed here; the side creatures react in the corners"
    sides = [node(f"effect_{side}", component("AnimationPlayer", playOnStart=False),
                  image(f"unit/back/edge_{GROUP}"),
                  position=(sign * x, y), size=(SIDE_CREATURE, SIDE_CREATURE))
             for side, sign in (("L", -1), ("R", 1))]
    points = [node(f"fx_{side}point", position=(sign * (x - 20), y - 10)) for side, sign in (("l", -1), ("r", 1))]
    return [nuklet, *sides, *points]


# ---- top strip


def score_panel() -> El:
    (x, y), size = SCORE_PANEL
    gauge_width = size[0] - 64
    gauge = node("gage_burning",
                 component("Image", sprite="ui/gauge_frame", border="24,0,24,0", raycastTarget=False),
                 component("Slider", min=0, max=100, value=0, interactable=False, fill="img_gauge_fill"),
                 node("img_gauge_fill", image("ui/gauge_fill_burning", type="filled", fillMethod="horizontal",
                                              fillOrigin="left", fillAmount=0),
                      size=(gauge_width - 12, 16)),
                 picture("img_gauge_icon", "ui/burning", (44, 44), position=(-gauge_width / 2 - 6, 0)),
                 position=(16, -22), size=(gauge_width, 28))
    # Over the full gauge: a warm shine and sparks, so the player sees burning mode is coming.
    glow = node("endfx",
                image("fx/glow", color="#ffb347b0"),
                component("ParticleSystem", duration=1, loop=True, rate=24, lifetime=(0.5, 0.9),
                          speed=(40, 120), direction=(0, 360), size=(28, 6), startColor="#fff0a0",
                          endColor="#ff5c5c00", texture="Textures/fx/spark", blend="additive",
                          maxParticles=22, space="local"),
                active=False, position=(16, -22), size=(gauge_width + 80, 96))
    return pill("score_panel", size,
                label("txt_score_caption", 22, localized=210, colour=HEADING, align="left",
                      box=(120, 36), position=(-68, 22)),
                label("txt_score", 34, text="0", align="right", box=(170, 44), position=(52, 20)),
                gauge, glow,
                position=(x, y))


def used_items() -> El:
    """The stage items chosen for this play: the screen narrows the bar from the right."""
    width = USED_ITEM_SLOTS * USED_ITEM_PITCH
    centre = USED_ITEMS_LEFT + width / 2
    icons = [picture(f"img_item_{i + 1}", f"item_{i + 1}", (USED_ITEM_ICON, USED_ITEM_ICON),
                     position=(USED_ITEMS_LEFT + USED_ITEM_PITCH * (i + 0.5) - centre, 0))
             for i in range(USED_ITEM_SLOTS)]
    bar = pill("img_back", (width, USED_ITEM_PITCH), sprite="ui/bar_small", border=30)
    return node("UsedItem", bar, *icons, position=(centre, USED_ITEMS_Y))


def clear_all_items() -> El:
    """The clear-all buttons at both edges; the screen moves this node to 100 above the first band."""
    def side(suffix: str, sign: int) -> El:
        x = sign * ITEM_BUTTON_X
        return node(f"clear_all_{suffix}",
                    node(f"img_item_slot_{suffix}", image("ui/item_slot", border=32),
                         size=(ITEM_BUTTON + 8, ITEM_BUTTON + 8)),
                    node(f"img_item_in_1_{suffix}", component("Image", sprite="item_2"),
                         size=(ITEM_BUTTON, ITEM_BUTTON)),
                    pill(f"img_item_count_{suffix}", (46, 30), sprite="ui/bar_small", border=15,
                         position=(-sign * 30, -32)),
                    label(f"txt_item_in_1_{suffix}", 20, text="0", box=(46, 30), position=(-sign * 30, -32)),
                    position=(x, ITEM_BUTTON_RISE - 100))
    return node("IngameItem", side("L", -1), side("R", 1), position=(0, LINE_Y[0] + 100))


def combo() -> El:
    """The last judgement (the screen shows one burst and one caption) over the combo count."""
    bursts = [picture(f"img_combo_{k}", f"bg/judge_{grade}", (320, 160), active=False, position=(0, 14))
              for k, grade in enumerate(JUDGEMENTS)]
    captions = [picture(f"img_combo_text_{k}", f"ui/judge_{grade}", (228, 78), active=False, position=(0, 24))
                for k, grade in enumerate(JUDGEMENTS)]
    count = pill("combo_count", (190, 50),
                 picture("img_combo_caption", "ui/combo", (102, 35), position=(-38, 0)),
                 label("txt_combo", 30, text="0", align="left", box=(80, 44), position=(58, 0)),
                 sprite="ui/bar_small", border=25, position=(0, -50))
    return node("obj_combo", *bursts, *captions, count, position=COMBO_POSITION)


def speed_choice() -> El:
    """Kept for testing the speeds: never shown to players."""
    return node("Dropdown_speed",
                component("Image", sprite="ui/dropdown", border="28,24,72,24"),
                component("Dropdown", *[El("Option", [("text", f"x{speed}")]) for speed in SPEEDS],
                          value=0, caption="txt_speed", textColor=INK, listSprite="ui/dropdown_list",
                          listBorder="32", itemSprite="ui/dropdown_item_selected", itemBorder="20"),
                label("txt_speed", 26, colour=INK, align="left", box=(120, 44), position=(-30, 0)),
                active=False, position=(428, 236), size=(220, 60))


def hud() -> list[El]:
    countdown = label("txt_countdown", 150, colour=GOLD, box=(640, 200), position=(0, -40))
    return [score_panel(), used_items(), combo(),
            button("btn_Pause", "icon_pause", PAUSE_POSITION),
            button("btn_Resume", "icon_play", PAUSE_POSITION, active=False),
            button("btn_Menu", "icon_menu", MENU_POSITION),
            speed_choice(), clear_all_items(), countdown]


# ---- burning mode


def burning() -> list[El]:
    """The tapping picture sits at the screen's centre: the screen throws the flying Nuklets from
    its rim as measured in the burning pool, whose origin is the screen's centre too."""
    centre = node("burning_center",
                  picture("img_burning_glow", "fx/glow", (620, 620), colour="#ff9a3c"),
                  picture("img_burning_title", "ui/burning_text", (390, 112), position=(0, 238)),
                  node("img_burning", component("Image", sprite="ui/burning"), size=(300, 300)),
                  node("txt_burning_click_count", image("ui/bar", border=36),
                       component("Text", text="0", size=40, color=TEXT, align="center", bold=True),
                       active=False, position=(0, -200), size=(200, 64)),
                  active=False)
    explain = node("txt_burning_explain", image("ui/bar", border=36),
                   component("Text", size=32, color=TEXT, align="center", bold=True),
                   component("UILocalize", index=218),
                   active=False, position=(0, 170), size=(860, 72))
    countdown = label("txt_burning_countdown", 160, colour=GOLD, box=(400, 220), position=(0, -30),
                      active=False)
    return [centre, explain, countdown]


def tutorial() -> El:
    """A hint along the bottom edge, clear of the zones; the first play shows it until its first note."""
    return node("tutorial",
                node("img_tutorial_panel", image("ui/field", border="28,24,28,24"),
                     position=(50, 0), size=(960, 88)),
                label("txt_tutorial", 22, localized=219, colour=INK, wrap=True, box=(860, 80),
                      position=(86, 0)),
                picture("img_tutorial_guide", "ui/tutorial_guide", (104, 104), position=(-440, 6)),
                position=(0, TUTORIAL_Y))


def template() -> El:
    canvas = node("Canvas", component("Canvas", sortingOrder=0),
                  picture("Img_Back", f"bg/stage_bg_{GROUP}", (2 * HALF_WIDTH, 2 * HALF_HEIGHT)),
                  node("eff_point"),
                  *[line_group(line) for line in (1, 2, 3)],
                  move_path(),
                  node("ActiveUnitPool"),
                  node("BurningGroupPool"),
                  *creatures(),
                  *hud(),
                  *burning(),
                  tutorial())
    root = node("UIGame", canvas)
    root.comment = "the play screen: bands of lanes, note pools, top strip, burning layer, tutorial"
    return root

