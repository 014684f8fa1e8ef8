#!/usr/bin/env bash
# Plays the whole game with the autoplay, from the title on a fresh settings file whose
# privacy notice is already acknowledged, with a screenshot every few seconds, and lays
# the screenshots of each scene out on one contact sheet per scene, in the order played:
#
#     bash tools/contact_sheet/contact_sheet.sh [OUT_DIR] [SECONDS_BETWEEN_SHOTS] [SIZE]
#
# OUT_DIR (default /tmp/foodtruck-contact-sheets) gets sheet-NN-<scene>.png, the raw
# shots in shots/, and the run's log. Needs the game built in build/ and ImageMagick
# (installed here when missing).
set -euo pipefail
cd "$(dirname "$0")/../.."
out="${1:-/tmp/foodtruck-contact-sheets}"
every="${2:-4}"
size="${3:-1280x720}"
game=build/foodtruck

[ -x "$game" ] || { echo "build the game first: cmake -S . -B build && cmake --build build" >&2; exit 2; }
if ! command -v montage >/dev/null; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq && apt-get install -y -qq --no-install-recommends imagemagick >/dev/null
fi

rm -rf "$out" && mkdir -p "$out/shots"
echo '{"PrivacyPolicyPanelShownOnce":1}' > "$out/settings.json"
set +e
"$game" --headless --autoplay --seconds 3000 --size "$size" --settings "$out/settings.json" \
    --screenshot "$out/shots" --screenshot-every "$every" --log "$out/run.log" > /dev/null 2> "$out/stderr.log"
code=$?
set -e
echo "autoplay ended with exit code $code (0: every level finished)"

# index.tsv: file, game time, scene. A scene played twice gets a sheet per visit.
sheet=0
previous=""
files=()
flush() {
    [ ${#files[@]} -gt 0 ] || return 0
    sheet=$((sheet + 1))
    local name
    name=$(printf '%s/sheet-%02d-%s.png' "$out" "$sheet" "$previous")
    montage "${files[@]}" -tile 6x -geometry 320x180+4+4 -background '#202020' \
        -font DejaVu-Sans -title "$previous" -fill white "$name"
    echo "$name: ${#files[@]} shots"
    files=()
}
while IFS=$'\t' read -r file time scene; do
    if [ "$scene" != "$previous" ]; then flush; previous="$scene"; fi
    files+=("$out/shots/$file")
done < "$out/shots/index.tsv"
flush
exit "$code"
