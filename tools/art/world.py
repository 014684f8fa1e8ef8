from lib import *
from parts import *

def fit(items, lw, lh, W, H, margin=0.0):
    """place local-box items (lw x lh) centred into W x H uniformly"""
    s = min((W - 2 * margin) / lw, (H - 2 * margin) / lh)
    return place(items, (W - lw * s) / 2, (H - lh * s) / 2, s)

def build_title_small():
    write('title/food-truck', 6, 4, [place(truck(), 0, 12.5, 0.75)])
    write('title/burger', 1.4, 1.2, [place(burger(4.5), 6, 4, 1.28)])
    write('title/pizza', 1.4, 1.2, [place(pizza(5.5), 16, 6, 1.17)])
    write('title/icecream', 1, 1.6, [place(icecream(5.5), 2, 2, 0.96)])
    bal = [path("M50,108 C38,124 64,134 50,156", 'none', 4.5),
           poly([(50, 96), (41, 110), (59, 110)], '#e8434f', 4.5),
           path("M50,6 C80,6 93,30 93,52 C93,80 70,100 50,100 C30,100 7,80 7,52 C7,30 20,6 50,6 Z", '#ff5a6a', 5),
           ellipse(32, 34, 10, 17, '#ffb0b8', tr='rotate(25 32 34)'),
           circle(40, 62, 4, '#ffb0b8')]
    write('title/balloon', 1, 1.6, bal)
    rays = []
    for i in range(12):
        a = i * 30
        rays.append(poly([arc_pt(100, 100, 94, a), arc_pt(100, 100, 60, a - 11), arc_pt(100, 100, 60, a + 11)],
                         '#ffa53a', 6))
    sun = rays + [circle(100, 100, 64, '#ffd93d', 7),
                  ellipse(74, 70, 16, 9, '#fff3b0', tr='rotate(-35 74 70)'),
                  face(100, 100, 22, 6.5)]
    write('title/sun', 2, 2, sun)
    write('title/cloud', 3, 1.6, [cloud(6)])

