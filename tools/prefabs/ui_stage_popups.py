"""The stage map's popups, Prefabs/UI/Popup/UIPopupLAB (element card), UIPopupSettings (with the
credits page), UIPopupMsgBox and UIPopupADReward.

Every popup is a dimmed full-screen backdrop that swallows touches and a paper panel with its title
ribbon; the close button sits top right, the main action bottom right. Texts are at least 22
units. The popup finds its controls by name, so the names it asks for appear once."""

from nodes import component, image, node, picture
from ui_game import HEADING, INK, label
from xml_out import El

PAPER_INK = INK
MUTED_INK = "#5d6683"
CLOSE = 80

LANGUAGES = ("English", "Korean", "Japanese", "ChineseSimplified", "ChineseTraditional",
             "Spanish", "Russian", "Portuguese", "Thai", "Vietnamese")

# The credits: who made the game, and every library, font and tool it ships with, with its licence.
MAKERS = "Nuklets - made by the Quillmarsh team: code, music, art, texts and quizzes made for this game."
CREDITS = (
    ("SDL2, SDL2_image, SDL2_mixer, SDL2_ttf", "zlib License"),
    ("FreeType", "FreeType License (BSD-style)"),
    ("HarfBuzz", "MIT License"),
    ("libpng, zlib", "libpng License, zlib License"),
    ("libvorbis, libogg, mpg123", "BSD-style, BSD-style, LGPL 2.1"),
    ("Box2D 2.4", "MIT License"),
    ("pugixml", "MIT License"),
    ("SQLite 3", "Public domain"),
    ("FFmpeg (libavformat, libavcodec, libswscale, libswresample)", "LGPL 2.1 or later"),
    ("Noto Sans, Noto Sans Thai, Noto Sans CJK", "SIL Open Font License 1.1"),
    ("Quicksand, Comfortaa (lettering drawn into pictures)", "SIL Open Font License 1.1"),
    ("FluidSynth and a General MIDI sound font (music rendering)", "LGPL 2.1, MIT License"),
    ("Cairo, NumPy, fontTools (art generators)", "LGPL 2.1 / MPL 1.1, BSD, MIT License"),
    ("GoogleTest, Google Benchmark (tests)", "BSD 3-Clause, Apache License 2.0"),
)


def backdrop() -> El:
    return node("img_dim", component("Image", sprite="ui/dim"))


# Popups keep clear of the banner over the top centre of the screen (its lowest 100 of 720).
PANEL = (900, 520)
PANEL_Y = -92


def panel(size: tuple[float, float], title_text: int, *children: El, position=(0, PANEL_Y)) -> El:
    width, height = size
    ribbon = node("img_title", image("ui/popup_title", border="70,0,70,0"),
                  label("txt_title", 32, localized=title_text, box=(440, 76), position=(0, 4)),
                  position=(0, height / 2 - 4), size=(500, 96))
    return node("img_panel", image("ui/popup_panel", border=72), ribbon, *children,
                position=position, size=size)


def close_button(name: str, size: tuple[float, float]) -> El:
    x, y = size[0] / 2 - 24, size[1] / 2 - 24
    return node(name, component("Image", sprite="ui/icon_close"), component("Button", pressedSprite="ui/icon_close_pressed"),
                position=(x, y), size=(CLOSE, CLOSE))


def text_button(name: str, caption_name: str, colour: str, position, size=(260, 96), *, localized: int | None = None,
                text: str = "", icon: str | None = None, caption_size: int = 26) -> El:
    parts = [component("Image", sprite=f"ui/btn_{colour}", border=44),
             component("Button", pressedSprite=f"ui/btn_{colour}_pressed")]
    left, right = -size[0] / 2 + 20, size[0] / 2 - 20
    if icon:
        parts.append(picture("img_icon", f"ui/{icon}", (56, 56), position=(-size[0] / 2 + 48, 4)))
        left = -size[0] / 2 + 82  # clear of the icon, so a long caption shrinks rather than covers it
    parts.append(label(caption_name, caption_size, text=text, localized=localized, box=(right - left, size[1] - 24),
                       position=((left + right) / 2, 4)))
    return node(name, *parts, position=position, size=size)


def popup(name: str, *panels: El) -> El:
    root = node(name, node("Canvas", component("Canvas", sortingOrder=0), backdrop(), *panels))
    return root


# ---- element card


