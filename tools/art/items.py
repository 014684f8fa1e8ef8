from lib import *
from parts import *

def truck_wet():
    """the washed truck body still dripping, over the box body where the towel dries it,
    local 600 x 300: a bright water film with gloss streaks and drips along its lower edge"""
    out = [path(blob(300, 140, 282, 120, 16, 0.05, 71), '#a8dcff', 5, st='#3fa9f5', fop=0.5, sop=0.75),
           path(blob(300, 132, 220, 82, 14, 0.08, 73), '#cdeeff', fop=0.45)]
    for x, y, r in [(70, 262, 12), (150, 276, 14), (250, 268, 11), (350, 280, 15), (450, 270, 12), (530, 258, 10)]:
        out += [path(f"M{x},{y - r * 2.6} Q{x + r},{y - r * 0.6} {x + r},{y} A{r},{r} 0 0 1 {x - r},{y} "
                     f"Q{x - r},{y - r * 0.6} {x},{y - r * 2.6} Z", '#a8dcff', 4, st='#3fa9f5', fop=0.85, sop=0.8),
                ellipse(x - r * 0.35, y - r * 0.2, r * 0.25, r * 0.4, '#ffffff', op=0.9)]
    out += [ellipse(140, 70, 70, 11, '#ffffff', op=0.8, tr='rotate(-8 140 70)'),
            ellipse(330, 60, 34, 8, '#ffffff', op=0.8, tr='rotate(-6 330 60)'),
            ellipse(470, 110, 44, 9, '#ffffff', op=0.65, tr='rotate(-10 470 110)'),
            ellipse(220, 190, 50, 8, '#ffffff', op=0.55, tr='rotate(-4 220 190)'),
            circle(60, 120, 7, '#ffffff', op=0.85), circle(540, 180, 6, '#ffffff', op=0.85),
            circle(400, 200, 5, '#ffffff', op=0.8)]
    return out


def lens(b, t, w, fill, sw, bend=0.0):
    mx, my = (b[0] + t[0]) / 2, (b[1] + t[1]) / 2
    dx, dy = t[0] - b[0], t[1] - b[1]
    L = math.hypot(dx, dy)
    nx, ny = -dy / L, dx / L
    c1 = (mx + nx * (w + bend), my + ny * (w + bend))
    c2 = (mx - nx * (w - bend), my - ny * (w - bend))
    return path(f"M{n(b[0])},{n(b[1])} Q{n(c1[0])},{n(c1[1])} {n(t[0])},{n(t[1])} Q{n(c2[0])},{n(c2[1])} {n(b[0])},{n(b[1])} Z", fill, sw)

