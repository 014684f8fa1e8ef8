"""Dashed edges drawn as plain short strokes. The small SVG rasteriser the game uses
reads memory it never set while it draws `stroke-dasharray`, so its own dashes come
out a little different from one run to the next; these are ordinary paths."""
import math
import re

from lib import arc_pt, n, rrect_pts


def flatten(d, steps=8):
    """points along a path of absolute M, H, V, L, Q, C, A (circular) and Z, up to its Z"""
    toks = re.findall(r'[MHVLQCAZ]|-?[0-9.]+', d)
    out, i, cmd = [], 0, None
    x = y = 0.0

    def num():
        nonlocal i
        i += 1
        return float(toks[i - 1])
    while i < len(toks):
        if toks[i].isalpha():
            cmd = toks[i]
            i += 1
        if cmd == 'Z':
            break
        if cmd in 'ML':
            x, y = num(), num()
            out.append((x, y))
        elif cmd == 'H':
            x = num()
            out.append((x, y))
        elif cmd == 'V':
            y = num()
            out.append((x, y))
        elif cmd == 'Q':
            cx, cy, ex, ey = num(), num(), num(), num()
            for k in range(1, steps + 1):
                t = k / steps
                out.append(((1 - t) ** 2 * x + 2 * (1 - t) * t * cx + t * t * ex,
                            (1 - t) ** 2 * y + 2 * (1 - t) * t * cy + t * t * ey))
            x, y = ex, ey
        elif cmd == 'C':
            c1x, c1y, c2x, c2y, ex, ey = num(), num(), num(), num(), num(), num()
            for k in range(1, steps + 1):
                t = k / steps
                a, b, c, e = (1 - t) ** 3, 3 * (1 - t) ** 2 * t, 3 * (1 - t) * t * t, t ** 3
                out.append((a * x + b * c1x + c * c2x + e * ex, a * y + b * c1y + c * c2y + e * ey))
            x, y = ex, ey
        elif cmd == 'A':
            r, _, _, large, sweep, ex, ey = num(), num(), num(), num(), num(), num(), num()
            # centre of the circle through both ends, on the side the flags ask for
            mx, my = (x + ex) / 2, (y + ey) / 2
            dx, dy = ex - x, ey - y
            q = math.hypot(dx, dy)
            h = math.sqrt(max(r * r - q * q / 4, 0))
            sgn = 1 if large != sweep else -1
            ccx, ccy = mx - sgn * h * dy / q, my + sgn * h * dx / q
            a0, a1 = math.atan2(y - ccy, x - ccx), math.atan2(ey - ccy, ex - ccx)
            if sweep and a1 < a0: a1 += 2 * math.pi
            if not sweep and a1 > a0: a1 -= 2 * math.pi
            for k in range(1, 3 * steps + 1):
                a = a0 + (a1 - a0) * k / (3 * steps)
                out.append((ccx + r * math.cos(a), ccy + r * math.sin(a)))
            x, y = ex, ey
    return out


def element_edge(element):
    """the edge of one of our own shape elements as points, and whether it closes"""
    tag = re.match(r'<(\w+)', element).group(1)
    a = {k: v for k, v in re.findall(r'([\w-]+)="([^"]*)"', element)}
    f = lambda k, default=0.0: float(a.get(k, default))
    if tag == 'path':
        return flatten(a['d']), 'Z' in a['d']
    if tag in ('ellipse', 'circle'):
        rx, ry = (f('r'), f('r')) if tag == 'circle' else (f('rx'), f('ry'))
        return [(f('cx') + rx * math.cos(2 * math.pi * i / 48), f('cy') + ry * math.sin(2 * math.pi * i / 48))
                for i in range(48)], True
    if tag == 'rect':
        x, y, w, h, r = f('x'), f('y'), f('width'), f('height'), f('rx')
        return (rrect_pts(x, y, w, h, r) if r else [(x, y), (x + w, y), (x + w, y + h), (x, y + h)]), True
    raise ValueError(f'no edge for <{tag}>')


def dashes(pts, dash=16, gap=12, closed=True):
    """path data of a dashed line along `pts` (back to the first point when closed)"""
    ring = pts + [pts[0]] if closed else pts
    out, pos, on, cur = [], 0.0, True, [ring[0]]
    for (x0, y0), (x1, y1) in zip(ring, ring[1:]):
        seg = math.hypot(x1 - x0, y1 - y0)
        done = 0.0
        while seg - done > 1e-6:
            left = (dash if on else gap) - pos
            step = min(left, seg - done)
            done += step
            pos += step
            t = done / seg
            p = (x0 + (x1 - x0) * t, y0 + (y1 - y0) * t)
            if on: cur.append(p)
            if pos >= (dash if on else gap) - 1e-6:
                if on and len(cur) > 1: out.append('M' + ' L'.join(f"{n(a)},{n(b)}" for a, b in cur))
                on, pos, cur = not on, 0.0, [p]
    if on and len(cur) > 1: out.append('M' + ' L'.join(f"{n(a)},{n(b)}" for a, b in cur))
    return ' '.join(out)
