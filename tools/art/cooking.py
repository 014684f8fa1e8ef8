"""The cooking levels' pictures: the shared kitchen (cooking/) and the burger's own (burger/)."""
from lib import *
from parts import burger

SW = 6


# ---- shared kitchen -------------------------------------------------------------

def kitchen_bg():
    """inside the truck: tiled wall, serving window, shelves, the long counter"""
    defs = (lingrad('wall', 0, 0, 0, 560, [(0, '#fff3d6'), (1, '#ffe4b0')])
            + lingrad('sky5', 0, 70, 0, 330, [(0, '#8fd6ff'), (1, '#d8f2ff')]))
    out = [rect(0, 0, 2240, 1000, 0, 'url(#wall)')]
    # wall tiles
    for row in range(7):
        y = 20 + row * 80
        for col in range(30):
            x = (col * 80) + (40 if row % 2 else 0) - 40
            out.append(rect(x + 4, y + 4, 72, 72, 10, '#ffffff', op=0.35))
    # ceiling stripe of the truck
    out += [rect(-10, -10, 2260, 60, 0, '#f0524f', SW), rect(-10, 50, 2260, 16, 0, '#ffffff', op=0.5)]
    # serving window with sky and a little awning
    out += [rect(760, 96, 720, 250, 26, '#ffffff', SW), rect(780, 116, 680, 210, 16, 'url(#sky5)', SW * 0.8),
            ellipse(900, 200, 60, 20, '#ffffff', op=0.9), ellipse(1300, 170, 80, 24, '#ffffff', op=0.85)]
    for i in range(9):
        x = 740 + i * 84
        out.append(path(f"M{x},80 H{x + 84} V110 A42,30 0 0 1 {x},110 Z", '#2ec4b6' if i % 2 else '#ffffff', SW * 0.8))
    # shelves with jars, left and right
    for sx in (120, 1680):
        out += [rect(sx, 250, 440, 22, 8, '#b07a43', SW), rect(sx + 20, 272, 16, 40, 4, '#8b5a2b', SW * 0.7),
                rect(sx + 404, 272, 16, 40, 4, '#8b5a2b', SW * 0.7)]
        for k, (c, h) in enumerate((('#ff8fbf', 90), ('#ffd23f', 70), ('#8ee8dc', 100), ('#ff9f2e', 80))):
            x = sx + 30 + k * 100
            out += [rect(x, 250 - h, 70, h, 14, c, SW * 0.8), rect(x - 4, 250 - h - 16, 78, 22, 8, '#dfe3ec', SW * 0.8),
                    rect(x + 12, 250 - h + 14, 14, h - 30, 7, '#ffffff', op=0.45)]
    # hanging pots
    for cx, r, c in ((660, 46, '#9aa3b5'), (1580, 40, '#ff9f2e')):
        out += [line(cx, 66, cx, 150, 5), circle(cx, 150 + r, r, c, SW), rect(cx - r - 10, 150 + r - 8, 2 * r + 20, 16, 8, c, SW * 0.8)]
    # the counter: a big worktop with the front edge at the bottom
    out += [rect(-10, 500, 2260, 440, 0, '#ffd9a0', SW), rect(-10, 506, 2260, 18, 0, '#ffffff', op=0.45)]
    for k in range(5):
        y = 580 + k * 76
        out.append(path(f"M-10,{y} Q560,{y - 14} 1120,{y} Q1680,{y + 14} 2250,{y}", 'none', 5, st='#f0c080'))
    out += [rect(-10, 940, 2260, 70, 0, '#2ec4b6', SW), rect(-10, 948, 2260, 10, 0, '#ffffff', op=0.35)]
    write('cooking/kitchen-bg', 22.4, 10, out, defs)


