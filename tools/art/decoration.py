"""The decoration level: the workshop, the bare truck, its nine body parts with their
faint outlines, the awning and sticker options, the lights, the shadow and the tray.

Every body part is drawn in the bare truck's own coordinates (960 x 600, 100 per world
unit) and written into a picture of just its place, so a part, its outline and its spot
on the truck line up by construction."""
from lib import *
from dashes import dashes, flatten
from parts import burger, icecream

SW = 9          # outline of the truck and its parts
RED, REDL, REDD = '#f0524f', '#ff8a7a', '#a8323f'
TEAL, TEALL, TEALD = '#2ec4b6', '#8ee8dc', '#1c9a8f'
TYRE = '#4a3d5c'

# ------------------------------------------------------------------ the bare truck
BOX = (20, 140, 670, 330, 36)
CAB = "M650,200 H820 Q850,200 866,228 L930,340 Q944,362 944,390 V440 Q944,470 914,470 H650 Z"
WHEELS = {'back': (260, 478), 'front': (850, 478)}
ARCH_R = 98
LIGHTS_Y = 415
LIGHT_XS = [396 + i * 52 for i in range(6)]


def bare_truck():
    x, y, w, h, r = BOX
    out = [path(CAB, TEAL),
           path("M656,410 H938 V440 Q938,464 914,464 H656 Z", TEALD, op=0.35),
           path(CAB, 'none', SW),
           rect(x, y, w, h, r, RED),
           rect(x + 30, y + 14, w - 80, 14, 7, '#ffffff', op=0.3),
           rect(x + 4, 395, w - 8, 40, 0, '#ffd23f'),
           rect(x + 4, 425, w - 8, 10, 0, '#f0a92a'),
           line(x + 4, 395, x + w - 4, 395, SW * 0.7),
           line(x + 4, 435, x + w - 4, 435, SW * 0.7)]
    # rivets: an unfinished body
    for rx in range(70, 660, 60):
        out.append(circle(rx, 160, 4, REDD))
    # the wire the lights hang on
    out.append(path(f"M{LIGHT_XS[0] - 26},{LIGHTS_Y - 12} " +
                    ' '.join(f"Q{lx + 26},{LIGHTS_Y - 2} {lx + 52},{LIGHTS_Y - 12}" for lx in LIGHT_XS[:-1]),
                    'none', 4, st=O))
    # empty wheel arches
    for cx, cy in WHEELS.values():
        out.append(path(f"M{cx - ARCH_R},470 A{ARCH_R},{ARCH_R} 0 0 1 {cx + ARCH_R},470 Z", '#5a2a3a', SW * 0.8))
    out.append(rect(x, y, w, h, r, 'none', SW * 1.2))
    return out


def truck_shadow():
    return [ellipse(470, 30, 462, 26, O, op=0.22), ellipse(470, 30, 380, 16, O, op=0.12)]


# ------------------------------------------------------------------ body parts
def wheel(cx, cy, hub_col, star):
    out = [circle(cx, cy, 84, TYRE, SW),
           path(arc_d(cx, cy, 66, 200, 250), 'none', 9, st='#ffffff', sop=0.35),
           circle(cx, cy, 42, '#dfe3ec', SW * 0.8)]
    if star:
        out.append(poly(star_pts(cx, cy, 28, 13), hub_col, 5))
    else:
        out += [circle(cx + 24 * math.cos(math.radians(a)), cy + 24 * math.sin(math.radians(a)), 6, '#9aa3b5')
                for a in range(-90, 270, 72)]
        out.append(circle(cx, cy, 14, hub_col, 5))
    return out


def rear_door():
    return [rect(40, 175, 120, 270, 22, REDL, SW),
            rect(54, 188, 24, 244, 10, '#ffffff', op=0.3),
            circle(100, 240, 34, '#c4ecff', SW * 0.8),
            poly([(84, 222), (104, 214), (82, 250)], '#ffffff', op=0.7),
            rect(132, 310, 14, 40, 7, '#ffd23f', 5),
            rect(34, 200, 16, 30, 6, '#9aa3b5', 5), rect(34, 390, 16, 30, 6, '#9aa3b5', 5)]


def hatch():
    return [rect(185, 215, 330, 130, 18, '#ffeab3', SW),
            rect(200, 228, 300, 88, 10, '#bfe9ff', SW * 0.7),
            rect(208, 234, 284, 18, 8, '#ffffff', op=0.5),
            rect(226, 270, 26, 40, 7, '#ff8fbf', 5), rect(262, 282, 22, 28, 7, '#8ee8dc', 5),
            circle(440, 294, 15, '#ff9f2e', 5), rect(400, 278, 22, 32, 7, '#ffd23f', 5),
            place(burger(6), 306, 262, 0.55),
            rect(178, 330, 344, 35, 14, TEAL, SW),
            rect(192, 336, 130, 8, 4, '#ffffff', op=0.45)]


