"""Which characters each font of the game must hold: the texts of the languages that use
it (content/texts/*.json names a language's font; without, DejaVu Sans), and for the
game's own font also every character its other texts use (scenes, the keys' digits, the
test ads' labels).

    python3 tools/fonts/font_characters.py CONTENT_DIR WORK_DIR
prints one line per font, "fonts/X.ttf WORK_DIR/X.txt WORK_DIR/X.lines SCRIPT", after
writing those files: the characters, and every text of the font's languages one per line
(for shaping them; SCRIPT is the languages' script for shaping, or "-")."""
import json
import os
import sys

OWN_FONTS = ("fonts/DejaVuSans.ttf", "fonts/DejaVuSans-Bold.ttf")
# Space to tilde, no-break space, dashes, quotes, bullet and ellipsis: the scenes' own
# texts, the test ads' labels and the gate's keys and typed digits.
OWN_EXTRA = "".join(chr(c) for c in range(0x20, 0x7F)) + "\u00a0\u2013\u2014\u2018\u2019\u201a\u201c\u201d\u201e\u2022\u2026"


def main(content, work):
    characters = {font: set(OWN_EXTRA) for font in OWN_FONTS}
    lines = {font: [] for font in OWN_FONTS}
    scripts = {}
    folder = os.path.join(content, "texts")
    for name in sorted(os.listdir(folder)):
        with open(os.path.join(folder, name), encoding="utf-8") as f:
            table = json.load(f)
        used = set("".join(table["texts"].values())) | set(" 0123456789")
        for font in [table["font"]] if "font" in table else OWN_FONTS:
            characters.setdefault(font, set()).update(used)
            lines.setdefault(font, []).extend(t.replace("\n", " ") for t in table["texts"].values())
            scripts[font] = table.get("script", "-")
    for font, chars in sorted(characters.items()):
        path = os.path.join(work, os.path.basename(font) + ".txt")
        with open(path, "w", encoding="utf-8") as f:
            f.write("".join(sorted(c for c in chars if c not in "\n")))
        lines_path = os.path.join(work, os.path.basename(font) + ".lines")
        with open(lines_path, "w", encoding="utf-8") as f:
            f.write("\n".join(lines[font]) + "\n")
        print(font, path, lines_path, scripts.get(font, "-"))


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