def element_card() -> El:
    size = PANEL
    creature = node("card_creature",
                    image("ui/tile_open", border=24),
                    picture("img_edge", "unit/back/edge_06", (200, 200)),
                    picture("img_symbol", "unit/element/element_001", (200, 200)),
                    position=(-290, 60), size=(230, 230))
    states = [picture(f"img_state_back_{n}", f"ui/state_{state}", (64, 64), active=False, position=(-370, -96))
              for n, state in enumerate(("solid", "gas", "liquid", "synthetic"), start=1)]
    facts = node("facts",
                 label("txt_name", 38, colour=PAPER_INK, align="left", box=(480, 52), position=(130, 186)),
                 label("txt_number", 22, colour=MUTED_INK, align="left", bold=False, box=(480, 32), position=(130, 148)),
                 label("txt_state_caption", 22, localized=261, colour=MUTED_INK, align="left", bold=False,
                       box=(120, 30), position=(-50, 110)),
                 label("txt_nuklet_property_1", 22, colour=PAPER_INK, align="left", box=(300, 30), position=(160, 110)),
                 label("txt_group_caption", 22, localized=262, colour=MUTED_INK, align="left", bold=False,
                       box=(120, 30), position=(-50, 78)),
                 label("txt_nuklet_property_2", 22, colour=PAPER_INK, align="left", box=(300, 30), position=(160, 78)),
                 label("txt_explain_caption", 22, localized=183, colour=MUTED_INK, align="left", box=(480, 28),
                       position=(140, 38)),
                 label("txt_explain_1", 22, colour=PAPER_INK, align="left", bold=False, wrap=True,
                       box=(480, 90), position=(140, -16)),
                 label("txt_product_caption", 22, localized=184, colour=MUTED_INK, align="left", box=(480, 28),
                       position=(140, -74)),
                 label("txt_explain_2", 22, colour=PAPER_INK, align="left", bold=False, wrap=True,
                       box=(480, 90), position=(140, -130)))
    link = text_button("btn_url", "txt_url", "secondary", (-290, -180), (260, 86), localized=180, icon="icon_info")
    body = panel(size, 260, creature, facts, *states, link, close_button("btn_exit", size))
    return popup("UIPopupLAB", body)


# ---- settings


def option_row(n: int, button: str, icon: str, caption: int, y: float) -> El:
    toggle = node(button,
                  component("Image", sprite="ui/btn_choice", border="40"),
                  component("Button", pressedSprite="ui/btn_choice_pressed"),
                  node(f"on_{n}", image("ui/btn_success", border=44),
                       label(f"txt_on_{n}", 22, localized=106, box=(90, 40)), size=(110, 50)),
                  node(f"off_{n}", image("ui/btn_secondary", border=44, color="#b8bfd6"),
                       label(f"txt_off_{n}", 22, localized=107, box=(90, 40)), size=(110, 50)),
                  position=(120, 0), size=(130, 62))
    return node(f"option_{n}",
                picture(f"img_option_icon_{n}", f"ui/{icon}", (52, 52), position=(-170, 0)),
                label(f"txt_option_{n}", 24, localized=caption, colour=PAPER_INK, align="left", box=(200, 40),
                      position=(-30, 0)),
                toggle, position=(-210, y))


def settings_page() -> El:
    options = [option_row(1, "btn_volumn", "icon_music", 271, 140),
               option_row(2, "btn_ui", "icon_book", 273, 68),
               option_row(3, "btn_vibration", "icon_vibration", 274, -4),
               option_row(4, "btn_volumn_eff", "icon_sound_on", 272, -76)]
    language = node("language",
                    label("txt_language_caption", 24, localized=275, colour=PAPER_INK, align="left", box=(320, 36),
                          position=(0, 36)),
                    node("dropdown_language",
                         component("Image", sprite="ui/dropdown", border="28,24,72,24"),
                         component("Dropdown", *[El("Option", [("text", name)]) for name in LANGUAGES],
                                   value=0, caption="txt_language", textColor=INK, textSize=22, itemHeight=36,
                                   listSprite="ui/dropdown_list", listBorder="32",
                                   itemSprite="ui/dropdown_item_selected", itemBorder="20"),
                         label("txt_language", 24, colour=INK, align="left", bold=False, box=(260, 44),
                               position=(-30, 0)),
                         position=(0, -10), size=(320, 56)),
                    label("txt_language_note", 18, localized=276, colour=MUTED_INK, align="left", bold=False,
                          wrap=True, box=(320, 48), position=(0, -66)),
                    position=(230, 148))
    sync = node("note_sync",
                label("txt_sync_caption", 24, localized=277, colour=PAPER_INK, align="left", box=(200, 36),
                      position=(-60, 36)),
                label("txt_value", 24, text="0.00Sec", colour=PAPER_INK, align="right", box=(120, 36),
                      position=(100, 36)),
                node("Slider_Sync",
                     component("Image", sprite="ui/slider_track", border="16,0,16,0"),
                     component("Slider", min=0, max=500, value=250, wholeNumbers=True, fill="img_sync_fill",
                               handle="img_sync_knob"),
                     node("img_sync_fill", image("ui/slider_fill", border="16,0,16,0", type="filled",
                                                 fillMethod="horizontal", fillOrigin="left"),
                          size=(320, 24)),
                     node("img_sync_knob", image("ui/slider_knob"), size=(44, 44)),
                     position=(0, -8), size=(320, 24)),
                label("txt_sync_earlier", 18, localized=282, colour=MUTED_INK, align="left", bold=False,
                      box=(150, 28), position=(-85, -44)),
                label("txt_sync_later", 18, localized=283, colour=MUTED_INK, align="right", bold=False,
                      box=(150, 28), position=(85, -44)),
                position=(230, -14))
    # The note timing from the player's own hits: what the last play leads to, and the press that
    # sets it (the popup fills both in).
    calibration = node("sync_calibration",
                       label("txt_sync_calibration", 18, colour=MUTED_INK, align="left", bold=False, wrap=True,
                             box=(180, 66), position=(-70, 0)),
                       text_button("btn_sync_calibrate", "txt_sync_calibrate", "primary", (94, 0), (132, 52),
                                   caption_size=20),
                       position=(230, -106))
    buttons = [text_button("btn_Credit", "txt_credit", "secondary", (-200, -190), (260, 84), localized=280, icon="icon_info"),
               text_button("btn_Reset", "txt_reset", "danger", (160, -190), (300, 84), localized=279,
                           icon="icon_restart")]
    return node("Step_1", *options, language, sync, calibration, *buttons, close_button("btn_close_1", PANEL))


