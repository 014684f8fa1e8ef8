"""The compact pictures describe the same shapes: path data reaches the very same points, the
rasteriser builds the same outline of every shape less its segments of length 0 (and meets no
such segment), a shared attribute reaches every shape it was on, and opacity stays where it
fades alone. (That the rasteriser draws the same pixels is measured with svg_same.c.)

    python3 svg_compact_test.py      (from this folder; ctest runs it too)
"""
import glob
import os
import unittest
import xml.etree.ElementTree as ET

import nsvg_outline
import svg_compact
from svg_compact import compact, compact_path

ART = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'content', 'art')
HEAD = '<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">'


def effective(element, inherited=None):
    """(tag, every attribute the shape gets, its own and inherited) for every shape, in drawing order."""
    inherited = dict(inherited or {})
    tag = element.tag.split('}')[-1]
    own = dict(element.attrib)
    shared = {k: v for k, v in own.items() if k in svg_compact.INHERITED or k.startswith('stroke-line')}
    if tag in ('svg', 'g'):
        inherited.update(shared)
        out = []
        for child in element:
            out += effective(child, inherited)
        return out
    attributes = dict(inherited)
    attributes.update(own)
    return [(tag, attributes)]


GEOMETRY = ('d', 'x', 'y', 'width', 'height', 'rx', 'ry', 'cx', 'cy', 'r', 'x1', 'y1', 'x2', 'y2', 'points')
TOLERANCE = 0.002   # handles are written to a thousandth of a unit, and floats round


def drawn_outline(tag, a):
    """What the rasteriser fills and strokes of a shape: for each subpath its segments, less those
    of (about) length 0, which add no point, and whether its stroke closes (as it does for a subpath
    that is closed or ends where it starts)."""
    subpaths = nsvg_outline.shape_outline(tag, a)
    if subpaths is None:
        return tag
    out = []
    for subpath in subpaths:
        segments = [s.points for s in subpath.segments if not _point_like(s.points)]
        if segments:
            (x0, y0), (x1, y1) = segments[0][0], segments[-1][3]
            ends_on_start = abs(x0 - x1) < 0.01 and abs(y0 - y1) < 0.01
            out.append((segments, subpath.closed or ends_on_start))
    return out


def _point_like(points):
    """Whether all of a segment's points are within rounding of its start: too short to add a
    point to what the rasteriser draws (it keeps none within a hundredth of a pixel of the last)."""
    return all(abs(p[k] - points[0][k]) <= TOLERANCE for p in points for k in (0, 1))


def same_outline(a, b):
    """Whether two drawn outlines are the same, point for point, but for rounding."""
    if isinstance(a, str) or isinstance(b, str):
        return a == b
    return len(a) == len(b) and all(
        closed_a == closed_b and len(sa) == len(sb) and all(
            abs(pa[k] - pb[k]) <= TOLERANCE for s1, s2 in zip(sa, sb) for pa, pb in zip(s1, s2) for k in (0, 1))
        for (sa, closed_a), (sb, closed_b) in zip(a, b))


def drawn(text):
    """What each shape draws: its outline as the rasteriser builds it, and its paint."""
    shapes = []
    for tag, a in effective(ET.fromstring(text)):
        paint = {k: svg_compact._short_colour(v) for k, v in a.items() if k not in GEOMETRY}
        if 'opacity' in paint and paint.get('stroke', 'none') == 'none' and 'fill-opacity' not in paint:
            paint['fill-opacity'] = paint.pop('opacity')  # the same fade for a shape without a stroke
        shapes.append((drawn_outline(tag, a), paint))
    return shapes


def assert_draws_as_before(test, before, after):
    """Every shape of `after` draws what the same shape of `before` drew, with the same paint."""
    shapes_before, shapes_after = drawn(before), drawn(after)
    test.assertEqual(len(shapes_after), len(shapes_before))
    for (outline_before, paint_before), (outline_after, paint_after) in zip(shapes_before, shapes_after):
        test.assertEqual(paint_after, paint_before)
        test.assertTrue(same_outline(outline_after, outline_before), f'{outline_after}\nagainst\n{outline_before}')


