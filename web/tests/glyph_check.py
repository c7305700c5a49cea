#!/usr/bin/env python3
"""Every text-table row, in every language, can be drawn with the fonts the
page ships: each character has a glyph in the cut-down CJK face or in
DejaVu Sans (the chain the browser build draws with). A character the cut
missed would show as nothing on a phone.

Usage: glyph_check.py <assets folder> <folder with the page's fonts>
"""
import pathlib
import sys
import unicodedata

from fontTools.ttLib import TTFont


def main() -> int:
    assets, fonts = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    covered = set()
    for name in ("NotoSansCJK-SC-subset.otf", "DejaVuSans-subset.ttf"):
        covered |= set(TTFont(str(fonts / name)).getBestCmap())
    rows = (assets / "Tables" / "GLocalization.txt").read_text(encoding="utf-8").splitlines()
    languages = rows[0].split("\t")[1:]
    checked = missing = 0
    for row in rows[3:]:
        cells = row.split("\t")
        for language, text in zip(languages, cells[1:]):
            checked += 1
            # Placeholders like {0} are digits and braces; line breaks are no glyphs.
            lacking = sorted({c for c in text if ord(c) not in covered and unicodedata.category(c)[0] != "C"})
            if lacking:
                missing += 1
                print(f"FAIL row {cells[0]} ({language}): no glyph for {' '.join(lacking)}")
    print(f"{checked} texts checked")
    print(f"{checked - missing} passed, {missing} failed")
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
