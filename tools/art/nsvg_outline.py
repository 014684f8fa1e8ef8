"""The outline the game's rasteriser (nanosvg, inside SDL_image) builds from one SVG shape.

The rasteriser turns every line, arc and curve into a cubic Bézier segment and works on those.
This module builds the same segments from a shape's attributes, in the rasteriser's own float
(32-bit) arithmetic, so that tools can see a picture as the rasteriser will:

- `shape_outline(tag, attributes)` gives a shape's subpaths, each a list of `Segment`s (what
  drew it and its four points) and whether it is closed, or None for anything else.
- `zero_length(subpaths)` gives the segments whose four points coincide. The rasteriser never
  accepts such a segment as flat and halves it ten levels deep (about 2047 calls) each time it
  draws the shape, for the fill and again for the stroke.

Points are in the shape's own coordinates: its `transform` is left out, as it moves every point
of a segment alike and so never makes a segment longer or shorter than zero.
"""
import math
import re
import struct
from collections import namedtuple

Segment = namedtuple('Segment', 'kind points')   # points: four (x, y) of 32-bit floats
Subpath = namedtuple('Subpath', 'segments closed')

KAPPA90 = struct.unpack('f', struct.pack('f', 0.5522847493))[0]   # a quarter circle's handle length


def f32(value):
    """`value` rounded to a 32-bit float, as the rasteriser stores every number."""
    return struct.unpack('f', struct.pack('f', value))[0]


def _add(a, b):
    return f32(a + b)


def _sub(a, b):
    return f32(a - b)


def _mul(a, b):
    return f32(a * b)


def _div(a, b):
    return f32(a / b)


# --- numbers, as the rasteriser reads them -----------------------------------------------------

_SPACE = ' \t\n\v\f\r'


def _number_end(text, i):
    """Where the number starting at text[i] ends: sign, digits, fraction, exponent."""
    if i < len(text) and text[i] in '+-':
        i += 1
    while i < len(text) and text[i].isdigit():
        i += 1
    if i < len(text) and text[i] == '.':
        i += 1
        while i < len(text) and text[i].isdigit():
            i += 1
    if i < len(text) and text[i] in 'eE' and text[i + 1:i + 2] not in ('m', 'x'):
        i += 1
        if i < len(text) and text[i] in '+-':
            i += 1
        while i < len(text) and text[i].isdigit():
            i += 1
    return i


def parse_number(item):
    """The float the rasteriser reads from a number's text (integer and fraction in double)."""
    sign, i = 1.0, 0
    if item[:1] in ('+', '-'):
        sign = -1.0 if item[0] == '-' else 1.0
        i = 1
    start = i
    while i < len(item) and item[i].isdigit():
        i += 1
    value = float(int(item[start:i])) if i > start else 0.0
    digits = i > start
    if item[i:i + 1] == '.':
        i += 1
        start = i
        while i < len(item) and item[i].isdigit():
            i += 1
        if i > start:
            value += int(item[start:i]) / math.pow(10.0, i - start)
            digits = True
    if not digits:
        return 0.0
    exponent = re.match(r'[eE]([-+]?\d+)', item[i:])
    if exponent:
        value *= math.pow(10.0, int(exponent.group(1)))
    return f32(value * sign)


def _items(text):
    """Path items as the rasteriser splits them: numbers and one-letter commands."""
    i = 0
    while True:
        while i < len(text) and (text[i] in _SPACE or text[i] == ','):
            i += 1
        if i >= len(text):
            return
        if text[i] in '+-.' or text[i].isdigit():
            end = _number_end(text, i)
            yield text[i:end]
            i = end
        else:
            yield text[i]
            i += 1


def _is_coordinate(item):
    body = item[1:] if item[:1] in ('+', '-') else item
    return body[:1].isdigit() or body[:1] == '.'


def _attribute_number(value):
    """A geometry attribute as the rasteriser reads it, or None when it has units to convert."""
    end = _number_end(value, 0)
    if value[end:].strip() not in ('', 'px'):
        return None
    return parse_number(value[:end])


# --- building subpaths, as the rasteriser's parser does ----------------------------------------

