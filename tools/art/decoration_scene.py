"""Writes content/scenes/4TruckDecoration.json: the places on the truck, the tray with its
sets, the lights and the buttons, from the same table of body parts that decoration.py
draws, so a part, its place and its collider stay where the art puts them.
Run from this folder: python3 decoration_scene.py"""
import os
import sys

import decoration as d

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'scenes'))
import scene_json

TRUCK = (0.0, 0.75)
def world(px, py):
    return [round(TRUCK[0] + (px - 480) / 100, 3), round(TRUCK[1] + (300 - py) / 100, 3)]

# body parts by set: (part, place name, thumb size (longest side), layer, sorting order)
SETS = [
    [('wheel-back', 'WheelBack', 1.2, 8, 2), ('rear-door', 'RearDoor', 1.3, 8, 2), ('wheel-front', 'WheelFront', 1.2, 8, 2)],
    [('hatch', 'Hatch', 1.55, 9, 2), ('cab-window', 'CabWindow', 1.4, 9, 2), ('cab-door', 'CabDoor', 1.15, 9, 2)],
    [('sign-board', 'SignBoard', 1.6, 10, 2), ('chimney', 'Chimney', 1.15, 10, 2), ('front-bumper', 'FrontBumper', 1.15, 10, 3)],
]
AWNING_PLACE = (168, 150, 364, 112)
STICKER_PLACE = (526, 238, 124, 124)
AWNING_LAYER, STICKER_LAYER = 11, 12
SLOT = 1.9

def place_obj(name, x0, y0, w, h, layer, order, sprite, outline=None, collider_margin=14, outline_shown=True):
    cx, cy = x0 + w / 2, y0 + h / 2
    obj = {"name": name, "layer": layer, "position": world(cx, cy) + [0], "components": [
        {"type": "SpriteRenderer", "sprite": sprite, "size": [w / 100, h / 100], "color": "#ffffff00", "sortingOrder": order},
        {"type": "BoxCollider", "size": [round((w - 2 * collider_margin) / 100, 3), round((h - 2 * collider_margin) / 100, 3)]}]}
    if outline:
        obj["children"] = [{"name": "Outline", "components": [
            {"type": "SpriteRenderer", "sprite": outline, "size": [w / 100, h / 100], "sortingOrder": 1}]}]
        if not outline_shown:
            obj["children"][0]["active"] = False
    return obj

places = []
for s in SETS:
    for part, name, _, layer, order in s:
        x0, y0, w, h, _, _ = d.PARTS[part]
        places.append(place_obj(name, x0, y0, w, h, layer, order, f"decoration/part-{part}.svg", f"decoration/outline-{part}.svg"))
places.append(place_obj("Awning", *AWNING_PLACE, AWNING_LAYER, 4, "decoration/awning-red.svg"))
# the sticker's spot is marked once the stickers come
places.append(place_obj("Sticker", *STICKER_PLACE, STICKER_LAYER, 4, "decoration/sticker-star.svg",
                        "decoration/outline-sticker.svg", outline_shown=False))

def slots_x(count, spacing):
    return [round((i - (count - 1) / 2) * spacing, 3) for i in range(count)]

def thumb_size(w, h, longest):
    k = longest / max(w, h)
    return [round(w * k, 3), round(h * k, 3)]

def draggable(name, sprite, size, controller, layer, preview, tick_path=None):
    comps = [{"type": "Canvas", "sortingOrder": 1},
             {"type": "Image", "sprite": sprite},
             {"type": "Button"},
             {"type": controller, "CurrentlySelectedLayer": [layer], "respectiveObjShadow": preview}]
    # a touch pad the size of the slot, so a small finger finds the part
    children = [{"name": "Touch", "ui": {"size": [SLOT, SLOT]}, "components": [{"type": "Image", "color": "#ffffff00"}]}]
    if tick_path:
        comps.append({"type": "LockedLook", "padlock": tick_path})
        children.append({"name": "Tick", "active": False, "ui": {"position": [round(size[0] / 2 - 0.1, 3), round(-size[1] / 2 + 0.1, 3)], "size": [0.7, 0.7]},
                         "components": [{"type": "Image", "sprite": "decoration/tick.svg", "raycastTarget": False}]})
    return {"name": name, "tag": "SelectAble", "ui": {"size": size}, "components": comps, "children": children}

def slot(i, x, content):
    return {"name": f"Slot{i}", "ui": {"position": [x, 0.05], "size": [SLOT, SLOT]},
            "components": [{"type": "Image", "sprite": "exterior/icon-slot.svg", "raycastTarget": False}],
            "children": [content]}

