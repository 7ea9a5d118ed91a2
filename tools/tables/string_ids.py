"""Where each kind of text sits in the string table.

The fixed texts the code names (408-411, 4001-4051) and the question texts (4301-) keep the ids
written in their sources; the ids below are derived from a row number, so a source never has to
spell them out.
"""

ELEMENT_NAME = 1000          # + atomic number: 1001-1118
ELEMENT_EXPLANATION = 2000   # + atomic number: 2001-2118
ELEMENT_PRODUCT = 3000       # + atomic number: 3001-3118
GROUP_NAME = 4000            # + property: 4001-4010
STATE_NAME = 4010            # + characteristic: 4011-4014
ITEM_NAME = 4100             # + item index: 4101-
ITEM_COMMENT = 4110          # + item index: 4111-
QUIZ_KIND_NAME = 4200        # + quiz kind index: 4201-
QUIZ_KIND_COMMENT = 4220     # + quiz kind index: 4221-
SONG_TITLE = 5000            # + song id: 5001-5100
SONG_COMPOSER = 5100         # + song id: 5101-5200
MAX_SONGS = 100


def state_name(characteristic: int) -> int:
    """The name of a characteristic as the quiz shows it (4 for anything past 3)."""
    return STATE_NAME + min(max(characteristic, 1), 4)


def group_name(prop: int) -> int:
    """The name of a property as the quiz test shows it (10 for anything past 9)."""
    return GROUP_NAME + min(max(prop, 1), 10)