class _Outline:
    """The parser's list of points (a start and three per segment) and the finished subpaths."""

    def __init__(self):
        self.points, self.kinds, self.subpaths = [], [], []

    def move_to(self, x, y):
        if self.points:
            self.points[-1] = (x, y)
        else:
            self.points.append((x, y))

    def line_to(self, x, y, kind):
        if not self.points:
            return
        px, py = self.points[-1]
        dx, dy = _sub(x, px), _sub(y, py)
        self.cubic_to(_add(px, _div(dx, 3.0)), _add(py, _div(dy, 3.0)),
                      _sub(x, _div(dx, 3.0)), _sub(y, _div(dy, 3.0)), x, y, kind)

    def cubic_to(self, x1, y1, x2, y2, x, y, kind):
        if self.points:
            self.points += [(x1, y1), (x2, y2), (x, y)]
            self.kinds.append(kind)

    def add_path(self, closed):
        """Ends the subpath; a closed one gets a line back to its first point."""
        if len(self.points) >= 4:
            if closed:
                self.line_to(*self.points[0], 'closing line')
            segments = [Segment(kind, tuple(self.points[3 * k:3 * k + 4])) for k, kind in enumerate(self.kinds)]
            self.subpaths.append(Subpath(segments, bool(closed)))
        self.points, self.kinds = [], []


def _arc_to(outline, x1, y1, args):
    """An elliptical arc as the rasteriser splits it: at most 90 degrees a cubic segment."""
    rx, ry = abs(args[0]), abs(args[1])
    rotation = args[2] / 180.0 * math.pi
    large, sweep = abs(args[3]) > 1e-6, abs(args[4]) > 1e-6
    x2, y2 = args[5], args[6]
    dx, dy = _sub(x1, x2), _sub(y1, y2)
    if math.hypot(dx, dy) < 1e-6 or rx < 1e-6 or ry < 1e-6:
        outline.line_to(x2, y2, 'arc')   # the rasteriser draws a line in its place
        return
    sin_r, cos_r = math.sin(rotation), math.cos(rotation)
    x1p = cos_r * dx / 2 + sin_r * dy / 2
    y1p = -sin_r * dx / 2 + cos_r * dy / 2
    d = x1p ** 2 / rx ** 2 + y1p ** 2 / ry ** 2
    if d > 1:
        rx, ry = rx * math.sqrt(d), ry * math.sqrt(d)
    sa = max(0.0, rx * rx * ry * ry - rx * rx * y1p * y1p - ry * ry * x1p * x1p)
    sb = rx * rx * y1p * y1p + ry * ry * x1p * x1p
    s = math.sqrt(sa / sb) if sb > 0 else 0.0
    if large == sweep:
        s = -s
    cxp, cyp = s * rx * y1p / ry, s * -ry * x1p / rx
    cx = (x1 + x2) / 2 + cos_r * cxp - sin_r * cyp
    cy = (y1 + y2) / 2 + sin_r * cxp + cos_r * cyp

    def angle(ux, uy, vx, vy):
        r = max(-1.0, min(1.0, (ux * vx + uy * vy) / (math.hypot(ux, uy) * math.hypot(vx, vy))))
        return (-1.0 if ux * vy < uy * vx else 1.0) * math.acos(r)

    ux, uy = (x1p - cxp) / rx, (y1p - cyp) / ry
    vx, vy = (-x1p - cxp) / rx, (-y1p - cyp) / ry
    a1, da = angle(1.0, 0.0, ux, uy), angle(ux, uy, vx, vy)
    if not sweep and da > 0:
        da -= 2 * math.pi
    elif sweep and da < 0:
        da += 2 * math.pi
    divisions = int(abs(da) / (math.pi / 2) + 1.0)
    half = da / divisions / 2
    half = half * 0.5 if -1e-3 < half < 1e-3 else (1 - math.cos(half)) / math.sin(half)
    kappa = math.copysign(abs(4.0 / 3.0 * half), da)

    def at(a):
        ex, ey = math.cos(a) * rx, math.sin(a) * ry
        tx, ty = -math.sin(a) * rx * kappa, math.cos(a) * ry * kappa
        return (cx + ex * cos_r - ey * sin_r, cy + ex * sin_r + ey * cos_r,
                tx * cos_r - ty * sin_r, tx * sin_r + ty * cos_r)

    px, py, ptx, pty = at(a1)
    for i in range(1, divisions + 1):
        x, y, tx, ty = at(a1 + da * i / divisions)
        outline.cubic_to(f32(px + ptx), f32(py + pty), f32(x - tx), f32(y - ty), f32(x), f32(y), 'arc')
        px, py, ptx, pty = x, y, tx, ty


