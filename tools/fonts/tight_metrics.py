"""Sets a cut-down font's line metrics to the glyphs it still holds.

The Noto fonts' ascent and descent reach the tallest marks of every language the font
covers (Noto Sans Arabic's lines are over two ems apart), so a few lines of the game's
texts would take twice the room they need. After cutting, the font's bounds are those of
the glyphs kept: the lines are set to them plus a small gap.

    python3 tools/fonts/tight_metrics.py FONT..."""
import sys

from fontTools.pens.boundsPen import BoundsPen
from fontTools.ttLib import TTFont

LINE_GAP = 0.12  # of the em, between one line's lowest mark and the next one's highest


def tighten(path):
    font = TTFont(path)
    glyphs = font.getGlyphSet()
    low, high = 0, 0
    for name in font.getGlyphOrder():
        pen = BoundsPen(glyphs)
        glyphs[name].draw(pen)
        if pen.bounds:
            low, high = min(low, pen.bounds[1]), max(high, pen.bounds[3])
    em = font["head"].unitsPerEm
    gap = round(LINE_GAP * em)
    ascent, descent = round(high), round(low)
    hhea = font["hhea"]
    hhea.ascent, hhea.descent, hhea.lineGap = ascent, descent, gap
    os2 = font["OS/2"]
    os2.sTypoAscender, os2.sTypoDescender, os2.sTypoLineGap = ascent, descent, gap
    os2.usWinAscent, os2.usWinDescent = ascent, -descent
    font.save(path)
    print(f"{path}: lines {ascent - descent + gap} units apart ({(ascent - descent + gap) / em:.2f} em)")


if __name__ == "__main__":
    for path in sys.argv[1:]:
        tighten(path)
