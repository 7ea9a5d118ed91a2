"""The stage start popup, Prefabs/UI/Popup/UIPopupStageStart, and the song list's item,
Prefabs/UI/song_item.

The panel has three columns: the stage's element and the element after it (picture, number, name,
state and group markers, explanation, uses, web link), then the play: the stage state, the chosen
song with its difficulty and lanes, the three stage items and the buttons. The song list opens over
the panel. Marker sets (state, group, difficulty, lanes) stack in one place: the popup shows one."""

from nodes import component, image, node, picture
from popup_parts import (INK, MUTED, WHITE, caption, field, hint, icon_button, label, panel, popup,
                         text_button)
from xml_out import El

STATES = ("solid", "gas", "liquid", "synthetic")  # characteristic 1..4 (strings 4011..4014)
GROUPS = 10
DIFFICULTIES = 5
LANE_TEXTS = (175, 176, 177)                      # 2, 4 and 6 lanes
ITEMS = 3
SONG_ITEM = (520, 84)
ELEMENT_X = (-420, -130)                          # the two element columns
PLAY_X = 300                                      # the play column
BUTTON_Y = -270


def stars(count: int, edge: int) -> list[El]:
    """`count` stars in a row around the centre."""
    pitch = edge + 2
    return [picture("star", "ui/star_on", (edge, edge), position=((i - (count - 1) / 2) * pitch, 0))
            for i in range(count)]


def difficulty(n: int, edge: int, **attributes) -> El:
    """Marker `difficulty_n`: n stars on a transparent image (the popup matches on the image)."""
    return node(f"difficulty_{n}", image("ui/dim", color="#00000000"), *stars(n, edge),
                size=(DIFFICULTIES * (edge + 2), edge), **attributes)


def element_column(first: bool) -> El:
    """One element: picture (the stage's slot), number, name, markers, then its three texts."""
    n = 1 if first else 2
    suffix, marker, explain = ("", "property_", "txt_explain_") if first else ("_2", "property2_", "txt_explain2_")
    width = 270
    slot = node(f"nuklet_{n}",
                picture(f"img_edge_{n}", "unit/back/edge_06", (112, 112)),
                picture(f"img_nuklet_{n}", f"unit/element/element_00{n}", (112, 112)),
                position=(-width / 2 + 62, 196), size=(112, 112))
    states = [picture(f"{marker}1_{i + 1}", f"ui/state_{state}", (40, 40), position=(38, 150))
              for i, state in enumerate(STATES)]
    groups = [picture(f"{marker}2_{i + 1}", f"badge_{i + 1:02d}", (40, 40), position=(86, 150)) for i in range(GROUPS)]
    url_button = "btn_url" if first else "btn_url2"
    return node(f"element_{n}",
                field("img_element_back", (width, 500), position=(0, 10)),
                slot,
                label(f"txt_nuklet_number{suffix}", 22, (140, 30), align="left", bold=True, colour=MUTED,
                      position=(60, 226)),
                label(f"txt_nuklet_name{suffix}", 26, (150, 40), align="left", bold=True, position=(66, 190)),
                *states, *groups,
                caption("txt_about_caption", 183, (width - 30, 28), size=18, position=(0, 110)),
                label(f"{explain}1", 14, (width - 34, 130), align="left", valign="top", wrap=True, position=(0, 30)),
                caption("txt_uses_caption", 184, (width - 30, 28), size=18, position=(0, -50)),
                label(f"{explain}2", 14, (width - 34, 92), align="left", valign="top", wrap=True, position=(0, -108)),
                label(f"{explain}3", 12, (width - 34, 22), colour=MUTED, position=(0, -163)),
                text_button(url_button, "btn_secondary", 180, (200, 56), size=20, position=(0, -205)),
                position=(ELEMENT_X[0 if first else 1], 0))


def item_slot(n: int) -> El:
    x = (n - 2) * 128
    return node(f"Item_{n}",
                picture("img_item_back", "ui/item_slot", (112, 112)),
                node(f"btn_item_{n}", component("Image", sprite=f"item_{n}"), component("Button"), size=(84, 84)),
                picture(f"img_item_check_{n}", "ui/check_on", (38, 38), position=(40, 40)),
                node("img_count_back", image("ui/bar", border=30), size=(54, 30), position=(34, -44),
                     *[label(f"txt_count_{n}", 18, (50, 28), text="0", colour=WHITE, bold=True)]),
                label(f"txt_item_name_{n}", 15, (124, 40), wrap=True, bold=True, position=(0, -80)),
                position=(x, 0), active=False)


