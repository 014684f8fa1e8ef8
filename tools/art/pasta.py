"""The pasta level's own pictures (pasta/); the kitchen, stove, box, kids and the rest
are the shared cooking ones (cooking.py)."""
from lib import *

SW = 6
PASTA = '#ffd65a'
PASTA_D = '#f0b93a'
SAUCE = '#f0524f'
SAUCE_L = '#ff8a7a'
WATER = '#6cc8ff'
WATER_L = '#c8ecff'


# ---- the pot and what goes into it ------------------------------------------------

def pot():
    """a big pot seen a little from above: handles, body, the dark open top"""
    out = [rect(10, 70, 60, 26, 13, '#6e778a', SW), rect(330, 70, 60, 26, 13, '#6e778a', SW),
           path("M44,70 H356 V196 Q356,236 316,236 H84 Q44,236 44,196 Z", '#9aa3b5', SW),
           rect(64, 120, 26, 96, 13, '#ffffff', op=0.3), ellipse(200, 72, 160, 44, '#dfe3ec', SW)]
    write('pasta/pot', 4.0, 2.4, out)
    write('pasta/pot-inside', 2.8, 0.7, [ellipse(140, 35, 140, 34, '#4a3d5c'), ellipse(100, 24, 40, 8, '#ffffff', op=0.12)])


def layers():
    write('pasta/water-layer', 2.8, 0.68, [ellipse(140, 34, 136, 30, WATER, fop=0.95),
                                           ellipse(96, 24, 44, 7, WATER_L, op=0.9), ellipse(200, 40, 20, 5, WATER_L)])
    write('pasta/water-drop', 0.3, 0.3, [path("M15,3 Q24,15 24,19 A9,9 0 0 1 6,19 Q6,15 15,3 Z", WATER, 2),
                                         ellipse(11.5, 19, 2, 3.5, '#ffffff', op=0.9)])
    # the boiling foam the first spoon stirs away
    bubbles = [('c', 40 + i * 34, 30 + (i % 3) * 6, 14 + (i * 7) % 9) for i in range(7)]
    write('pasta/foam', 2.8, 0.68, union(bubbles, '#ffffff', 2.5, st='#a8dcff')
          + [circle(36 + i * 34, 24 + (i % 3) * 6, 4, WATER_L) for i in range(7)])
    write('pasta/sauce-drop', 0.3, 0.3, [circle(15, 15, 11, SAUCE, 2), circle(11, 11, 3.5, SAUCE_L)])


def pieces():
    """raw pasta: penne and a shell, drawn alone so each can bob in the pot"""
    penne = [poly([(10, 26), (30, 6), (70, 14), (50, 34)], PASTA, SW * 0.7),
             line(30, 14, 52, 18, 3, PASTA_D), line(24, 22, 46, 26, 3, PASTA_D), ellipse(18, 28, 7, 4, PASTA_D)]
    write('pasta/penne', 0.8, 0.4, penne)
    shell = [path("M8,30 Q10,6 40,6 Q70,6 72,30 Q40,40 8,30 Z", PASTA, SW * 0.7),
             path("M24,28 Q26,14 40,12 M40,12 Q54,14 56,28", 'none', 3, st=PASTA_D)]
    write('pasta/shell', 0.8, 0.4, shell)
    write('pasta/tomato-piece', 0.5, 0.4, [path("M6,34 Q4,8 25,6 Q46,8 44,34 Z", SAUCE, SW * 0.7),
                                           circle(17, 24, 3.5, '#ffe3a8'), circle(31, 22, 3.5, '#ffe3a8')])
    write('pasta/mushroom', 0.5, 0.45, [path("M4,22 Q6,4 25,4 Q44,4 46,22 Z", '#b07a43', SW * 0.7),
                                        rect(17, 20, 16, 20, 6, '#fff3d6', SW * 0.7), circle(18, 12, 3, '#ffd48a')])
    write('pasta/basil', 0.5, 0.35, [path("M4,18 Q24,-4 46,16 Q24,34 4,18 Z", '#46992e', SW * 0.7),
                                      path("M8,18 Q26,14 42,16", 'none', 3, st='#b4ec8c')])
    write('pasta/cheese-cube', 0.4, 0.4, [rect(5, 5, 30, 30, 6, '#ffcf33', SW * 0.7), circle(15, 16, 3, '#f0a92a'),
                                          circle(26, 26, 2.5, '#f0a92a')])


