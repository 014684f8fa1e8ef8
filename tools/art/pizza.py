# The pictures of the pizza level (content/art/pizza/): the kitchen, the dough tools,
# the board and its layers, the sauce, cheese and topping tools, the oven and the box.
from lib import *

SW = 5          # outline of props
DOUGH, DOUGHL, DOUGHD = '#f6dcb0', '#fff0d4', '#dcb07a'
SAUCE, SAUCEL = '#e2412f', '#ff7a5c'
CHEESE, CHEESEL, CHEESED = '#ffd84a', '#fff0a0', '#f0b02a'
WOOD, WOODL, WOODD = '#d9954f', '#f0b878', '#a8672f'
STEEL, STEELL, STEELD = '#b9c3d3', '#e6ebf3', '#7d889c'

def W(name, wu, hu, body, defs=''):
    return write('pizza/' + name, wu, hu, body, defs)

def shine(cx, cy, rx, ry, rot=-25, op=0.55):
    return ellipse(cx, cy, rx, ry, '#ffffff', op=op, tr=f'rotate({rot} {n(cx)} {n(cy)})')

# ---------------------------------------------------------------- kitchen
def kitchen():
    out = [rect(0, 0, 2240, 1000, 0, '#fff1dc')]
    for row in range(7):
        for col in range(23):
            x = col * 100 + (50 if row % 2 else 0) - 50
            out.append(rect(x + 4, row * 90 + 4, 92, 82, 14, '#ffe6c2' if (row + col) % 3 else '#ffdcb0'))
    out += [rect(0, 620, 2240, 40, 0, '#b5673a'), rect(0, 656, 2240, 344, 0, '#e39a5a'),
            rect(0, 656, 2240, 18, 0, '#f5b57a')]
    for x in range(60, 2240, 220):
        out.append(path(f"M{x},720 Q{x+60},700 {x+140},724", 'none', 6, st='#c97f45', op=0.6))
        out.append(path(f"M{x+40},860 Q{x+110},840 {x+180},866", 'none', 6, st='#c97f45', op=0.6))
    # a window and a shelf with jars for a friendly kitchen
    out += [rect(170, 90, 330, 260, 30, '#bfe6ff', 8), line(335, 90, 335, 350, 8), line(170, 220, 500, 220, 8),
            ellipse(260, 150, 40, 14, '#ffffff', op=0.8),
            rect(1720, 250, 420, 24, 10, WOODD, 6)]
    for i, col in enumerate(['#ff9f2e', '#6cc644', '#3fa9f5']):
        x = 1750 + i * 130
        out += [rect(x, 150, 90, 100, 20, col, 6), rect(x + 10, 132, 70, 24, 8, '#fff6e0', 5)]
    return out

# ---------------------------------------------------------------- dough
def flour_sack():
    body = "M30,60 Q20,40 44,34 L196,34 Q220,40 210,60 L222,262 Q224,292 194,294 L46,294 Q16,292 18,262 Z"
    return [path(body, '#f4ead8', SW + 1),
            path("M40,34 Q60,6 80,30 Q100,4 120,30 Q140,6 160,30 Q180,6 200,34 Z", '#ffffff', SW),
            ellipse(120, 36, 80, 14, '#fffdf6', SW),
            rect(60, 130, 120, 90, 30, '#3fa9f5', SW),
            path("M90,180 Q120,215 150,180", 'none', 8, st='#ffffff'),
            circle(100, 165, 8, '#ffffff'), circle(140, 165, 8, '#ffffff'),
            shine(62, 90, 14, 30, -10, 0.6)]

def spoon(handle_col, bowl_col):
    return [path("M70,36 L138,220", 'none', 26, st=O), path("M70,36 L138,220", 'none', 16, st=handle_col),
            ellipse(62, 48, 44, 36, bowl_col, SW, tr='rotate(-20 62 48)'),
            ellipse(56, 40, 30, 20, STEELL if bowl_col == STEEL else '#ffffff', op=0.5, tr='rotate(-20 56 40)')]

def flour_heap():
    return [path(blob(45, 28, 38, 20, 9, 0.12, 4), '#ffffff', SW), path(blob(40, 22, 20, 9, 7, 0.1, 6), '#fdfbf5')]

def bowl():
    return [path("M20,120 Q24,300 250,310 Q476,300 480,120 Z", '#8ee8dc', SW + 1),
            path("M60,160 Q80,270 250,278 Q420,270 440,160 Z", '#b9f2e9'),
            ellipse(250, 120, 232, 62, '#5fd3c4', SW + 1),
            ellipse(250, 128, 206, 48, '#e9fbf8'),
            rect(150, 296, 200, 36, 18, '#2ec4b6', SW),
            shine(96, 200, 18, 46, 20, 0.5)]

