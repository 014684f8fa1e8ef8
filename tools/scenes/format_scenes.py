"""Rewrites scene files in the one layout of scene_json.py, changing nothing but whitespace.

    python3 tools/scenes/format_scenes.py            # every file in content/scenes/
    python3 tools/scenes/format_scenes.py FILE ...   # just these
    python3 tools/scenes/format_scenes.py --check    # lists files not in the layout, exit 1 if any

Each file is parsed before and after its rewrite and the two values compared (key order and
number types included); a file that does not parse, names a key twice or would change is left
as it was and named, and the run ends with exit code 1. Running it again changes nothing.
"""
import glob
import json
import os
import sys

import scene_json

SCENES = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'content', 'scenes')


def _exact(value):
    """A text that differs whenever two values differ, also in key order and 1 against 1.0."""
    return json.dumps(value, ensure_ascii=False)


def format_file(path, check_only):
    """Returns 'same', 'rewritten' (or, checking, 'differs'), or an error text."""
    with open(path, encoding='utf-8') as f:
        before = f.read()
    try:
        value = scene_json.loads(before)
    except ValueError as e:
        return f'not rewritten: {e}'
    after = scene_json.dumps(value)
    if after == before:
        return 'same'
    if _exact(scene_json.loads(after)) != _exact(value):
        return 'not rewritten: the rewrite would change its value'
    if check_only:
        return 'differs'
    with open(path, 'w', encoding='utf-8') as f:
        f.write(after)
    return 'rewritten'


def main(args):
    check_only = '--check' in args
    paths = [a for a in args if a != '--check'] or sorted(glob.glob(os.path.join(SCENES, '*.json')))
    failed = False
    for path in paths:
        outcome = format_file(path, check_only)
        if outcome != 'same':
            print(f'{os.path.relpath(path)}: {outcome}')
        failed |= outcome.startswith('not') or outcome == 'differs'
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
