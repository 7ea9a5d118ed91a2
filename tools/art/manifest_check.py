"""Checks the pictures against tools/tables/out/asset_manifest.json, the list of every texture the
tables name, so a table pointing at a picture that was never drawn is caught here."""

import json
import sys
from pathlib import Path


def missing_textures(manifest: Path, assets: Path) -> list[str] | None:
    """Texture paths the manifest names that have no PNG under assets/; None without a manifest."""
    if not manifest.exists():
        return None
    try:
        entries = json.loads(manifest.read_text(encoding="utf-8"))["assets"]
    except (OSError, ValueError, KeyError) as err:
        print(f"art: cannot read {manifest}: {err}", file=sys.stderr)
        return None
    textures = [e["path"] for e in entries if e.get("kind") == "texture"]
    return [path for path in textures if not (assets / f"{path}.png").exists()]