def bowl():
    """the ingredient bowls: the back (the bowl itself) and the front lip drawn over the pieces"""
    write('pasta/bowl', 1.6, 1.0, [path("M6,40 H154 Q150,94 80,94 Q10,94 6,40 Z", '#2ec4b6', SW),
                                   ellipse(80, 40, 74, 16, '#1c9a8f', SW * 0.8)])
    write('pasta/bowl-front', 1.6, 1.0, [path("M6,40 Q80,62 154,40 Q150,94 80,94 Q10,94 6,40 Z", '#2ec4b6', SW),
                                         path("M24,58 Q80,76 136,58", 'none', 6, st='#8ee8dc', op=0.8)])


def jug():
    body = "M30,40 H110 Q124,40 124,56 V170 Q124,192 100,192 H40 Q16,192 16,170 V56 Q16,40 30,40 Z"
    spout = "M30,40 Q10,30 2,16 Q24,18 44,40 Z"
    handle = "M124,70 Q160,74 158,110 Q156,146 124,150"

    def one(water_at_spout):
        out = [path(handle, 'none', 26, st=O), path(handle, 'none', 14, st='#dfe3ec'),
               path(body, '#dfe3ec', SW, fop=0.9), path(spout, '#dfe3ec', SW),
               path("M20,96 H120 V170 Q120,188 100,188 H40 Q20,188 20,170 Z", WATER),
               path("M30,104 V170", 'none', 8, st=WATER_L)]
        if water_at_spout:
            out.append(path("M4,18 Q14,20 22,30", 'none', 10, st=WATER))
        return out
    write('pasta/jug', 1.6, 2.0, one(False))
    write('pasta/jug-pouring', 1.6, 2.0, one(True))


def spoon(name, head, head_op, drip):
    """a wooden ladle: handle up, the bowl (the working end) down"""
    out = [rect(34, 6, 20, 170, 10, '#b07a43', SW), rect(39, 14, 6, 140, 3, '#ffd48a'),
           ellipse(44, 200, 38, 42, head, SW, fop=head_op), ellipse(36, 190, 12, 16, '#ffffff', op=0.35)]
    if drip:
        out += [ellipse(44, 212, 26, 18, '#ffd23f', fop=0.8), circle(44, 240, 6, '#ffd23f', 2)]
    write(f'pasta/{name}', 0.9, 2.5, out)


# ---- the cooked pasta ---------------------------------------------------------

def noodles(cx, cy, w, seed):
    r = random.Random(seed)
    ds = []
    for i in range(6):
        x0 = cx - w / 2 + r.uniform(0, w * 0.3)
        y0 = cy + r.uniform(-14, 14)
        d = f"M{n(x0)},{n(y0)}"
        x = x0
        for k in range(4):
            x += w / 5
            d += f" Q{n(x - w / 10)},{n(y0 + (-18 if k % 2 else 18))} {n(x)},{n(y0)}"
        ds.append(d)
    return dstroke(ds, 8, PASTA, 2.5)


def pasta_heap(cx, cy, w, h, seed):
    """a heap of pasta with sauce and a basil leaf on top"""
    return [path(blob(cx, cy, w / 2, h / 2, 10, 0.12, seed), PASTA, SW), noodles(cx, cy - h * 0.05, w * 0.8, seed),
            path(blob(cx, cy - h * 0.22, w * 0.28, h * 0.18, 8, 0.2, seed + 1), SAUCE, SW * 0.6),
            circle(cx - w * 0.08, cy - h * 0.26, 5, SAUCE_L),
            path(f"M{n(cx + w * 0.05)},{n(cy - h * 0.3)} q18,-22 36,-4 q-18,18 -36,4 Z", '#46992e', SW * 0.6)]


def cooked():
    write('pasta/pasta-in-pan', 2.4, 0.9, pasta_heap(120, 50, 200, 70, 3))
    write('pasta/pasta-sliding', 1.4, 0.6, [noodles(70, 30, 110, 5),
                                            path(blob(60, 30, 30, 12, 8, 0.2, 4), SAUCE, SW * 0.5)])
    write('pasta/served-pasta', 2.4, 1.2, pasta_heap(120, 64, 210, 96, 11))
    write('pasta/pasta-heap', 2.0, 1.0, pasta_heap(100, 56, 170, 76, 13))


if __name__ == '__main__':
    pot()
    layers()
    pieces()
    bowl()
    jug()
    spoon('spoon', '#e0a060', 1, False)
    spoon('spoon-working', '#e0a060', 0.45, False)
    spoon('spoon-oily', '#e0a060', 1, True)
    cooked()
