"""Writes an SVG picture for the game's rasteriser: the same pixels, in few bytes, and nothing that slows it.

- Neighbouring shapes that repeat the same fill, stroke, stroke width or fill/stroke opacity
  are put in a group that states it once (these are inherited, so each shape still gets the
  same value); groups inside groups are treated the same way.
- #rrggbb colours that are #rgb colours are written short; polygons, polylines, lines and
  square-cornered rectangles are paths (the rasteriser makes the same outline of each).
- No shape gives the rasteriser a segment of length 0, which it halves ten levels deep every
  time it draws the shape (see _drawn_segments): circles, ellipses and rounded rectangles are
  paths of the very segments the rasteriser makes of them, from the same start, less the
  closing line that ends where it starts and a pill's sides of length 0; path data loses its
  lines, arcs and curves that go nowhere, and the closing line that ends on its start.
- A shape without a stroke gets its opacity as fill-opacity (the same for a shape that only
  fills), which groups can share.
- Path data is written with the shorter of absolute and relative coordinates for each
  segment (arcs absolute), numbers without leading zeros and separators only where needed.
  The relative coordinates are exact differences of the absolute ones (decimal arithmetic).
- One element of the picture's top group a line; nothing else changes.

`opacity` itself is never moved to a group: it is not inherited, and on a group it would fade
the shapes together rather than one by one. A picture rasterised before and after is the same
but for float rounding in a few edge pixels (tools/art/svg_same.c measures it): mostly a few
/255, but a control point a ten-thousandth of a unit off can tip the rasteriser into halving a
curve once more or less, which moves that bit of edge by up to a seventh of a pixel.

    python3 svg_compact.py FILE ...    # rewrites the files in place
"""
import re
import sys
import xml.etree.ElementTree as ET
from decimal import Decimal

SVG_NS = 'http://www.w3.org/2000/svg'
INHERITED = ('fill', 'stroke', 'stroke-width', 'fill-opacity', 'stroke-opacity')
COLOUR_ATTRIBUTES = ('fill', 'stroke', 'stop-color')
GROUP_COST = len('<g></g>')


def _tag(element):
    return element.tag.split('}')[-1]


def _short_colour(value):
    m = re.fullmatch(r'#([0-9a-fA-F])\1([0-9a-fA-F])\2([0-9a-fA-F])\3', value)
    return '#' + m.group(1) + m.group(2) + m.group(3) if m else value


def _shared(element):
    """The inherited attributes a group may take from this element."""
    return {k: v for k, v in element.attrib.items() if k in INHERITED and not v.startswith('url(')}


def _saving(count, attributes):
    return (count - 1) * sum(len(f' {k}="{v}"') for k, v in attributes.items()) - GROUP_COST


def _best_run(children, start):
    """The longest-paying run of children from `start` and what they share."""
    common = _shared(children[start])
    best_end, best_attributes, best_saving = start + 1, {}, 0
    end = start + 1
    while common and end < len(children):
        common = {k: v for k, v in common.items() if children[end].attrib.get(k) == v}
        end += 1
        if common and _saving(end - start, common) > best_saving:
            best_end, best_attributes, best_saving = end, dict(common), _saving(end - start, common)
    return best_end, best_attributes


def group_shared(element):
    """Puts runs of children that repeat inherited attributes into groups, depth first."""
    for child in element:
        group_shared(child)
    children = list(element)
    if len(children) < 2:
        return
    regrouped, i = [], 0
    while i < len(children):
        end, shared = _best_run(children, i)
        if not shared:
            regrouped.append(children[i])
            i += 1
            continue
        group = ET.Element(f'{{{SVG_NS}}}g', shared)
        for child in children[i:end]:
            for k in shared:
                del child.attrib[k]
            group.append(child)
        group_shared(group)
        regrouped.append(group)
        i = end
    for child in children:
        element.remove(child)
    element.extend(regrouped)


_PATH_TOKEN = re.compile(r'[MmLlHhVvCcSsQqTtAaZz]|[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?')
_PATH_ARGUMENTS = {'M': 2, 'L': 2, 'H': 1, 'V': 1, 'C': 6, 'S': 4, 'Q': 4, 'T': 2, 'A': 7, 'Z': 0}


