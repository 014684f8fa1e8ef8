from lib import *
from parts import *
from world import soft_cloud
from dashes import dashes, element_edge

# The inside of the truck. World (0, 0) is the middle of the 2240 x 1000 background;
# one world unit is 100 px here, y down. The scene places its targets on these lines.
CEIL = 140      # ceiling edge (world y 3.6)
COUNTER = 620   # counter top (world y -1.2)
FLOOR = 800     # floor line (world y -3)

WALL, WALLD = '#fff0cf', '#f6dfae'
WOOD, WOODL, WOODD = '#e0a060', '#f0c088', '#b87a40'


# ------------------------------------------------------------ loose items
def pot(sw=5):
    """cooking pot with lid, local 150 x 110"""
    return [
        rect(4, 48, 26, 16, 8, '#1c9a8f', sw), rect(120, 48, 26, 16, 8, '#1c9a8f', sw),
        path("M22,40 H128 V86 Q128,104 110,104 H40 Q22,104 22,86 Z", '#2ec4b6', sw),
        rect(34, 50, 12, 40, 6, '#8ee8dc', op=0.8),
        rect(22, 66, 106, 10, 0, '#1c9a8f', op=0.5),
        path("M14,42 Q75,8 136,42 Z", '#ffd23f', sw),
        path("M40,32 Q60,22 80,22", 'none', 5, st='#ffe98a'),
        rect(64, 8, 22, 16, 8, '#f0524f', sw),
    ]


def cup(sw=5):
    """mug with a heart, local 90 x 80"""
    return [
        path("M62,24 Q88,22 86,44 Q84,62 60,60", 'none', sw * 3.2),
        path("M62,24 Q88,22 86,44 Q84,62 60,60", 'none', sw * 1.2, st='#ff8fbf'),
        path("M6,12 H66 V60 Q66,74 52,74 H20 Q6,74 6,60 Z", '#ff8fbf', sw),
        ellipse(36, 12, 30, 7, '#e0609a', sw),
        rect(14, 22, 8, 40, 4, '#ffc4dc'),
        path("M36,56 C22,46 24,32 36,38 C48,32 50,46 36,56 Z", '#ffffff', sw * 0.6),
    ]


def bottle(sw=5):
    """ketchup bottle, local 70 x 130"""
    return [
        path("M26,4 H44 L46,20 H24 Z", '#ffffff', sw),
        rect(16, 18, 38, 16, 7, '#ffffff', sw),
        path("M14,34 H56 Q64,44 64,62 V112 Q64,126 50,126 H20 Q6,126 6,112 V62 Q6,44 14,34 Z", '#f0524f', sw),
        rect(12, 58, 12, 52, 6, '#ff8a7a', op=0.8),
        rect(6, 70, 58, 34, 0, '#ffd23f', sw * 0.8),
        path("M22,94 Q30,78 35,88 Q40,76 48,94 Z", '#6cc644', sw * 0.6),
        circle(35, 84, 5, '#f0524f', sw * 0.5),
    ]


def outline(items, sw=4):
    """the faint outline of an item where it belongs: a pale silhouette inside a dashed rim"""
    # Only the shapes' geometry counts: their own colours and strokes are dropped.
    cores = [it.split(' fill=')[0] for it in flat(items)]
    edges = [element_edge(it) for it in flat(items)]
    rim = [path(dashes(pts, 10, 8, closed), 'none', 2 * sw, st='#a0849a') for pts, closed in edges]
    fill = [c + ' fill="#fcebc6"/>' for c in cores]
    return rim + fill


