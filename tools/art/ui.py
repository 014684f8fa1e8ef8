from lib import *
from parts import *

BLUE = ('#3fa9f5', '#2a7fc4')
GREEN = ('#5ccb4a', '#3c9933')
RED = ('#ff5a5a', '#cc3b47')
ORANGE = ('#ffa53a', '#e07418')
GREY = ('#a9b0c0', '#7f879a')

def btn(size, col, icon, sw=None):
    """round button; icon is drawn in 100x100 local coords centred at 50,50"""
    base, shade = col
    c = size / 2
    sw = sw or size * 0.05
    r = c - sw / 2 - size * 0.025
    out = [circle(c, c, r, shade),
           circle(c, c - r * 0.09, r * 0.91, base),
           ellipse(c - r * 0.4, c - r * 0.52, r * 0.3, r * 0.14, '#ffffff', op=0.5,
                   tr=f'rotate(-35 {n(c - r*0.4)} {n(c - r*0.52)})'),
           circle(c, c, r, 'none', sw)]
    s = size / 100
    out.append(place(icon, 0, -size * 0.02, s) if s != 1 else place(icon, 0, -size * 0.02))
    return out

W = '#ffffff'
IW = 4.2  # icon outline in local units

def ic_speaker():
    return [poly([(22, 40), (34, 40), (49, 27), (49, 73), (34, 60), (22, 60)], W, IW)]

def ic_music_on():
    return ic_speaker() + dstroke([arc_d(50, 50, 11, -48, 48), arc_d(50, 50, 22, -50, 50)], 5, W, 3.6)

def ic_music_off():
    return ic_speaker() + dstroke(["M60,39 L78,61", "M78,39 L60,61"], 6, '#ff6b6b', 3.6)

def ic_gear():
    p = []
    for i in range(8):
        a = i * 45
        for da, rr in ((-17, 20), (-9, 28), (9, 28), (17, 20)):
            p.append(arc_pt(50, 50, rr, a + da))
    return [poly(p, W, IW), circle(50, 50, 8.5, '#3fa9f5', IW)]

def ic_x(col=W):
    return dstroke(["M33,33 L67,67", "M67,33 L33,67"], 11, col, 4.2)

def ic_home():
    return [poly([(50, 22), (78, 47), (70, 47), (70, 74), (30, 74), (30, 47), (22, 47)], W, IW),
            rect(43, 56, 14, 18, 4, '#3fa9f5', IW)]

def ic_restart():
    cx, cy, r = 50, 51, 19
    a0, aE = -10, 262
    d = arc_d(cx, cy, r, a0, aE)
    ex, ey = arc_pt(cx, cy, r, aE)
    th = math.radians(aE)
    tx, ty = -math.sin(th), math.cos(th)   # clockwise tangent
    rx_, ry_ = math.cos(th), math.sin(th)
    tip = (ex + tx * 15, ey + ty * 15)
    b1 = (ex + rx_ * 12 - tx * 2, ey + ry_ * 12 - ty * 2)
    b2 = (ex - rx_ * 12 - tx * 2, ey - ry_ * 12 - ty * 2)
    return dstroke(d, 8, W, 4) + [poly([tip, b1, b2], W, IW)]

def ic_levels():
    return [rect(x, y, 21, 21, 5, W, IW) for x in (26, 53) for y in (26, 53)]

def ic_star():
    return [poly(star_pts(50, 52, 30, 13.5), '#ffd23f', IW), ellipse(44, 40, 5, 3, '#fff3b0', tr='rotate(-30 44 40)')]

def ic_quit():
    return [rect(24, 24, 30, 52, 5, '#e0a060', IW),
            rect(30, 30, 18, 40, 3, '#c98a4b'),
            circle(44, 52, 3.2, O),
            poly([(50, 43), (64, 43), (64, 33), (82, 50), (64, 67), (64, 57), (50, 57)], W, IW)]