SET_NAMES = ["BodySet1", "BodySet2", "BodySet3"]
tray_children = []
for si, s in enumerate(SETS):
    xs = slots_x(3, 2.1)
    slots = []
    for i, (part, name, longest, layer, _) in enumerate(s):
        x0, y0, w, h, _, _ = d.PARTS[part]
        tick = f"Canvas/Tray/{SET_NAMES[si]}/Slot{i}/TruckBodyItem/Tick"
        slots.append(slot(i, xs[i], draggable("TruckBodyItem", f"decoration/part-{part}.svg", thumb_size(w, h, longest),
                                               "TruckBodyItemsPlacerController", layer, f"Truck/Places/{name}", tick)))
    tray_children.append({"name": SET_NAMES[si], "active": si == 0, "ui": {"size": [6.7, 2.3]},
                          "components": [{"type": "Image", "sprite": "decoration/tray-3.svg", "raycastTarget": False}],
                          "children": slots})

def option_set(name, prefix, names, size, objname, controller, layer, preview):
    xs = slots_x(len(names), 2.05)
    slots = [slot(i, xs[i], draggable(objname, f"decoration/{prefix}-{n}.svg", size, controller, layer, preview))
             for i, n in enumerate(names)]
    return {"name": name, "active": False, "ui": {"size": [8.6, 2.3]},
            "components": [{"type": "Image", "sprite": "decoration/tray-4.svg", "raycastTarget": False}],
            "children": slots}

tray_children.append(option_set("Awnings", "awning", ["red", "blue", "green", "pink"], [1.6, 0.492], "shed",
                                "ShedPlacerController", AWNING_LAYER, "Truck/Places/Awning"))
tray_children.append(option_set("Stickers", "sticker", ["burger", "star", "icecream", "sun"], [1.15, 1.15], "tattoo",
                                "TattooPlacerController", STICKER_LAYER, "Truck/Places/Sticker"))

lights = {"name": "Lights", "position": [-TRUCK[0], -TRUCK[1], 0], "children": [], "components": [{"type": "AnimationPlayer", "enabled": False, "length": 0.8, "tracks": []}]}
for i, lx in enumerate(d.LIGHT_XS):
    lights["children"].append({"name": f"Bulb{i}", "position": world(lx, d.LIGHTS_Y + 9) + [0], "components": [
        {"type": "SpriteRenderer", "sprite": "decoration/light-off.svg", "size": [0.3, 0.38], "sortingOrder": 5}]})
    on, off = "decoration/light-on.svg", "decoration/light-off.svg"
    a, b = (on, off) if i % 2 == 0 else (off, on)
    lights["components"][0]["tracks"].append({"property": "sprite", "target": str(i), "keys": [
        {"time": 0, "sprite": a}, {"time": 0.4, "sprite": b}]})

def ps(name, sprite, start, end, extra):
    c = {"type": "ParticleSystem", "sprite": sprite, "startColor": start, "endColor": end}
    c.update(extra)
    return {"name": name, "position": [0, 0, 0], "components": [c]}

burst = {"lifetime": [0.5, 0.9], "speed": [2, 4.5], "spread": 360, "startSize": [0.3, 0.55], "endSizeFactor": 0.3,
         "gravity": [0, -2], "burst": 24, "duration": 0.1, "sortingOrder": 20}
confetti = {"lifetime": [1.6, 2.4], "speed": [6, 9], "direction": 90, "spread": 110, "startSize": [0.3, 0.45],
            "endSizeFactor": 1, "gravity": [0, -5], "spin": [-360, 360], "rate": 20, "burst": 40, "duration": 2,
            "looping": True, "playOnAwake": True, "maxParticles": 120, "sortingOrder": 20}
final = ps("FinalPs", "particles/confetti.svg", "#ff6fa8ff", "#ff6fa800", confetti)
final["active"] = False
final["position"] = [0, 0.5, 0]
final["children"] = [ps("ConfettiBlue", "particles/confetti.svg", "#4fb3ffff", "#4fb3ff00", confetti),
                     ps("ConfettiYellow", "particles/confetti.svg", "#ffd23fff", "#ffd23f00", confetti),
                     ps("Stars", "particles/star.svg", "#ffd23fff", "#ffd23f00",
                        {"lifetime": [0.8, 1.5], "speed": [1.5, 4], "spread": 360, "startSize": [0.35, 0.7],
                         "endSizeFactor": 0.5, "gravity": [0, 0], "rate": 10, "burst": 16, "duration": 2, "looping": True,
                         "playOnAwake": True, "maxParticles": 40, "sortingOrder": 21})]

