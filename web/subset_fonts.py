#!/usr/bin/env python3
"""Cuts the page's fonts down to the characters the game can write.

The characters are every one in the game's data (the text table included)
and every one in its own source texts, plus printable ASCII. Writes
NotoSansCJK-SC-subset.otf and DejaVuSans-subset.ttf into the output folder
and the character list beside them (characters.txt), which the glyph test
reads back.
"""
import argparse
import pathlib
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection, TTFont

SOURCE_FOLDERS = ["shell", "tables", "save", "battle", "skills", "battle_ui", "presentation", "ui",
                  "screens", "guide", "localization", "audio", "ads", "app", "engine"]


def characters(root: pathlib.Path) -> str:
    found = set(chr(c) for c in range(0x20, 0x7F))
    files = [p for p in (root / "assets").rglob("*") if p.is_file()]
    for folder in SOURCE_FOLDERS:
        files += [p for p in (root / folder).rglob("*") if p.suffix in (".cpp", ".h")]
    for path in files:
        try:
            found.update(path.read_text(encoding="utf-8"))
        except UnicodeDecodeError:
            continue
    return "".join(sorted(c for c in found if c.isprintable() and c != "\ufeff"))


def cut(font: TTFont, text: str, out: pathlib.Path) -> None:
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.notdef_outline = True
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=text)
    subsetter.subset(font)
    font.save(str(out))


def main() -> int:
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--cjk", default="/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc")
    parser.add_argument("--dejavu", default="/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")
    args = parser.parse_args()
    root, out = pathlib.Path(args.root), pathlib.Path(args.out)
    out.mkdir(parents=True, exist_ok=True)
    text = characters(root)

    collection = TTCollection(args.cjk)
    sc = next((f for f in collection.fonts if f["name"].getDebugName(1) == "Noto Sans CJK SC"), None)
    if sc is None:
        print(f"{args.cjk} has no Noto Sans CJK SC face", file=sys.stderr)
        return 1
    cut(sc, text, out / "NotoSansCJK-SC-subset.otf")
    cut(TTFont(args.dejavu), text, out / "DejaVuSans-subset.ttf")
    (out / "characters.txt").write_text(text, encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main())