CAB_WINDOW = "M690,218 H836 Q846,218 851,228 L890,300 Q894,310 884,310 H690 Z"


def cab_window():
    return [path(CAB_WINDOW, '#c4ecff', SW),
            poly([(740, 224), (780, 224), (736, 304), (700, 304), (700, 290)], '#ffffff', op=0.65),
            poly([(800, 224), (816, 224), (772, 304), (756, 304)], '#ffffff', op=0.45),
            path(CAB_WINDOW, 'none', SW)]


# the door's lower corner leaves room for the front wheel's arch
CAB_DOOR = "M704,318 H782 Q800,318 800,336 V374 A108,108 0 0 0 743,458 H704 Q686,458 686,440 V336 Q686,318 704,318 Z"


def cab_door():
    return [path(CAB_DOOR, TEALL, SW),
            rect(698, 330, 90, 12, 6, '#ffffff', op=0.45),
            rect(746, 352, 38, 14, 7, '#dfe3ec', 5),
            path(CAB_DOOR, 'none', SW)]


def sign_board():
    return [rect(206, 88, 20, 42, 6, '#9aa3b5', 6), rect(474, 88, 20, 42, 6, '#9aa3b5', 6),
            rect(172, 12, 356, 86, 26, '#fff6e0', SW),
            rect(190, 22, 200, 12, 6, '#ffffff', op=0.8),
            place(burger(7), 200, 22, 0.72),
            place(icecream(8), 300, 16, 0.44),
            poly(star_pts(420, 56, 30, 13), '#ffd23f', 6),
            circle(486, 44, 12, '#ff8fbf', 5), circle(486, 72, 8, '#3fa9f5', 5)]


def chimney():
    return [rect(588, 58, 54, 82, 8, '#b8c0cf', SW),
            rect(598, 66, 12, 66, 6, '#ffffff', op=0.5),
            rect(584, 94, 62, 18, 6, RED, 6),
            rect(572, 36, 86, 26, 10, '#6e778a', SW),
            union([('c', 600, 20, 12), ('c', 616, 14, 14), ('c', 634, 20, 11)], '#ffffff', 4)]


def front_bumper():
    return [rect(880, 444, 78, 46, 18, '#dfe3ec', SW),
            rect(890, 450, 40, 10, 5, '#ffffff', op=0.7),
            circle(922, 402, 28, '#ffe98a', SW),
            circle(914, 394, 9, '#ffffff', op=0.85),
            path(arc_d(922, 402, 28, 200, 340), 'none', 6, st='#f0a92a')]


# name: (x0, y0, w, h, drawing, silhouette shapes)
PARTS = {
    'wheel-back': (170, 388, 180, 180, lambda: wheel(260, 478, '#ffd23f', True), [('c', 260, 478, 84)]),
    'wheel-front': (760, 388, 180, 180, lambda: wheel(850, 478, TEAL, False), [('c', 850, 478, 84)]),
    'rear-door': (30, 165, 140, 290, rear_door, [('r', 40, 175, 120, 270, 22)]),
    'hatch': (170, 205, 360, 166, hatch, [('r', 185, 215, 330, 130, 18), ('r', 178, 330, 344, 35, 14)]),
    'cab-window': (680, 208, 224, 112, cab_window, [('p', CAB_WINDOW)]),
    'cab-door': (676, 308, 134, 160, cab_door, [('p', CAB_DOOR)]),
    'sign-board': (160, 2, 380, 136, sign_board, [('r', 172, 12, 356, 86, 26), ('r', 206, 88, 20, 42, 6),
                                                   ('r', 474, 88, 20, 42, 6)]),
    'chimney': (562, 2, 106, 146, chimney, [('r', 572, 36, 86, 26, 10), ('r', 588, 58, 54, 82, 8)]),
    'front-bumper': (870, 364, 90, 136, front_bumper, [('r', 880, 444, 78, 46, 18), ('c', 922, 402, 28)]),
}


def silhouette_pts(s):
    k = s[0]
    if k == 'c':
        return [arc_pt(s[1], s[2], s[3], 360 * i / 48) for i in range(48)]
    if k == 'r':
        return rrect_pts(*s[1:6])
    return flatten(s[1])


def outline(shapes):
    """a faint ghost of the part: light fill and a dashed white edge, both under the
    part's own dark outline once it is fitted"""
    rings = [silhouette_pts(s) for s in shapes]
    return ([poly(r, '#ffffff', fop=0.28) for r in rings] +
            [path(dashes(r), 'none', 6, st='#ffffff', sop=0.95) for r in rings])


