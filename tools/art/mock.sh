#!/bin/bash
# mock scene: args bg then "file wu x y" lines on stdin (units, top-left, screen coords 17.78x10)
U=72; bg=$1; out=$2
./nsvg "/work/main/content/art/$bg.svg" mock/bg.png $((224*U/10)) >/dev/null
convert mock/bg.png -gravity center -crop 1280x720+0+0 +repage mock/scene.png
while read f w x y; do
  [ -z "$f" ] && continue
  ./nsvg "/work/main/content/art/$f.svg" mock/el.png $(python3 -c "print(round($w*$U))") >/dev/null
  convert mock/scene.png mock/el.png -geometry +$(python3 -c "print(round($x*$U))")+$(python3 -c "print(round($y*$U))") -composite mock/scene.png
done
cp mock/scene.png $out