def build_exterior_items():
    # mud spot with silly eyes
    m = [circle(16, 24, 7, '#8b5a2b', 4), circle(126, 26, 6, '#8b5a2b', 4), circle(124, 94, 8, '#8b5a2b', 4),
         circle(18, 92, 5, '#8b5a2b', 4),
         path(blob(70, 60, 52, 37, 11, 0.17, 3), '#8b5a2b', 4.5),
         path(blob(54, 44, 22, 11, 8, 0.1, 5), '#a8743f'),
         circle(56, 54, 12, '#ffffff', 3.5), circle(86, 50, 10.5, '#ffffff', 3.5),
         circle(61, 57, 5.5, O), circle(81, 53, 5, O),
         circle(59, 55, 1.8, '#ffffff'), circle(79, 51, 1.7, '#ffffff'),
         path("M58,74 Q74,92 92,72 Z", '#5a2f1a', 4),
         ellipse(77, 82, 6, 4, '#ff8fa8')]
    write('exterior/mud-spot', 1.4, 1.1, m)
    # soap foam cluster
    cs = [(40, 82, 27), (72, 62, 31), (108, 70, 29), (128, 94, 20), (84, 98, 24), (50, 106, 17), (30, 56, 15),
          (104, 38, 19)]
    f = union([('c', x, y, r) for x, y, r in cs], '#cfe9ff', 4)
    f += [circle(x - r * 0.12, y - r * 0.16, r * 0.8, '#ffffff') for x, y, r in cs]
    f += [path(arc_d(x, y, r * 0.55, 200, 250), 'none', 3.5, st='#bfe3ff') for x, y, r in cs if r > 20]
    f += bubble(148, 40, 8, 3) + bubble(14, 100, 6, 3)
    write('exterior/soap-foam', 1.6, 1.3, f)
    # dirt patch on the ground
    d = [path(blob(100, 54, 84, 36, 12, 0.1, 7), '#9a6a3a', 4.5),
         path(blob(76, 62, 30, 12, 8, 0.15, 9), '#7d5230'),
         path(blob(146, 46, 20, 9, 8, 0.15, 11), '#7d5230'),
         path(blob(90, 38, 26, 8, 8, 0.1, 12), '#b5824e'),
         circle(38, 44, 7, '#c9c0b6', 3.5), circle(160, 68, 9, '#b8aea3', 3.5), circle(130, 30, 5, '#c9c0b6', 3),
         circle(58, 78, 6, '#b8aea3', 3.5),
         circle(92, 56, 5, O), circle(114, 56, 5, O), circle(90.5, 54.5, 1.6, '#ffffff'), circle(112.5, 54.5, 1.6, '#ffffff'),
         path("M96,64 Q103,71 110,64", 'none', 3.5)]
    write('exterior/dirt-patch', 2, 1, d)
    # puddle
    p = [path(blob(110, 52, 96, 38, 12, 0.09, 21), '#5bb8f5', 4.5),
         path(blob(112, 46, 70, 21, 10, 0.1, 23), '#8fd2ff'),
         ellipse(72, 40, 22, 6, '#ffffff', op=0.9, tr='rotate(-6 72 40)'),
         ellipse(106, 34, 7, 3.5, '#ffffff', op=0.9),
         ellipse(150, 60, 16, 6, 'none', 3.5, st='#ffffff', op=0.8)]
    write('exterior/puddle', 2.2, 1, p)
    # crushed soda can
    body = [(16, 26), (72, 20), (75, 50), (62, 60), (77, 72), (74, 104), (20, 108), (16, 74), (28, 62), (14, 50)]
    c = [poly(body, '#e8504f'),
         poly([(20, 30), (34, 28), (30, 58), (18, 50)], '#ff8a7a'),
         poly([(22, 70), (32, 66), (34, 104), (24, 104)], '#ff8a7a'),
         path("M18,90 Q34,78 48,88 Q62,98 76,84", 'none', 8, st='#ffffff'),
         pline([(28, 62), (44, 56), (62, 60)], 'none', 3.5), pline([(40, 66), (56, 68)], 'none', 3.5),
         poly(body, 'none', 4.5),
         ellipse(44, 23, 28, 9, '#dfe3ec', 4.5, tr='rotate(-6 44 23)'),
         ellipse(50, 21, 9, 3.2, '#9aa3b5', tr='rotate(-6 50 21)'),
         path("M20,106 Q47,116 74,104", 'none', 4.5),
         path("M22,106 Q47,114 72,105", 'none', 3, st='#c3c9d6')]
    write('exterior/garbage-can', 0.9, 1.2, c)
    # banana peel
    Y, Yd, Cr = '#ffd84a', '#f0b429', '#fff3b0'
    b = [lens((60, 54), (10, 62), 12, Y, 4.5, 4), lens((60, 54), (110, 60), 12, Y, 4.5, -4),
         lens((58, 56), (30, 84), 11, Cr, 4.5), lens((62, 56), (90, 84), 11, Cr, 4.5),
         circle(12, 62, 4, '#8b5a2b'), circle(108, 60, 4, '#8b5a2b'), circle(31, 82, 3.5, '#8b5a2b'),
         circle(89, 82, 3.5, '#8b5a2b'),
         path("M44,58 Q40,30 58,14 L70,18 Q62,34 76,58 Q60,66 44,58 Z", Y, 4.5),
         path("M52,52 Q50,34 60,22", 'none', 4, st='#fff3b0'),
         rect(58, 4, 14, 16, 4, '#8b5a2b', 4, tr='rotate(20 65 12)'),
         circle(66, 44, 3, Yd), circle(54, 38, 2.5, Yd)]
    write('exterior/garbage-banana', 1.2, 0.9, b)
    # crumpled paper ball
    pp = blob_pts(55, 51, 45, 43, 16, 0.08, 31)
    pp = [(x, y) for x, y in pp]
    pap = [poly(pp, '#f4f1e8', 4.5),
           poly([(55, 52)] + [p_ for p_ in pp if p_[0] > 52 and p_[1] > 50], '#dcd8e6'),
           pline([(28, 38), (46, 50), (40, 72)], 'none', 3.5, st='#a9a3b8'),
           pline([(58, 22), (60, 44), (84, 52)], 'none', 3.5, st='#a9a3b8'),
           pline([(54, 62), (72, 80)], 'none', 3.5, st='#a9a3b8'),
           ellipse(38, 26, 10, 5, '#ffffff', tr='rotate(-30 38 26)'),
           poly(pp, 'none', 4.5)]
    write('exterior/garbage-paper', 1.1, 1, pap)
    write('exterior/bin', 2, 2.4, bin_(7))
    write('exterior/bin-back', 2, 2.4, bin_(7, part='back'))
    write('exterior/bin-front', 2, 2.4, bin_(7, part='front'))
    write('exterior/truck', 8, 5, truck())
    write('exterior/truck-wet', 6, 3, truck_wet())
    # tools
    write('exterior/tool-scrubber', 1.6, 2.2, scrubber(6))
    write('exterior/tool-wiper', 1.6, 2.2, wiper(6))
    write('exterior/tool-soap-gun', 2, 1.6, soapgun(6))
    write('exterior/tool-sponge', 1.4, 1, sponge(5))
    write('exterior/tool-towel', 1.6, 1.2, towel(5.5))
    # spray cone (pointing left, pale)
    sp = [poly([(196, 42), (196, 58), (8, 96), (8, 4)], '#e4f5ff', op=0.55),
          poly([(196, 46), (196, 54), (20, 76), (20, 24)], '#ffffff', op=0.45)]
    rr = random.Random(5)
    for i in range(16):
        t = rr.uniform(0.05, 1.0)
        x = 192 - t * 178
        half = 8 + t * 40
        y = 50 + rr.uniform(-half, half) * 0.8
        r = 3 + t * 9 * rr.uniform(0.6, 1.1)
        sp += [circle(x, y, r, '#ffffff', 2.5, st='#8ccaf0', fop=0.8),
               circle(x - r * 0.35, y - r * 0.35, r * 0.25, '#ffffff')]
    write('exterior/spray', 2, 1, sp)
    # tool grid tray and slot
    write('exterior/grid-panel', 7, 1.9, [
        rect(7, 7, 686, 176, 60, '#e7a95a'),
        rect(7, 7, 686, 166, 60, '#ffcf7a'),
        rect(26, 24, 648, 132, 46, '#ffe3a8'),
        rect(60, 32, 260, 12, 6, '#ffffff', op=0.5),
        rect(7, 7, 686, 176, 60, 'none', 8)])
    write('exterior/icon-slot', 1.6, 1.6, [
        circle(80, 80, 72, '#ffffff', 6),
        circle(80, 80, 60, '#e8d3a8'),
        circle(80, 84, 56, '#fff6e3'),
        circle(80, 80, 60, 'none', 4, st='#d9bf8c'),
        circle(80, 80, 72, 'none', 6)])
    # icons
    write('exterior/icon-bin', 1.3, 1.3, icon('#ffe9a8', '#f0c95a', bin_(13), 200, 240, 0.34, 2))
    write('exterior/icon-scrubber', 1.3, 1.3, icon('#ffd0e4', '#f0a0c4', scrubber(9.5), 160, 220, 0.4))
    write('exterior/icon-wiper', 1.3, 1.3, icon('#c9eeff', '#8ccaf0', wiper(9.5), 160, 220, 0.4))
    write('exterior/icon-soap-gun', 1.3, 1.3, icon('#e4d4ff', '#b9a0e8', soapgun(8.5), 200, 160, 0.44))
    write('exterior/icon-sponge', 1.3, 1.3, icon('#c8f2d8', '#8fd9ab', sponge(7.5), 140, 100, 0.6))
    write('exterior/icon-towel', 1.3, 1.3, icon('#ffe0c2', '#f5b98a', towel(7.5), 160, 120, 0.56))

