# The hint hand: a friendly pointing hand that shows a waiting child the next gesture.
# Its fingertip is the point it shows (HintHand keeps the same spot in kFingertip).
from lib import *

SKIN, SKIN_SHADE, SKIN_LIGHT = '#ffd9b3', '#f4b47f', '#ffeede'
CUFF, CUFF_SHADE = '#3fa9f5', '#2a7fc4'
SW = 7

def hand():
    out = []
    # the folded fingers and the palm, one rounded shape
    palm = smooth([(52, 92), (96, 84), (128, 96), (138, 122), (132, 150), (108, 166),
                   (70, 166), (48, 150), (42, 120)], t=0.2)
    out.append(path(palm, SKIN, SW))
    # the knuckles of the three folded fingers
    for y in (104, 124, 144):
        out.append(path(f'M108,{y} Q124,{y - 5} 134,{y + 3}', 'none', 5))
    out.append(ellipse(112, 156, 16, 6, SKIN_SHADE, op=0.7))
    # the pointing finger, standing up from the palm
    out.append(rect(56, 8, 36, 108, 18, SKIN, SW))
    out.append(ellipse(66, 34, 5, 14, SKIN_LIGHT, op=0.9))
    out.append(path('M62,26 Q74,18 86,26', 'none', 4))  # the nail
    # the thumb across the palm
    out.append(path(smooth([(46, 118), (70, 108), (96, 116), (92, 130), (66, 132), (44, 136)], t=0.2), SKIN, SW))
    # the sleeve's cuff
    out.append(rect(44, 160, 96, 34, 12, CUFF, SW))
    out.append(rect(54, 166, 70, 8, 4, '#ffffff', op=0.5))
    return out

def build():
    write('ui/hint hand', 1.8, 2, [place(hand(), 10, 2)])

if __name__ == '__main__':
    build()
