"""The compact pictures describe the same shapes: path data reaches the very same points, a
shared attribute reaches every shape it was on, and opacity stays where it fades alone.
(That the rasteriser draws the same pixels is measured with svg_same.c.)

    python3 svg_compact_test.py      (from this folder; ctest runs it too)
"""
import glob
import os
import unittest
import xml.etree.ElementTree as ET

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


def outline(tag, a):
    """A shape's outline as absolute path segments, whichever element draws it."""
    if tag == 'path':
        return svg_compact._absolute_segments(a['d'])
    if tag == 'line':
        return svg_compact._absolute_segments(f"M{a['x1']},{a['y1']} L{a['x2']},{a['y2']}")
    if tag == 'rect' and 'rx' not in a:
        return svg_compact._absolute_segments(f"M{a['x']},{a['y']} h{a['width']} v{a['height']} h-{a['width']} z")
    if tag in ('polygon', 'polyline'):
        return svg_compact._absolute_segments('M' + a['points'] + (' Z' if tag == 'polygon' else ''))
    return None


def drawn(text):
    """What each shape draws: its outline (or its own geometry) and its paint."""
    shapes = []
    for tag, a in effective(ET.fromstring(text)):
        geometry = outline(tag, a)
        paint = {k: svg_compact._short_colour(v) for k, v in a.items()
                 if k not in ('d', 'x1', 'y1', 'x2', 'y2', 'points') and not (geometry and k in ('x', 'y', 'width', 'height'))}
        if 'opacity' in paint and paint.get('stroke', 'none') == 'none' and 'fill-opacity' not in paint:
            paint['fill-opacity'] = paint.pop('opacity')  # the same fade for a shape without a stroke
        shapes.append((geometry if geometry is not None else tag, paint))
    return shapes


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
                self.assertEqual(svg_compact._absolute_segments(short), svg_compact._absolute_segments(d), short)
                self.assertLessEqual(len(short), len(d))
                self.assertEqual(compact_path(short), short)

    def test_unreadable_data_is_kept(self):
        for d in ('M1,2 L3', 'Q1,2', 'M1,2 3,4 Z L', 'M1,2 X3,4'):
            self.assertEqual(compact_path(d), d)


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
        self.assertEqual(drawn(compact(text)), drawn(text))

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