def zero_length_in(text):
    return [(tag, s.kind) for tag, a in effective(ET.fromstring(text))
            for s in nsvg_outline.zero_length(nsvg_outline.shape_outline(tag, a) or [])]


class Paths(unittest.TestCase):
    CASES = [
        'M60,54 Q32.5,42.2 10,62 Q36.3,65.9 60,54 Z',
        'M15,3 Q24,15 24,19 A9,9 0 0 1 6,19 Q6,15 15,3 Z',
        'M390,318 H486.7 V374 A48.3,24.2 0 0 1 390,374 Z',
        'm10 10 l5 5 5 5 z m 3 3 h 2 v 2 z',
        'M0,0 L0.5,0.5 L1,1 L-0.25,-0.75 C1,2 3,4 5,6 S7,8 9,10 T11,12',
        'M1e2,3 l1 1 M5,5 10,10 15,5',
        'M-0.05,.5 l.5.5 h-.5 v-.5z',
    ]

    def test_reach_the_same_points(self):
        for d in self.CASES:
            with self.subTest(d):
                short = compact_path(d)
                drawn_segments = svg_compact._drawn_segments(svg_compact._absolute_segments(d))
                self.assertEqual(svg_compact._absolute_segments(short), drawn_segments, short)
                self.assertLessEqual(len(short), len(d))
                self.assertEqual(compact_path(short), short)

    def test_unreadable_data_is_kept(self):
        for d in ('M1,2 L3', 'Q1,2', 'M1,2 3,4 Z L', 'M1,2 X3,4'):
            self.assertEqual(compact_path(d), d)


class WithoutZeroLength(unittest.TestCase):
    """Each shape is written so that the rasteriser builds the same outline (the same segments
    from the same start, and the stroke closed or not as before) without meeting a segment of
    length 0, keeping whatever else it had."""
    CASES = [  # (what, element)
        ('circle', '<circle cx="210" cy="210" r="200" fill="#dcb07a" stroke="#3b2a4a" stroke-width="6"/>'),
        ('circle at the origin', '<circle r="4" fill="#fff"/>'),
        ('ellipse', '<ellipse cx="50" cy="40" rx="30" ry="12.5" fill="#fff" opacity="0.3"/>'),
        ('rounded rect', '<rect x="10" y="20" width="60" height="30" rx="6" fill="#f00" stroke="#000" stroke-width="2"/>'),
        ('rounded rect, ry alone', '<rect x="10" y="20" width="60" height="30" ry="6" fill="#f00"/>'),
        ('rounded rect, two radii', '<rect x="10" y="20" width="60" height="30" rx="6" ry="3" fill="#f00"/>'),
        ('square corners, rx 0', '<rect x="10" y="20" width="60" height="30" rx="0" fill="#f00"/>'),
        ('pill across', '<rect x="77.3" y="89.9" width="28" height="8" rx="4" fill="#ffd84a" stroke="#000"/>'),
        ('pill upright', '<rect x="5" y="5" width="8" height="28" rx="4" fill="#ffd84a" stroke="#000"/>'),
        ('pill, radius past half', '<rect x="5" y="5" width="28" height="8" rx="9" fill="#ffd84a"/>'),
        ('pill rounded all round', '<rect x="5" y="5" width="8" height="8" rx="4" fill="#ffd84a" stroke="#000"/>'),
        ('path closed by a line', '<path d="M10,10 L50,10 L50,40 L10,10 Z" fill="#f00" stroke="#000"/>'),
        ('relative path closed by a line', '<path d="m10.1 10.2 h40 v30 l-40-30 z m5 5 l3 0 l0 3 l-3 -3 z" fill="#f00"/>'),
        ('polygon repeating its first point', '<polygon points="10,10 50,10 30,40 10,10" fill="#f00" stroke="#000"/>'),
        ('path closed by a curve', '<path d="M10,40 Q10,10 40,10 T70,40 C70,60 10,60 10,40 Z" fill="#f00" stroke="#000"/>'),
        ('path closed by a curve, then a line', '<path d="M10,40 C10,10 70,10 10,40 Z L30,30" stroke="#000"/>'),
        ('path closed by an arc', '<path d="M10,40 A20,20 0 0 1 50,40 A20,20 0 0 1 10,40 Z M60,60 L70,70" fill="#f00"/>'),
        ('lines of length 0', '<path d="M10,10 L10,10 L20,20 h0 v0 l0,0 L30,10 M40,40 L40,40" stroke="#000"/>'),
        ('curve of length 0 before S', '<path d="M10,10 C20,0 30,0 40,10 C40,10 40,10 40,10 S60,30 70,10" stroke="#000"/>'),
        ('quad of length 0 before T', '<path d="M10,10 Q20,0 30,10 Q30,10 30,10 T50,10" stroke="#000"/>'),
        ('arc of length 0', '<path d="M10,10 L20,20 A5,5 0 0 1 20,20 L30,10" stroke="#000"/>'),
        ('line element of length 0', '<line x1="5" y1="5" x2="5" y2="5" stroke="#000" stroke-width="2"/>'),
        ('rect with a transform', '<rect x="77.3" y="89.9" width="28" height="8" rx="4" fill="#fff" transform="rotate(143.1 91.3 93.9)"/>'),
        ('circle with a transform', '<circle cx="3" cy="4" r="2.5" fill="#fff" transform="translate(10 20) scale(2)"/>'),
    ]

    def test_draw_the_same_without_zero_length_segments(self):
        for what, element in self.CASES:
            with self.subTest(what):
                before = HEAD + '<g stroke-linejoin="round" stroke-linecap="round">' + element + '</g></svg>'
                after = compact(before)
                assert_draws_as_before(self, before, after)
                self.assertEqual(zero_length_in(after), [], after)
                self.assertEqual(compact(after), after)

    def test_what_the_rasteriser_reads_otherwise_is_kept(self):
        for element in ('<circle cx="5" cy="5" r="10%"/>', '<ellipse cx="5" cy="5" rx="3" ry="0"/>',
                        '<rect x="1" y="1" width="0" height="4" rx="1"/>', '<rect x="1" y="1" width="4mm" height="4" rx="1"/>',
                        '<path d="M1,1 L1,1 L3"/>'):
            with self.subTest(element):
                text = HEAD + element + '</svg>'
                self.assertEqual(ET.fromstring(compact(text))[0].attrib, ET.fromstring(text)[0].attrib)