def _path_number(value):
    text = format(value.normalize(), 'f')
    if '.' in text:
        text = text.rstrip('0').rstrip('.')
    if text in ('-0', ''):
        return '0'
    if text.startswith('0.'):
        return text[1:]
    if text.startswith('-0.'):
        return '-' + text[2:]
    return text


def _path_numbers(numbers):
    """Numbers one after the other, with a comma only where the next would run into the last."""
    out, last = '', ''
    for text in numbers:
        if last and not (text[0] == '-' or (text[0] == '.' and '.' in last)):
            out += ','
        out += text
        last = text
    return out


def _absolute_segments(d):
    """(command, absolute numbers) for every segment of a path, or None if it does not parse."""
    tokens = _PATH_TOKEN.findall(d)
    if ''.join(tokens) != re.sub(r'[\s,]', '', d):
        return None
    segments, i, command = [], 0, None
    x = y = start_x = start_y = Decimal(0)
    while i < len(tokens):
        if tokens[i].isalpha():
            command = tokens[i]
            i += 1
        elif command is None or command in 'Zz':
            return None
        upper = command.upper()
        count = _PATH_ARGUMENTS[upper]
        arguments = tokens[i:i + count]
        if len(arguments) < count or any(t.isalpha() for t in arguments):
            return None
        values = [Decimal(t) for t in arguments]
        i += count
        relative = command.islower()
        if upper == 'Z':
            x, y = start_x, start_y
            segments.append(('Z', []))
        elif upper == 'H':
            x = values[0] + (x if relative else 0)
            segments.append(('H', [x]))
        elif upper == 'V':
            y = values[0] + (y if relative else 0)
            segments.append(('V', [y]))
        elif upper == 'A':
            end_x, end_y = values[5] + (x if relative else 0), values[6] + (y if relative else 0)
            segments.append(('A', values[:5] + [end_x, end_y]))
            x, y = end_x, end_y
        else:
            points = [v + ((x if k % 2 == 0 else y) if relative else 0) for k, v in enumerate(values)]
            segments.append((upper, points))
            x, y = points[-2], points[-1]
        if upper == 'M':
            start_x, start_y = x, y
            command = 'l' if relative else 'L'   # coordinates after a moveto draw lines
    return segments


def _end_point(command, values, x, y):
    if command == 'H':
        return values[0], y
    if command == 'V':
        return x, values[0]
    return values[-2], values[-1]


def _reflected(x, y, control):
    return 2 * x - control[0], 2 * y - control[1]


def _first_controls(command, values, x, y, control):
    """The control points of a curve before its end, with those of S and T written out as the
    rasteriser reflects them: from the last control point of whatever segment came before."""
    if command in 'CQ':
        points = values[:-2]
    elif command == 'S':
        points = list(_reflected(x, y, control)) + values[:2]
    else:   # T
        points = list(_reflected(x, y, control))
    return [(points[k], points[k + 1]) for k in range(0, len(points), 2)]