def ic_shield():
    return [path("M50,28 L68,34 Q68,60 50,72 Q32,60 32,34 Z", W, IW),
            pline([(42, 50), (48, 56), (59, 44)], 'none', 4.4, st='#5ccb4a')]

def ic_tick(w=13):
    return dstroke("M30,52 L44,66 L72,36", w, W, 4.4)

def ic_arrow(dir_=1):
    p = [(26, 43), (50, 43), (50, 30), (76, 50), (50, 70), (50, 57), (26, 57)]
    if dir_ < 0:
        p = [(100 - x, y) for x, y in p]
    return [poly(p, W, IW)]

def pill(w, h, col, sw):
    base, shade = col
    m = sw / 2 + h * 0.03
    r = (h - 2 * m) / 2
    return [rect(m, m, w - 2 * m, h - 2 * m, r, shade),
            rect(m, m, w - 2 * m, (h - 2 * m) * 0.86, r * 0.86, base),
            rect(m + r * 0.7, m + h * 0.1, (w - 2 * m) * 0.35, h * 0.12, h * 0.06, '#ffffff', op=0.5),
            rect(m, m, w - 2 * m, h - 2 * m, r, 'none', sw)]

def build():
    write('ui/music on', 1, 1, btn(100, BLUE, ic_music_on()))
    write('ui/music off', 1, 1, btn(100, GREY, ic_music_off()))
    write('ui/setting', 1, 1, btn(100, BLUE, ic_gear()))
    write('ui/cross', 1, 1, btn(100, RED, ic_x()))
    write('ui/home', 1, 1, btn(100, BLUE, ic_home()))
    write('ui/restart', 1, 1, btn(100, BLUE, ic_restart()))
    write('ui/levels', 1, 1, btn(100, BLUE, ic_levels()))
    write('ui/rate', 1, 1, btn(100, BLUE, ic_star()))
    write('ui/quit', 1, 1, btn(100, BLUE, ic_quit()))
    write('ui/privacy', 1, 1, btn(100, BLUE, ic_shield()))
    write('ui/yes', 1.4, 1.4, btn(140, GREEN, ic_tick(), sw=6.5))
    write('ui/no', 1.4, 1.4, btn(140, RED, ic_x(), sw=6.5))
    write('ui/arrow-right', 1, 1, btn(100, ORANGE, ic_arrow(1)))
    write('ui/arrow-left', 1, 1, btn(100, ORANGE, ic_arrow(-1)))
    # next: green pill with right arrow
    write('ui/next', 2, 1.2, pill(200, 120, GREEN, 6.5) + [place(ic_arrow(1), 18, -18, 1.65)])
    write('ui/ok', 2, 1, pill(200, 100, GREEN, 6) + [place(ic_tick(12), 30, -17, 1.4)])
    # done badge on a used tool icon
    write('ui/tick', 1, 1, btn(100, GREEN, ic_tick(15), sw=6.5))
    # play
    play = [circle(120, 120, 108, ORANGE[1]),
            circle(120, 111, 99, ORANGE[0]),
            circle(120, 120, 108, 'none', 9),
            circle(120, 122, 80, GREEN[1], 7),
            circle(120, 116, 74, GREEN[0]),
            ellipse(84, 80, 22, 10, '#ffffff', op=0.5, tr='rotate(-40 84 80)'),
            circle(120, 122, 80, 'none', 7),
            poly([(98, 78), (98, 162), (168, 120)], '#ffffff', 9),
            ellipse(58, 52, 14, 7, '#ffffff', op=0.55, tr='rotate(-40 58 52)')]
    write('ui/play', 2.4, 2.4, play)
    # panel
    sw = 12
    x0, y0, x1, y1, r = 8, 8, 792, 542, 56
    band = f"M{x0},120 V{y0+r} A{r},{r} 0 0 1 {x0+r},{y0} H{x1-r} A{r},{r} 0 0 1 {x1},{y0+r} V120 Z"
    write('ui/panel', 8, 5.5, [
        rect(x0, y0, x1 - x0, y1 - y0, r, '#fff6e0'),
        path(band, '#ffd98a'),
        rect(40, 22, 300, 16, 8, '#ffffff', op=0.5),
        line(x0 + 4, 120, x1 - 4, 120, 7, '#e8b45c'),
        path(f"M{x0+20},{y1-60} H{x1-20}", 'none', 0),
        rect(x0 + 24, y1 - 34, x1 - x0 - 48, 14, 7, '#f4e2bb'),
        rect(x0, y0, x1 - x0, y1 - y0, r, 'none', sw)])
    # card
    write('ui/card', 3.6, 3.2, [
        rect(7, 7, 346, 306, 36, '#eadcbf'),
        rect(7, 7, 346, 292, 36, '#fffaf0'),
        rect(30, 20, 120, 12, 6, '#ffffff'),
        rect(7, 7, 346, 306, 36, 'none', 9)])
    # lock
    write('ui/lock', 1, 1.2, [
        dstroke("M30,58 V40 A20,20 0 0 1 70,40 V58", 10, '#c9cfdb', 4.5),
        rect(16, 52, 68, 60, 14, '#e0a020'),
        rect(16, 52, 68, 54, 14, '#ffc93c'),
        rect(24, 58, 30, 8, 4, '#ffe48a'),
        rect(16, 52, 68, 60, 14, 'none', 5),
        circle(50, 78, 8, O), path("M46,80 L43,96 H57 L54,80 Z", O)])
    # white
    write('ui/white', 1, 1, [rect(0, 0, 100, 100, 0, '#ffffff')])
    # dot
    write('ui/dot', 0.4, 0.4, [circle(20, 20, 16.5, '#ffffff', 3.5)])
    # progress bar
    write('ui/bar-frame', 8, 0.8, [
        rect(4, 4, 792, 72, 36, '#fff6e0'),
        rect(12, 12, 776, 14, 7, '#eadcbf', op=0.7),
        rect(4, 4, 792, 72, 36, 'none', 7)])
    fill = []
    pill_p = pill_pts(2, 2, 756, 46, 12)
    fill.append(rect(2, 2, 756, 46, 23, '#7fd34e'))
    for i in range(-2, 40):
        x = i * 40
        st = [(x, 2), (x + 20, 2), (x - 4, 48), (x - 24, 48)]
        cp = clip_poly(st, pill_p)
        if len(cp) >= 3:
            fill.append(poly(cp, '#c8f04a'))
    fill.append(rect(22, 8, 716, 9, 4.5, '#ffffff', op=0.4))
    fill.append(rect(2, 2, 756, 46, 23, 'none', 3, st='#3f8f2a'))
    write('ui/bar-fill', 7.6, 0.5, fill)
    # title banner (ribbon), middle plain and light
    rib = []
    for side in (1, -1):
        def X(x): return x if side == 1 else 900 - x
        tail = [(X(10), 78), (X(150), 78), (X(150), 214), (X(10), 214), (X(50), 146)]
        rib.append(poly(tail, '#d63d48', 7))
        rib.append(poly([(X(100), 190), (X(150), 190), (X(150), 214)], '#8e2a3c', 7))
    top = "M100,34 Q450,4 800,34 L800,190 Q450,160 100,190 Z"
    rib.append(path(top, '#f0524f', 7))
    rib.append(path("M126,56 Q450,28 774,56 L774,168 Q450,140 126,168 Z", '#fff3d6', 5))
    rib.append(path("M150,66 Q450,40 750,66 L750,80 Q450,54 150,80 Z", '#ffffff', op=0.6))
    for x in (113, 787):
        rib += [circle(x, 68, 6, '#ffd23f'), circle(x, 112, 6, '#ffd23f'), circle(x, 156, 6, '#ffd23f')]
    write('ui/title-banner', 9, 2.4, rib)

if __name__ == '__main__':
    build()