def build_particles():
    write('particles/dust', 0.3, 0.3, union([('c', 11, 17, 7.5), ('c', 18, 12, 8), ('c', 20, 19, 6.5)], '#b8a48f', 1.8)
          + [circle(15, 11, 2.5, '#d9cbb9')])
    write('particles/drop', 0.3, 0.3, [path("M15,3 Q24,15 24,19 A9,9 0 0 1 6,19 Q6,15 15,3 Z", '#4aa8ff', 2),
                                       ellipse(11.5, 19, 2, 3.5, '#ffffff', op=0.8)])
    write('particles/star', 0.3, 0.3, [poly(star_pts(15, 16, 13, 6), '#ffd23f', 2),
                                       circle(15, 12, 2, '#fff3b0')])
    write('particles/confetti', 0.3, 0.15, [rect(1, 1, 28, 13, 3, '#ffffff')])
    write('particles/bubble', 0.3, 0.3, [circle(15, 15, 12.5, '#dff3ff', 2, st='#5aa9e6', fop=0.55),
                                         path(arc_d(15, 15, 8, 200, 260), 'none', 2.6, st='#ffffff'),
                                         circle(19.5, 19.5, 1.5, '#ffffff')])
    sp = []
    d = "M15,1 Q16.5,13.5 29,15 Q16.5,16.5 15,29 Q13.5,16.5 1,15 Q13.5,13.5 15,1 Z"
    write('particles/sparkle', 0.3, 0.3, [path(d, '#ffffff'), circle(15, 15, 3, '#ffffff')])

