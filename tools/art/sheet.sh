#!/bin/bash
# usage: sheet.sh name dir...   -> /tmp/art/sheet-name-ns.png (the game's rasteriser, /tmp/art/nsvg
# built from nsvg.c) and sheet-name-rs.png (rsvg, where rsvg-convert is installed). The pictures come
# from this tree's content/art, or from $ART.
art=${ART:-$(cd "$(dirname "$0")/../../content/art" && pwd)}
name=$1; shift
out=/tmp/art/r/$name; rm -rf $out; mkdir -p $out/rs $out/ns
kinds=ns; command -v rsvg-convert >/dev/null && kinds="rs ns"
for d in "$@"; do
  for f in "$art"/$d/*.svg; do
    b=$(basename "$f" .svg); b=${b// /_}
    [[ $kinds == rs* ]] && { rsvg-convert -w 256 "$f" > "$out/rs/$d-$b.png" || echo "RSVG FAIL $f"; }
    /tmp/art/nsvg "$f" "$out/ns/$d-$b.png" 256 >/dev/null || echo "NSVG FAIL $f"
  done
done
for k in $kinds; do
  montage -label '%t' -pointsize 14 -background '#b8c4a8' -geometry 256x256+6+6 -tile 6x $out/$k/*.png /tmp/art/sheet-$name-$k.png
done
echo /tmp/art/sheet-$name-ns.png
