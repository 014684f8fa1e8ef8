#!/bin/bash
# usage: sheet.sh name dir...   -> /tmp/art/sheet-name.png (rsvg) and sheet-name-nsvg.png
name=$1; shift
out=/tmp/art/r/$name; rm -rf $out; mkdir -p $out/rs $out/ns
for d in "$@"; do
  for f in /work/main/content/art/$d/*.svg; do
    b=$(basename "$f" .svg); b=${b// /_}
    rsvg-convert -w 256 "$f" > "$out/rs/$d-$b.png" || echo "RSVG FAIL $f"
    /tmp/art/nsvg "$f" "$out/ns/$d-$b.png" 256 >/dev/null || echo "NSVG FAIL $f"
  done
done
for k in rs ns; do
  montage -label '%t' -pointsize 14 -background '#b8c4a8' -geometry 256x256+6+6 -tile 6x $out/$k/*.png /tmp/art/sheet-$name-$k.png
done
echo /tmp/art/sheet-$name-rs.png