def bowl_layer(fill, light):
    return [ellipse(200, 50, 190, 40, fill, SW), ellipse(180, 42, 110, 18, light, op=0.8)]

def mixture_swirl():
    return [path("M80,50 Q120,20 200,30 Q290,40 320,60", 'none', 8, st=DOUGHD),
            path("M110,70 Q170,52 240,66", 'none', 7, st=DOUGHD),
            path("M150,36 Q200,44 230,36", 'none', 6, st='#ffffff')]

def egg(shade=True):
    return [ellipse(40, 52, 34, 44, '#fffaf0', SW), ellipse(28, 34, 9, 15, '#ffffff', tr='rotate(20 28 34)'),
            path("M16,66 Q40,92 66,64", 'none', 6, st='#f0e6d0') if shade else None]

def egg_tray():
    out = [path("M10,70 Q10,40 40,40 L260,40 Q290,40 290,70 L276,140 Q272,152 258,152 L42,152 Q28,152 24,140 Z", '#c9a27a', SW),
           rect(22, 40, 256, 24, 12, '#e0bd94', SW)]
    for x in (80, 220):
        out.append(ellipse(x, 60, 46, 16, '#a88058'))
    return out

def egg_shells():
    return [path("M10,40 L24,28 L34,42 L46,26 L56,40 Q58,80 34,82 Q8,80 10,40 Z", '#fffaf0', SW),
            path("M72,40 L84,26 L94,40 L106,28 L118,40 Q120,80 96,82 Q70,80 72,40 Z", '#fffaf0', SW)]

def egg_drip():
    return [path("M30,10 Q50,10 50,30 Q52,60 46,96 Q40,110 34,96 Q28,60 30,30 Q30,10 30,10 Z", '#fff6d8', SW, fop=0.9),
            circle(40, 86, 20, '#ffb51f', SW), circle(34, 80, 6, '#ffe08a')]

def egg_yolk():
    return [path(blob(50, 35, 44, 28, 9, 0.08, 7), '#fff6e4', SW), circle(50, 36, 18, '#ffb51f', SW), circle(44, 30, 6, '#ffe08a')]

def yeast_jar():
    return [rect(20, 40, 100, 130, 24, '#ffe3a8', SW), rect(26, 70, 88, 70, 14, '#ff9f2e', SW),
            circle(52, 104, 8, '#ffffff'), circle(80, 96, 6, '#ffffff'), circle(74, 120, 5, '#ffffff'),
            rect(12, 14, 116, 36, 12, '#e07418', SW), shine(40, 70, 8, 22, 0, 0.5)]

def jug(pouring):
    out = [path("M40,40 L150,40 L160,180 Q160,196 144,196 L46,196 Q30,196 30,180 Z", '#bfe6ff', SW, fop=0.9),
           path("M44,90 L146,90 L154,180 Q154,190 144,190 L46,190 Q36,190 36,180 Z", '#3fa9f5'),
           path("M150,60 Q200,70 196,120 Q192,160 156,160", 'none', 16, st=O),
           path("M150,60 Q200,70 196,120 Q192,160 156,160", 'none', 8, st='#dff3ff'),
           path("M36,40 L10,24 L60,40 Z", '#bfe6ff', SW),
           shine(64, 120, 8, 40, 0, 0.6)]
    if pouring:
        out.append(path("M14,26 Q-2,60 8,120", 'none', 14, st='#3fa9f5'))
    return out

def whisk(kind):
    out = [rect(50, 150, 20, 110, 10, '#ff8fbf', SW)]
    spread = 44 if kind == 'open' else 30
    for dx in (-spread, -spread / 2, 0, spread / 2, spread):
        out.append(path(f"M60,152 Q{n(60 + dx * 1.6)},70 60,12 Q{n(60 - dx * 0.2)},70 60,152", 'none', 5, st=STEELD))
    if kind == 'open':
        out += [path("M6,40 Q20,20 34,30", 'none', 5, st=STEELL), path("M86,30 Q100,20 114,40", 'none', 5, st=STEELL)]
    if kind == 'dough':
        out += [path(blob(60, 70, 40, 44, 9, 0.2, 3), DOUGH, SW), path(blob(50, 60, 16, 14, 7, 0.2, 5), DOUGHL)]
    return [g(out, 'rotate(180 60 135)')]  # held by the handle, the wires down in the bowl