def stove():
    out = [rect(8, 60, 424, 170, 28, '#dfe3ec', SW), rect(8, 60, 424, 30, 14, '#ffffff', op=0.6),
           rect(20, 18, 400, 60, 22, '#6e778a', SW),
           ellipse(130, 48, 84, 22, '#4a3d5c', SW * 0.8), ellipse(310, 48, 84, 22, '#4a3d5c', SW * 0.8),
           ellipse(130, 46, 50, 12, '#9aa3b5'), ellipse(310, 46, 50, 12, '#9aa3b5'),
           rect(60, 120, 320, 80, 18, '#4a3d5c', SW * 0.8), rect(76, 134, 288, 20, 10, '#ffffff', op=0.18)]
    write('cooking/stove', 4.4, 2.4, out)


def flame(name, lean):
    def tongue(cx, h, w, col, inner):
        d = f"M{cx - w},{100} Q{cx - w - 6},{100 - h * 0.5} {cx + lean},{100 - h} Q{cx + w + 6},{100 - h * 0.5} {cx + w},{100} Z"
        di = f"M{cx - w * 0.5},{100} Q{cx - w * 0.6},{100 - h * 0.35} {cx + lean * 0.6},{100 - h * 0.62} Q{cx + w * 0.6},{100 - h * 0.35} {cx + w * 0.5},{100} Z"
        return [path(d, col, SW * 0.7), path(di, inner)]
    out = []
    for i, (cx, h) in enumerate(((40, 60), (90, 86), (140, 70), (190, 90), (240, 64))):
        out += tongue(cx, h - (10 if (i + (lean > 0)) % 2 else 0), 22, '#ff9f2e', '#ffe98a')
    write(f'cooking/{name}', 2.8, 1.0, out)


def switch(name, col, cold, sym):
    out = [circle(50, 50, 44, cold, SW), circle(50, 46, 38, col), ellipse(38, 30, 14, 8, '#ffffff', op=0.55)]
    if sym == 'flame':
        out.append(path("M50,22 Q68,44 62,60 Q58,72 50,72 Q40,72 37,62 Q34,50 46,40 Q46,52 52,54 Q58,40 50,22 Z", '#ffffff', SW * 0.6))
    elif sym == 'stop':
        out.append(rect(32, 30, 36, 36, 8, '#ffffff', SW * 0.6))
    else:  # tick
        out += dstroke("M30,48 L45,62 L70,34", 9, '#ffffff', 3)
    write(f'cooking/{name}', 1, 1, out)


def pan():
    out = [rect(2, 52, 120, 22, 11, '#4a3d5c', SW), rect(10, 56, 60, 8, 4, '#ffffff', op=0.2),
           ellipse(210, 62, 104, 40, '#6e778a', SW), ellipse(210, 56, 88, 30, '#4a3d5c')]
    write('cooking/pan', 3.2, 1.1, out)


def pan_inside():
    write('cooking/pan-inside', 1.9, 0.66, [ellipse(95, 33, 90, 29, '#5d5170'), ellipse(70, 22, 30, 8, '#ffffff', op=0.12)])


def oil_layer():
    write('cooking/oil-layer', 1.8, 0.6, [ellipse(90, 30, 86, 27, '#ffd23f', fop=0.85),
                                          ellipse(62, 20, 30, 7, '#fff6b0', op=0.9), ellipse(124, 36, 12, 4, '#fff6b0')])


def oil_bottle():
    body = "M28,70 Q28,56 40,50 V24 H60 V50 Q72,56 72,70 V186 Q72,196 62,196 H38 Q28,196 28,186 Z"
    out = [path(body, '#ffd23f', SW), path("M34,80 V180", 'none', 8, st='#fff3b0'),
           rect(26, 100, 48, 54, 10, '#ffffff', SW * 0.7), path("M50,112 Q62,124 50,142 Q38,124 50,112 Z", '#6cc644', SW * 0.5)]
    write('cooking/oil-bottle', 1, 2, out)
    write('cooking/oil-cap', 0.4, 0.3, [rect(4, 4, 32, 22, 6, '#f0524f', SW * 0.8)])
    write('cooking/oil-drop', 0.3, 0.3, [path("M15,3 Q24,15 24,19 A9,9 0 0 1 6,19 Q6,15 15,3 Z", '#ffd23f', 2),
                                         ellipse(11.5, 19, 2, 3.5, '#fff6b0', op=0.9)])
    write('cooking/oil-drip', 0.4, 0.6, [path("M20,2 Q34,30 34,40 A14,14 0 0 1 6,40 Q6,30 20,2 Z", '#ffd23f', SW * 0.6)])


