"""The scene layout changes nothing but whitespace, and the rewrite never loses a file.

    python3 scene_json_test.py      (from this folder; ctest runs it too)
"""
import glob
import json
import os
import subprocess
import sys
import tempfile
import unittest

import scene_json

HERE = os.path.dirname(os.path.abspath(__file__))
SCENES = os.path.join(HERE, '..', '..', 'content', 'scenes')


def exact(value):
    """Differs whenever two values differ, key order and 1 against 1.0 included."""
    return json.dumps(value, ensure_ascii=False)


class Layout(unittest.TestCase):
    VALUES = {
        'numbers of every kind': {"a": [1, 1.0, -0.0, 1e-07, 2.4000000000000004, 12345678901234567890, 0.1]},
        'texts that need escapes': {"text": "He said \"hi\"\n\tand \\ left", "unicode": "café ☕"},
        'empty things': {"objects": [], "ui": {}, "name": ""},
        'long flat list': {"points": list(range(200))},
        'deep and long': {"objects": [{"name": f"Object{i}", "position": [i * 0.5, -i, 0], "children": [
            {"name": "Child", "components": [{"type": "SpriteRenderer", "sprite": "art/x.svg", "size": [1.5, 2]}] * 3}]}
            for i in range(6)]},
        'key order kept': {"z": 1, "a": 2, "m": {"b": 1, "a": 2}},
    }

    def test_parses_back_to_the_same_value_and_is_stable(self):
        for name, value in self.VALUES.items():
            with self.subTest(name):
                text = scene_json.dumps(value)
                self.assertEqual(exact(json.loads(text)), exact(value))
                self.assertEqual(scene_json.dumps(json.loads(text)), text)
                self.assertTrue(text.endswith('\n'))

    def test_lines_stay_within_the_width_where_a_member_fits(self):
        text = scene_json.dumps(self.VALUES['deep and long'])
        self.assertLessEqual(max(len(line) for line in text.splitlines()), scene_json.WIDTH)

    def test_every_real_scene_is_in_the_layout(self):
        for path in sorted(glob.glob(os.path.join(SCENES, '*.json'))):
            with self.subTest(os.path.basename(path)), open(path, encoding='utf-8') as f:
                text = f.read()
                self.assertEqual(scene_json.dumps(scene_json.loads(text)), text,
                                 'run python3 tools/scenes/format_scenes.py')

    def test_a_key_named_twice_is_refused(self):
        with self.assertRaises(ValueError):
            scene_json.loads('{"a": 1, "b": {"c": 1, "c": 2}}')

    def test_generated_numbers_lose_only_float_noise(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, 'g.json')
            scene_json.write_scene(path, {"p": [2.4000000000000004, 0.0582, 1, 1.0, 3e-07, -1.3000000000000003]})
            self.assertEqual(exact(json.load(open(path))), exact({"p": [2.4, 0.0582, 1, 1.0, 3e-07, -1.3]}))


class Rewrite(unittest.TestCase):
    def run_formatter(self, *args):
        return subprocess.run([sys.executable, os.path.join(HERE, 'format_scenes.py'), *args],
                              capture_output=True, text=True)

    def test_rewrites_once_and_leaves_what_it_cannot_read(self):
        with tempfile.TemporaryDirectory() as folder:
            files = {'loose.json': '{\n    "objects": [\n        {"name": "A",\n "position": [0, 0, 0]}\n    ]\n}\n',
                     'broken.json': '{"objects": [',
                     'twice.json': '{"name": "A", "name": "B"}'}
            paths = {}
            for name, text in files.items():
                paths[name] = os.path.join(folder, name)
                with open(paths[name], 'w') as f:
                    f.write(text)
            first = self.run_formatter(*paths.values())
            self.assertEqual(first.returncode, 1)
            self.assertIn('loose.json: rewritten', first.stdout)
            self.assertIn('broken.json: not rewritten', first.stdout)
            self.assertIn('twice.json: not rewritten: repeated key name', first.stdout)
            for name in ('broken.json', 'twice.json'):
                self.assertEqual(open(paths[name]).read(), files[name], name + ' is left as it was')
            self.assertEqual(exact(json.load(open(paths['loose.json']))), exact(json.loads(files['loose.json'])))
            again = self.run_formatter(paths['loose.json'])
            self.assertEqual((again.returncode, again.stdout), (0, ''))
            self.assertEqual(self.run_formatter('--check', paths['loose.json']).returncode, 0)


if __name__ == '__main__':
    unittest.main()
