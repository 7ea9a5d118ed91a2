"""The stage quiz, Prefabs/UI/Popup/UIPopupQuiz, and the quiz test, Prefabs/UI/Popup/UIPopupQuizTest.

Both hold the count-down panel "Ready" and the question panel "Step_1": the question over a two by
two grid of choices, each with the element's frame and picture (or its name or number as text) and
its right and wrong marks, the right or wrong text under the grid. The stage quiz adds the reward
and the next and play buttons along the bottom; the test adds the count-down between questions,
a back button and the result panel."""

from nodes import component, image, node, picture
from popup_parts import HEADING, INK, MUTED, caption, field, hint, icon_button, label, panel, popup, text_button, title_plate
from xml_out import El

PANEL = (1040, 660)
CHOICE = (400, 124)
CHOICE_X = (-214, 214)
CHOICE_Y = (66, -70)
BOTTOM_Y = -250


def choice(n: int) -> El:
    x = CHOICE_X[(n - 1) % 2]
    y = CHOICE_Y[(n - 1) // 2]
    return node(f"btn_{n}", component("Image", sprite="ui/btn_choice", border=40),
                component("Button", pressedSprite="ui/btn_choice_pressed"),
                picture(f"edge_{n}", "unit/back/edge_06", (96, 96), position=(-136, 0)),
                picture(f"symbol_{n}", "unit/element/element_001", (96, 96), position=(-136, 0)),
                label(f"content_{n}", 30, (220, 90), bold=True, position=(30, 0)),
                picture(f"O_{n}", "ui/quiz_right", (72, 72), position=(168, 30), active=False),
                picture(f"X_{n}", "ui/quiz_wrong", (72, 72), position=(168, 30), active=False),
                position=(x, y), size=CHOICE)


def ready() -> El:
    return node("Ready",
                field("img_ready_back", (520, 300)),
                label("txt_R_title", 34, (460, 56), localized=108, colour=HEADING, bold=True, position=(0, 90)),
                node("img_count_back", image("ui/gauge_ring_back"),
                     label("txt_R_countdown", 96, (150, 130), text="3", colour=HEADING, bold=True, position=(0, 4)),
                     size=(170, 170), position=(0, -40)),
                position=(0, 0))


def question_panel(*extra: El) -> El:
    return node("Step_1",
                caption("txt_question_caption", 198, (300, 28), size=18, position=(0, 250)),
                field("img_question_back", (900, 104),
                      label("txt_question", 25, (860, 92), bold=True, wrap=True), position=(0, 186)),
                *[choice(n) for n in range(1, 5)],
                label("txt_result", 32, (600, 48), colour=HEADING, bold=True, position=(0, -160), active=False),
                *extra,
                active=False)


def stage_quiz() -> El:
    reward = field("Reward", (500, 108),
                   caption("txt_reward_caption", 193, (100, 24), size=15, position=(-194, 34)),
                   picture("img_result", "item_1", (60, 60), position=(-194, -14)),
                   label("txt_item_name", 20, (340, 30), align="left", bold=True, position=(20, 28)),
                   label("txt_item_explain", 14, (340, 56), align="left", valign="top", wrap=True, colour=MUTED,
                         position=(20, -16)),
                   position=(-240, BOTTOM_Y), active=False)
    requiz = node("ReQuiz",
                  text_button("btn_next", "btn_secondary", 191, (220, 84), size=22, position=(-118, 0)),
                  text_button("btn_stop", "btn_primary", 192, (220, 84), size=24, position=(118, 0)),
                  position=(266, BOTTOM_Y), active=False)
    return popup("UIPopupQuiz", "the stage quiz: count-down, four choices, the reward, next or play",
                 panel(PANEL, title_plate(190, 320),
                       hint(194, (480, 96), position=(-240, BOTTOM_Y)),
                       ready(),
                       question_panel(reward, requiz),
                       label("txt_countdown", 30, (100, 40), active=False, position=(0, BOTTOM_Y))))


def quiz_test() -> El:
    between = [label("txt_step", 30, (300, 44), colour=INK, bold=True, position=(-110, BOTTOM_Y), active=False),
               label("txt_countdown", 52, (100, 70), colour=HEADING, bold=True, position=(110, BOTTOM_Y), active=False)]
    result = node("Result",
                  component("Image", sprite="ui/popup_panel", border=72),
                  title_plate(196, 200, width=480),
                  field("img_result_back", (640, 220),
                        label("txt_quizresult", 26, (600, 200), bold=True, wrap=True), position=(0, 30)),
                  text_button("btn_end", "btn_primary", 197, (260, 92), position=(0, -160)),
                  size=(760, 480), position=(0, -10), active=False)
    return popup("UIPopupQuizTest", "the quiz test: count-down, four choices, the pause between questions, the result",
                 panel(PANEL, title_plate(195, 320),
                       icon_button("btn_back", "icon_back", 80, position=(-460, 280)),
                       ready(),
                       question_panel(*between),
                       result))


def templates() -> list[tuple[str, El]]:
    return [("Popup/UIPopupQuiz", stage_quiz()), ("Popup/UIPopupQuizTest", quiz_test())]