# ---------------------------------------------------------------- board, rolling, sauce
def board():
    return [rect(500, 170, 110, 60, 30, WOODD, SW + 1),
            ellipse(300, 220, 290, 210, WOOD, SW + 1), ellipse(300, 212, 262, 184, WOODL),
            path("M120,180 Q220,150 300,190", 'none', 6, st=WOOD, op=0.7), path("M200,300 Q300,270 420,300", 'none', 6, st=WOOD, op=0.7),
            circle(580, 200, 12, '#7a4a22')]

def dough_ball():
    return [path(blob(90, 72, 80, 58, 10, 0.06, 2), DOUGH, SW + 1), shine(62, 50, 26, 12, -15, 0.7),
            path("M60,100 Q90,112 124,98", 'none', 5, st=DOUGHD, op=0.7)]

def pizza_base(sauce=False):
    out = [circle(210, 210, 200, DOUGHD, SW + 1), circle(210, 210, 176, DOUGH)]
    if sauce:
        out.append(circle(210, 210, 168, SAUCE))
    return out

def rolling_pin():
    return [rect(8, 40, 80, 30, 15, '#a8672f', SW), rect(412, 40, 80, 30, 15, '#a8672f', SW),
            rect(70, 14, 360, 82, 36, '#f0b878', SW + 1), rect(96, 26, 300, 18, 9, '#ffd9a8'),
            path("M120,80 Q250,90 380,80", 'none', 5, st=WOODD, op=0.6)]

def arrow(up):
    pts_ = [(45, 8), (84, 48), (60, 48), (60, 84), (30, 84), (30, 48), (6, 48)]
    if not up:
        pts_ = [(x, 92 - y) for x, y in pts_]
    return [poly(pts_, '#ffffff', SW + 1), poly([(x, y) for x, y in pts_], '#ffd23f', 0)]

def sauce_bowl():
    return [path("M16,50 Q24,130 110,134 Q196,130 204,50 Z", '#ff9f2e', SW + 1), ellipse(110, 50, 96, 30, '#e07418', SW),
            ellipse(110, 52, 82, 22, SAUCE), ellipse(92, 46, 30, 8, SAUCEL, op=0.8)]

def sauce_blob():
    return [path(blob(100, 100, 90, 84, 11, 0.16, 8), SAUCE, SW), path(blob(80, 76, 34, 20, 8, 0.15, 9), SAUCEL, op=0.8)]

def sauce_spread():
    return [circle(200, 200, 170, SAUCE), path(blob(150, 140, 60, 30, 9, 0.2, 3), SAUCEL, op=0.6)]

def spreader():
    return [rect(60, 120, 22, 140, 11, '#9b6bd6', SW), path("M70,122 L70,100", 'none', 10, st=O),
            path("M20,10 L120,10 Q130,10 126,22 L100,100 Q96,110 86,110 L54,110 Q44,110 40,100 L14,22 Q10,10 20,10 Z", STEEL, SW),
            path("M30,22 L110,22 L92,90 L48,90 Z", STEELL, op=0.7)]

# ---------------------------------------------------------------- cheese, toppings
def cheese_block():
    return [path("M10,40 L130,10 L150,40 L150,130 L10,130 Z", CHEESE, SW + 1),
            path("M10,40 L130,10 L150,40 Z", CHEESEL, SW),
            circle(50, 80, 12, CHEESED), circle(104, 100, 9, CHEESED), circle(120, 66, 7, CHEESED), circle(30, 112, 6, CHEESED)]

def grater():
    out = [rect(70, 2, 60, 40, 20, '#f0524f', SW), path("M30,40 L170,40 L190,330 L10,330 Z", STEEL, SW + 1),
           path("M44,54 L156,54 L170,316 L30,316 Z", STEELL)]
    for row in range(7):
        for col in range(4):
            x = 50 + col * 30 + row * 2
            y = 80 + row * 34
            out.append(ellipse(x + 10, y, 9, 5, STEELD))
    return out

def cheese_layer():
    out = []
    import random as r_
    r = r_.Random(5)
    for _ in range(90):
        a = r.uniform(0, 2 * math.pi); d = 160 * math.sqrt(r.uniform(0, 1))
        x = 190 + d * math.cos(a); y = 190 + d * math.sin(a); rot = r.uniform(0, 180)
        out.append(rect(x - 14, y - 4, 28, 8, 4, CHEESE if r.random() > 0.3 else CHEESEL, 2.5, tr=f'rotate({n(rot)} {n(x)} {n(y)})'))
    return out

def shred():
    return [rect(4, 14, 32, 12, 6, CHEESE, 3)]