_ARGUMENTS = {'M': 2, 'L': 2, 'T': 2, 'H': 1, 'V': 1, 'Q': 4, 'S': 4, 'C': 6, 'A': 7, 'Z': 0}


def path_outline(d):
    """The subpaths the rasteriser builds from path data (it skips what it cannot read)."""
    outline = _Outline()
    command, args, wanted, started = None, [], 0, False
    x = y = x2 = y2 = 0.0          # the current point and the last control point
    for item in _items(d):
        if command is not None and _is_coordinate(item):
            args.append(parse_number(item))
            if len(args) < wanted:
                continue
            relative = command.islower()
            c = command.upper()
            ox, oy = (x, y) if relative else (0.0, 0.0)

            def point(k):
                return _add(ox, args[k]), _add(oy, args[k + 1])
            if c == 'M':
                x, y = point(0)
                outline.move_to(x, y)
                command, wanted, started = ('l' if relative else 'L'), 2, True
                x2, y2 = x, y
            elif c in 'LHV':
                if c == 'L':
                    x, y = point(0)
                elif c == 'H':
                    x = _add(ox, args[0])
                else:
                    y = _add(oy, args[0])
                outline.line_to(x, y, 'line')
                x2, y2 = x, y
            elif c in 'CS':
                if c == 'C':
                    (c1x, c1y), (x2, y2), end = point(0), point(2), point(4)
                else:
                    c1x, c1y = _sub(_mul(2.0, x), x2), _sub(_mul(2.0, y), y2)
                    (x2, y2), end = point(0), point(2)
                outline.cubic_to(c1x, c1y, x2, y2, *end, 'curve')
                x, y = end
            elif c in 'QT':
                if c == 'Q':
                    (qx, qy), end = point(0), point(2)
                else:
                    qx, qy = _sub(_mul(2.0, x), x2), _sub(_mul(2.0, y), y2)
                    end = point(0)
                two_thirds = _div(2.0, 3.0)
                outline.cubic_to(_add(x, _mul(two_thirds, _sub(qx, x))), _add(y, _mul(two_thirds, _sub(qy, y))),
                                 _add(end[0], _mul(two_thirds, _sub(qx, end[0]))),
                                 _add(end[1], _mul(two_thirds, _sub(qy, end[1]))), *end, 'curve')
                x2, y2 = qx, qy
                x, y = end
            elif c == 'A':
                end = point(5)
                _arc_to(outline, x, y, args[:5] + list(end))
                x, y = x2, y2 = end
            args = []
            continue
        command = item[0]
        if command in 'Mm':
            outline.add_path(False)
        elif not started:
            command = None
        if command in ('Z', 'z'):
            if outline.points:
                x, y = x2, y2 = outline.points[0]
                outline.add_path(True)
            outline.move_to(x, y)
        args = []
        wanted = _ARGUMENTS.get(command.upper()) if command else None
        if wanted is None:
            command, wanted = None, 0
    outline.add_path(False)
    return outline.subpaths


def _numbers(attributes, names):
    """The named attributes as the rasteriser reads them (0 when missing), or None if one has units."""
    values = [_attribute_number(attributes[k]) if k in attributes else 0.0 for k in names]
    return None if None in values else values


