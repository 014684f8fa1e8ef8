"""No shipped picture gives the game's rasteriser a zero-length segment.

The rasteriser never takes a segment whose four points coincide as flat: it halves it ten levels
deep each time it draws the shape, which made the big pictures slow to rasterise. They come from
closing lines that end where they start (circles, ellipses, rounded rectangles, paths whose last
point is their first), the straight sides of pills, and lines, arcs or curves that go nowhere.
tools/art/svg_compact.py writes every shape without them; this fails, naming the file, the line
and the element, for any picture that has one all the same.

    python3 art_segments_test.py              (from this folder; ctest runs it too)
    python3 art_segments_test.py FILE ...     (says what it finds in those files)
"""
import glob
import os
import sys
import unittest
import xml.parsers.expat

from nsvg_outline import shape_outline, zero_length

ART = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'content', 'art')


def _opening_tag(tag, attributes):
    return '<' + tag + ''.join(f' {k}="{v}"' for k, v in attributes.items()) + '>'


def zero_length_segments(text):
    """'line N: <element>: the <kind> at (x, y) has length 0' for each such segment of a picture."""
    found = []
    parser = xml.parsers.expat.ParserCreate(namespace_separator=' ')

    def start(name, attributes):
        tag = name.split(' ')[-1]
        subpaths = shape_outline(tag, attributes)
        for segment in zero_length(subpaths or []):
            x, y = segment.points[0]
            found.append(f'line {parser.CurrentLineNumber}: {_opening_tag(tag, attributes)}: '
                         f'the {segment.kind} at ({x:g}, {y:g}) has length 0')

    parser.StartElementHandler = start
    parser.Parse(text, True)
    return found


class Finder(unittest.TestCase):
    """The segments of length 0 the rasteriser makes of each kind of shape, found where it makes
    them and nowhere else."""
    CASES = [  # (element, what it finds)
        ('<circle cx="5" cy="5" r="3"/>', ['closing line']),
        ('<ellipse cx="5" cy="5" rx="3" ry="2"/>', ['closing line']),
        ('<rect x="1" y="1" width="20" height="10" rx="2"/>', ['closing line']),
        ('<rect x="1" y="1" width="20" height="10" ry="5"/>', ['side', 'side', 'closing line']),
        ('<rect x="1" y="1" width="20" height="10" rx="20"/>', ['side', 'side', 'side', 'side', 'closing line']),
        ('<rect x="1" y="1" width="20" height="10"/>', []),
        ('<rect x="1" y="1" width="20" height="10" rx="0"/>', []),
        ('<polygon points="1,1 9,1 5,6 1,1"/>', ['closing line']),
        ('<polygon points="1,1 9,1 5,6"/>', []),
        ('<polyline points="1,1 9,1 5,6 1,1"/>', []),
        ('<line x1="3" y1="4" x2="3" y2="4"/>', ['line']),
        ('<path d="M1,1 L9,1 L5,6 L1,1 Z"/>', ['closing line']),
        ('<path d="M1,1 L9,1 L5,6 Z"/>', []),
        ('<path d="m6 34c-.2 4.8 8.3 21.5 12 22 3.7.5 14.1-18 18.5-18 0 0-19.1-5.7-30.5-4z"/>', ['closing line']),
        ('<path d="M1,1 C9,1 9,9 1,1 Z"/>', ['closing line']),
        ('<path d="M1,1 L5,5 l0,0 h0 v0 L5,5"/>', ['line', 'line', 'line', 'line']),
        ('<path d="M1,1 C1,1 1,1 1,1 Q1,1 1,1 L3,3"/>', ['curve', 'curve']),
        ('<path d="M1,1 C2,3 4,3 1,1"/>', []),
        ('<path d="M1,1 A4,4 0 0 1 1,1 L3,3"/>', ['arc']),
        ('<path d="M1,1 Z M2,2 L4,4"/>', []),
        ('<g><path d="M1,1 L4,4"/></g>', []),
    ]

    def test_finds_what_the_rasteriser_would_halve(self):
        for element, kinds in self.CASES:
            with self.subTest(element):
                found = zero_length_segments(f'<svg xmlns="http://www.w3.org/2000/svg">\n{element}\n</svg>')
                self.assertEqual([line.split(': the ')[1].split(' at ')[0] for line in found], kinds, found)
                self.assertTrue(all(line.startswith('line 2: <') for line in found), found)


class Pictures(unittest.TestCase):
    def test_no_picture_has_a_zero_length_segment(self):
        paths = sorted(glob.glob(os.path.join(ART, '*', '*.svg')))
        self.assertGreater(len(paths), 0, 'no pictures found in ' + ART)
        for path in paths:
            name = os.path.relpath(path, ART)
            with self.subTest(name), open(path) as f:
                found = zero_length_segments(f.read())
                self.assertEqual(found, [], f'{name} (compact it with tools/art/svg_compact.py):\n  '
                                 + '\n  '.join(found[:10]) + ('\n  ...' if len(found) > 10 else ''))


if __name__ == '__main__':
    if len(sys.argv) > 1:
        total = 0
        for path in sys.argv[1:]:
            with open(path) as f:
                found = zero_length_segments(f.read())
            total += len(found)
            for line in found:
                print(f'{path}: {line}')
        print(f'{total} zero-length segments in {len(sys.argv) - 1} files')
        sys.exit(1 if total else 0)
    unittest.main()