objects = [
    {"name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera", "orthoSize": 5, "background": "#ffe9c9"}]},
    {"name": "Manager", "tag": "Manager", "components": [{"type": "AssemblingManager",
        "exitPanel": "Frame/ExitPanel", "maskingImage": "Frame/MaskingImage", "settingPanel": "Frame/SettingsButton",
        "soundButton": "Frame/SoundButton", "LoadingAd": "Frame/LoadingAd",
        "crossSp": "ui/cross.svg", "settingsSp": "ui/setting.svg", "soundOffSp": "ui/music off.svg", "soundOnSp": "ui/music on.svg",
        "itemPlacingPs": ["PlacingPs0", "PlacingPs1", "PlacingPs2"],
        "firstSet": "Canvas/Tray/BodySet1", "secondSet": "Canvas/Tray/BodySet2", "thirdSet": "Canvas/Tray/BodySet3",
        "fourthSet": "Canvas/Tray/Awnings", "fifthSet": "Canvas/Tray/Stickers",
        "truckShadow": "TruckShadow", "truckLights": "Truck/Lights",
        "doneShedChangingButton": "Canvas/DoneAwning", "doneTattooChangingButton": "Canvas/DoneSticker",
        "grid": "Canvas/Tray", "nextButton": "Canvas/NextButton", "finalPs": "FinalPs",
        "stickerSpot": "Truck/Places/Sticker/Outline"}]},
    {"name": "Workshop", "components": [{"type": "SpriteRenderer", "sprite": "decoration/workshop-bg.svg", "size": [22.4, 10], "sortingOrder": -10}]},
    {"name": "TruckShadow", "active": False, "position": [0.05, -2.0, 0], "components": [
        {"type": "SpriteRenderer", "sprite": "decoration/truck-shadow.svg", "size": [9.4, 0.6], "sortingOrder": -2}]},
    {"name": "Truck", "position": [TRUCK[0], TRUCK[1], 0], "components": [
        {"type": "SpriteRenderer", "sprite": "decoration/truck-bare.svg", "size": [9.6, 6]}],
     "children": [{"name": "Places", "position": [-TRUCK[0], -TRUCK[1], 0], "children": places}, lights]},
    ps("PlacingPs0", "particles/sparkle.svg", "#fff3a0ff", "#fff3a000", burst),
    ps("PlacingPs1", "particles/star.svg", "#ffd23fff", "#ffd23f00", dict(burst, burst=18)),
    ps("PlacingPs2", "particles/bubble.svg", "#ffffffff", "#ffffff00", dict(burst, gravity=[0, 1], burst=20)),
    final,
    {"name": "Canvas", "ui": {}, "components": [{"type": "Canvas", "screen": True}], "children": [
        {"name": "Tray", "ui": {"anchor": [0.5, 0], "position": [0, 1.25], "size": [8.6, 2.3]}, "children": tray_children},
        {"name": "DoneAwning", "active": False, "ui": {"anchor": [1, 0], "position": [-1.25, 1.25], "size": [1.8, 1.8]},
         "components": [{"type": "Image", "sprite": "ui/yes.svg"},
                        {"type": "Button", "onClick": [{"target": "Manager", "call": "shedChangingDone"}]}]},
        {"name": "DoneSticker", "active": False, "ui": {"anchor": [1, 0], "position": [-1.25, 1.25], "size": [1.8, 1.8]},
         "components": [{"type": "Image", "sprite": "ui/yes.svg"},
                        {"type": "Button", "onClick": [{"target": "Manager", "call": "tattooChangingDone"}]}]},
        {"name": "NextButton", "ui": {"position": [0, -8], "size": [2.6, 1.56]}, "components": [
            {"type": "Image", "sprite": "ui/next.svg"},
            {"type": "Button", "onClick": [{"target": "Manager", "call": "LoadSelectionScene", "arg": "1Selection"}]},
            {"type": "UIAnimator", "tweenProperties": [
                {"tweenType": "position", "finalVector": [0, -3.7, 0], "waitInStart": 0.6, "time": 0.8, "animationType": "easeOutBack"}]}]}
    ]},
    {"template": "LevelFrame", "name": "Frame", "params": {"Level": "4TruckDecoration"}},
]

def children_last(o):
    """The file lists an object's children after its other keys."""
    head = {k: v for k, v in o.items() if k != "children"}
    if "children" in o:
        head["children"] = [children_last(k) for k in o["children"]]
    return head

scene_json.write_scene(os.path.join(d.OUT, '..', 'scenes', '4TruckDecoration.json'),
                       {"objects": [children_last(o) for o in objects]})
