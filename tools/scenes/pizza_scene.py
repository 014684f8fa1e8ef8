# Writes content/scenes/7PizzaMaking.json, the pizza level's scene: the kitchen, the
# dough tools round the bowl, the board half (rolling, sauce, cheese, toppings), the oven,
# the box and the kids. The topping places on the pizza come from the same table as the
# raw-toppings picture (tools/art/pizza.py), so the pieces land where the picture has them.
# Run with `python3 pizza_scene.py` from this folder; nothing here runs at build time.
import math, os, sys

import scene_json

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', 'art'))

def sprite(path, size, order, color=None):
    c = {"type": "SpriteRenderer", "sprite": "pizza/" + path + ".svg", "size": size, "sortingOrder": order}
    if color: c["color"] = color
    return c

def image(path, color=None, **extra):
    c = {"type": "Image", "sprite": path if "/" in path else "pizza/" + path + ".svg"}
    if color: c["color"] = color
    c.update(extra)
    return c

def collider(size, enabled=True):
    c = {"type": "BoxCollider", "size": size}
    if not enabled: c["enabled"] = False
    return c

def ui(name, pos, size, comps, children=None, **kw):
    o = {"name": name, "ui": {"position": pos, "size": size}, "components": comps}
    if children: o["children"] = children
    o.update(kw)
    return o

def world(name, pos, comps, children=None, **kw):
    o = {"name": name, "position": pos, "components": comps}
    if children: o["children"] = children
    o.update(kw)
    return o

# What cannot be used yet (the eggs before the flour is in, an oven switch before its
# turn) is drawn greyed while its button takes no press.
LOCKED_LOOK = {"type": "LockedLook"}

# A draggable tool: its own canvas at draw order 1, its picture, a button and its controller.
def tool(name, pos, size, pic, controller, children=None, animator=None, interactable=True, extra=(), **kw):
    button = {"type": "Button"} if interactable else {"type": "Button", "interactable": False}
    comps = [{"type": "Canvas", "sortingOrder": 1}, image(pic), button, controller]
    if animator: comps.append(animator)
    comps.extend(extra)
    return ui(name, pos, size, comps, children, tag="SelectAble", **kw)

def come_and_go(rest, away):
    return {"type": "UIAnimator", "tweenProperties": [
        {"tweenType": "position", "finalVector": rest, "time": 0.6, "animationType": "easeOutBack"},
        {"tweenType": "position", "finalVector": away, "time": 0.5, "animationType": "easeInCubic"}]}

def ps(name, pos, pic, start, end, active=True, **kw):
    c = {"type": "ParticleSystem", "sprite": pic, "startColor": start, "endColor": end}
    c.update(kw)
    o = {"name": name, "position": pos, "components": [c]}
    if not active: o["active"] = False
    return o

AWAY = [15, 0.2, 0]  # off screen to the right, where the tools wait to come in
BOARD = [0, -1.9, 0]

objects = []
objects.append({"name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera", "orthoSize": 5, "background": "#fff1dc"}]})