def _drawn_segments(segments):
    """The segments of a path less those the rasteriser would find to have length 0.

    It makes every segment a cubic one, and one whose four points coincide it never takes as
    flat: it halves it ten levels deep (some 2047 calls) every time it draws the shape. So
    - lines, arcs and curves that end where they start, with their control points there too,
      are left out (an S or T just after one is written out as the C or Q the rasteriser made
      of it, as its reflected control point came from the segment left out);
    - a closed subpath whose last line ends on its start leaves that line to Z;
    - a closed subpath whose last curve ends on its start loses its Z, whose line would have
      length 0. The rasteriser fills every subpath as closed and strokes one that ends on its
      start as closed too, joins and all, so the pixels stay the same (with the art's round
      caps, any renderer's do). A subpath that follows without a moveto starts at that point,
      so in that case the Z becomes a moveto.
    """
    out = []
    x = y = start_x = start_y = Decimal(0)
    control = (x, y)        # the last control point, which the rasteriser reflects for S and T
    drawn_in_subpath = 0    # segments kept since the subpath began
    left_out = False        # the segment before was left out
    for i, (command, values) in enumerate(segments):
        if command == 'M':
            out.append((command, values))
            x, y = start_x, start_y = values
            control, drawn_in_subpath, left_out = (x, y), 0, False
            continue
        if command == 'Z':
            if drawn_in_subpath and (x, y) == (start_x, start_y):
                last_command = out[-1][0]
                if last_command in 'LHV':
                    out.pop()
                    out.append((command, values))
                elif i + 1 < len(segments) and segments[i + 1][0] != 'M':
                    out.append(('M', [start_x, start_y]))
            else:
                out.append((command, values))
            x, y = start_x, start_y
            control, drawn_in_subpath, left_out = (x, y), 0, False
            continue
        end = _end_point(command, values, x, y)
        if command in 'CSQT':
            controls = _first_controls(command, values, x, y, control)
            goes_nowhere = end == (x, y) and all(point == (x, y) for point in controls)
            next_control = controls[-1] if command in 'CS' else controls[0]
        else:
            goes_nowhere = end == (x, y)
            next_control = end
        if goes_nowhere:
            left_out = True
        else:
            if left_out and command in 'ST':
                command, values = ('C' if command == 'S' else 'Q'), [x, y] + values
            out.append((command, values))
            drawn_in_subpath += 1
            left_out = False
        x, y = end
        control = next_control
    return out


def compact_path(d):
    """Path data in fewer characters, describing the same outline without the segments of length
    0 that slow the rasteriser; unreadable data is kept."""
    segments = _absolute_segments(d)
    if segments is None:
        return d
    return _written_path(_drawn_segments(segments))


def _written_path(segments):
    """Absolute segments as path data, each in the shorter of its absolute and relative forms."""
    out, previous = '', None
    x = y = start_x = start_y = Decimal(0)
    for command, values in segments:
        if command == 'Z':
            forms = [('z', [])]
            x, y = start_x, start_y
        else:
            if command == 'H':
                relative = [values[0] - x]
            elif command == 'V':
                relative = [values[0] - y]
            elif command == 'A':
                relative = values[:5] + [values[5] - x, values[6] - y]
            else:
                relative = [v - (x if k % 2 == 0 else y) for k, v in enumerate(values)]
            # An arc whose ends are about a diameter apart is placed by tiny differences in its
            # end point: arcs keep their absolute end points, as the rasteriser got them before.
            forms = [(command, values)] + ([] if command == 'A' else [(command.lower(), relative)])
            if command == 'H':
                x = values[0]
            elif command == 'V':
                y = values[0]
            else:
                x, y = values[-2], values[-1]
            if command == 'M':
                start_x, start_y = x, y
        best = None
        for letter, numbers in forms:
            texts = [_path_number(v) for v in numbers]
            if letter.upper() == 'A':   # the flags stay apart: not every reader splits "01"
                body = _path_numbers(texts[:3]) + ',' + texts[3] + ',' + texts[4] + ',' + _path_numbers(texts[5:])
            else:
                body = _path_numbers(texts)
            repeat = letter == previous and letter not in 'Mm'
            if repeat and body and not (body[0] == '-' or (body[0] == '.' and '.' in last_number)):
                body = ',' + body
            text = (body if repeat else letter + body)
            if best is None or len(text) < len(best[0]):
                best = (text, letter, texts[-1] if texts else '')
        out += best[0]
        previous = best[1]
        last_number = best[2]
    return out


SHAPES = ('rect', 'circle', 'ellipse', 'path', 'line', 'polygon', 'polyline')


def _replace_attribute(element, old, new, value):
    """Renames an attribute in its place, so the attribute order stays."""
    attributes = [(new if k == old else k, value if k == old else v) for k, v in element.attrib.items()]
    element.attrib.clear()
    element.attrib.update(attributes)


def _as_path(element, geometry, d):
    """The element as a path with outline `d`, in place of its geometry attributes."""
    present = [k for k in geometry if k in element.attrib]
    _replace_attribute(element, present[0], 'd', d)
    for k in present[1:]:
        del element.attrib[k]
    element.tag = f'{{{SVG_NS}}}path'
    return 'path'