def _rect_outline(attributes):
    values = _numbers(attributes, ('x', 'y', 'width', 'height'))
    if values is None:
        return None
    x, y, w, h = values
    radii = [_attribute_number(attributes[k]) if k in attributes else -1.0 for k in ('rx', 'ry')]
    if None in radii:
        return None
    rx, ry = [abs(r) if k in attributes else r for k, r in zip(('rx', 'ry'), radii)]
    if rx < 0 < ry:   # one radius given: both are it
        rx = ry
    if ry < 0 < rx:
        ry = rx
    rx, ry = min(max(rx, 0.0), _div(w, 2.0)), min(max(ry, 0.0), _div(h, 2.0))   # a pill at most
    if w == 0 or h == 0:
        return []
    outline = _Outline()
    right, bottom = _add(x, w), _add(y, h)
    if rx < 0.00001 or ry < 0.0001:
        outline.move_to(x, y)
        for px, py in ((right, y), (right, bottom), (x, bottom)):
            outline.line_to(px, py, 'side')
    else:
        k = _sub(1.0, KAPPA90)
        hx, hy = _mul(rx, k), _mul(ry, k)          # from a corner's end to its handle
        outline.move_to(_add(x, rx), y)
        outline.line_to(_sub(right, rx), y, 'side')
        outline.cubic_to(_sub(right, hx), y, right, _add(y, hy), right, _add(y, ry), 'corner')
        outline.line_to(right, _sub(bottom, ry), 'side')
        outline.cubic_to(right, _sub(bottom, hy), _sub(right, hx), bottom, _sub(right, rx), bottom, 'corner')
        outline.line_to(_add(x, rx), bottom, 'side')
        outline.cubic_to(_add(x, hx), bottom, x, _sub(bottom, hy), x, _sub(bottom, ry), 'corner')
        outline.line_to(x, _add(y, ry), 'side')
        outline.cubic_to(x, _add(y, hy), _add(x, hx), y, _add(x, rx), y, 'corner')
    outline.add_path(True)
    return outline.subpaths


def _ellipse_outline(cx, cy, rx, ry):
    """Four quarters from the rightmost point, clockwise on screen (y grows downwards)."""
    outline = _Outline()
    kx, ky = _mul(rx, KAPPA90), _mul(ry, KAPPA90)
    outline.move_to(_add(cx, rx), cy)
    outline.cubic_to(_add(cx, rx), _add(cy, ky), _add(cx, kx), _add(cy, ry), cx, _add(cy, ry), 'quarter')
    outline.cubic_to(_sub(cx, kx), _add(cy, ry), _sub(cx, rx), _add(cy, ky), _sub(cx, rx), cy, 'quarter')
    outline.cubic_to(_sub(cx, rx), _sub(cy, ky), _sub(cx, kx), _sub(cy, ry), cx, _sub(cy, ry), 'quarter')
    outline.cubic_to(_add(cx, kx), _sub(cy, ry), _add(cx, rx), _sub(cy, ky), _add(cx, rx), cy, 'quarter')
    outline.add_path(True)
    return outline.subpaths


def _poly_outline(points, closed):
    outline = _Outline()
    numbers = [parse_number(item) for item in _items(points)]
    for k in range(0, len(numbers) - 1, 2):
        if k == 0:
            outline.move_to(numbers[0], numbers[1])
        else:
            outline.line_to(numbers[k], numbers[k + 1], 'line')
    outline.add_path(closed)
    return outline.subpaths


def shape_outline(tag, attributes):
    """A shape's subpaths as the rasteriser builds them; None for what is no shape (or has units)."""
    if tag == 'path':
        return path_outline(attributes['d']) if 'd' in attributes else []
    if tag == 'rect':
        return _rect_outline(attributes)
    if tag == 'circle':
        values = _numbers(attributes, ('cx', 'cy', 'r'))
        if values is None:
            return None
        cx, cy, r = values
        return _ellipse_outline(cx, cy, abs(r), abs(r)) if abs(r) > 0 else []
    if tag == 'ellipse':
        values = _numbers(attributes, ('cx', 'cy', 'rx', 'ry'))
        if values is None:
            return None
        cx, cy, rx, ry = values
        return _ellipse_outline(cx, cy, abs(rx), abs(ry)) if abs(rx) > 0 and abs(ry) > 0 else []
    if tag == 'line':
        values = _numbers(attributes, ('x1', 'y1', 'x2', 'y2'))
        if values is None:
            return None
        outline = _Outline()
        outline.move_to(values[0], values[1])
        outline.line_to(values[2], values[3], 'line')
        outline.add_path(False)
        return outline.subpaths
    if tag in ('polygon', 'polyline'):
        return _poly_outline(attributes.get('points', ''), tag == 'polygon')
    return None


def zero_length(subpaths):
    """The segments whose four points coincide, which the rasteriser halves ten levels deep."""
    return [segment for subpath in subpaths for segment in subpath.segments
            if all(p == segment.points[0] for p in segment.points)]
