"""Materials, Material/<name> (engine/materials/material_asset.h): named float parameters."""

from xml_out import El

# The long-note tail: the play screen takes its own copy per note and crops the tail through
# _TailValue as the hold runs down: from 1 to 0 for side 0 (the tail left of the head), from 0 to
# -1 for side 1 (the tail right of it). _TailSide says which, set when the note is built.
MATERIALS = {
    "longnotetail_mat": (
        {"_TailValue": 1.0, "_TailSide": 0.0},
        "long-note tail, cropped by _TailValue during a hold on the side _TailSide names",
    ),
}


def materials() -> list[tuple[str, El]]:
    out = []
    for name, (floats, note) in MATERIALS.items():
        parameters = [El("float", [("name", key), ("value", value)]) for key, value in floats.items()]
        out.append((name, El("material", [], parameters, comment=note)))
    return out
