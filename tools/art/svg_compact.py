"""Writes an SVG picture with fewer bytes and the same pixels, for the game's rasteriser.

- Neighbouring shapes that repeat the same fill, stroke, stroke width or fill/stroke opacity
  are put in a group that states it once (these are inherited, so each shape still gets the
  same value); groups inside groups are treated the same way.
- #rrggbb colours that are #rgb colours are written short; polygons, polylines, lines and
  square-cornered rectangles are paths (the rasteriser makes the same outline of each).
- A shape without a stroke gets its opacity as fill-opacity (the same for a shape that only
  fills), which groups can share.
- Path data is written with the shorter of absolute and relative coordinates for each
  segment (arcs absolute), numbers without leading zeros and separators only where needed.
  The relative coordinates are exact differences of the absolute ones (decimal arithmetic).
- One element of the picture's top group a line; nothing else changes.

`opacity` itself is never moved to a group: it is not inherited, and on a group it would fade
the shapes together rather than one by one. A picture rasterised before and after is the same
but for float rounding in a few edge pixels, at most 7/255 (tools/art/svg_same.c measures it).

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


def compact_path(d):
    """Path data in fewer characters, describing the same outline; unreadable data is kept."""
    segments = _absolute_segments(d)
    if segments is None:
        return d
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
    _replace_attribute(element, geometry[0], 'd', d)
    for k in geometry[1:]:
        del element.attrib[k]
    element.tag = f'{{{SVG_NS}}}path'
    return 'path'


def _shorten_values(element, stroked=False):
    """Shorter forms of the same values, for the element and everything in it."""
    tag = _tag(element)
    if 'stroke' in element.attrib:  # otherwise as the parent's
        stroked = element.attrib['stroke'] != 'none'
    a = element.attrib
    if tag in ('polygon', 'polyline') and 'points' in a:
        tag = _as_path(element, ['points'], 'M' + a['points'] + (' Z' if tag == 'polygon' else ''))
    elif tag == 'line' and all(k in a for k in ('x1', 'y1', 'x2', 'y2')):
        tag = _as_path(element, ['x1', 'y1', 'x2', 'y2'], f"M{a['x1']},{a['y1']} L{a['x2']},{a['y2']}")
    elif tag == 'rect' and all(k in a for k in ('x', 'y', 'width', 'height')) and not ('rx' in a or 'ry' in a):
        tag = _as_path(element, ['x', 'y', 'width', 'height'], f"M{a['x']},{a['y']} h{a['width']} v{a['height']} H{a['x']} z")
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
