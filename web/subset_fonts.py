#!/usr/bin/env python3
"""Cuts the page's fonts down to the characters the game can write.

The characters are every one in the game's data (the text table included)
and every one in its own source texts, plus printable ASCII. The Simplified
Chinese CJK face keeps them all and stands behind every language; the
Traditional Chinese and Japanese faces keep only their own column of the
text table, so those texts show their own glyph forms at a small cost.
DejaVu Sans keeps the symbols the CJK faces lack. Writes the faces and the
character list (characters.txt) into the output folder.
"""
import argparse
import pathlib
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection, TTFont

ASCII = set(chr(c) for c in range(0x20, 0x7F))
# Face in the collection, output file, text-table column it keeps (None: all).
CJK_FACES = [("Noto Sans CJK SC", "NotoSansCJK-SC-subset.otf", None),
             ("Noto Sans CJK TC", "NotoSansCJK-TC-subset.otf", "TraditionalChinese"),
             ("Noto Sans CJK JP", "NotoSansCJK-JP-subset.otf", "Japanese")]


def drawable(found) -> str:
    return "".join(sorted(c for c in found if c.isprintable() and c != "\ufeff"))


def all_characters(root: pathlib.Path, folders) -> str:
    found = set(ASCII)
    files = [p for p in (root / "assets").rglob("*") if p.is_file()]
    for folder in folders:
        files += [p for p in (root / folder).rglob("*") if p.suffix in (".cpp", ".h")]
    for path in files:
        try:
            found.update(path.read_text(encoding="utf-8"))
        except UnicodeDecodeError:
            continue
    return drawable(found)


def column_characters(root: pathlib.Path, column: str) -> str:
    rows = (root / "assets" / "Tables" / "GLocalization.txt").read_text(encoding="utf-8-sig").splitlines()
    index = rows[0].split("\t").index(column)
    found = set(ASCII)
    for row in rows[3:]:
        cells = row.split("\t")
        if index < len(cells):
            found.update(cells[index])
    return drawable(found)


def cut(font: TTFont, text: str, out: pathlib.Path) -> None:
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.notdef_outline = True
    options.drop_tables += ["FFTM"]  # a font editor's time stamps
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=text)
    subsetter.subset(font)
    font.save(str(out))


def main() -> int:
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--sources", nargs="+", required=True, help="folders of the game's code")
    parser.add_argument("--cjk", default="/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc")
    parser.add_argument("--dejavu", default="/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")
    args = parser.parse_args()
    root, out = pathlib.Path(args.root), pathlib.Path(args.out)
    out.mkdir(parents=True, exist_ok=True)
    text = all_characters(root, args.sources)

    names = [f["name"].getDebugName(1) for f in TTCollection(args.cjk).fonts]
    for family, file_name, column in CJK_FACES:
        if family not in names:
            print(f"{args.cjk} has no {family} face", file=sys.stderr)
            return 1
        # Faces of a collection share tables; each cut starts from a fresh read.
        face = TTFont(args.cjk, fontNumber=names.index(family))
        cut(face, text if column is None else column_characters(root, column), out / file_name)
    cut(TTFont(args.dejavu), text, out / "DejaVuSans-subset.ttf")
    (out / "characters.txt").write_text(text, encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main())