manager = {"type": "PizzaMakingManager",
    "exitPanel": "Frame/ExitPanel", "maskingImage": "Frame/MaskingImage", "settingPanel": "Frame/SettingsButton",
    "soundButton": "Frame/SoundButton", "LoadingAd": "Frame/LoadingAd",
    "crossSp": "ui/cross.svg", "settingsSp": "ui/setting.svg", "soundOffSp": "ui/music off.svg", "soundOnSp": "ui/music on.svg",
    "itemPlacingPs": ["PlacingPs0", "PlacingPs1", "PlacingPs2"],
    "floorSpoon": "Canvas/FloorSpoon", "flourLayerInBowl": "Bowl/FlourLayer", "bowl": "Bowl", "flourBuket": "FlourSack",
    "eggTray": "Canvas/EggTray", "eggPos": "Canvas/EggPos", "yeastJar": "Canvas/DryYeast", "waterJug": "Canvas/WaterJug",
    "doughMixer": "Canvas/WiskTool", "progressBar": "Canvas/ProgressBar", "milkLayer": "Bowl/Mixture",
    "CuttingMachine2": "ToppingEnv/CuttingMachine2", "mini1": "ToppingEnv/RollLow", "max1": "ToppingEnv/RollHigh",
    "toppingEnv": "ToppingEnv", "doughSmall": "ToppingEnv/Dough/DoughSmall",
    "souseSpoon": "ToppingEnv/Spoon", "souseBowl": "ToppingEnv/SouseBowl", "souseTempLayer": "ToppingEnv/SauceSpread/SauceBlob",
    "doughBoard": "ToppingEnv/DoughBoard", "souseCollider": "ToppingEnv/Souse1Collider",
    "souseSpreadingSpoon": "ToppingEnv/SpoonSouseSpreading",
    "mini1Cheese": "ToppingEnv/Grater/GrateLow", "max1Cheese": "ToppingEnv/Grater/GrateHigh",
    "cheese": "ToppingEnv/Cheese", "cheeseCrusher": "ToppingEnv/Grater", "cheeseLayer": "ToppingEnv/CheeseLayer",
    "onionPlate": "ToppingEnv/OnionPlate", "tomatoPlate": "ToppingEnv/TomatoPlate", "meatPlate": "ToppingEnv/MeatPlate",
    "finalPizza": "Canvas/OvenEnv/PizzaHolder/FinalPizaInOven", "ovenEnv": "Canvas/OvenEnv",
    "ovenCloseDoor": "Canvas/OvenEnv/OvenCloseDoor", "ovenOpenDoor": "Canvas/OvenEnv/OvenOpenDoor",
    "ovenOnButton1": "Canvas/OvenEnv/OvenSwitch1", "ovenOnButton2": "Canvas/OvenEnv/OvenSwitch2",
    "ovenLight": "Canvas/OvenEnv/Oven/OvenLight", "redLightObj": "Canvas/OvenEnv/Indicator",
    "finalPackingBox": "BoxHolder/OpenBox", "boy": "Kids/boy", "girl": "Kids/girl",
    "waterJugSp": "pizza/water-jug-pour.svg", "wiskOpenSp": "pizza/whisk-open.svg", "wiskCloseSp": "pizza/whisk.svg",
    "mixerSpWithCake": "pizza/whisk-dough.svg", "greenLightSp": "pizza/indicator-green.svg", "redLightSp": "pizza/indicator-red.svg",
    "smokePs": "SmokePs", "smokePs1": "SmokePs1", "flourPs": "FlourPs", "eggBreakPs": "EggBreakPs", "yeastPs": "YeastPs",
    "waterPs": "WaterPs", "steamPs": "Canvas/OvenEnv/SteamPs", "finaPs": "FinaPs"}
objects.append({"name": "Manager", "tag": "Manager", "components": [manager]})
objects.append({"name": "Kitchen", "components": [sprite("kitchen-bg", [22.4, 10], -10)]})

# ---- the dough: flour sack and the bowl with its layers and targets
objects.append(world("FlourSack", [-4.8, -2.3, 0], [sprite("flour-sack", [2.4, 3], 2)]))
wobble = {"type": "AnimationPlayer", "enabled": False, "length": 0.5, "tracks": [
    {"property": "rotation", "keys": [{"time": 0, "value": [0, 0, -4]}, {"time": 0.25, "value": [0, 0, 4]}, {"time": 0.5, "value": [0, 0, -4]}]},
    {"property": "scale", "keys": [{"time": 0, "value": [1, 1, 1]}, {"time": 0.25, "value": [1.04, 0.95, 1]}, {"time": 0.5, "value": [1, 1, 1]}]}]}