def plate():
    return [circle(130, 130, 122, '#ffffff', SW + 1), circle(130, 130, 96, '#eef2f8', 3, st='#d6dcea')]

def chicken():
    return [path(blob(40, 40, 32, 26, 9, 0.18, 12), '#d99a5a', SW), path(blob(34, 32, 14, 9, 7, 0.2, 13), '#f0c08a'),
            path("M24,48 L52,40", 'none', 4, st='#b0733c')]

def tomato():
    out = [circle(40, 40, 32, '#e8434f', SW), circle(40, 40, 24, '#ff6b6b'), circle(40, 40, 6, '#ff9a8a')]
    for i in range(6):  # the seeds in their chambers, all round
        a = 60 * i + 30
        x, y = arc_pt(40, 40, 15, a)
        out.append(ellipse(x, y, 3.2, 5.5, '#ffe08a', tr=f'rotate({a + 90} {n(x)} {n(y)})'))
    return out

def onion():
    return [circle(40, 40, 32, '#c77dd8', SW), circle(40, 40, 24, '#f3dcf8'), circle(40, 40, 16, '#c77dd8', 3), circle(40, 40, 9, '#f3dcf8')]

# ---------------------------------------------------------------- oven and box
def oven():
    return [rect(10, 10, 480, 480, 40, '#f0524f', SW + 2), rect(10, 10, 480, 110, 40, '#c23a48', SW + 1),
            rect(60, 150, 380, 290, 30, '#3b2a4a', SW), rect(80, 170, 340, 250, 22, '#5a3f68'),
            rect(100, 380, 300, 14, 7, '#8a7296'), rect(40, 470, 60, 26, 10, O), rect(400, 470, 60, 26, 10, O),
            shine(60, 60, 10, 24, 0, 0.5)]

def oven_door_closed():
    return [path("M40,10 H360 Q390,10 390,40 V270 Q390,300 360,300 H40 Q10,300 10,270 V40 Q10,10 40,10 Z M74,50 Q50,50 50,74 V216 Q50,240 74,240 H326 Q350,240 350,216 V74 Q350,50 326,50 Z",
                 '#ff8a7a', SW + 1),  # the door frame round its window
            rect(50, 50, 300, 190, 24, 'none', SW),
            rect(60, 60, 280, 170, 18, '#4d6a8a', fop=0.35), path("M80,80 L140,80 L90,140 Z", '#ffffff', op=0.35),
            rect(120, 256, 160, 26, 13, STEEL, SW)]

def oven_door_open():
    return [path("M40,10 L360,10 L392,120 Q396,134 380,134 L20,134 Q4,134 8,120 Z", '#ff8a7a', SW + 1),
            path("M80,30 L320,30 L340,100 L60,100 Z", '#4d6a8a', SW),
            rect(120, 112, 160, 16, 8, STEEL, SW)]

def knob():
    return [circle(45, 45, 38, '#ffffff', SW + 1), rect(40, 10, 10, 40, 5, O)]

def oven_light():
    return [rect(0, 0, 340, 250, 22, '#ffd23f', fop=0.35), ellipse(170, 125, 150, 100, '#fff3a0', fop=0.45)]

def indicator(col, light):
    return [circle(30, 30, 24, col, SW), circle(23, 23, 8, light)]

def topped_pizza(baked):
    base = DOUGHD if not baked else '#d98a3a'
    crust = DOUGH if not baked else '#f0b060'
    out = [circle(210, 210, 200, base, SW + 1), circle(210, 210, 176, crust),
           circle(210, 210, 168, SAUCE if not baked else '#d2382a')]
    out += cheese_layer() if not baked else [path(blob(210, 210, 160, 156, 16, 0.06, 3), '#ffc23a'),
                                               path(blob(170, 160, 50, 30, 9, 0.2, 4), '#ffe07a')]
    return out

def topping_set():
    out = []
    spots = slot_positions()
    pics = {'chicken': chicken, 'tomato': tomato, 'onion': onion}
    for kind, (x, y) in spots:
        out.append(place(pics[kind](), (x + 2.1) * 100 - 40, (2.1 - y) * 100 - 40))
    return out

def slot_positions():
    out = []
    for i in range(6):
        a = math.radians(i * 60 + 10)
        out.append(('chicken', (1.42 * math.cos(a), 1.42 * math.sin(a))))
    for i in range(6):
        a = math.radians(i * 60 + 40)
        out.append(('tomato', (0.9 * math.cos(a), 0.9 * math.sin(a))))
    for i in range(4):
        a = math.radians(i * 90 + 45)
        out.append(('onion', (0.32 * math.cos(a), 0.32 * math.sin(a))))
    return out

