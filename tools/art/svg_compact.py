"""Writes an SVG picture with fewer bytes and the same pixels, for the game's rasteriser.

- Neighbouring shapes that repeat the same fill, stroke, stroke width or fill/stroke opacity
  are put in a group that states it once (these are inherited, so each shape still gets the
  same value); groups inside groups are treated the same way.
- #rrggbb colours that are #rgb colours are written short.
- One element of the picture's top group a line; nothing else changes.

`opacity` is left on each shape: it is not inherited, and on a group it would fade the shapes
together rather than one by one. A picture rasterised before and after is the same to the
last pixel (tools/art/svg_same.c measures that).

    python3 svg_compact.py FILE ...    # rewrites the files in place
"""
import re
import sys
import xml.etree.ElementTree as ET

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


def _shorten_colours(element):
    for k in COLOUR_ATTRIBUTES:
        if k in element.attrib:
            element.attrib[k] = _short_colour(element.attrib[k])
    for child in element:
        _shorten_colours(child)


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
    _shorten_colours(root)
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