def build_levels():
    def frame(bg, ground, items, gcol):
        return [rect(6, 6, 288, 208, 28, bg),
                path("M6,166 H294 V186 A28,28 0 0 1 266,214 H34 A28,28 0 0 1 6,186 Z", gcol) if ground else '',
                items, rect(6, 6, 288, 208, 28, 'none', 6)]
    ex = [place(truck(1.3), 34, 44, 0.29)]
    for x, y, r in ((44, 44, 15), (74, 24, 9), (258, 36, 17), (226, 24, 9), (262, 84, 10), (130, 98, 12),
                    (170, 90, 8), (40, 100, 9)):
        ex += bubble(x, y, r, 3.2)
    ex += [path("M150,20 Q152,32 164,34 Q152,36 150,48 Q148,36 136,34 Q148,32 150,20 Z", '#ffffff', 2.5)]
    write('ui/level-exterior', 3, 2.2, frame('#cfeeff', True, ex, '#a8e08a'))
    # interior: inside of the truck with a broom
    it = [rect(30, 26, 150, 76, 12, '#9fdcff', 5),
          ellipse(70, 50, 24, 10, '#ffffff'),
          rect(22, 20, 166, 16, 8, '#ffd23f', 5),
          rect(206, 30, 74, 12, 6, '#b07a43', 4),
          rect(214, 12, 16, 20, 5, '#ff8fbf', 4), rect(238, 14, 16, 18, 5, '#8ee8dc', 4), circle(266, 22, 9, '#ff9f2e', 4),
          rect(6, 118, 288, 18, 0, '#2ec4b6', 5),
          rect(6, 136, 288, 40, 0, '#f0524f', 5)]
    clipr = rrect_pts(6, 6, 288, 208, 28)
    for i in range(10):
        x = 6 + i * 28.8
        cp = clip_poly([(x, 176), (x + 28.8, 176), (x + 28.8, 214), (x, 214)], clipr)
        it.append(poly(cp, '#ffffff' if i % 2 == 0 else '#ffe3a8'))
    it += [line(6, 176, 294, 176, 5),
           dstroke("M262,34 L210,176", 8, '#e0a060', 4),
           place([path("M-18,0 H18 L30,44 Q0,52 -30,44 Z", '#ffd23f', 5),
                  [line(x, 10, x * 1.4, 42, 3, '#f0a92a') for x in (-12, 0, 12)],
                  rect(-20, -8, 40, 14, 6, '#f0524f', 5)], 206, 164, 1.0, 20),
           union([('c', 150, 196, 9), ('c', 160, 190, 10), ('c', 170, 197, 8)], '#c9b8a6', 2.5),
           union([('c', 116, 202, 6), ('c', 123, 198, 7)], '#c9b8a6', 2.5)]
    write('ui/level-interior', 3, 2.2, frame('#ffe9b8', False, it, None))
    # decoration: truck + paint brush + stars
    de = [place(truck(1.3), 20, 60, 0.26)]
    de += [circle(x, y, r, c, 3) for x, y, r, c in ((236, 176, 10, '#ff8fbf'), (262, 160, 7, '#3fa9f5'),
                                                       (214, 192, 6, '#ffd23f'))]
    de.append(place([rect(-9, -80, 18, 90, 8, '#e0a060', 4.5),
                     rect(-14, 6, 28, 22, 5, '#dfe3ec', 4.5),
                     path("M-16,26 H16 Q18,50 0,64 Q-18,50 -16,26 Z", '#ff5fa2', 4.5),
                     ellipse(-5, 38, 4, 9, '#ffb0d0')], 258, 106, 0.82, 25))
    for x, y, R, c in ((46, 40, 16, '#ffd23f'), (168, 30, 12, '#ff9f2e'), (120, 50, 9, '#ffd23f'),
                       (155, 126, 12, '#ff5fa2')):
        de.append(poly(star_pts(x, y, R, R * 0.45), c, 3.5))
    write('ui/level-decoration', 3, 2.2, frame('#f1e3ff', True, de, '#c8ecb0'))
    # cooking: burger, pizza slice, pasta bowl
    co = [path("M6,150 H294 V186 A28,28 0 0 1 266,214 H34 A28,28 0 0 1 6,186 Z", '#ffc98a'),
          path("M6,150 H294", 'none', 5),
          place(pizza(5), 104, 14, 0.98),
          place(burger(5), 18, 76, 0.98),
          place(pasta_bowl(5), 170, 92, 1.0)]
    write('ui/level-cooking', 3, 2.2, frame('#fff0cc', False, co, None))

if __name__ == '__main__':
    build_exterior_items()
    build_particles()
    build_levels()