# ------------------------------------------------------------ dirt and water
def wall_spot():
    """a greasy sauce splat with silly eyes, local 140 x 110"""
    c, cd, cl = '#c8742e', '#8a4a1c', '#e39a56'
    return [
        circle(18, 26, 7, c, 4), circle(124, 20, 6, c, 4), circle(128, 92, 7, c, 4), circle(14, 88, 5, c, 4),
        path("M70,80 Q66,100 72,104 Q80,100 76,80 Z", c, 3.5),
        path(blob(70, 56, 54, 38, 12, 0.18, 41), c, 4.5),
        path(blob(52, 40, 22, 10, 8, 0.1, 43), cl),
        circle(56, 52, 12, '#ffffff', 3.5), circle(86, 48, 10.5, '#ffffff', 3.5),
        circle(59, 55, 5.5, O), circle(83, 51, 5, O),
        circle(57, 53, 1.8, '#ffffff'), circle(81, 49, 1.7, '#ffffff'),
        path("M60,72 Q74,66 90,72", 'none', 4, st=cd),
    ]


def wet_layer():
    """water on a sprayed spot: a bright sheen with drips, local 160 x 130"""
    drips = [(34, 98, 10), (70, 108, 12), (112, 102, 9), (134, 84, 7)]
    out = [path(blob(80, 58, 70, 46, 12, 0.1, 51), '#7fd0ff', 4, st='#2a7fc4', fop=0.75, sop=0.8)]
    for x, y, r in drips:
        out += [path(f"M{x},{y - r * 2.4} Q{x + r},{y - r * 0.6} {x + r},{y} A{r},{r} 0 0 1 {x - r},{y} "
                     f"Q{x - r},{y - r * 0.6} {x},{y - r * 2.4} Z", '#7fd0ff', 3.5, st='#2a7fc4', fop=0.9),
                ellipse(x - r * 0.35, y - r * 0.2, r * 0.25, r * 0.4, '#ffffff', op=0.9)]
    out += [ellipse(54, 36, 24, 8, '#ffffff', op=0.85, tr='rotate(-18 54 36)'),
            ellipse(96, 30, 8, 4, '#ffffff', op=0.85),
            path(arc_d(84, 62, 34, 20, 80), 'none', 5, st='#ffffff', op=0.7)]
    return out


def cobweb():
    """a round cobweb with a little spider, local 170 x 170"""
    cx, cy, R = 85, 88, 74
    spokes = [arc_pt(cx, cy, R, a) for a in range(-90, 270, 45)]
    out = [line(cx, 0, cx, cy - R, 5, '#ffffff'), line(cx, 2, cx, cy - R, 2, O, op=0.5)]
    rings = []
    for k in (0.3, 0.55, 0.8, 1.0):
        p = [arc_pt(cx, cy, R * k, a) for a in range(-90, 270, 45)]
        d = f"M{n(p[0][0])},{n(p[0][1])}"
        for i in range(8):
            a, b = p[i], p[(i + 1) % 8]
            # each thread sags a little towards the middle
            mx, my = (a[0] + b[0]) / 2, (a[1] + b[1]) / 2
            qx, qy = mx + (cx - mx) * 0.18, my + (cy - my) * 0.18
            d += f" Q{n(qx)},{n(qy)} {n(b[0])},{n(b[1])}"
        rings.append(d)
    threads = [f"M{cx},{cy} L{n(x)},{n(y)}" for x, y in spokes] + rings
    out += [path(d, 'none', 7, st='#6e6480', sop=0.55) for d in threads]
    out += [path(d, 'none', 3.5, st='#ffffff') for d in threads]
    # the spider, hanging off the lower ring
    sx, sy = cx + 34, cy + 46
    out += [line(sx, sy - 26, sx, sy - 10, 2.5, O)]
    for side in (-1, 1):
        for k, dy in enumerate((-4, 2, 8)):
            out.append(path(f"M{sx},{sy} Q{sx + side * 14},{sy + dy - 10} {sx + side * 20},{sy + dy + 4}", 'none', 3, st=O))
    out += [circle(sx, sy, 11, '#4a3d5c', 3), circle(sx - 4, sy - 2, 3.2, '#ffffff'), circle(sx + 4, sy - 2, 3.2, '#ffffff'),
            circle(sx - 4, sy - 1.5, 1.5, O), circle(sx + 4, sy - 1.5, 1.5, O),
            path(f"M{sx - 4},{sy + 4} Q{sx},{sy + 8} {sx + 4},{sy + 4}", 'none', 1.8, st='#ffffff')]
    return out


