from lib import *

# ---------------------------------------------------------------- food
def burger(sw=5):
    """local box 100 x 88"""
    top = "M6,40 Q6,4 50,4 Q94,4 94,40 Q94,45 89,45 H11 Q6,45 6,40 Z"
    lett = [(3, 42), (97, 42)]
    xs = [97 - i * 11.75 for i in range(9)]
    for i, x in enumerate(xs):
        lett.append((x, 57 if i % 2 == 0 else 49))
    cheese = [(8, 54), (92, 54), (92, 62), (78, 62), (71, 73), (64, 62), (38, 62), (30, 71), (22, 62), (8, 62)]
    return [
        rect(8, 72, 84, 14, 7, '#f2a444', sw),
        rect(4, 60, 92, 16, 8, '#8a4b2a', sw),
        poly(cheese, '#ffcf33', sw),
        poly(lett, '#7ed957', sw),
        path(top, '#f7b04e', sw),
        ellipse(32, 17, 13, 6, '#ffd48a', tr='rotate(-20 32 17)'),
        ellipse(30, 30, 4, 2.4, '#fff3d0', tr='rotate(-20 30 30)'),
        ellipse(50, 20, 4, 2.4, '#fff3d0'),
        ellipse(68, 30, 4, 2.4, '#fff3d0', tr='rotate(20 68 30)'),
        ellipse(52, 35, 4, 2.4, '#fff3d0'),
    ]

def pizza(sw=6):
    """local box 100 x 92, tip down"""
    return [
        path("M13,22 Q50,8 87,22 L53,86 Q50,91 47,86 Z", '#ffd65a', sw),
        path("M22,30 Q50,22 78,30 L66,50 Q50,44 34,50 Z", '#ffe98f'),
        circle(39, 38, 8.5, '#e14b4b', sw * 0.8),
        circle(62, 42, 7.5, '#e14b4b', sw * 0.8),
        circle(50, 63, 6.5, '#e14b4b', sw * 0.8),
        circle(37, 36, 2.5, '#ff8a80'), circle(60, 40, 2.2, '#ff8a80'),
        path("M7,14 Q50,-2 93,14 Q96,20 90,26 Q50,12 10,26 Q4,20 7,14 Z", '#e8a25a', sw),
        ellipse(34, 12, 10, 3, '#f7c58a', tr='rotate(-8 34 12)'),
    ]

def icecream(sw=6):
    """local box 100 x 160"""
    scoop1 = "M20,72 A30,30 0 1 1 80,72 Q78,84 70,80 Q62,92 54,82 Q46,92 38,82 Q28,90 20,72 Z"
    scoop2 = "M27,48 A23,23 0 1 1 73,48 Q70,58 62,54 Q56,64 49,56 Q42,64 36,55 Q29,60 27,48 Z"
    return [
        poly([(20, 76), (80, 76), (50, 154)], '#f2b35e', sw),
        line(40, 78, 65, 118, sw * 0.7, '#c98a3f'), line(60, 78, 35, 118, sw * 0.7, '#c98a3f'),
        line(58, 78, 71, 98, sw * 0.7, '#c98a3f'), line(42, 78, 29, 98, sw * 0.7, '#c98a3f'),
        line(50, 140, 58, 128, sw * 0.7, '#c98a3f'), line(50, 140, 42, 128, sw * 0.7, '#c98a3f'),
        poly([(20, 76), (80, 76), (50, 154)], 'none', sw),
        path(scoop1, '#8fe3c2', sw),
        ellipse(36, 56, 8, 5, '#c6f5e2', tr='rotate(-30 36 56)'),
        path(scoop2, '#ff9ec4', sw),
        ellipse(40, 34, 7, 4.5, '#ffd0e4', tr='rotate(-30 40 34)'),
        path("M56,14 Q60,4 68,2", 'none', sw * 0.8),
        circle(54, 18, 8.5, '#e8434f', sw),
        circle(51, 15, 2.5, '#ff9a9a'),
    ]

def pasta_bowl(sw=6):
    """local box 120 x 90"""
    noodles = ["M20,46 Q24,30 36,38 Q44,20 56,32 Q66,14 78,30 Q90,18 96,34 Q106,30 102,46",
               "M30,44 Q36,34 46,40 Q56,28 66,40 Q76,30 86,42",
               "M40,30 Q50,16 60,24 Q70,12 82,24"]
    return [
        dstroke(noodles, sw * 1.3, '#ffd65a', sw * 0.55),
        circle(60, 22, 11, '#c8433c', sw), circle(56, 18, 3.5, '#e87a6a'),
        ellipse(78, 16, 7, 4, '#6cc644', sw * 0.7, tr='rotate(-25 78 16)'),
        path("M8,48 H112 Q110,88 60,88 Q10,88 8,48 Z", '#2ec4b6', sw),
        path("M22,56 H98 Q94,68 84,74 H36 Q26,68 22,56 Z", '#8ee8dc', op=0.6),
        rect(4, 44, 112, 10, 5, '#1c9a8f', sw),
    ]