_PLAIN_NUMBER = re.compile(r'[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?')


POSITIONS = ('x', 'y', 'cx', 'cy')   # 0 when missing, as the rasteriser takes them


def _plain_numbers(a, names):
    """The named attributes as numbers, or None if one is not a plain number (units and
    percentages are left to the rasteriser) or is missing and no position."""
    values = []
    for k in names:
        text = a.get(k, '0' if k in POSITIONS else None)
        if text is None or not _PLAIN_NUMBER.fullmatch(text.strip()):
            return None
        values.append(Decimal(text.strip()))
    return values


# The rasteriser draws circles, ellipses and rounded corners as cubic quarters whose handles are
# this long for a radius of 1; the handles here are rounded to thousandths of a unit.
KAPPA = Decimal('0.5522847493')
HANDLE_PLACES = Decimal('0.001')


def _handle(radius, fraction):
    return (radius * fraction).quantize(HANDLE_PLACES)


def _ellipse_path(cx, cy, rx, ry):
    """A full ellipse as the rasteriser draws one: four quarters clockwise from the rightmost
    point, with no closing line (it would have length 0; see _drawn_segments)."""
    kx, ky = _handle(rx, KAPPA), _handle(ry, KAPPA)
    return (f'M{cx + rx},{cy} C{cx + rx},{cy + ky} {cx + kx},{cy + ry} {cx},{cy + ry} '
            f'S{cx - rx},{cy + ky} {cx - rx},{cy} S{cx - kx},{cy - ry} {cx},{cy - ry} '
            f'S{cx + rx},{cy - ky} {cx + rx},{cy}')


def _rounded_rect_path(x, y, w, h, rx, ry):
    """A rounded rectangle as the rasteriser draws one, from the start of its top side round
    clockwise, less its sides of length 0 (a pill's) and its closing line (the last corner ends
    on the start; see _drawn_segments).

    Beginning at the end of a side, so that Z would draw that side, gives the same outline but
    not the same stroke: the rasteriser splits a closed stroke in the middle of its last segment,
    and a long straight split on a pixel boundary can move a whole edge row by a sample."""
    right, bottom = x + w, y + h
    hx, hy = _handle(rx, 1 - KAPPA), _handle(ry, 1 - KAPPA)   # from a corner's end to its handle
    pieces = [
        ('H', [right - rx]),
        ('C', [right - hx, y, right, y + hy, right, y + ry]),
        ('V', [bottom - ry]),
        ('C', [right, bottom - hy, right - hx, bottom, right - rx, bottom]),
        ('H', [x + rx]),
        ('C', [x + hx, bottom, x, bottom - hy, x, bottom - ry]),
        ('V', [y + ry]),
        ('C', [x, y + hy, x + hx, y, x + rx, y]),
    ]
    side_length = {'H': w - 2 * rx, 'V': h - 2 * ry}
    d, previous = f'M{x + rx},{y}', None
    for command, numbers in pieces:
        if side_length.get(command, 1) == 0:
            continue
        if command == previous == 'C':   # corners meet smoothly: the first handle is the reflection
            command, numbers = 'S', numbers[2:]
        d += command + ' '.join(map(str, numbers))
        previous = 'C' if command == 'S' else command
    return d