def kid(name, skin, hair, shirt, girl):
    """a kid at the counter, waving; local box 260 x 440"""
    out = [rect(70, 300, 120, 130, 40, shirt, SW), rect(86, 316, 30, 90, 15, '#ffffff', op=0.25),
           path("M186,320 Q240,280 236,210", 'none', 34, st=O), path("M186,320 Q240,280 236,210", 'none', 22, st=skin),
           circle(236, 200, 22, skin, SW),
           path("M74,320 Q30,360 44,410", 'none', 34, st=O), path("M74,320 Q30,360 44,410", 'none', 22, st=skin)]
    if girl:
        out += [circle(46, 150, 34, hair, SW), circle(214, 150, 34, hair, SW),
                circle(46, 112, 14, '#ff8fbf', SW * 0.7), circle(214, 112, 14, '#ff8fbf', SW * 0.7)]
    out += [circle(130, 170, 100, skin, SW)]
    if girl:
        out.append(path("M32,170 Q30,64 130,62 Q230,64 228,170 Q200,110 130,104 Q60,110 32,170 Z", hair, SW))
    else:
        out.append(path("M34,150 Q40,66 130,64 Q222,66 226,150 Q190,120 160,126 Q140,100 110,122 Q70,112 34,150 Z", hair, SW))
    out += face(130, 176, 26, SW)
    write(f'cooking/{name}', 2.6, 4.4, out)
    # the closed eyes, drawn over the open ones
    lids = []
    for ex in (104, 156):
        lids += [circle(ex, 176, 12, skin), path(f"M{ex - 11},{176} Q{ex},{186} {ex + 11},{176}", 'none', SW * 0.8)]
    write(f'cooking/{name}-eyes-closed', 2.6, 4.4, lids)


def box():
    out = [poly([(20, 70), (240, 70), (222, 196), (38, 196)], '#f0524f', SW),
           poly([(60, 70), (100, 70), (96, 196), (70, 196)], '#ffffff', op=0.9),
           poly([(160, 70), (200, 70), (190, 196), (164, 196)], '#ffffff', op=0.9),
           poly([(20, 70), (240, 70), (222, 196), (38, 196)], 'none', SW),
           poly([(10, 40), (250, 40), (240, 76), (20, 76)], '#c23a48', SW),
           circle(130, 132, 30, '#ffd23f', SW * 0.8), path("M116,134 Q130,150 144,134", 'none', SW * 0.7)]
    write('cooking/box-open', 2.6, 2.0, out)
    # the box's front half, drawn again over what falls in, so the food sits inside
    front = [poly([(28, 118), (232, 118), (222, 196), (38, 196)], '#f0524f', SW),
             poly([(66, 118), (99, 118), (96, 196), (70, 196)], '#ffffff', op=0.9),
             poly([(162, 118), (195, 118), (190, 196), (164, 196)], '#ffffff', op=0.9),
             poly([(28, 118), (232, 118), (222, 196), (38, 196)], 'none', SW),
             circle(130, 150, 26, '#ffd23f', SW * 0.8), path("M118,152 Q130,166 142,152", 'none', SW * 0.7)]
    write('cooking/box-front', 2.6, 2.0, front)
    closed = [rect(20, 60, 220, 136, 18, '#f0524f', SW),
              rect(60, 60, 36, 136, 0, '#ffffff', op=0.9), rect(164, 60, 36, 136, 0, '#ffffff', op=0.9),
              rect(20, 60, 220, 136, 18, 'none', SW),
              path("M14,64 Q130,6 246,64 Z", '#c23a48', SW),
              path("M104,34 Q130,4 156,34", 'none', 10, st=O), path("M104,34 Q130,4 156,34", 'none', 5, st='#ffd23f'),
              circle(130, 128, 32, '#ffd23f', SW * 0.8)] + face(130, 124, 11, SW * 0.7, cheeks=False)
    write('cooking/box-closed', 2.6, 2.0, closed)


