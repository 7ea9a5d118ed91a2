"""Columns of the game's thirteen tables, as the loader reads them.

Each column is (name, kind, size): kind is a table_writer kind; size is the most characters of a
string (or of each string entry) or the exact number of entries of a number array, and the most
entries of a string array (which may hold fewer).
The row types in tables/rows/ list the same columns; check_row_columns.py (run by ctest) compares them.
"""

LANGUAGES = ("en", "ko", "ja", "zh_hans", "zh_hant", "es", "ru", "pt", "th", "vi")

TEXT = 512
NAME = 100
PATH = 128

SCHEMAS = {
    "StageTable": ("Index", [
        ("Index", "u32", None), ("Notename", "string", NAME), ("Notenumber", "u32", None),
        ("StartUnitIDX", "u32", None), ("LineNum", "u32", None), ("Point", "u32", None),
        ("Clearscore", "u32", None), ("Totalscore", "u32", None), ("Nuklet", "string", NAME),
        ("NormalBackground", "string", NAME), ("GoodBackground", "string", NAME),
        ("GreatBackground", "string", NAME), ("PerfectBackground", "string", NAME),
        ("BadBackground", "string", NAME), ("StageEffect", "string", NAME),
        ("StageAniL", "string", NAME), ("StageAniR", "string", NAME), ("ADPercentage", "u32", None),
    ]),
    "UnitTable": ("ID", [
        ("ID", "u32", None), ("Periodic", "string", NAME), ("NameIDX", "u32", None),
        ("NukletEdge", "string", NAME), ("ElementName", "string", NAME),
        ("ButtonLineImg", "string", NAME), ("ButtonTouchImg", "string", NAME),
        ("LongNoteimg", "string", NAME), ("FxSuccess", "string[]", (10, NAME)),
        ("FxSuccess2", "string", NAME), ("FxFall", "string", NAME), ("LFX", "string", NAME),
        ("LPerfectFX", "string", NAME), ("RFX", "string", NAME), ("RPerfectFX", "string", NAME),
        ("ExplanationIDX", "u32", None), ("ProductIDX", "u32", None), ("Url", "string", NAME),
        ("characteristic", "u32", None), ("Property", "u32", None), ("Elementary", "u32", None),
        ("Middle", "u32", None), ("High", "u32", None), ("University", "u32", None),
        ("Bachelor", "u32", None), ("Master", "u32", None), ("Doctor", "u32", None),
        ("Resource_L", "string[]", (5, NAME)), ("Resource_R", "string[]", (5, NAME)),
    ]),
    "ElementTable": ("Index", [
        ("Index", "u32", None), ("Interval", "string", NAME), ("Soundtrack", "string", NAME),
        ("Unit", "u32", None),
    ]),
    "NoteTable": ("lndex", [
        ("lndex", "u32", None), ("LineGroup", "u32", None), ("Direction", "u32", None),
        ("ElementKey", "u32[]", 301), ("ElementKeyPress", "u32[]", 301),
    ]),
    "SongTable": ("ID", [
        ("ID", "u32", None), ("Level", "u32", None), ("Line", "u32", None), ("NameIDX", "u32", None),
        ("MaxScore2Line", "u32", None), ("MaxScore4Line", "u32", None),
        ("MaxScore6Line", "u32", None), ("Perfect", "u32", None), ("Great", "u32", None),
        ("Good", "u32", None), ("SoundFile", "string", PATH), ("ComposerIDX", "u32", None),
        ("Difficult", "u32", None), ("Endtime", "u32", None), ("BurningGage", "u32", None),
        ("BurningTime", "u32", None), ("BurningValue", "u32", None),
    ]),
    "ClearpointTable": ("ID", [
        ("ID", "u32", None), ("State", "string", NAME), ("Percentage", "u32[]", 11),
        ("StageClear", "u32", None),
    ]),
    "QuizTable": ("Index", [
        ("Index", "u32", None), ("QuizIDX", "u32", None), ("AnswerType", "u32", None),
        ("QuestionType", "u32", None), ("Answer", "u32", None), ("Wrong1", "u32", None),
        ("Wrong2", "u32", None), ("Wrong3", "u32", None), ("Reward", "u32[]", 10),
        ("Point", "u32", None),
    ]),
    "QuizbalanceTable": ("stageidx", [
        ("stageidx", "u32", None), ("quiztbidx_min", "u32[]", 5), ("quiztbidx_max", "u32[]", 5),
    ]),
    "ExpTable": ("ID", [
        ("ID", "u32", None), ("SongExp", "u32", None), ("BurningImg", "string", NAME),
        ("BurningFx", "string", NAME),
    ]),
    "ItemTable": ("Index", [
        ("Index", "u32", None), ("Nameidx", "u32", None), ("ItemCommentIDX", "u32", None),
        ("IconImg", "string", PATH), ("Type", "u32", None), ("Value", "u32", None),
        ("location", "u32", None), ("Slot", "u32", None),
    ]),
    "StringTable": ("Index", [
        ("Index", "u32", None), ("language", "string[]", (10, TEXT)),
    ]),
    "UiLocalizedTable": ("index", [
        ("index", "u32", None), ("language", "string[]", (10, TEXT)),
    ]),
    "QuizkindTable": ("Index", [
        ("Index", "u32", None), ("QuziNameidx", "u32", None), ("QuziCommentIDX", "u32", None),
        ("Taget", "u32", None), ("Min", "u32", None), ("Max", "u32", None), ("Total", "u32", None),
        ("Good", "u32", None), ("Middle", "u32", None), ("Wrong", "u32", None),
    ]),
}

# Columns that hold string ids, by table (checked against the string table).
STRING_ID_COLUMNS = {
    "UnitTable": ("NameIDX", "ExplanationIDX", "ProductIDX"),
    "SongTable": ("NameIDX", "ComposerIDX"),
    "QuizTable": ("QuizIDX",),
    "ItemTable": ("Nameidx", "ItemCommentIDX"),
    "QuizkindTable": ("QuziNameidx", "QuziCommentIDX"),
}


def writer_columns(table: str):
    """The (name, kind) pairs table_writer expects."""
    return [(name, kind) for name, kind, _ in SCHEMAS[table][1]]
