"""Pieces the stage-flow popups share: the dim backdrop and panel, the title plate, labels,
captions, buttons with a localized caption, and a hint strip for the tutorial. Colours and pictures
follow the hand-written popups (UIPopupGameEnd): white panel, navy ink, violet headings."""

from nodes import component, image, node, picture
from xml_out import El

INK = "#27294a"
HEADING = "#7b6cf2"
WHITE = "#ffffff"
MUTED = "#5c5f86"
FIELD_BORDER = "28,24,28,24"


def label(name: str, size: int, box: tuple[float, float], *, text: str = "", colour: str = INK,
          align: str = "center", valign: str | None = None, localized: int | None = None,
          bold: bool = False, wrap: bool = False, minsize: int | None = None, **attributes) -> El:
    settings: dict = {"text": text} if text else {}
    settings |= {"size": size, "color": colour, "align": align}
    settings |= {"minsize": minsize} if minsize else {}
    settings |= {"valign": valign} if valign else {}
    settings |= {"wrap": True} if wrap else {}
    settings |= {"bold": True} if bold else {}
    parts = [component("Text", **settings)]
    if localized is not None:
        parts.append(component("UILocalize", index=localized))
    return node(name, *parts, size=box, **attributes)


def caption(name: str, index: int, box: tuple[float, float], size: int = 20, **attributes) -> El:
    """A heading above a group of controls, in the popup's violet."""
    return label(name, size, box, localized=index, colour=HEADING, bold=True, **attributes)


def field(name: str, box: tuple[float, float], *children: El, **attributes) -> El:
    """A light rounded well that groups text."""
    return node(name, image("ui/field", border=FIELD_BORDER), *children, size=box, **attributes)


def text_button(name: str, style: str, index: int, box: tuple[float, float], size: int = 30, **attributes) -> El:
    """A wide button (btn_primary, btn_secondary, btn_success ...) with a localized caption."""
    return node(name, component("Image", sprite=f"ui/{style}", border=44),
                component("Button", pressedSprite=f"ui/{style}_pressed"),
                label(f"txt_{name.lower()}", size, (box[0] - 40, box[1] - 24), localized=index, colour=WHITE,
                      bold=True, position=(0, 3)),
                size=box, **attributes)


def icon_button(name: str, icon: str, edge: float, **attributes) -> El:
    return node(name, component("Image", sprite=f"ui/{icon}"), component("Button", pressedSprite=f"ui/{icon}_pressed"),
                size=(edge, edge), **attributes)


def title_plate(index: int, y: float, width: float = 600) -> El:
    """Wide enough for the longest of the ten languages' titles."""
    return node("img_title", image("ui/popup_title", border="70,0,70,0"),
                label("txt_title", 30, (width - 120, 76), localized=index, colour=WHITE, bold=True, position=(0, 4)),
                position=(0, y), size=(width, 92))


def panel(box: tuple[float, float], *children: El, y: float = -10) -> El:
    return node("img_panel", component("Image", sprite="ui/popup_panel", border=72), *children,
                position=(0, y), size=box)


def popup(name: str, comment: str, *children: El) -> El:
    """The popup's root: a canvas over the screen whose dim backdrop takes every touch below it."""
    root = node(name, node("Canvas", component("Canvas", sortingOrder=0), node("img_dim", component("Image", sprite="ui/dim"), size=(1280, 720)),
                           *children))
    root.comment = comment
    return root


def hint(text_index: int, box: tuple[float, float], **attributes) -> El:
    """The tutorial: a guide and a speech bubble that say what the popup is for, shown the first time."""
    return node("tutorial",
                node("img_tutorial_panel", image("ui/field", border=FIELD_BORDER, color="#fff6d8"), size=box),
                picture("img_tutorial_guide", "ui/tutorial_guide", (84, 84), position=(-box[0] / 2 + 52, 0)),
                label("txt_tutorial", 16, (box[0] - 110, box[1] - 10), localized=text_index, wrap=True, bold=True,
                      align="left", position=(44, 0)),
                **attributes)