# ---------------------------------------------------------------- truck
def truck(k=1.0, face_on=True, shadow=True, bump=0):
    """the hero food truck, side view facing right. local box 800 x 500"""
    sw = 12 * k
    sd = 9 * k
    red, redd = '#f0524f', '#a8323f'
    teal, teald = '#2ec4b6', '#1c9a8f'
    out = []
    if shadow:
        out.append(ellipse(405, 481, 375, 14, O, op=0.16))
    # burger sign on the roof
    out.append(rect(286, 92, 28, 24, 4, '#9aa3b5', sd))
    out.append(place(burger(sd * 0.8 / 1.3), 235, 3 + bump, 1.3))
    # box body
    out.append(rect(28, 110, 582, 282, 34, red))
    out.append(rect(54, 122, 530, 14, 7, '#ffffff', op=0.3))
    out.append(rect(34, 336, 574, 34, 0, '#ffd23f', sd * 0.7))
    out.append(rect(34, 360, 574, 10, 0, '#f0a92a'))
    out.append(rect(34, 336, 574, 34, 0, 'none', sd * 0.7))
    # serving hatch
    out.append(rect(140, 186, 290, 84, 14, '#ffeab3', sd))
    out.append(rect(150, 196, 270, 18, 6, '#ffffff', op=0.45))
    out.append(line(152, 234, 418, 234, sd * 0.8, '#b07a43'))
    out += [rect(168, 204, 22, 30, 6, '#ff8fbf', sd * 0.6), rect(198, 212, 20, 22, 6, '#8ee8dc', sd * 0.6),
            rect(364, 206, 22, 28, 6, '#ffd23f', sd * 0.6), circle(330, 224, 10, '#ff9f2e', sd * 0.6)]
    out.append(rect(140, 186, 290, 84, 14, 'none', sd))
    out.append(rect(124, 262, 322, 24, 10, teal, sd))
    out.append(rect(134, 266, 120, 6, 3, '#ffffff', op=0.4))
    # awning with scallops
    nS = 7
    tl, tr_ = 138, 432
    bl, br = 118, 452
    ty, by = 150, 196
    seg_t = (tr_ - tl) / nS
    seg_b = (br - bl) / nS
    scal = []
    for i in range(nS):
        x0t, x1t = tl + i * seg_t, tl + (i + 1) * seg_t
        x0b, x1b = bl + i * seg_b, bl + (i + 1) * seg_b
        r = seg_b / 2
        d = f"M{n(x0t)},{ty} L{n(x1t)},{ty} L{n(x1b)},{by} A{n(r)},{n(r*0.8)} 0 0 1 {n(x0b)},{by} Z"
        out.append(path(d, '#ffd23f' if i % 2 == 0 else '#ffffff'))
        scal.append((x1b, x0b, r))
    d = f"M{tl},{ty} L{tr_},{ty} L{br},{by} "
    for x1b, x0b, r in reversed(scal):
        pass
    # outline path going right-to-left along the bottom scallops
    d = f"M{tl},{ty} L{tr_},{ty} L{br},{by}"
    for i in reversed(range(nS)):
        x0b = bl + i * seg_b
        d += f" A{n(seg_b/2)},{n(seg_b/2*0.8)} 0 0 1 {n(x0b)},{by}"
    d += " Z"
    out.append(path(d, 'none', sd))
    out.append(rect(126, 138, 318, 18, 9, teal, sd))
    # tail light + rear bumper
    out.append(rect(20, 296, 18, 36, 7, '#ff9f2e', sd * 0.7))
    out.append(rect(14, 372, 70, 24, 12, '#dfe3ec', sd))
    # wheel arch (rear)
    out.append(path(f"M{180-72},392 A72,72 0 0 1 {180+72},392 Z", redd, sd))
    # box outline on top
    out.append(rect(28, 110, 582, 282, 34, 'none', sw))
    # cab
    cab = "M598,170 H690 Q716,170 730,196 L770,276 Q778,292 778,310 V370 Q778,392 756,392 H598 Z"
    out.append(path(cab, teal))
    out.append(path("M604,340 H772 V370 Q772,386 756,386 H604 Z", teald, op=0.35))
    win = "M616,188 H684 Q698,188 706,204 L730,252 Q733,260 724,260 H616 Z"
    out.append(path(win, '#c4ecff'))
    out.append(poly([(652, 188), (678, 188), (644, 260), (616, 260), (616, 250)], '#ffffff', op=0.6))
    out.append(path(win, 'none', sd))
    out.append(path(f"M{670-72},392 A72,72 0 0 1 {670+72},392 Z", '#136f67', sd))
    out.append(path(cab, 'none', sw))
    if face_on:
        out += face(714, 290, 25, sd * 0.85, es=0.4)
    out.append(ellipse(773, 344, 11, 16, '#ffe98a', sd * 0.7))
    out.append(rect(688, 372, 100, 24, 12, '#dfe3ec', sd))
    # wheels
    for cx in (180, 670):
        out += [circle(cx, 412, 62, '#4a3d5c', sw),
                path(arc_d(cx, 412, 46, 200, 250), 'none', 8 * k, st='#ffffff', sop=0.35),
                circle(cx, 412, 28, '#dfe3ec', sd),
                circle(cx, 412, 9, '#9aa3b5')]
    return out