def wet_floor():
    """the wet patch of floor the towel dries, local 500 x 130"""
    return [path(blob(250, 66, 236, 52, 16, 0.07, 61), '#a8dcff', 4, st='#3fa9f5', fop=0.6, sop=0.7),
            path(blob(250, 62, 180, 32, 14, 0.08, 63), '#cdeeff', fop=0.6),
            ellipse(150, 50, 56, 9, '#ffffff', op=0.8, tr='rotate(-4 150 50)'),
            ellipse(300, 44, 30, 6, '#ffffff', op=0.8),
            ellipse(380, 80, 40, 7, '#ffffff', op=0.6, tr='rotate(5 380 80)'),
            circle(90, 84, 6, '#ffffff', op=0.8), circle(420, 50, 5, '#ffffff', op=0.8)]


# ------------------------------------------------------------ tools
def spray_bottle(sw=6):
    """water spray bottle, nozzle to the left, local 160 x 200"""
    return [
        # bottle
        path("M52,86 H116 Q138,106 138,136 V178 Q138,194 122,194 H46 Q30,194 30,178 V136 Q30,106 52,86 Z",
             '#a8dcff', sw),
        path("M34,132 H134 V178 Q134,190 122,190 H46 Q34,190 34,178 Z", '#3fa9f5'),
        path("M52,86 H116 Q138,106 138,136 V178 Q138,194 122,194 H46 Q30,194 30,178 V136 Q30,106 52,86 Z",
             'none', sw),
        rect(44, 112, 12, 60, 6, '#ffffff', op=0.6),
        circle(96, 160, 6, '#ffffff', op=0.8), circle(110, 146, 4, '#ffffff', op=0.8),
        # neck and trigger head
        rect(60, 70, 48, 20, 6, '#ffd23f', sw),
        path("M60,74 Q58,96 74,108", 'none', sw * 2.6),
        path("M60,74 Q58,96 74,108", 'none', sw * 1.2, st='#f0524f'),
        path("M40,28 H118 Q136,28 136,46 V58 Q136,76 118,76 H64 L40,60 Z", '#f0524f', sw),
        rect(70, 36, 44, 9, 4.5, '#ff8a7a'),
        # nozzle
        rect(10, 34, 36, 22, 8, '#ffd23f', sw),
        rect(4, 38, 12, 14, 5, '#4a3d5c', sw * 0.7),
    ]


def duster(sw=6):
    """cobweb brush: a fluffy round duster on a long handle, local 90 x 130 (head at the top)"""
    fluff = [('c', 45 + 30 * math.cos(math.radians(a)), 36 + 24 * math.sin(math.radians(a)), 15) for a in range(0, 360, 40)]
    return [
        dstroke("M45,56 L45,124", 9, WOOD, sw * 0.7),
        rect(36, 52, 18, 16, 5, '#9b6bd6', sw * 0.7),
        union(fluff + [('c', 45, 36, 26)], '#ff8fbf', sw * 0.7),
        [circle(45 + 16 * math.cos(math.radians(a)), 34 + 12 * math.sin(math.radians(a)), 6, '#ffc4dc') for a in (200, 290, 20)],
        ellipse(36, 24, 9, 5, '#ffffff', op=0.7, tr='rotate(-25 36 24)'),
        circle(45, 124, 6, '#9b6bd6', sw * 0.6),
    ]


# ------------------------------------------------------------ the inside of the truck
def shelf(x0, x1, y, sw):
    return [rect(x0, y, x1 - x0, 18, 6, WOOD, sw),
            rect(x0 + 10, y + 3, (x1 - x0) * 0.5, 5, 2.5, WOODL),
            path(f"M{x0 + 30},{y + 18} L{x0 + 30},{y + 44} L{x0 + 70},{y + 18} Z", WOODD, sw * 0.8),
            path(f"M{x1 - 30},{y + 18} L{x1 - 30},{y + 44} L{x1 - 70},{y + 18} Z", WOODD, sw * 0.8)]


