import math, random, os

from svg_compact import compact

O = '#3b2a4a'          # outline: dark plum
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'content', 'art')

C = dict(
    red='#f0524f', redl='#ff8a7a', redd='#c23a48',
    yel='#ffd23f', yell='#ffe98a', yeld='#f0a92a',
    ora='#ff9f2e', oral='#ffc46b', orad='#e07418',
    teal='#2ec4b6', teall='#8ee8dc', teald='#1c9a8f',
    grn='#6cc644', grnl='#b4ec8c', grnd='#46992e',
    blu='#3fa9f5', blul='#a8dcff', blud='#2a7fc4',
    pink='#ff8fbf', pinkl='#ffc4dc', pinkd='#e0609a',
    pur='#9b6bd6', purl='#d2b8f5',
    cream='#fff6e0', creamd='#ffe3a8',
    brn='#8b5a2b', brnl='#b07a43', brnd='#6a4020',
    gry='#9aa3b5', gryl='#dfe3ec', gryd='#6e778a',
    wht='#ffffff', tire='#4a3d5c',
)

def n(v):
    if isinstance(v, str):
        return v
    s = f"{v:.1f}"
    if s.endswith('.0'):
        s = s[:-2]
    if s == '-0':
        s = '0'
    return s

def E(tag, **a):
    parts = []
    for k, v in a.items():
        if v is None:
            continue
        k = k.rstrip('_').replace('_', '-')
        parts.append(f'{k}="{n(v)}"')
    return f'<{tag} ' + ' '.join(parts) + '/>'

def S(fill='none', sw=0, st=O, op=None, fop=None, sop=None, tr=None):
    d = {'fill': fill}
    if sw:
        d.update(stroke=st, stroke_width=sw)
    if op is not None: d['opacity'] = op
    if fop is not None: d['fill_opacity'] = fop
    if sop is not None: d['stroke_opacity'] = sop
    if tr is not None: d['transform'] = tr
    return d

def circle(cx, cy, r, fill='none', sw=0, **k):
    return E('circle', cx=cx, cy=cy, r=r, **S(fill, sw, **k))

def ellipse(cx, cy, rx, ry, fill='none', sw=0, **k):
    return E('ellipse', cx=cx, cy=cy, rx=rx, ry=ry, **S(fill, sw, **k))

def rect(x, y, w, h, rx=0, fill='none', sw=0, **k):
    return E('rect', x=x, y=y, width=w, height=h, rx=rx if rx else None, **S(fill, sw, **k))

def path(d, fill='none', sw=0, **k):
    return E('path', d=d, **S(fill, sw, **k))

def pts(p):
    return ' '.join(f'{n(x)},{n(y)}' for x, y in p)

def poly(p, fill='none', sw=0, **k):
    return E('polygon', points=pts(p), **S(fill, sw, **k))

def pline(p, fill='none', sw=0, **k):
    return E('polyline', points=pts(p), **S(fill, sw, **k))

def line(x1, y1, x2, y2, sw, st=O, **k):
    return E('line', x1=x1, y1=y1, x2=x2, y2=y2, **S('none', sw, st, **k))

def g(items, tr=None, op=None):
    a = ''
    if tr: a += f' transform="{tr}"'
    if op is not None: a += f' opacity="{n(op)}"'
    return f'<g{a}>' + ''.join(flat(items)) + '</g>'

def flat(items):
    out = []
    for it in items:
        if isinstance(it, (list, tuple)):
            out += flat(it)
        elif it:
            out.append(it)
    return out

def place(items, x, y, s=1.0, rot=0):
    tr = f'translate({n(x)} {n(y)})'
    if rot: tr += f' rotate({n(rot)})'
    if s != 1: tr += f' scale({s:.4f})'.rstrip('0')
    return g(items, tr)

# ---- geometry helpers
def P(*parts):
    return ' '.join(n(p) if not isinstance(p, str) else p for p in parts)