def write_parts():
    for name, (x0, y0, w, h, draw, sil) in PARTS.items():
        write(f'decoration/part-{name}', w / 100, h / 100, [place(draw(), -x0, -y0)])
        write(f'decoration/outline-{name}', w / 100, h / 100, [place(outline(sil), -x0, -y0)])
    write('decoration/truck-bare', 9.6, 6, bare_truck())
    write('decoration/truck-shadow', 9.4, 0.6, truck_shadow())


# ------------------------------------------------------------------ awnings
AWNINGS = {'red': (RED, '#ffffff'), 'blue': ('#3fa9f5', '#ffd23f'), 'green': ('#6cc644', '#ffffff'),
           'pink': ('#ff8fbf', '#9b6bd6')}


def awning(a, b, sw=8):
    """364 x 112: a rail and seven scalloped stripes"""
    n_ = 7
    tl, tr_, bl, br = 18, 346, 6, 358
    ty, by = 26, 84
    seg_t, seg_b = (tr_ - tl) / n_, (br - bl) / n_
    out = []
    for i in range(n_):
        x0t, x1t = tl + i * seg_t, tl + (i + 1) * seg_t
        x0b, x1b = bl + i * seg_b, bl + (i + 1) * seg_b
        r = seg_b / 2
        out.append(path(f"M{n(x0t)},{ty} L{n(x1t)},{ty} L{n(x1b)},{by} A{n(r)},{n(r * 0.9)} 0 0 1 {n(x0b)},{by} Z",
                        a if i % 2 == 0 else b))
    d = f"M{tl},{ty} L{tr_},{ty} L{br},{by}"
    for i in reversed(range(n_)):
        d += f" A{n(seg_b / 2)},{n(seg_b / 2 * 0.9)} 0 0 1 {n(bl + i * seg_b)},{by}"
    out.append(path(d + " Z", 'none', sw))
    out.append(rect(8, 8, 348, 26, 13, TEAL, sw))
    out.append(rect(24, 13, 140, 7, 3.5, '#ffffff', op=0.5))
    return out


def write_awnings():
    for name, (a, b) in AWNINGS.items():
        write(f'decoration/awning-{name}', 3.64, 1.12, awning(a, b))


# ------------------------------------------------------------------ stickers
def badge(ring, inner, picture):
    """124 x 124: a round sticker with a white die-cut edge"""
    return [circle(62, 62, 57, '#ffffff', 6), circle(62, 62, 47, ring), circle(62, 62, 40, inner)] + picture


def sun_face():
    rays = [poly([arc_pt(62, 62, 37, a), arc_pt(62, 62, 24, a - 14), arc_pt(62, 62, 24, a + 14)], '#ffa53a', 3)
            for a in range(0, 360, 45)]
    return rays + [circle(62, 62, 24, '#ffd93d', 4)] + face(62, 60, 8, 3, es=0.4)


STICKERS = {
    'burger': ('#ff9f2e', '#fff3d0', lambda: [place(burger(6), 27, 31, 0.7)]),
    'star': ('#9b6bd6', '#e4d4ff', lambda: [poly(star_pts(62, 65, 34, 15), '#ffd23f', 5),
                                             ellipse(54, 52, 6, 3.5, '#fff3b0', tr='rotate(-30 54 52)')]),
    'icecream': ('#3fa9f5', '#d8f0ff', lambda: [place(icecream(7), 41, 23, 0.43)]),
    'sun': ('#2ec4b6', '#c8f5ee', sun_face),
}


def write_stickers():
    for name, (ring, inner, pic) in STICKERS.items():
        write(f'decoration/sticker-{name}', 1.24, 1.24, badge(ring, inner, pic()))
    # the sticker's spot on the truck, marked like the parts' places; a sticker covers it
    write('decoration/outline-sticker', 1.24, 1.24, outline([('c', 62, 62, 55)]))


# ------------------------------------------------------------------ lights, tray, workshop
def bulb(on):
    glow = [circle(15, 22, 15, '#fff3a0', op=0.55)] if on else []
    return glow + [rect(10, 2, 10, 8, 3, '#6e778a', 3),
                   path("M15,8 Q26,14 25,24 A10,10 0 0 1 5,24 Q4,14 15,8 Z", '#ffe14a' if on else '#c9c0b0', 3.5),
                   ellipse(11, 20, 2.5, 4, '#ffffff', op=0.8 if on else 0.4)]