def credits_page() -> El:
    """The lines sit in a content node that scrolls in its view; children are placed from the
    content's centre, so each line's offset from the top is turned into that."""
    rows = [(label, 64) for label in ("makers",)] + [(n, 56) for n in range(1, len(CREDITS) + 1)]
    content_height = 24 + sum(height for _, height in rows)
    top = content_height / 2 - 12
    lines = [label("txt_makers", 24, text=MAKERS, colour=PAPER_INK, align="left", wrap=True, box=(780, 64),
                   position=(0, top - 32))]
    y = top - 64 - 28
    for n, (what, licence) in enumerate(CREDITS, start=1):
        lines.append(label(f"txt_credit_{n}", 22, text=what, colour=PAPER_INK, align="left", wrap=True,
                           box=(440, 52), position=(-170, y)))
        lines.append(label(f"txt_licence_{n}", 22, text=licence, colour=MUTED_INK, align="left", bold=False,
                           wrap=True, box=(330, 52), position=(230, y)))
        y -= 56
    content = node("Content", *lines, anchor=(0.5, 1), pivot=(0.5, 1), size=(800, content_height))
    view = node("credits_view", component("Image", sprite="ui/dim", color="#ffffff00"),
                component("ScrollView", content="Content", wheelStep=56),
                content, position=(-10, -20), size=(820, 340))
    track = node("img_scroll_track", image("ui/scroll_track", border="0,12,0,12"), position=(420, -20), size=(16, 340))
    back = text_button("btn_close_2", "txt_close_2", "primary", (300, -214), (220, 70), localized=104, icon="icon_back")
    return node("Step_2",
                label("txt_credits_title", 30, localized=280, colour=PAPER_INK, box=(400, 40), position=(0, 190)),
                view, track, back, active=False)


def settings() -> El:
    return popup("UIPopupSettings", panel(PANEL, 270, settings_page(), credits_page()))


# ---- message box and reward


def message_box() -> El:
    size = (760, 400)
    body = panel(size, 300,
                 label("txt_message", 28, colour=PAPER_INK, wrap=True, box=(620, 170), position=(0, 40)),
                 text_button("btn_cancel", "txt_cancel", "secondary", (-160, -110), localized=103),
                 text_button("btn_ok", "txt_ok", "danger", (160, -110), localized=102))
    return popup("UIPopupMsgBox", body)


def reward() -> El:
    size = (760, 520)
    glow = picture("img_reward_glow", "fx/glow", (320, 320), colour="#ffd46a", position=(-200, 30))
    body = panel(size, 301, glow,
                 node("img_slot", image("ui/item_slot_selected", border=32),
                      node("img_result", component("Image", sprite="item_2", raycastTarget=False), size=(150, 150)),
                      position=(-200, 30), size=(190, 190)),
                 label("txt_count_caption", 22, localized=302, colour=MUTED_INK, align="left", box=(140, 32),
                       position=(-240, -106)),
                 node("img_count", image("ui/bar_small", border=30),
                      label("txt_item_count", 30, text="0", colour=HEADING, box=(80, 44)),
                      position=(-130, -106), size=(96, 52)),
                 label("txt_item_name", 32, colour=PAPER_INK, align="left", box=(380, 48), position=(150, 110)),
                 label("txt_item_explain", 22, colour=PAPER_INK, align="left", bold=False, wrap=True,
                       box=(380, 150), position=(150, 0)),
                 text_button("btn_exit", "txt_exit", "primary", (200, -180), (260, 90), localized=102))
    return popup("UIPopupADReward", body)


def templates() -> list[tuple[str, El]]:
    return [("UIPopupLAB", element_card()), ("UIPopupSettings", settings()),
            ("UIPopupMsgBox", message_box()), ("UIPopupADReward", reward())]