def box_open():
    return [rect(10, 150, 440, 290, 24, '#e8b070', SW + 1), rect(34, 170, 392, 250, 16, '#f7d2a0'),
            path("M10,150 L40,10 L420,10 L450,150 Z", '#d9954f', SW + 1), rect(160, 50, 140, 60, 20, '#f0524f', SW)]

def box_closed():
    return [rect(10, 10, 420, 300, 26, '#e8b070', SW + 1), rect(30, 30, 380, 260, 18, '#f0c080'),
            circle(220, 160, 80, '#f0524f', SW), path("M180,190 L220,110 L260,190 Z", '#ffd65a', SW),
            circle(210, 160, 8, '#e14b4b'), circle(230, 176, 7, '#e14b4b')]

def puff():
    return [path(blob(50, 50, 44, 40, 9, 0.15, 2), '#ffffff', 0), path(blob(40, 40, 20, 14, 7, 0.2, 3), '#ffffff', 0)]

def build():
    W('kitchen-bg', 22.4, 10, kitchen())
    W('flour-sack', 2.4, 3, flour_sack())
    W('flour-spoon', 1.6, 2.4, spoon('#8b5a2b', STEEL))
    W('flour-heap', 0.9, 0.5, flour_heap())
    W('bowl', 5, 3.4, bowl())
    W('bowl-flour', 4, 1, bowl_layer('#ffffff', '#fbf6ea'))
    W('bowl-water', 4, 1, bowl_layer('#6cc3f5', '#bfe6ff'))
    W('bowl-mixture', 4, 1, bowl_layer(DOUGH, DOUGHL) + mixture_swirl())
    W('egg', 0.8, 1, egg())
    W('egg-tray', 3, 1.6, egg_tray())
    W('egg-shells', 1.3, 0.9, egg_shells())
    W('egg-drip', 0.8, 1.2, egg_drip())
    W('egg-yolk', 1, 0.7, egg_yolk())
    W('yeast-jar', 1.4, 1.8, yeast_jar())
    W('water-jug', 2.1, 2, jug(False))
    W('water-jug-pour', 2.1, 2, jug(True))
    W('whisk', 1.2, 2.7, whisk('rest'))
    W('whisk-open', 1.2, 2.7, whisk('open'))
    W('whisk-dough', 1.2, 2.7, whisk('dough'))
    W('board', 6.2, 4.4, board())
    W('dough-ball', 1.8, 1.4, dough_ball())
    W('pizza-base', 4.2, 4.2, pizza_base())
    W('rolling-pin', 5, 1.1, rolling_pin())
    W('arrow-up', 0.9, 0.92, arrow(True))
    W('arrow-down', 0.9, 0.92, arrow(False))
    W('sauce-bowl', 2.2, 1.4, sauce_bowl())
    W('sauce-spoon', 1.6, 2.4, spoon('#e07418', '#ff9f2e'))
    W('sauce-on-spoon', 0.9, 0.5, [path(blob(45, 25, 36, 18, 8, 0.1, 2), SAUCE, SW)])
    W('sauce-blob', 2, 2, sauce_blob())
    W('sauce-spread', 4, 4, sauce_spread())
    W('spreader', 1.4, 2.6, spreader())
    W('cheese-block', 1.6, 1.4, cheese_block())
    W('grater', 2, 3.4, grater())
    W('cheese-layer', 3.8, 3.8, cheese_layer())
    W('cheese-shred', 0.4, 0.4, shred())
    W('plate', 2.6, 2.6, plate())
    W('chicken', 0.8, 0.8, chicken())
    W('tomato', 0.8, 0.8, tomato())
    W('onion', 0.8, 0.8, onion())
    W('oven', 5, 5, oven())
    W('oven-door-closed', 4, 3.1, oven_door_closed())
    W('oven-door-open', 4, 1.4, oven_door_open())
    W('oven-knob', 0.9, 0.9, knob())
    W('oven-light', 3.4, 2.5, oven_light())
    W('indicator-red', 0.6, 0.6, indicator('#e8434f', '#ff9a9a'))
    W('indicator-green', 0.6, 0.6, indicator('#46992e', '#b4ec8c'))
    W('pizza-raw', 4.2, 4.2, topped_pizza(False))
    W('pizza-raw-toppings', 4.2, 4.2, topping_set())
    W('pizza-baked', 4.2, 4.2, topped_pizza(True) + topping_set())
    W('box-open', 4.6, 4.5, box_open())
    W('box-closed', 4.4, 3.2, box_closed())
    W('puff', 1, 1, puff())

if __name__ == '__main__':
    build()