def tray(slots):
    w = slots * 210 + 40
    return [rect(6, 6, w - 12, 218, 56, '#e7a95a'),
            rect(6, 6, w - 12, 206, 56, '#ffcf7a'),
            rect(24, 22, w - 48, 174, 44, '#ffe3a8'),
            rect(60, 30, w * 0.35, 12, 6, '#ffffff', op=0.5),
            rect(6, 6, w - 12, 218, 56, 'none', 8)]


def tick():
    return [circle(35, 35, 30, '#3c9933'), circle(35, 32, 27, '#5ccb4a'), circle(35, 35, 30, 'none', 5)] + \
        dstroke("M22,36 L31,45 L49,26", 7, '#ffffff', 3.2)


def workshop():
    sw = 6
    out = [rect(0, 0, 2240, 640, 0, '#ffe9c9'),
           rect(0, 0, 2240, 70, 0, '#ffd9a8'),
           line(0, 70, 2240, 70, sw, '#e8bf8a')]
    for x in range(0, 2240, 160):
        out.append(line(x, 70, x, 620, 4, '#f5d9b0'))
    # windows with sky up high on both sides
    for wx in (120, 1860):
        out += [rect(wx, 110, 260, 180, 18, '#bfe6ff', sw), line(wx + 130, 110, wx + 130, 290, sw),
                line(wx, 200, wx + 260, 200, sw), ellipse(wx + 70, 150, 36, 12, '#ffffff', op=0.8)]
    # pegboard with tools on the left
    out.append(rect(80, 330, 420, 240, 20, '#d9a86a', sw))
    for px in range(110, 480, 34):
        for py in range(356, 560, 34):
            out.append(circle(px, py, 3.5, '#b07a43'))
    out += [dstroke("M150,360 L150,520", 14, '#9aa3b5', sw * 0.7),
            circle(150, 360, 22, 'none', 14, st='#9aa3b5'),
            rect(230, 370, 26, 150, 10, '#e0a060', sw), rect(206, 350, 74, 40, 10, '#6e778a', sw),
            rect(320, 380, 40, 120, 12, '#ff8fbf', sw), rect(328, 350, 24, 36, 6, '#dfe3ec', sw),
            rect(400, 380, 40, 120, 12, '#3fa9f5', sw), rect(408, 350, 24, 36, 6, '#dfe3ec', sw)]
    # shelf with paint cans on the right
    out.append(rect(1700, 470, 460, 22, 8, '#b07a43', sw))
    for i, col in enumerate(('#f0524f', '#ffd23f', '#2ec4b6', '#9b6bd6', '#6cc644')):
        cx = 1740 + i * 86
        out += [rect(cx, 396, 66, 76, 10, col, sw), rect(cx - 4, 390, 74, 16, 8, '#dfe3ec', sw),
                path(f"M{cx + 8},{410} Q{cx + 33},{436} {cx + 58},{410}", 'none', 6, st='#ffffff', sop=0.6)]
    out.append(rect(1700, 350, 460, 22, 8, '#b07a43', sw))
    out += [place([rect(0, 0, 70, 50, 10, '#ff9f2e', sw), rect(20, -14, 30, 18, 6, '#6e778a', sw)], 1760, 300),
            place([rect(0, 0, 110, 40, 10, '#f0524f', sw), rect(8, -12, 94, 16, 6, '#9aa3b5', sw)], 1950, 310)]
    # floor
    out += [rect(0, 620, 2240, 380, 0, '#c9d3e3'),
            rect(0, 612, 2240, 20, 0, '#aeb9cc', sw)]
    for i in range(12):
        x = 40 + i * 200
        out.append(line(x, 640, x - 160 + i * 20, 1000, 4, '#b8c3d6'))
    out += [line(0, 760, 2240, 760, 4, '#b8c3d6'), line(0, 900, 2240, 900, 4, '#b8c3d6'),
            path(blob(560, 700, 50, 14, 9, 0.2, 4), '#ff8fbf', op=0.5),
            path(blob(1720, 720, 40, 12, 9, 0.2, 8), '#3fa9f5', op=0.5),
            path(blob(1500, 680, 30, 9, 9, 0.2, 12), '#ffd23f', op=0.6)]
    return out


def write_rest():
    write('decoration/light-on', 0.3, 0.38, bulb(True))
    write('decoration/light-off', 0.3, 0.38, bulb(False))
    write('decoration/tray-3', 6.7, 2.3, tray(3))
    write('decoration/tray-4', 8.8, 2.3, tray(4))
    write('decoration/tick', 0.7, 0.7, tick())
    write('decoration/workshop-bg', 22.4, 10, workshop())


if __name__ == '__main__':
    write_parts()
    write_awnings()
    write_stickers()
    write_rest()