def fries():
    out = []
    for i, (x, h, rot) in enumerate(((38, 90, -12), (58, 110, -5), (80, 120, 2), (100, 104, 8), (120, 92, 14), (70, 96, -2), (92, 98, 5))):
        out.append(rect(x - 9, 100 - h, 18, h, 6, '#ffd23f', SW * 0.7, tr=f'rotate({rot} {x} 100)'))
    out += [path("M18,80 H142 L128,196 Q80,206 32,196 Z", '#f0524f', SW),
            path("M40,92 L50,186", 'none', 8, st='#ffffff', op=0.5),
            circle(80, 136, 22, '#ffd23f', SW * 0.7), path("M70,138 Q80,150 90,138", 'none', SW * 0.6)]
    write('cooking/fries', 1.6, 2.0, out)


def plate():
    write('cooking/plate', 3.2, 0.9, [ellipse(160, 50, 154, 36, '#ffffff', SW), ellipse(160, 46, 110, 22, '#eef2f8'),
                                      ellipse(110, 36, 36, 6, '#ffffff')])


def tray():
    write('cooking/tray', 2.4, 1.6, [rect(8, 20, 224, 132, 30, '#b07a43', SW), rect(26, 36, 188, 100, 20, '#e0a060'),
                                     rect(40, 44, 90, 10, 5, '#ffffff', op=0.35)])


def steam():
    write('cooking/steam', 0.5, 0.5, union([('c', 18, 30, 12), ('c', 30, 20, 14), ('c', 33, 33, 11)], '#ffffff', 2.5, st='#c9d6ea'))


def place_mark():
    """the dashed spot on the worktop where a thing goes"""
    d = rrect_pts(10, 10, 420, 220, 40)
    out = [path(smooth(d, 0.0), '#ffffff', 0, fop=0.35)]
    for i in range(0, len(d), 3):
        a, b = d[i], d[(i + 1) % len(d)]
        out.append(line(a[0], a[1], b[0], b[1], 8, '#ffffff'))
    write('cooking/place-mark', 4.4, 2.4, out)


# ---- the burger's own -----------------------------------------------------------

def patty(name, col, cold, grill):
    out = [path(blob(90, 40, 82, 30, 12, 0.05, 31), col, SW), path(blob(80, 32, 56, 14, 10, 0.08, 33), cold)]
    if grill:
        out += [line(40 + k * 34, 22, 60 + k * 34, 58, 8, '#5a2f1a') for k in range(3)]
    else:
        out += [circle(50 + k * 26, 40 + (k % 2) * 8, 5, '#ffd0c8') for k in range(4)]
    write(f'burger/{name}', 1.8, 0.8, out)


def spoon(name, head, head_op):
    """a spatula: handle up, flat head (the working end) down"""
    out = [rect(36, 8, 18, 150, 9, '#b07a43', SW), rect(40, 16, 6, 120, 3, '#ffd48a'),
           rect(8, 150, 74, 96, 16, head, SW, fop=head_op),
           line(28, 170, 28, 228, 6, O, op=0.6), line(45, 170, 45, 228, 6, O, op=0.6), line(62, 170, 62, 228, 6, O, op=0.6)]
    write(f'burger/{name}', 0.9, 2.6, out)


def bun(name, top):
    if top:
        out = [path("M8,86 Q8,10 130,10 Q252,10 252,86 Q252,96 240,96 H20 Q8,96 8,86 Z", '#f7b04e', SW),
               ellipse(80, 40, 34, 12, '#ffd48a', tr='rotate(-15 80 40)')]
        out += [ellipse(x, y, 8, 4.5, '#fff3d0', tr=f'rotate({r} {x} {y})') for x, y, r in
                ((70, 62, -20), (110, 38, 0), (150, 60, 10), (190, 40, 20), (130, 78, 0), (210, 70, 15))]
        write(f'burger/{name}', 2.6, 1.0, out)
    else:
        write(f'burger/{name}', 2.6, 0.6, [path("M8,10 H252 V34 Q252,54 224,54 H36 Q8,54 8,34 Z", '#f2a444', SW),
                                           rect(30, 16, 120, 8, 4, '#ffd48a')])


