#!/usr/bin/env bash
# Writes content/fonts/ from Debian's DejaVu fonts (fonts-dejavu-core), cut down to the
# characters the game's English texts use (Basic Latin and the common typographic
# punctuation; the texts have no accented letters): the whole fonts are 1.5 MB, the cut
# ones 25 KB each, and every text the game shows is checked against them by a test
# (tests/platform/sdl/content_fonts_test.cpp). A text that needs another character
# makes that test fail: add the character here and run this again.
#
#     bash tools/fonts/subset_fonts.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
if ! /usr/bin/python3 -c "import fontTools" 2>/dev/null || [ ! -d /usr/share/fonts/truetype/dejavu ]; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq && apt-get install -y -qq --no-install-recommends python3-fonttools fonts-dejavu-core >/dev/null
fi
# Space to tilde, no-break space, dashes, quotes, bullet and ellipsis.
characters="U+0020-007E,U+00A0,U+2013-2014,U+2018-201D,U+2022,U+2026"
for font in DejaVuSans DejaVuSans-Bold; do
    /usr/bin/python3 -m fontTools.subset "/usr/share/fonts/truetype/dejavu/$font.ttf" \
        --unicodes="$characters" --layout-features='kern,liga' --desubroutinize --drop-tables+=MATH \
        --output-file="content/fonts/$font.ttf"
done
ls -l content/fonts/*.ttf