def smooth(points, t=1/6, closed=True):
    N = len(points)
    s = f"M{n(points[0][0])},{n(points[0][1])}"
    rng = range(N) if closed else range(N - 1)
    for i in rng:
        p0 = points[i - 1] if (closed or i > 0) else points[i]
        p1 = points[i]
        p2 = points[(i + 1) % N]
        p3 = points[(i + 2) % N] if (closed or i + 2 < N) else p2
        c1 = (p1[0] + (p2[0] - p0[0]) * t, p1[1] + (p2[1] - p0[1]) * t)
        c2 = (p2[0] - (p3[0] - p1[0]) * t, p2[1] - (p3[1] - p1[1]) * t)
        s += f" C{n(c1[0])},{n(c1[1])} {n(c2[0])},{n(c2[1])} {n(p2[0])},{n(p2[1])}"
    return s + ('Z' if closed else '')

def blob_pts(cx, cy, rx, ry, N=10, jit=0.15, seed=1, phase=0.0):
    r = random.Random(seed)
    out = []
    for i in range(N):
        a = phase + 2 * math.pi * i / N
        f = 1 + r.uniform(-jit, jit)
        out.append((cx + rx * f * math.cos(a), cy + ry * f * math.sin(a)))
    return out

def blob(cx, cy, rx, ry, N=10, jit=0.15, seed=1, phase=0.0):
    return smooth(blob_pts(cx, cy, rx, ry, N, jit, seed, phase))

def star_pts(cx, cy, R, r, N=5, rot=-90):
    out = []
    for i in range(2 * N):
        a = math.radians(rot + 180 * i / N)
        rr = R if i % 2 == 0 else r
        out.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return out

def arc_pt(cx, cy, r, deg):
    a = math.radians(deg)
    return cx + r * math.cos(a), cy + r * math.sin(a)

def arc_d(cx, cy, r, a0, a1):
    """arc from angle a0 to a1 (degrees, clockwise on screen if a1>a0)"""
    x0, y0 = arc_pt(cx, cy, r, a0)
    x1, y1 = arc_pt(cx, cy, r, a1)
    large = 1 if abs(a1 - a0) > 180 else 0
    sweep = 1 if a1 > a0 else 0
    return f"M{n(x0)},{n(y0)} A{n(r)},{n(r)} 0 {large} {sweep} {n(x1)},{n(y1)}"

def clip_poly(subject, clip):
    """Sutherland-Hodgman, clip must be convex and counter/clockwise consistent"""
    def inside(p, a, b, sgn):
        return sgn * ((b[0]-a[0])*(p[1]-a[1]) - (b[1]-a[1])*(p[0]-a[0])) >= 0
    def inter(p, q, a, b):
        x1, y1 = p; x2, y2 = q; x3, y3 = a; x4, y4 = b
        den = (x1-x2)*(y3-y4) - (y1-y2)*(x3-x4)
        if abs(den) < 1e-9: return q
        t = ((x1-x3)*(y3-y4) - (y1-y3)*(x3-x4)) / den
        return (x1 + t*(x2-x1), y1 + t*(y2-y1))
    # orientation of clip
    area = sum(clip[i][0]*clip[(i+1)%len(clip)][1] - clip[(i+1)%len(clip)][0]*clip[i][1] for i in range(len(clip)))
    sgn = 1 if area > 0 else -1
    out = subject
    for i in range(len(clip)):
        a, b = clip[i], clip[(i+1) % len(clip)]
        inp = out; out = []
        if not inp: break
        s = inp[-1]
        for e in inp:
            if inside(e, a, b, sgn):
                if not inside(s, a, b, sgn): out.append(inter(s, e, a, b))
                out.append(e)
            elif inside(s, a, b, sgn):
                out.append(inter(s, e, a, b))
            s = e
    return out

def pill_pts(x, y, w, h, steps=10):
    r = h / 2
    out = []
    for i in range(steps + 1):  # right cap
        a = -90 + 180 * i / steps
        out.append(arc_pt(x + w - r, y + r, r, a))
    for i in range(steps + 1):  # left cap
        a = 90 + 180 * i / steps
        out.append(arc_pt(x + r, y + r, r, a))
    return out