objects.append(world("Bowl", [0, -1.6, 0], [sprite("bowl", [0.05, 0.034], 1)], scale=100, children=[
    world("FlourLayer", [0, 0.0052, 0], [sprite("bowl-flour", [0.038, 0.0095], 2)], scale=[1, 0, 1]),
    world("FourSpoonPos", [0, 0.007, 0], [collider([0.03, 0.016])], layer=8),
    world("WaterLayer", [0, 0.0055, 0], [sprite("bowl-water", [0.036, 0.009], 3)], scale=[0.01, 0.01, 1]),
    world("Mixture", [0, 0.0055, 0], [sprite("bowl-mixture", [0.039, 0.0098], 4, "#ffffff00"), collider([0.04, 0.018]),
        {"type": "WebDistance", "requiredDist": 2600}, wobble], layer=11),
    world("PourTarget", [0, 0.013, 0], [collider([0.03, 0.02])], layer=10),
]))

canvas_children = []
# flour spoon, resting on the sack
canvas_children.append(tool("FloorSpoon", [-3.7, -0.6], [1.6, 2.4], "flour-spoon",
    {"type": "FlourSpoonController", "CurrentlySelectedLayer": [8]},
    children=[ui("FlourHeap", [-0.2, 0.72], [0.8, 0.45], [image("flour-heap", raycastTarget=False)])]))
# egg tray and the two eggs
eggs = [tool("Egg", [x, 0.3], [0.8, 1], "egg", {"type": "EggContrller", "CurrentlySelectedLayer": [9]}, interactable=False,
             extra=[LOCKED_LOOK])
        for x in (-0.7, 0.7)]
canvas_children.append(ui("EggTray", [4.6, -2.9], [3, 1.6], [image("egg-tray", raycastTarget=False)], children=eggs))
# the egg slots over the bowl, at the scale a broken egg keeps (1.5, the rest BreakEgg
# gives them), so the egg does not jump in size when it lands
EGG_SLOT_REST = 1.5
drip = {"type": "AnimationPlayer", "enabled": False, "loop": False, "length": 0.7, "tracks": [
    {"property": "position", "keys": [{"time": 0, "value": [0, 0.1, 0]}, {"time": 0.7, "value": [0, -0.35, 0]}]}]}
def slot(name, x, active):
    return ui(name, [x, -0.75], [0.6, 0.75], [image("egg", "#ffffff59", raycastTarget=False), {"type": "Button", "interactable": False},
        collider([0.6, 0.75]),
        {"type": "UIAnimator", "tweenProperties": [{"tweenType": "rotation", "finalVector": [0, 0, 18], "time": 0.25, "animationType": "easeOutBack"}]}],
        children=[ui("Shells", [0, 0.1], [0.87, 0.6], [image("egg-shells", raycastTarget=False)], active=False),
                  ui("Drip", [0, 0.1], [0.5, 0.75], [image("egg-drip", raycastTarget=False), drip], active=False),
                  ui("Yolk", [0, -0.35], [0.66, 0.46], [image("egg-yolk", raycastTarget=False)], active=False)],
        layer=9, active=active, scale=EGG_SLOT_REST)
canvas_children.append(ui("EggPos", [0, 0], [0, 0], [], children=[slot("Slot0", -0.7, True), slot("Slot1", 0.7, False)]))
# yeast, jug and whisk come in from the right
canvas_children.append(tool("DryYeast", AWAY, [1.4, 1.8], "yeast-jar", {"type": "YeastController", "CurrentlySelectedLayer": [10]},
    animator=come_and_go([4.4, 0.1, 0], AWAY)))
canvas_children.append(tool("WaterJug", AWAY, [2.1, 2], "water-jug", {"type": "waterJugControllerPizza", "CurrentlySelectedLayer": [10]},
    animator=come_and_go([4.4, 0.1, 0], AWAY)))
canvas_children.append(tool("WiskTool", AWAY, [1.2, 2.7], "whisk", {"type": "wiskController", "CurrentlySelectedLayer": [11]},
    animator=come_and_go([4.4, 0.4, 0], AWAY), children=[ui("Wires", [0, -0.75], [0, 0], [])]))
canvas_children.append(ui("ProgressBar", [0, 3.0], [6, 0.7], [image("ui/bar-frame.svg", raycastTarget=False)], active=False,
    children=[ui("Fill", [0, 0], [5.7, 0.44], [image("ui/bar-fill.svg", raycastTarget=False, fillMethod="horizontal", fillAmount=0)])]))