def jar(x, y, col, lid, sw, h=70, w=54):
    return [rect(x, y - h, w, h, 14, col, sw), rect(x - 4, y - h - 14, w + 8, 18, 6, lid, sw),
            rect(x + 8, y - h + 12, 9, h - 26, 4.5, '#ffffff', op=0.5)]


def serving_window(sw):
    # world x -1.9..1.9, y 3.0..0.2
    x0, x1, y0, y1 = 930, 1310, 200, 480
    out = [rect(x0 - 26, y0 - 26, x1 - x0 + 52, y1 - y0 + 52, 22, WOOD, sw),
           rect(x0, y0, x1 - x0, y1 - y0, 10, '#9fdcff', sw)]
    out += [soft_cloud(x0 + 40, y0 + 70, 0.55), soft_cloud(x0 + 230, y0 + 50, 0.4)]
    out += [path(f"M{x0},{y1 - 70} Q{x0 + 120},{y1 - 120} {x0 + 230},{y1 - 80} Q{x0 + 320},{y1 - 110} {x1},{y1 - 90} V{y1} H{x0} Z",
                 '#a8e08a'),
            rect(x0 + 250, y1 - 150, 70, 90, 8, '#ffc6d9', sw * 0.7), poly([(x0 + 240, y1 - 150), (x0 + 285, y1 - 190), (x0 + 330, y1 - 150)], '#e8607e', sw * 0.7),
            poly([(x0 + 40, y0 + 4), (x0 + 120, y0 + 4), (x0 + 40, y0 + 90)], '#ffffff', op=0.5),
            rect(x0, y0, x1 - x0, y1 - y0, 10, 'none', sw)]
    # the striped shade rolled up above the window
    out.append(rect(x0 - 40, y0 - 60, x1 - x0 + 80, 40, 18, '#f0524f', sw))
    for i in range(8):
        xx = x0 - 20 + i * 56
        out.append(rect(xx, y0 - 54, 26, 28, 0, '#ffffff', op=0.9))
    out.append(rect(x0 - 40, y0 - 60, x1 - x0 + 80, 40, 18, 'none', sw))
    # the sill the food goes out on
    out.append(rect(x0 - 50, y1 + 20, x1 - x0 + 100, 24, 10, WOODD, sw))
    return out


def fridge(x, sw):
    return [rect(x, 170, 250, 470, 26, '#dfe3ec', sw),
            line(x, 330, x + 250, 330, sw),
            rect(x + 200, 220, 16, 80, 8, '#9aa3b5', sw * 0.8), rect(x + 200, 360, 16, 100, 8, '#9aa3b5', sw * 0.8),
            rect(x + 20, 190, 20, 120, 10, '#ffffff', op=0.7),
            circle(x + 70, 250, 18, '#ffd23f', sw * 0.7), circle(x + 120, 400, 16, '#ff8fbf', sw * 0.7),
            poly(star_pts(x + 120, 250, 20, 9), '#3fa9f5', sw * 0.7)]


def cupboard(x, sw):
    return [rect(x, 180, 250, 300, 20, '#ffc46b', sw),
            line(x + 125, 180, x + 125, 480, sw),
            circle(x + 105, 340, 8, O), circle(x + 145, 340, 8, O),
            rect(x + 18, 200, 90, 12, 6, '#ffe3a8', op=0.8)]


def hob(x, y, sw):
    """the two-ring hob on the counter; the pot stands on its left ring"""
    return [rect(x - 110, y - 16, 300, 22, 8, '#4a3d5c', sw),
            ellipse(x, y - 16, 58, 9, '#6e778a', sw * 0.7), ellipse(x + 120, y - 16, 40, 7, '#6e778a', sw * 0.7),
            circle(x + 60, y + 40, 11, '#ffd23f', sw * 0.7), circle(x + 110, y + 40, 11, '#ffd23f', sw * 0.7)]