# ---- compound helpers
def dstroke(ds, w_in, col, ow, st=O):
    """outlined thick strokes: all dark first, then all colour"""
    if isinstance(ds, str): ds = [ds]
    return [path(d, 'none', w_in + 2 * ow, st=st) for d in ds] + [path(d, 'none', w_in, st=col) for d in ds]

def shape(shape_def, **style):
    k = shape_def[0]
    if k == 'c': return circle(*shape_def[1:4], **style)
    if k == 'e': return ellipse(*shape_def[1:5], **style)
    if k == 'r': return rect(*shape_def[1:6], **style)
    if k == 'p': return path(shape_def[1], **style)
    if k == 'g': return poly(shape_def[1], **style)
    raise ValueError(k)

def union(shape_list, fill, sw, st=O, **k):
    """merged silhouette: thick outline under, fills on top"""
    return [shape(s, fill=st, sw=2 * sw, st=st, **k) for s in shape_list] + [shape(s, fill=fill, **k) for s in shape_list]

def face(cx, cy, s, sw, smile=True, cheeks=True, eye_gap=None, es=0.32):
    """two dot eyes and a smile, s ~ eye spacing/2"""
    gap = eye_gap if eye_gap else s
    er = s * es
    out = []
    if cheeks:
        out += [ellipse(cx - gap * 1.55, cy + s * 0.75, s * 0.38, s * 0.24, '#ff8fa8', op=0.75),
                ellipse(cx + gap * 1.55, cy + s * 0.75, s * 0.38, s * 0.24, '#ff8fa8', op=0.75)]
    for ex in (cx - gap, cx + gap):
        out.append(circle(ex, cy, er, O))
        out.append(circle(ex - er * 0.3, cy - er * 0.35, er * 0.36, '#ffffff'))
    if smile:
        out.append(path(f"M{n(cx - s*0.7)},{n(cy + s*0.55)} Q{n(cx)},{n(cy + s*1.35)} {n(cx + s*0.7)},{n(cy + s*0.55)}", 'none', sw))
    return out

def write(name, wu, hu, body, defs=''):
    W = round(wu * 100); H = round(hu * 100)
    fn = os.path.join(OUT, name + '.svg')
    os.makedirs(os.path.dirname(fn), exist_ok=True)
    s = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">\n')
    if defs:
        s += '<defs>' + defs + '</defs>\n'
    s += '<g stroke-linejoin="round" stroke-linecap="round">\n' + '\n'.join(flat(body)) + '\n</g>\n</svg>\n'
    with open(fn, 'w') as f:
        f.write(compact(s))
    return fn

def lingrad(id_, x1, y1, x2, y2, stops):
    s = f'<linearGradient id="{id_}" gradientUnits="userSpaceOnUse" x1="{n(x1)}" y1="{n(y1)}" x2="{n(x2)}" y2="{n(y2)}">'
    for off, col, *op in stops:
        s += f'<stop offset="{off}" stop-color="{col}"' + (f' stop-opacity="{op[0]}"' if op else '') + '/>'
    return s + '</linearGradient>'

def radgrad(id_, cx, cy, r, stops, units='userSpaceOnUse'):
    s = f'<radialGradient id="{id_}" gradientUnits="{units}" cx="{n(cx)}" cy="{n(cy)}" r="{n(r)}">'
    for off, col, *op in stops:
        s += f'<stop offset="{off}" stop-color="{col}"' + (f' stop-opacity="{op[0]}"' if op else '') + '/>'
    return s + '</radialGradient>'

def rrect_pts(x, y, w, h, r, steps=8):
    out = []
    for cx, cy, a0 in ((x + w - r, y + r, -90), (x + w - r, y + h - r, 0), (x + r, y + h - r, 90), (x + r, y + r, 180)):
        for i in range(steps + 1):
            out.append(arc_pt(cx, cy, r, a0 + 90 * i / steps))
    return out