def ingredients():
    lett = [(6, 34)]
    for i in range(13):
        lett.append((18 + i * 18.5, 56 if i % 2 == 0 else 38))
    lett += [(254, 34), (240, 16), (20, 16)]
    write('burger/lettuce', 2.6, 0.7, [path(smooth(lett, 0.12), '#7ed957', SW), path("M30,30 Q130,20 230,30", 'none', 5, st='#b4ec8c')])
    tom = []
    for cx in (56, 130, 204):
        tom += [ellipse(cx, 30, 50, 22, '#f0524f', SW), ellipse(cx, 30, 36, 14, '#ff8a7a'),
                circle(cx - 14, 30, 4, '#ffe3a8'), circle(cx + 14, 30, 4, '#ffe3a8'), circle(cx, 26, 4, '#ffe3a8')]
    write('burger/tomato', 2.6, 0.6, tom)
    write('burger/cheese', 2.6, 0.7, [poly([(6, 12), (254, 12), (254, 34), (200, 34), (186, 62), (170, 34), (96, 34), (80, 58), (64, 34), (6, 34)], '#ffcf33', SW),
                                      circle(60, 22, 5, '#f0a92a'), circle(150, 24, 6, '#f0a92a'), circle(220, 20, 4, '#f0a92a')])
    oni = []
    for cx in (50, 110, 170, 220):
        oni += [ellipse(cx, 28, 36, 18, '#f5e6ff', SW * 0.8), ellipse(cx, 28, 22, 9, 'none', SW * 0.6, st='#d2b8f5')]
    write('burger/onion', 2.6, 0.56, oni)
    pic = []
    for cx in (44, 100, 156, 212):
        pic += [ellipse(cx, 26, 28, 18, '#46992e', SW * 0.8), ellipse(cx, 26, 18, 10, '#8fd66b'),
                circle(cx - 6, 24, 3, '#d8f5b8'), circle(cx + 7, 28, 3, '#d8f5b8')]
    write('burger/pickles', 2.6, 0.52, pic)


def whole_burger():
    write('burger/burger', 3.0, 2.64, [place(burger(5), 0, 0, 3.0)])


def meat_plate():
    write('burger/meat-plate', 2.4, 0.8, [ellipse(120, 44, 114, 32, '#ffffff', SW), ellipse(120, 40, 84, 18, '#ffe3e3')])


if __name__ == '__main__':
    kitchen_bg()
    stove()
    flame('flame1', -10)
    flame('flame2', 12)
    switch('switch-on', '#ff9f2e', '#e07418', 'flame')
    switch('switch-off', '#3fa9f5', '#2a7fc4', 'stop')
    switch('switch-green', '#6cc644', '#46992e', 'tick')
    switch('switch-red', '#f0524f', '#c23a48', 'stop')
    pan()
    pan_inside()
    oil_layer()
    oil_bottle()
    kid('boy', '#ffd2a8', '#6a4020', '#3fa9f5', False)
    kid('girl', '#f2c09a', '#e07418', '#ff8fbf', True)
    box()
    fries()
    plate()
    tray()
    steam()
    place_mark()
    patty('patty-raw', '#ff8a8a', '#ffb0b0', False)
    patty('patty-cooked', '#8b5a2b', '#a8743f', True)
    spoon('spoon', '#dfe3ec', 1)
    spoon('spoon-working', '#dfe3ec', 0.45)
    spoon('spoon-oily', '#ffe98a', 1)
    bun('bun-bottom', False)
    bun('bun-top', True)
    ingredients()
    whole_burger()
    meat_plate()