# ---- the oven
oven_children = [
    ui("Oven", [-3.0, -0.6], [5 / 90, 5 / 90], [image("oven", raycastTarget=False)], scale=90, children=[
        ui("OvenSlot", [0, -0.005], [3.4 / 90, 2.5 / 90], [collider([3.4 / 90, 2.5 / 90])], layer=15),
        ui("OvenLight", [0, -0.005], [3.4 / 90, 2.5 / 90], [{"type": "Canvas", "sortingOrder": 2}, image("oven-light", raycastTarget=False)], active=False)]),
    ui("OvenCloseDoor", [-3.0, -1.05], [400, 310], [{"type": "Canvas", "sortingOrder": 3}, image("oven-door-closed"),
        {"type": "Button", "onClick": [{"target": "Manager", "call": "openTheOven"}]}], scale=0.01),
    ui("OvenOpenDoor", [-3.0, -3.75], [400, 140], [{"type": "Canvas", "sortingOrder": 3}, image("oven-door-open"),
        {"type": "Button", "interactable": False, "onClick": [{"target": "Manager", "call": "closeTheOven"}]}], scale=0.01, active=False),
]
turn = {"type": "AnimationPlayer", "enabled": False, "loop": False, "length": 0.3, "tracks": [
    {"property": "rotation", "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 0.3, "value": [0, 0, -90]}]}]}
for i, x in ((1, -4.7), (2, -3.7)):
    oven_children.append(ui(f"OvenSwitch{i}", [x, 1.35], [90, 90], [{"type": "Canvas", "sortingOrder": 3}, image("oven-knob"),
        {"type": "Button", "interactable": False, "onClick": [{"target": "Manager", "call": f"PressOvenButton{i}"}]}, turn,
        LOCKED_LOOK], scale=0.01))
oven_children.append(ui("Indicator", [-1.4, 1.35], [0.6, 0.6], [image("indicator-red", raycastTarget=False)]))
pizza = tool("FinalPizaInOven", [0, -190], [420, 420], "pizza-base",
    {"type": "finalPizzaInOvenController", "CurrentlySelectedLayer": [15, 16], "objShadow": "PizzaPlace"},
    children=[ui("Looks", [0, 0], [420, 420], [], children=[
        ui("Sauce", [0, 0], [360, 360], [image("sauce-spread", raycastTarget=False)]),
        ui("Raw", [0, 0], [420, 420], [image("pizza-raw", raycastTarget=False)]),
        ui("RawToppings", [0, 0], [420, 420], [image("pizza-raw-toppings", raycastTarget=False)]),
        ui("Baked", [0, 0], [420, 420], [image("pizza-baked", raycastTarget=False)], active=False)])])
pizza["components"][1]["raycastTarget"] = False
oven_children.append(ui("PizzaHolder", [0, 0], [0, 0], [], scale=0.01, children=[pizza]))
oven_children.append(ps("SteamPs", [-3.0, 1.9, 0], "pizza/puff.svg", "#ffffffcc", "#ffffff00", active=False, lifetime=[1.2, 2], speed=[0.6, 1.2], direction=90,
       spread=40, startSize=[0.4, 0.7], endSizeFactor=2, gravity=[0, 0.3], rate=5, duration=1, looping=True, playOnAwake=True, maxParticles=20, canvasOrder=5))
canvas_children.append(ui("OvenEnv", [0, 0], [0, 0], [{"type": "Canvas", "sortingOrder": 0}], children=oven_children, active=False))

objects.append({"name": "Canvas", "ui": {}, "components": [{"type": "Canvas", "screen": True}], "children": canvas_children})

# ---- the board half: rolling, sauce, cheese, toppings
from pizza import slot_positions
pics = {"chicken": "chicken", "tomato": "tomato", "onion": "onion"}
slots, slot_paths = [], {"chicken": [], "tomato": [], "onion": []}
for i, (kind, (x, y)) in enumerate(slot_positions()):
    holder = f"Slot{i}"
    slots.append(world(holder, [x, y, 0], [], active=False, children=[
        world(kind, [0, 0, 0], [sprite(pics[kind], [0.8, 0.8], 7, "#ffffff00"), collider([0.8, 0.8], False)], layer=14)]))
    slot_paths[kind].append(f"ToppingEnv/CheeseLayer/{holder}/{kind}")

def plate(name, pos, kind, count):
    ring = [(0, 0)] if count == 4 else []
    n = count - len(ring)
    for i in range(n):
        a = math.radians(90 + 360 * i / n)
        ring.append((0.72 * math.cos(a), 0.72 * math.sin(a)))
    # The plate pulses and its pieces with it; a piece pulsing on its own too would drift
    # out of step with its plate after a few let-gos, and the two pulses would cancel.
    pieces = [tool("PlaceAbleItem", [x, y], [0.8, 0.8], pics[kind],
        {"type": "PizzaIngredientsPlacerController", "CurrentlySelectedLayer": [14], "respectiveObjShadow": slot_paths[kind][i]})
        for i, (x, y) in enumerate(ring)]
    return ui(name, pos, [2.6, 2.6], [{"type": "Canvas", "sortingOrder": 1}, image("plate", raycastTarget=False)], children=pieces, active=False)

def marker(name, pos, up):
    return world(name, pos, [sprite("arrow-up" if up else "arrow-down", [0.7, 0.72], 8)])

pin = ui("CuttingMachine2", [0, -1.9, -1], [0.05, 0.011], [{"type": "Canvas", "sortingOrder": 2}, image("rolling-pin"),
    {"type": "Button"}, collider([0.05, 0.011]), {"type": "Drag1"}], scale=100)
cheese = ui("Cheese", [-4.6, -0.9, -1], [1.6, 1.4], [{"type": "Canvas", "sortingOrder": 2},
    image("cheese-block", fillMethod="vertical", fillOrigin=1), {"type": "Button"}, collider([1.6, 1.4]), {"type": "CheeseChrushingController"}],
    active=False, children=[
    {"name": "Grating", "active": False, "position": [0, -0.9, 0], "components": [{"type": "ParticleSystem", "sprite": "pizza/cheese-shred.svg",
        "startColor": "#ffffffff", "endColor": "#ffffff00", "lifetime": [0.5, 0.9], "speed": [0.5, 1.5], "direction": -90, "spread": 60,
        "startSize": [0.2, 0.35], "endSizeFactor": 0.8, "gravity": [0, -6], "rate": 25, "duration": 1, "looping": True, "maxParticles": 40, "canvasOrder": 3}]}])
topping_env = world("ToppingEnv", [0, 0, 0], [], active=False, children=[
    world("DoughBoard", BOARD, [sprite("board", [0.062, 0.044], 1)], scale=100),
    world("Dough", BOARD, [], children=[
        world("DoughSmall", [0, 0, 0], [sprite("dough-ball", [1.8, 1.4], 3)]),
        world("RolledBase", [0, 0, 0], [sprite("pizza-base", [3.9, 3.9], 3)], active=False)]),
    marker("RollLow", [0, -3.4, 0], False), marker("RollHigh", [0, -0.4, 0], True),
    pin,
    world("SouseBowl", [4.8, -3.1, 0], [sprite("sauce-bowl", [2.2, 1.4], 2)], active=False),
    tool("Spoon", [4.8, -1.6], [1.6, 2.4], "sauce-spoon", {"type": "souseSpoonController", "CurrentlySelectedLayer": [12]},
         children=[ui("Sauce", [-0.2, 0.72], [0.8, 0.45], [image("sauce-on-spoon", raycastTarget=False)])], active=False),
    world("Souse1Collider", BOARD, [collider([2.6, 2.6])], layer=12, active=False),
    world("SauceSpread", BOARD, [sprite("sauce-spread", [3.5, 3.5], 4, "#ffffff00")], children=[
        world("SauceBlob", [0, 0, 0], [sprite("sauce-blob", [2, 2], 5), collider([2, 2]), {"type": "WebDistance", "requiredDist": 2400}],
              scale=0.01, layer=13)]),
    tool("SpoonSouseSpreading", [4.8, -1.6], [1.4, 2.6], "spreader", {"type": "souseSpreadingController", "CurrentlySelectedLayer": [13]},
         children=[ui("Blade", [0, 0.7], [0, 0], [])], active=False),
    world("Grater", [-4.6, -1.9, 0], [sprite("grater", [2, 3.4], 2)], active=False, children=[
        marker("GrateLow", [0, -1.0, 0], False), marker("GrateHigh", [0, 1.8, 0], True)]),
    cheese,
    world("CheeseLayer", BOARD, [sprite("cheese-layer", [3.5, 3.5], 6, "#ffffff00")], active=False, children=slots),
    plate("MeatPlate", [-4.8, -1.4], "chicken", 6),
    plate("TomatoPlate", [4.8, -2.4], "tomato", 6),
    plate("OnionPlate", [4.8, 0.8], "onion", 4),
])
objects.append(topping_env)

# ---- out of the oven: the pizza's place on the counter, the box
objects.append(world("PizzaPlace", [3.15, -1.9, 0], [sprite("pizza-baked", [4.2, 4.2], 3, "#ffffff00"), collider([4.2, 4.2], False)], layer=16,
    children=[ui("Pizza", [0, 0], [420, 420], [{"type": "Canvas", "sortingOrder": 1}, image("pizza-baked", "#ffffff00", raycastTarget=False),
        {"type": "Button", "interactable": False}, {"type": "finalPizzaInBoxPlacer", "CurrentlySelectedLayer": [17], "respectiveObjShadow": "BoxHolder/OpenBox/PizzaInBox"}],
        tag="SelectAble", scale=0.01)]))
objects.append(world("BoxHolder", [-3.0, -1.9, 0], [], children=[
    world("OpenBox", [0, 0, 0], [sprite("box-open", [4.6, 4.5], 2)], active=False, children=[
        world("PizzaInBox", [0, -0.55, 0], [sprite("pizza-baked", [2.9, 2.9], 3, "#ffffff00"), collider([3, 2.6], False)], layer=17)]),
    tool("close-box", [0, -0.3], [4.4, 3.2], "box-closed", {"type": "finalBoxBoxDeleveringController", "CurrentlySelectedLayer": [18]}, active=False),
]))


# ---- the kids (the cooking kit's), the effects, the frame
def kid(name, art, x_in, x_away):
    return {"name": name, "ui": {"position": [x_away, -0.9], "size": [0.026, 0.044]}, "scale": 100, "components": [
        {"type": "Canvas", "sortingOrder": 4}, {"type": "Image", "sprite": f"cooking/{art}.svg", "raycastTarget": False},
        {"type": "UIAnimator", "tweenProperties": [
            {"tweenType": "position", "finalVector": [x_in, -0.9, 0], "time": 0.8, "animationType": "easeOutBack"},
            {"tweenType": "position", "finalVector": [x_away, -0.9, 0], "time": 0.9, "animationType": "easeInBack"}]}],
        "children": [{"name": "Receiver", "layer": 18, "position": [0, 0, 0], "components": [{"type": "BoxCollider", "size": [0.026, 0.044], "enabled": False}]},
                     {"name": "EyesClosed", "ui": {"position": [0, 0], "size": [0.026, 0.044]}, "components": [
                         {"type": "Image", "sprite": f"cooking/{art}-eyes-closed.svg", "raycastTarget": False}], "active": False}]}
objects.append({"name": "Kids", "ui": {}, "components": [{"type": "Canvas", "screen": True, "sortingOrder": 4}], "children": [
    kid("boy", "boy", 3.6, 16), kid("girl", "girl", 3.6, 16)]})

objects += [
    ps("FlourPs", [0, -0.8, 0], "pizza/puff.svg", "#ffffffee", "#ffffff00", lifetime=[0.5, 0.9], speed=[0.5, 1.5], direction=90, spread=120,
       startSize=[0.25, 0.45], endSizeFactor=1.8, gravity=[0, -0.5], rate=25, duration=1, looping=True, maxParticles=40, canvasOrder=102),
    ps("EggBreakPs", [0, -0.8, 0], "particles/sparkle.svg", "#ffe08aff", "#ffe08a00", lifetime=[0.4, 0.7], speed=[1.5, 3], spread=360,
       startSize=[0.2, 0.35], endSizeFactor=0.4, gravity=[0, -3], burst=14, duration=0.1, canvasOrder=102),
    ps("YeastPs", [0, -0.8, 0], "particles/dust.svg", "#b07a43ee", "#b07a4300", lifetime=[0.4, 0.8], speed=[0.5, 1.2], direction=-90, spread=60,
       startSize=[0.12, 0.22], endSizeFactor=1, gravity=[0, -4], rate=30, duration=1, looping=True, maxParticles=40, canvasOrder=102),
    ps("WaterPs", [0, -0.9, 0], "particles/drop.svg", "#7fd0ffff", "#7fd0ff00", active=False, lifetime=[0.3, 0.6], speed=[1, 2.5], direction=90,
       spread=120, startSize=[0.15, 0.3], endSizeFactor=0.6, gravity=[0, -7], rate=30, duration=1, looping=True, playOnAwake=True, maxParticles=40, canvasOrder=102),
    ps("SmokePs", [3.15, -1.0, 0], "pizza/puff.svg", "#ffffffcc", "#ffffff00", active=False, lifetime=[1.2, 2], speed=[0.5, 1], direction=90,
       spread=50, startSize=[0.4, 0.7], endSizeFactor=2, gravity=[0, 0.3], rate=5, duration=1, looping=True, playOnAwake=True, maxParticles=20, canvasOrder=5),
    ps("SmokePs1", [-3.0, -1.4, 0], "pizza/puff.svg", "#ffffffcc", "#ffffff00", active=False, lifetime=[1.2, 2], speed=[0.5, 1], direction=90,
       spread=50, startSize=[0.4, 0.7], endSizeFactor=2, gravity=[0, 0.3], rate=5, duration=1, looping=True, playOnAwake=True, maxParticles=20, canvasOrder=5),
]
for i, (pic, col) in enumerate((("sparkle", "#fff3a0ff"), ("star", "#ffd23fff"), ("bubble", "#ffffffff"))):
    objects.append(ps(f"PlacingPs{i}", [3.6, -0.9, 0], f"particles/{pic}.svg", col, col[:7] + "00", lifetime=[0.5, 0.9], speed=[2, 4.5], spread=360,
                      startSize=[0.3, 0.55], endSizeFactor=0.3, gravity=[0, -2], burst=22, duration=0.1, canvasOrder=110))
confetti = dict(lifetime=[1.6, 2.4], speed=[6, 9], direction=90, spread=110, startSize=[0.3, 0.45], endSizeFactor=1, gravity=[0, -5],
                spin=[-360, 360], rate=10, burst=20, duration=2, looping=True, playOnAwake=True, maxParticles=60, canvasOrder=110)
fina = ps("FinaPs", [0, 0.5, 0], "particles/confetti.svg", "#ff6fa8ff", "#ff6fa800", active=False, **confetti)
fina["children"] = [ps("ConfettiBlue", [0, 0, 0], "particles/confetti.svg", "#4fb3ffff", "#4fb3ff00", **confetti),
                    ps("Stars", [0, 0, 0], "particles/star.svg", "#ffd23fff", "#ffd23f00", **confetti)]
objects.append(fina)
objects.append({"template": "LevelFrame", "name": "Frame", "params": {"Level": "7PizzaMaking"}})

scene_json.write_scene(os.path.join(HERE, '..', '..', 'content', 'scenes', '7PizzaMaking.json'), {"objects": objects})
