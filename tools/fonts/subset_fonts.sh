#!/usr/bin/env bash
# Writes content/fonts/ from Debian's fonts, each cut down to the characters the game's
# texts use (tools/fonts/font_characters.py reads them from content/texts/):
#  - DejaVu Sans (fonts-dejavu-core) for every language written in Latin or Cyrillic,
#    for the keys' digits and for the test ads' labels;
#  - the Noto font a language's table names (fonts-noto-core, fonts-noto-cjk) for Arabic,
#    Devanagari, Japanese, Korean and Simplified Chinese, regular only (the game thickens
#    it for bold). Arabic and Devanagari letters change shape with their neighbours: their
#    fonts keep the glyphs HarfBuzz's hb-shape (libharfbuzz-bin) makes of the texts, and
#    the layout rules among them. The CJK fonts need no layout rules (nor vertical
#    writing's tables).
# The whole fonts are tens of megabytes, the cut ones a few dozen kilobytes; every text
# of every language is checked against them by tests/platform/sdl/content_fonts_test.cpp
# and laid out by tests/platform/sdl/text_layout_test.cpp. A text that needs another
# character makes those tests fail: run this again.
#
#     bash tools/fonts/subset_fonts.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
if ! /usr/bin/python3 -c "import fontTools" 2>/dev/null || [ ! -d /usr/share/fonts/truetype/dejavu ] ||
    [ ! -d /usr/share/fonts/truetype/noto ] || [ ! -d /usr/share/fonts/opentype/noto ] || ! command -v hb-shape >/dev/null; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq && apt-get install -y -qq --no-install-recommends python3-fonttools fonts-dejavu-core \
        fonts-noto-core fonts-noto-cjk libharfbuzz-bin >/dev/null
fi
subset() {  # source, face number, characters file, output, layout features, more options
    /usr/bin/python3 -m fontTools.subset "$1" --font-number="$2" --text-file="$3" --layout-features="$5" \
        --desubroutinize --drop-tables+=MATH,FFTM --output-file="$4" ${6:-}
}
# The Noto fonts' texts are drawn large (the smallest some 20 pixels high), where hints
# change nothing: without them the fonts are half the size.
unhinted=--no-hinting
# The glyph ids HarfBuzz shapes the texts (file $2, one per line) into with font $1.
shaped_glyphs() {
    local text
    while IFS= read -r text; do
        [ -n "$text" ] && hb-shape --no-glyph-names --no-positions --no-clusters --script="$3" "$1" "$text"
    done < "$2" | tr -d '[]' | tr '|' '\n' | sort -un | paste -sd,
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# One line per font: the content file, then the file of its characters.
/usr/bin/python3 tools/fonts/font_characters.py content "$work" > "$work/fonts.txt"
while read -r font characters lines script; do
    case "$font" in
        fonts/DejaVuSans.ttf) subset /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf 0 "$characters" "content/$font" 'kern,liga' ;;
        fonts/DejaVuSans-Bold.ttf) subset /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf 0 "$characters" "content/$font" 'kern,liga' ;;
        fonts/NotoSansCJK*) # the collection's faces: 0 Japanese, 1 Korean, 2 Simplified Chinese
            name=$(basename "$font" .otf)
            weight=${name##*-}
            case "$name" in *jp-*) face=0 ;; *kr-*) face=1 ;; *sc-*) face=2 ;; *) echo "unknown CJK face $font" >&2; exit 1 ;; esac
            subset "/usr/share/fonts/opentype/noto/NotoSansCJK-$weight.ttc" "$face" "$characters" "content/$font" '' \
                "$unhinted --drop-tables+=GSUB,GPOS,VORG,vhea,vmtx" ;;
        fonts/Noto*)
            source="/usr/share/fonts/truetype/noto/$(basename "$font")"
            subset "$source" 0 "$characters" "content/$font" '*' \
                "$unhinted --no-layout-closure --gids=$(shaped_glyphs "$source" "$lines" "$script")" ;;
        *) echo "no source known for $font" >&2; exit 1 ;;
    esac
done < "$work/fonts.txt"
/usr/bin/python3 tools/fonts/tight_metrics.py content/fonts/Noto*.ttf content/fonts/Noto*.otf
ls -l content/fonts/
# The Noto fonts' licence (SIL Open Font License 1.1) ships beside them, from Debian's copyright file.
{
    echo "Noto Sans Arabic, Noto Sans Devanagari and Noto Sans CJK: Copyright 2010-2020 Google Inc./Google LLC"
    echo "and Adobe (Noto Sans CJK), cut down to the characters the game uses."
    echo
    /usr/bin/python3 - /usr/share/doc/fonts-noto-core/copyright <<'PY'
import sys
text = open(sys.argv[1], encoding="utf-8").read()
block = text[text.index("\nLicense: OFL-1.1\n PREAMBLE") + 1:]
lines = block.splitlines()[1:]
out = []
for line in lines:
    if line and not line.startswith(" "):
        break
    out.append("" if line.strip() == "." else line[1:])
print("\n".join(out).rstrip())
PY
} > content/fonts/Noto-LICENSE.txt