# ------------------------------------------------------------ backgrounds
def house(x, w, h, wall, roof, ground=668, kind='pitch', sw=6, seed=0, door=True, awning=None):
    out = []
    top = ground - h
    if kind == 'pitch':
        out.append(poly([(x - 14, top + 4), (x + w / 2, top - w * 0.42), (x + w + 14, top + 4)], roof, sw))
    out.append(rect(x, top, w, h + 10, 8, wall, sw))
    if kind == 'flat':
        out.append(rect(x - 10, top - 18, w + 20, 28, 10, roof, sw))
    # windows
    cols = max(1, int((w - 30) // 90))
    ww = 56
    gap = (w - cols * ww) / (cols + 1)
    rows = max(1, int((h - 130) // 110))
    for r_ in range(rows):
        for c in range(cols):
            wx = x + gap + c * (ww + gap)
            wy = top + 36 + r_ * 100
            out += [rect(wx, wy, ww, 64, 10, '#cdeeff', sw * 0.8),
                    rect(wx + 8, wy + 8, 14, 30, 6, '#ffffff', op=0.8),
                    line(wx, wy + 64, wx + ww, wy + 64, sw * 1.4, '#ffffff', op=0.7)]
    if door:
        dx = x + w / 2 - 30
        out += [rect(dx, ground - 100, 60, 110, 24, '#b07a43', sw), circle(dx + 46, ground - 48, 5, O)]
    if awning:
        ax0, ax1, ay = x + 10, x + w - 10, ground - 150
        nS = 6
        sg = (ax1 - ax0) / nS
        dd = f"M{n(ax0)},{ay} H{n(ax1)} L{n(ax1+10)},{ay+40}"
        for i in range(nS):
            x0 = ax0 + i * sg
            out.append(path(f"M{n(x0)},{ay} H{n(x0+sg)} L{n(x0+sg+10-20*(i+1)/nS)},{ay+40} "
                            f"A{n(sg/2)},{n(sg/2*0.6)} 0 0 1 {n(x0+10-20*i/nS)},{ay+40} Z",
                            awning if i % 2 == 0 else '#ffffff'))
    return out

def tree(x, ground, s=1.0, sw=6, col='#6cc644', cold='#46992e'):
    return [rect(x - 14 * s, ground - 120 * s, 28 * s, 130 * s, 10 * s, '#b07a43', sw),
            union([('c', x, ground - 190 * s, 80 * s), ('c', x - 62 * s, ground - 140 * s, 52 * s),
                   ('c', x + 62 * s, ground - 140 * s, 52 * s)], col, sw),
            ellipse(x - 30 * s, ground - 220 * s, 28 * s, 16 * s, '#ffffff', op=0.25, tr=f'rotate(-30 {n(x-30*s)} {n(ground-220*s)})')]

def bush(x, y, w, sw=6, col='#5cb83c'):
    return union([('c', x + w * 0.2, y, w * 0.22), ('c', x + w * 0.5, y - w * 0.08, w * 0.28),
                  ('c', x + w * 0.8, y, w * 0.22), ('r', x, y - w * 0.05, w, w * 0.22, w * 0.1)], col, sw)

def lamp(x, ground, sw=6):
    return [rect(x - 9, ground - 300, 18, 306, 8, '#5a6a8a', sw),
            rect(x - 22, ground - 20, 44, 26, 8, '#5a6a8a', sw),
            path(f"M{x-30},{ground-300} L{x+30},{ground-300} L{x+18},{ground-350} L{x-18},{ground-350} Z", '#ffe98a', sw),
            rect(x - 26, ground - 362, 52, 16, 8, '#5a6a8a', sw)]

def soft_cloud(x, y, s, op=0.9):
    c = '#ffffff' if op >= 0.9 else '#f2faff'
    return [circle(x, y, 40 * s, c), circle(x + 46 * s, y - 16 * s, 50 * s, c),
            circle(x + 96 * s, y, 38 * s, c), rect(x - 10 * s, y, 140 * s, 36 * s, 18 * s, c),
            rect(x + 4 * s, y + 24 * s, 112 * s, 10 * s, 5 * s, '#e6f4ff')]

def pavement(y0, y1, col='#efe4d6', line_col='#dfd1c0', curb='#d6c7b5', sw=6, W=2240, tile=200):
    out = [rect(-10, y0, W + 20, y1 - y0 + 10, 0, col)]
    rows = 2
    rh = (y1 - y0 - 30) / rows
    for r_ in range(1, rows):
        out.append(line(-10, y0 + 30 + r_ * rh, W + 10, y0 + 30 + r_ * rh, 5, line_col))
    for r_ in range(rows):
        off = 0 if r_ % 2 == 0 else tile / 2
        ya, yb = y0 + 30 + r_ * rh + 6, y0 + 30 + (r_ + 1) * rh - 6
        x = off
        while x < W:
            out.append(line(x, ya, x, yb, 5, line_col))
            x += tile
    out.append(rect(-10, y0, W + 20, 30, 0, curb, sw))
    out.append(rect(-10, y0 + 4, W + 20, 8, 0, '#ffffff', op=0.35))
    return out

def build_title_bg():
    defs = (lingrad('sky', 0, 0, 0, 700, [(0, '#6ec6ff'), (1, '#d4f0ff')]) +
            radgrad('glow', 200, 150, 330, [(0, '#fff7c2', 0.95), (0.45, '#fff2a0', 0.5), (1, '#fff2a0', 0)]))
    sw = 6
    G = 668
    out = [rect(0, 0, 2240, 700, 0, 'url(#sky)'),
           circle(200, 150, 330, 'url(#glow)'),
           soft_cloud(640, 150, 1.0), soft_cloud(1500, 110, 0.8, 0.85), soft_cloud(1900, 230, 0.7, 0.8),
           soft_cloud(1020, 300, 0.55, 0.7)]
    # distant hills
    out.append(path("M-10,560 Q300,430 620,520 Q900,420 1200,510 Q1500,420 1800,500 Q2050,440 2250,520 V700 H-10 Z",
                    '#a8e3a0', sw * 0.8, sop=0.5))
    # left town
    out += house(-20, 260, 330, '#ffc6d9', '#e8607e', G, 'pitch', sw)
    out += house(260, 240, 410, '#fff0a8', '#ff9f2e', G, 'flat', sw, awning='#ff8a7a')
    out += house(520, 220, 300, '#c8f0e6', '#2ec4b6', G, 'pitch', sw)
    # park in the middle
    out.append(rect(740, 600, 760, 80, 0, '#8fd66b'))
    out += tree(850, G - 20, 1.05, sw)
    out += tree(1390, G - 20, 0.95, sw, '#7ed957', '#4fa33a')
    out += tree(1120, G - 30, 0.8, sw, '#5cbf4a')
    # picket fence
    fx0, fx1 = 742, 1498
    out.append(rect(fx0, 612, fx1 - fx0, 14, 4, '#ffffff', sw * 0.8))
    out.append(rect(fx0, 640, fx1 - fx0, 14, 4, '#ffffff', sw * 0.8))
    x = fx0 + 14
    while x < fx1 - 10:
        out.append(path(f"M{x},672 V598 L{x+12},586 L{x+24},598 V672 Z", '#ffffff', sw * 0.8))
        x += 46
    out += bush(760, 650, 150, sw) + bush(1330, 650, 160, sw, '#66c244')
    # right town
    out += house(1500, 230, 300, '#d9c8ff', '#9b6bd6', G, 'pitch', sw)
    out += house(1730, 270, 420, '#ffd9a8', '#f0524f', G, 'flat', sw, awning='#2ec4b6')
    out += house(2000, 260, 330, '#c6e6ff', '#3fa9f5', G, 'pitch', sw)
    out += lamp(700, G, sw) + lamp(1540, G, sw)
    out += pavement(G - 8, 1000)
    write('title/title-bg', 22.4, 10, out, defs)

def build_selection_bg():
    defs = lingrad('sky2', 0, 0, 0, 660, [(0, '#bfe4ff'), (1, '#eef8ff')])
    sw = 6
    G = 640
    out = [rect(0, 0, 2240, 660, 0, 'url(#sky2)'),
           soft_cloud(300, 120, 0.9, 0.9), soft_cloud(1700, 90, 1.0, 0.9), soft_cloud(1100, 60, 0.6, 0.8)]
    out += tree(120, G, 1.0, sw, '#8fd66b') + tree(2120, G, 1.0, sw, '#8fd66b')
    # garage building
    out.append(rect(230, 240, 1780, 420, 20, '#ffe2c4', sw))
    out.append(rect(200, 200, 1840, 70, 24, '#ff9f80', sw))
    out.append(rect(230, 212, 1700, 14, 7, '#ffffff', op=0.35))
    # roof sign with a star
    out.append(rect(960, 110, 320, 110, 30, '#fff6e0', sw))
    out.append(poly(star_pts(1120, 168, 40, 18), '#ffd23f', sw))
    out.append(rect(1000, 200, 16, 20, 4, '#9aa3b5', sw * 0.8))
    out.append(rect(1224, 200, 16, 20, 4, '#9aa3b5', sw * 0.8))
    for i in range(4):
        dx = 300 + i * 430
        out.append(rect(dx, 330, 350, 320, 18, '#c9d6ea', sw))
        for k in range(6):
            out.append(line(dx + 16, 370 + k * 46, dx + 334, 370 + k * 46, 6, '#aebfd9'))
        out.append(rect(dx + 140, 610, 70, 16, 8, '#8fa0bd', sw * 0.8))
        out.append(rect(dx - 10, 314, 370, 24, 10, '#ffb199', sw))
        out.append(circle(dx + 175, 300, 10, '#ffe98a', sw * 0.8))
    # ground
    out.append(rect(-10, G, 2260, 370, 0, '#c5ccda'))
    out.append(rect(-10, G, 2260, 24, 0, '#b0b8c9', sw))
    for i in range(8):
        x = 120 + i * 300
        out += [line(x, 700, x - 80, 980, 18, '#ffffff', op=0.85)]
    out += [ellipse(1600, 900, 120, 22, '#b8bfcf'), ellipse(500, 820, 90, 16, '#b8bfcf')]
    # cones
    for cx in (80, 2160):
        out += [poly([(cx - 40, 950), (cx + 40, 950), (cx + 12, 830), (cx - 12, 830)], '#ff9f2e', sw),
                poly([(cx - 27, 895), (cx + 27, 895), (cx + 20, 865), (cx - 20, 865)], '#ffffff'),
                rect(cx - 54, 944, 108, 18, 8, '#ff9f2e', sw)]
    write('selection/selection-bg', 22.4, 10, out, defs)

def build_loading():
    # No picture of the screen's size (its raster is 10 MB on a 20:9 phone): the sky is
    # one plain colour, drawn as a filled rectangle; the hills are a band along the
    # bottom and the clouds one small picture placed four times.
    write('ui/loading-sky', 1, 1, [rect(0, 0, 100, 100, 0, '#c6e8ff')])
    write('ui/loading-hills', 22.4, 3.6,
          [path("M-10,120 Q350,-20 760,80 Q1150,-40 1550,60 Q1900,-20 2250,60 V370 H-10 Z", '#cdeebf', 5, sop=0.35),
           path("M-10,220 Q450,100 1000,190 Q1500,120 2250,200 V370 H-10 Z", '#b0e398', 5, sop=0.35)])
    write('ui/loading-cloud', 1.74, 1.02, soft_cloud(40, 66, 1.0))
    lt = [dstroke(["M12,88 H62", "M30,118 H72", "M14,148 H56"], 9, '#ffffff', 3.5),
          place(truck(1.5), 62, 26, 0.295)]
    write('ui/loading-truck', 3, 2, lt)

def build_street_bg():
    defs = lingrad('sky4', 0, 0, 0, 680, [(0, '#7ccfff'), (1, '#d8f2ff')])
    sw = 6
    G = 650
    out = [rect(0, 0, 2240, 680, 0, 'url(#sky4)'),
           soft_cloud(200, 130, 0.9), soft_cloud(1250, 90, 1.0, 0.9), soft_cloud(1900, 170, 0.8, 0.85)]
    out += house(-30, 300, 360, '#d9c8ff', '#9b6bd6', G, 'pitch', sw)
    # big shop front in the middle
    sx0, sx1 = 380, 1560
    out.append(rect(sx0, 170, sx1 - sx0, G - 160, 14, '#ffe9c2', sw))
    out.append(rect(sx0 - 20, 140, sx1 - sx0 + 40, 60, 20, '#f0524f', sw))
    out.append(rect(sx0, 152, sx1 - sx0 - 40, 12, 6, '#ffffff', op=0.35))
    # shop sign board with a big ice-cream-ish cupcake icon (no words)
    out.append(rect(820, 212, 300, 90, 26, '#fff6e0', sw))
    out += [place(icecream(6), 880, 216, 0.52), place(burger(6), 948, 226, 0.7), place(pizza(6), 1030, 222, 0.7)]
    # striped awning
    ax0, ax1, ay = sx0 + 10, sx1 - 10, 318
    nS = 12
    sg = (ax1 - ax0) / nS
    for i in range(nS):
        x0 = ax0 + i * sg
        out.append(path(f"M{n(x0)},{ay} H{n(x0+sg)} V{ay+56} A{n(sg/2)},{n(sg/2*0.5)} 0 0 1 {n(x0)},{ay+56} Z",
                        '#2ec4b6' if i % 2 == 0 else '#ffffff'))
    d = f"M{ax0},{ay} H{ax1} V{ay+56}"
    for i in reversed(range(nS)):
        d += f" A{n(sg/2)},{n(sg/2*0.5)} 0 0 1 {n(ax0 + i*sg)},{ay+56}"
    out.append(path(d + ' Z', 'none', sw))
    # shop windows + door
    for wx in (430, 1130):
        out.append(rect(wx, 410, 380, 200, 16, '#cdeeff', sw))
        out.append(poly([(wx + 40, 410), (wx + 110, 410), (wx + 40, 480)], '#ffffff', op=0.7))
        out.append(rect(wx + 20, 560, 340, 50, 10, '#ffd98a', sw * 0.8))
        out += [circle(wx + 80, 548, 22, '#ff8fbf', sw * 0.8), circle(wx + 190, 546, 24, '#ffd23f', sw * 0.8),
                circle(wx + 300, 548, 22, '#8ee8dc', sw * 0.8)]
    out.append(rect(900, 420, 140, 240, 30, '#b07a43', sw))
    out.append(rect(918, 440, 104, 90, 20, '#cdeeff', sw * 0.8))
    out.append(circle(1010, 570, 7, O))
    out += house(1600, 300, 400, '#c8f0e6', '#2ec4b6', G, 'flat', sw)
    out += house(1920, 330, 320, '#ffc6d9', '#e8607e', G, 'pitch', sw)
    out += bush(1560, 636, 110, sw) + bush(290, 636, 110, sw)
    out += lamp(340, G, sw) + lamp(1880, G, sw)
    # ground: pavement then road
    out += pavement(G - 6, 880, tile=220)
    out.append(rect(-10, 870, 2260, 140, 0, '#a7adba'))
    out.append(rect(-10, 866, 2260, 22, 0, '#d6c7b5', sw))
    for i in range(7):
        out.append(rect(60 + i * 340, 945, 170, 18, 9, '#ffffff', op=0.8))
    write('exterior/street-bg', 22.4, 10, out, defs)

if __name__ == '__main__':
    build_title_small()
    build_title_bg()
    build_selection_bg()
    build_loading()
    build_street_bg()