# ---------------------------------------------------------------- bin
def bin_(sw=7, face_on=True, part='whole'):
    """local box 200 x 240: green bin, lid hinged at the right and tilted open.
    part 'back' is the lid and the opening, 'front' the body, the rim's front lip and
    the face: drawn apart, something dropped in goes between them, into the bin."""
    back, front = [], []
    back.append(g([rect(30, 40, 140, 20, 10, '#3f9e4a', sw),
                   rect(36, 44, 60, 6, 3, '#8fe08a', op=0.7),
                   rect(22, 42, 16, 14, 6, '#2b6f34', sw * 0.8)], tr='rotate(14 170 58)'))
    back.append(rect(30, 58, 140, 22, 11, '#3f9e4a', sw))
    back.append(rect(42, 63, 116, 8, 4, '#2b6f34'))
    body = "M40,74 L160,74 L148,224 Q147,232 139,232 H61 Q53,232 52,224 Z"
    front.append(path(body, '#5cc95a'))
    front.append(path("M48,82 L66,82 L72,222 H60 Z", '#8fe08a', op=0.6))
    front.append(path(body, 'none', sw))
    front.append(rect(30, 69, 140, 11, 5.5, '#3f9e4a', sw))
    if face_on:
        front += face(100, 150, 25, sw * 0.9, es=0.36)
    return {'back': back, 'front': front, 'whole': back + front}[part]

# ---------------------------------------------------------------- tools
def scrubber(sw=6):
    """floor scrubber brush on a handle, local 160 x 220, brush at bottom"""
    return [
        dstroke("M94,18 L82,148", 12, '#e0a060', sw),
        rect(78, 6, 26, 34, 12, '#f0524f', sw, tr='rotate(8 91 23)'),
        rect(22, 180, 116, 30, 8, '#ffd23f', sw),
        [line(x, 188, x, 206, sw * 0.6, '#f0a92a') for x in range(36, 130, 14)],
        rect(16, 140, 128, 44, 14, '#3fa9f5', sw),
        rect(26, 148, 70, 9, 4.5, '#ffffff', op=0.45),
    ]

def wiper(sw=6):
    """floor squeegee, local 160 x 220, blade at bottom"""
    return [
        dstroke("M90,18 L80,160", 12, '#e0a060', sw),
        rect(76, 6, 26, 34, 12, '#2ec4b6', sw, tr='rotate(6 89 23)'),
        path("M62,168 L80,150 L98,168 Z", '#ffd23f', sw),
        rect(14, 164, 132, 24, 10, '#ffd23f', sw),
        rect(24, 169, 60, 6, 3, '#ffffff', op=0.5),
        rect(8, 186, 144, 22, 9, '#4a3d5c', sw),
        rect(18, 190, 50, 5, 2.5, '#ffffff', op=0.3),
    ]