def build_background():
    sw = 6
    defs = lingrad('intwall', 0, CEIL, 0, COUNTER, [(0, '#fff6e0'), (1, WALLD)])
    out = [rect(0, 0, 2240, 1000, 0, 'url(#intwall)')]
    # wall panels
    for x in range(80, 2240, 240):
        out.append(line(x, CEIL + 20, x, COUNTER - 10, 4, '#f0d49a', op=0.7))
    # ceiling with two round lamps
    out += [rect(-10, -10, 2260, CEIL + 10, 0, '#ffd98a'),
            rect(-10, CEIL - 24, 2260, 30, 0, WOOD, sw),
            rect(-10, CEIL - 18, 2260, 7, 0, WOODL, op=0.8)]
    for lx in (560, 1680):
        out += [line(lx, 0, lx, 40, sw, O), path(f"M{lx - 50},{74} Q{lx},{14} {lx + 50},{74} Z", '#ffe98a', sw),
                ellipse(lx, 74, 50, 9, '#fff6c0', sw * 0.8)]
    out += serving_window(sw)
    # shelves for the bottle (left) and the cup (right), with jars that stay put
    out += shelf(480, 780, 410, sw) + shelf(1460, 1760, 410, sw)
    out += jar(500, 410, '#b4ec8c', '#46992e', sw * 0.8) + jar(1680, 410, '#ffe98a', '#f0a92a', sw * 0.8, 60, 50)
    # far sides, seen on wide screens: fridge on the left, cupboard and hooks on the right
    out += fridge(130, sw) + cupboard(1870, sw)
    for hx in (1900, 1980, 2060):
        out += [circle(hx, 540, 8, '#9aa3b5', sw * 0.6)]
    # counter: top, cupboard doors, hob with the pot's ring
    out += [rect(-10, COUNTER - 22, 2260, 40, 10, '#ffffff', sw),
            rect(-10, COUNTER - 16, 2260, 8, 0, '#dfe3ec'),
            rect(-10, COUNTER + 18, 2260, FLOOR - COUNTER - 18, 0, '#2ec4b6', sw)]
    for i in range(9):
        dx = 20 + i * 250
        out += [rect(dx, COUNTER + 40, 220, FLOOR - COUNTER - 62, 14, '#5cd6c8', sw * 0.8),
                rect(dx + 95, COUNTER + 62, 30, 10, 5, O)]
    out += hob(880, COUNTER - 4, sw)
    # floor: a checked lino
    out.append(rect(-10, FLOOR, 2260, 210, 0, '#ffe3a8'))
    for r_ in range(3):
        for c in range(24):
            if (r_ + c) % 2 == 0:
                out.append(rect(c * 100 - 20, FLOOR + 10 + r_ * 66, 100, 66, 0, '#ffffff'))
    out += [rect(-10, FLOOR - 6, 2260, 20, 0, '#1c9a8f', sw)]
    write('interior/interior-bg', 22.4, 10, out, defs)


def build_items():
    write('interior/pot', 1.5, 1.1, pot())
    write('interior/cup', 0.9, 0.8, cup())
    write('interior/bottle', 0.7, 1.3, bottle())
    write('interior/pot-outline', 1.5, 1.1, outline(pot()))
    write('interior/cup-outline', 0.9, 0.8, outline(cup()))
    write('interior/bottle-outline', 0.7, 1.3, outline(bottle()))
    write('interior/wall-spot', 1.4, 1.1, wall_spot())
    write('interior/wet-layer', 1.6, 1.3, wet_layer())
    write('interior/cobweb', 1.7, 1.7, cobweb())
    write('interior/wet-floor', 5, 1.3, wet_floor())
    write('interior/tool-spray', 1.6, 2, spray_bottle())
    write('interior/tool-duster', 0.9, 1.3, duster())
    write('interior/icon-spray', 1.3, 1.3, icon('#c9eeff', '#8ccaf0', spray_bottle(9), 160, 200, 0.42))
    write('interior/icon-duster', 1.3, 1.3, icon('#ffd0e4', '#f0a0c4', duster(8), 90, 130, 0.66))


if __name__ == '__main__':
    build_background()
    build_items()