def play_column() -> El:
    lanes = [node(f"group_line_{i + 1}", image("ui/bar", border=30, color="#9d92ff"),
                  label("txt_lanes", 18, (120, 30), localized=index, colour=WHITE, bold=True),
                  size=(130, 36), position=(160, 10)) for i, index in enumerate(LANE_TEXTS)]
    song = field("song", (520, 170),
                 caption("txt_song_caption", 171, (200, 28), size=18, align="left", position=(-150, 60)),
                 label("txt_song", 28, (330, 44), align="left", bold=True, position=(-85, 22)),
                 caption("txt_composer_caption", 172, (200, 24), size=15, align="left", position=(-150, -16)),
                 label("txt_composer", 18, (330, 30), align="left", colour=MUTED, position=(-85, -42)),
                 *[difficulty(n, 26, position=(160, 50)) for n in range(1, DIFFICULTIES + 1)],
                 *lanes,
                 text_button("btn_song", "btn_success", 179, (190, 52), size=19, position=(160, -50)),
                 position=(0, 112))
    items = node("items",
                 caption("txt_items_caption", 178, (200, 28), size=18, align="left", position=(-150, 86)),
                 node("btn_ADReward", component("Image", sprite="ui/icon_video"),
                      component("Button", pressedSprite="ui/icon_video_pressed"),
                      label("txt_ad", 13, (170, 40), localized=303, colour=MUTED, wrap=True, position=(-118, 0)),
                      size=(60, 60), position=(220, 86)),
                 *[item_slot(n) for n in range(1, ITEMS + 1)],
                 position=(0, -92))
    state = node("state", image("ui/bar", border=36, color="#7b6cf2"),
                 label("txt_state", 21, (500, 40), colour=WHITE, bold=True), size=(520, 52), position=(0, 230))
    return node("play", state, song, items, position=(PLAY_X, 0))


def song_list() -> El:
    """The list over the panel: its header stays on top while the items scroll below it (the
    content's height in the template is the room it leaves under the header)."""
    return node("scroll_song",
                component("Image", sprite="ui/popup_panel", border=72),
                component("ScrollView", content="Content"),
                node("Content", size=(SONG_ITEM[0], 100), pivot=(0.5, 1), position=(0, 280)),
                node("song_list_header", image("ui/popup_title", border="70,0,70,0"),
                     label("txt_song_list_title", 30, (320, 60), localized=181, colour=WHITE, bold=True, position=(0, 4)),
                     size=(380, 84), position=(0, 236)),
                icon_button("btn_cancel", "icon_close", 64, position=(250, 240)),
                position=(0, 0), size=(600, 560), active=False)


def stage_start() -> El:
    return popup("UIPopupStageStart", "the stage start popup: two element columns, the play column, the song list",
                 panel((1240, 660),
                       node("img_title", image("ui/popup_title", border="70,0,70,0"),
                            picture("img_edge", "unit/back/edge_06", (66, 66), position=(-150, 6)),
                            picture("img_name", "unit/element/element_001", (66, 66), position=(-150, 6)),
                            label("txt_title", 34, (220, 76), localized=170, colour=WHITE, bold=True, position=(30, 4)),
                            position=(0, 314), size=(420, 92)),
                       element_column(True), element_column(False), play_column(),
                       text_button("Btn_close", "btn_secondary", 101, (240, 92), position=(PLAY_X - 130, BUTTON_Y)),
                       text_button("Btn_start", "btn_primary", 100, (240, 92), position=(PLAY_X + 130, BUTTON_Y)),
                       hint(182, (420, 80), position=(-345, -292)),
                       song_list()))


def song_item() -> El:
    """One song of the list: the whole row is its button."""
    root = node("song_item",
                component("Image", sprite="ui/field", border="28,24,28,24"),
                component("Button", pressedColor="#d9d4ff"),
                picture("img_note", "ui/icon_music", (56, 56), position=(-224, 0)),
                label("txt_title", 24, (300, 36), align="left", bold=True, colour=INK, position=(-40, 14)),
                label("txt_composer", 16, (300, 26), align="left", colour=MUTED, position=(-40, -18)),
                *[difficulty(n, 22, position=(185, 0)) for n in range(1, DIFFICULTIES + 1)],
                size=SONG_ITEM)
    root.comment = "a song of the stage start popup's list: title, composer, difficulty"
    return root


def templates() -> list[tuple[str, El]]:
    return [("Popup/UIPopupStageStart", stage_start()), ("song_item", song_item())]