def _shape_as_path(element):
    """Circles, ellipses and rectangles as paths the rasteriser draws the same, with no segment of
    length 0 (those of the rasteriser's own outlines of them cost it dearly); the tag after."""
    tag, a = _tag(element), element.attrib
    if tag == 'circle':
        values = _plain_numbers(a, ('cx', 'cy', 'r'))
        if values is not None and values[2] > 0:
            cx, cy, r = values
            return _as_path(element, ['cx', 'cy', 'r'], _ellipse_path(cx, cy, r, r))
    elif tag == 'ellipse':
        values = _plain_numbers(a, ('cx', 'cy', 'rx', 'ry'))
        if values is not None and min(values[2:]) > 0:
            cx, cy, rx, ry = values
            return _as_path(element, ['cx', 'cy', 'rx', 'ry'], _ellipse_path(cx, cy, rx, ry))
    elif tag == 'rect':
        values = _plain_numbers(a, ('x', 'y', 'width', 'height'))
        radii = _plain_numbers({'rx': '-1', 'ry': '-1', **a}, ('rx', 'ry'))   # -1: not given
        if values is not None and radii is not None and min(values[2:]) > 0:
            x, y, w, h = values
            rx, ry = [abs(r) if k in a else r for k, r in zip(('rx', 'ry'), radii)]
            if rx < 0 < ry:   # one radius given: both are it, as the rasteriser reads it
                rx = ry
            if ry < 0 < rx:
                ry = rx
            rx, ry = min(max(rx, 0), w / 2), min(max(ry, 0), h / 2)
            geometry = ['x', 'y', 'width', 'height', 'rx', 'ry']
            if rx < Decimal('0.00001') or ry < Decimal('0.0001'):   # the rasteriser's square corners
                return _as_path(element, geometry, f'M{x},{y} h{w} v{h} H{x} z')
            return _as_path(element, geometry, _rounded_rect_path(x, y, w, h, rx, ry))
    elif tag in ('polygon', 'polyline') and 'points' in a:
        return _as_path(element, ['points'], 'M' + a['points'] + (' Z' if tag == 'polygon' else ''))
    elif tag == 'line' and all(k in a for k in ('x1', 'y1', 'x2', 'y2')):
        return _as_path(element, ['x1', 'y1', 'x2', 'y2'], f"M{a['x1']},{a['y1']} L{a['x2']},{a['y2']}")
    return tag


def _shorten_values(element, stroked=False):
    """Shorter forms of the same values, for the element and everything in it."""
    if 'stroke' in element.attrib:  # otherwise as the parent's
        stroked = element.attrib['stroke'] != 'none'
    tag = _shape_as_path(element)
    if tag == 'path' and 'd' in element.attrib:
        element.attrib['d'] = compact_path(element.attrib['d'])
    # A shape without a stroke fades its fill alone: its opacity is a fill opacity, which
    # (unlike opacity) is inherited and so can be shared by a group.
    fill = element.attrib.get('fill', '')
    if (tag in SHAPES and not stroked and 'opacity' in element.attrib and 'fill-opacity' not in element.attrib
            and not fill.startswith('url(')):
        _replace_attribute(element, 'opacity', 'fill-opacity', element.attrib['opacity'])
    for k in COLOUR_ATTRIBUTES:
        if k in element.attrib:
            element.attrib[k] = _short_colour(element.attrib[k])
    for child in element:
        _shorten_values(child, stroked)


def _quote(value):
    return value.replace('&', '&amp;').replace('<', '&lt;').replace('"', '&quot;')


def _write(element, lines_inside=False):
    tag = _tag(element)
    attributes = ''.join(f' {k.split("}")[-1]}="{_quote(v)}"' for k, v in element.attrib.items())
    if tag == 'svg':
        attributes = f' xmlns="{SVG_NS}"' + attributes
    if len(element) == 0:
        return f'<{tag}{attributes}/>'
    separator = '\n' if lines_inside else ''
    inner = separator.join(_write(child, lines_inside=tag == 'svg' or (lines_inside and _tag(child) == 'g'))
                           for child in element)
    return f'<{tag}{attributes}>{separator}{inner}{separator}</{tag}>'


def compact(text):
    """The compact text of an SVG picture; compacting it again changes nothing."""
    root = ET.fromstring(text)
    _shorten_values(root)
    written = _write(root, lines_inside=True) + '\n'
    while True:  # new groups can share attributes with their neighbours: group until nothing pays
        for child in root:
            if _tag(child) == 'g':
                group_shared(child)
        regrouped = _write(root, lines_inside=True) + '\n'
        if regrouped == written:
            return written
        written = regrouped


if __name__ == '__main__':
    for path in sys.argv[1:]:
        with open(path) as f:
            before = f.read()
        after = compact(before)
        if after != before:
            with open(path, 'w') as f:
                f.write(after)
            print(path)
