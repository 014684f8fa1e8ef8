"""The one layout of every scene file in content/scenes/, generated or written by hand.

A value that fits in the line width is written on one line without spaces; a longer object
or list is broken into lines, one space of indent per level, with as many of its short
members on each line as fit. That keeps a 50 KB scene readable by eye and in diffs while
costing about a third less than one number a line. Only whitespace depends on the layout:
`dumps(json.loads(text))` parses back to the very same value.
"""
import json

WIDTH = 120


def _inline(value):
    return json.dumps(value, ensure_ascii=False, separators=(',', ':'))


def _layout(value, depth):
    one_line = _inline(value)
    if not isinstance(value, (dict, list)) or not value or depth + len(one_line) <= WIDTH:
        return one_line
    if isinstance(value, list):
        members = [_layout(v, depth + 1) for v in value]
        opening, closing = '[', ']'
    else:
        members = [json.dumps(k, ensure_ascii=False) + ':' + _layout(v, depth + 1) for k, v in value.items()]
        opening, closing = '{', '}'
    indent = ' ' * (depth + 1)
    lines, line = [], ''
    for i, member in enumerate(members):
        member += ',' if i + 1 < len(members) else ''
        if '\n' in member:           # a broken member starts and ends its own lines
            if line:
                lines.append(line)
            lines.append(indent + member)
            line = ''
        elif line and len(line) + 1 + len(member) <= WIDTH:
            line += ' ' + member
        else:
            if line:
                lines.append(line)
            line = indent + member
    if line:
        lines.append(line)
    return opening + '\n' + '\n'.join(lines) + '\n' + ' ' * depth + closing


def dumps(value):
    """The text of a scene file holding `value`, ending in a newline."""
    return _layout(value, 0) + '\n'


def _no_repeated_keys(pairs):
    keys = [k for k, _ in pairs]
    repeated = sorted({k for k in keys if keys.count(k) > 1})
    if repeated:
        raise ValueError('repeated key ' + ', '.join(repeated))
    return dict(pairs)


def loads(text):
    """Parses a scene file, refusing an object that names a key twice (a rewrite would drop one)."""
    return json.loads(text, object_pairs_hook=_no_repeated_keys)


def _without_float_noise(value):
    """Numbers a generator computed, without the last bits of binary arithmetic (2.4000000000000004)."""
    if isinstance(value, float):
        return float(f'{value:.12g}')  # twelve significant digits, small numbers too
    if isinstance(value, list):
        return [_without_float_noise(v) for v in value]
    if isinstance(value, dict):
        return {k: _without_float_noise(v) for k, v in value.items()}
    return value


def write_scene(path, value):
    """Writes a generated scene file in the one layout and prints its path."""
    with open(path, 'w', encoding='utf-8') as f:
        f.write(dumps(_without_float_noise(value)))
    print(path)