class Pictures(unittest.TestCase):
    def test_every_shape_draws_as_before(self):
        text = HEAD + '''<g stroke-linejoin="round" stroke-linecap="round">
<rect x="1" y="1" width="10" height="10" fill="#ffffff" stroke="#3b2a4a" stroke-width="2" opacity="0.5"/>
<circle cx="5" cy="5" r="3" fill="#ffffff" stroke="#3b2a4a" stroke-width="2"/>
<ellipse cx="5" cy="5" rx="3" ry="2" fill="#ffffff" opacity="0.3"/>
<line x1="0" y1="0" x2="10" y2="10" stroke="#3b2a4a" stroke-width="2"/>
<polygon points="1,1 5,1 3,4" fill="#ff0000" opacity="0.3"/>
<path d="M1,1 L2,2" fill="url(#g)" opacity="0.4"/>
<g transform="translate(5 5)"><rect x="0" y="0" width="4" height="4" rx="1" fill="#ff0000"/><rect x="1" y="1" width="4" height="4" rx="1" fill="#ff0000"/></g>
</g></svg>'''
        assert_draws_as_before(self, text, compact(text))

    def test_opacity_stays_on_each_stroked_shape(self):
        text = HEAD + '<g stroke="#000000" stroke-width="2"><circle cx="1" cy="1" r="1" opacity="0.5"/><circle cx="3" cy="1" r="1" opacity="0.5"/></g></svg>'
        for element in ET.fromstring(compact(text)).iter():
            if element.tag.endswith('}g'):
                self.assertNotIn('opacity', element.attrib)

    def test_every_real_picture_is_compact_and_stays_so(self):
        for path in sorted(glob.glob(os.path.join(ART, '*', '*.svg'))):
            with self.subTest(os.path.relpath(path, ART)), open(path) as f:
                text = f.read()
                self.assertEqual(compact(text), text, 'written through tools/art/lib.py, which compacts')


if __name__ == '__main__':
    unittest.main()