def soapgun(sw=6):
    """toy soap spray gun, nozzle to the left, local 200 x 160"""
    return [
        # handle
        path("M112,86 L150,86 L170,146 Q172,154 164,154 H140 Q134,154 132,148 Z", '#ff9f2e', sw),
        rect(142, 98, 8, 40, 4, '#ffc46b', op=0.7, tr='rotate(-18 146 118)'),
        # trigger and guard
        path("M106,88 Q100,112 114,124", 'none', sw * 2.6),
        path("M106,88 Q100,112 114,124", 'none', sw * 1.2, st='#f0524f'),
        path("M92,88 Q88,132 132,134", 'none', sw * 0.9),
        # nozzle barrel
        rect(24, 54, 60, 26, 10, '#ffd23f', sw),
        rect(10, 50, 22, 34, 9, '#f0524f', sw),
        rect(34, 59, 40, 6, 3, '#ffffff', op=0.5),
        # body
        rect(62, 44, 124, 50, 22, '#3fa9f5', sw),
        rect(76, 52, 70, 10, 5, '#ffffff', op=0.45),
        # soap tank on top
        rect(128, 36, 20, 14, 4, '#2a7fc4', sw),
        ellipse(138, 26, 38, 20, '#bff0ff', sw),
        ellipse(124, 20, 10, 5, '#ffffff', op=0.8),
        circle(148, 28, 5, '#ffffff', sw * 0.5), circle(134, 32, 3.5, '#ffffff', sw * 0.5),
        circle(158, 20, 3, '#ffffff', sw * 0.45),
    ]

def sponge(sw=6):
    """yellow sponge, local 140 x 100, scrubbing face at the bottom"""
    return [
        rect(8, 62, 124, 30, 10, '#5cc95a', sw),
        rect(16, 68, 50, 6, 3, '#8fe08a'),
        rect(8, 8, 124, 64, 16, '#ffd23f', sw),
        rect(18, 16, 70, 10, 5, '#ffe98a'),
        ellipse(38, 44, 9, 7, '#f0b429'), ellipse(76, 36, 7, 6, '#f0b429'),
        ellipse(104, 52, 10, 7, '#f0b429'), ellipse(60, 58, 5, 4, '#f0b429'),
        ellipse(108, 26, 5, 4, '#f0b429'),
    ]

def towel(sw=6):
    """folded fluffy towel, local 160 x 120"""
    bumps = [('c', x, 104, 7) for x in range(22, 146, 14)]
    return [
        union(bumps + [('r', 10, 30, 140, 76, 18)], '#ff9ec4', sw),
        rect(26, 30, 16, 80, 0, '#7cc8ff'), rect(118, 30, 16, 80, 0, '#7cc8ff'),
        [circle(x, 104, 7, '#ff9ec4') for x in (30, 128)],
        rect(10, 14, 140, 44, 22, '#ffc2dc', sw),
        rect(26, 14, 16, 44, 0, '#a8dcff'), rect(118, 14, 16, 44, 0, '#a8dcff'),
        rect(10, 14, 140, 44, 22, 'none', sw),
        rect(52, 20, 56, 9, 4.5, '#ffffff', op=0.6),
        [circle(x, y, 3.5, '#ffc4dc') for x, y in ((62, 72), (84, 82), (100, 70), (70, 90))],
    ]

def icon(bg, shade, tool, lw, lh, s, dy=0):
    """round tool-grid icon, local 130 x 130: the tool (local box lw x lh) at scale s on a coloured disc"""
    out = [circle(65, 65, 57, shade), circle(65, 60, 52, bg),
           ellipse(40, 34, 14, 7, '#ffffff', op=0.5, tr='rotate(-35 40 34)'),
           circle(65, 65, 57, 'none', 5)]
    out.append(place(tool, 65 - lw * s / 2, 65 - lh * s / 2 + dy, s))
    return out

def bubble(cx, cy, r, sw, fill='#dff3ff'):
    return [circle(cx, cy, r, fill, sw, fop=0.85),
            path(arc_d(cx, cy, r * 0.62, 200, 260), 'none', max(r * 0.22, 1.5), st='#ffffff'),
            circle(cx + r * 0.35, cy + r * 0.35, r * 0.1, '#ffffff')]

def sparkle_pts(cx, cy, R, r):
    return star_pts(cx, cy, R, r, 4, -90)

def cloud(sw=6, fill='#ffffff', shade='#e3f1ff'):
    """local 300 x 160"""
    shape_list = [('c', 86, 96, 46), ('c', 146, 70, 56), ('c', 210, 86, 46), ('c', 252, 110, 32),
             ('c', 48, 118, 28), ('r', 44, 100, 224, 46, 23)]
    return union(shape_list, fill, sw) + [rect(60, 122, 190, 16, 8, shade),
                                     ellipse(128, 50, 20, 9, '#ffffff', tr='rotate(-20 128 50)')]
