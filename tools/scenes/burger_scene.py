"""Writes content/scenes/5BurgarMaking.json, the burger level's scene.

The scene is long and regular (ghosts, trays, layers of the burger), so it is written
from this description instead of by hand. Positions are world units of the 10-unit-high
view (centre 0, 0); touchable things stay below y 3.8 and within x +-6.1 so that they are
on screen at 4:3 and clear of the banner strip at every aspect.
"""
import math
import os

from scene_json import write_scene

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'content', 'scenes', '5BurgarMaking.json')

# Layers of the targets, one per tool, so that every ray hits only its own targets.
L_SLOT, L_POUR, L_PAN, L_COOK, L_PLATE, L_BUN, L_INGREDIENT, L_TOPBUN, L_BOX, L_KID = 8, 9, 10, 11, 12, 13, 14, 15, 16, 17


def sprite(name, pic, pos, size, order, alpha=1.0, layer=None, collider=None, offset=None, extra=(), active=True,
           children=(), scale=None, rot=None):
    comps = [{"type": "SpriteRenderer", "sprite": pic, "size": size, "sortingOrder": order}]
    if alpha != 1.0:
        comps[0]["color"] = "#ffffff%02x" % round(alpha * 255)
    if collider:
        c = {"type": "BoxCollider", "size": collider}
        if offset:
            c["offset"] = offset
        comps.append(c)
    comps += list(extra)
    o = {"name": name, "position": list(pos) + [0] if len(pos) == 2 else list(pos), "components": comps}
    if layer is not None:
        o["layer"] = layer
    if not active:
        o["active"] = False
    if scale is not None:
        o["scale"] = scale
    if rot is not None:
        o["rotation"] = [0, 0, rot]
    if children:
        o["children"] = list(children)
    return o


def ghost(name, pic, pos, size, order=30):
    """the pulsing preview of where a carried thing goes (its placer's shadow)"""
    return sprite(name, pic, pos, size, order, alpha=0.0, extra=[{"type": "PulseOnStart", "factor": 1.1}])


def node(name, pos=(0, 0), children=(), active=True, comps=()):
    o = {"name": name, "position": [pos[0], pos[1], 0], "children": list(children)}
    if comps:
        o["components"] = list(comps)
    if not active:
        o["active"] = False
    return o


def ui(name, pos, size, comps, children=(), active=True, tag=None, scale=None):
    o = {"name": name, "ui": {"position": list(pos), "size": list(size)}, "components": list(comps)}
    if children:
        o["children"] = list(children)
    if not active:
        o["active"] = False
    if tag:
        o["tag"] = tag
    if scale is not None:
        o["scale"] = scale
    return o


def image(pic, alpha=None, raycast=None):
    c = {"type": "Image", "sprite": pic}
    if alpha is not None:
        c["color"] = "#ffffff%02x" % round(alpha * 255)
    if raycast is not None:
        c["raycastTarget"] = raycast
    return c


def canvas(order=1):
    return {"type": "Canvas", "sortingOrder": order}


def move(to, time=0.6, ease="easeOutBack", wait=0.0):
    e = {"tweenType": "position", "finalVector": [to[0], to[1], 0], "time": time, "animationType": ease}
    if wait:
        e["waitInStart"] = wait
    return e


def animator(*entries):
    return {"type": "UIAnimator", "tweenProperties": list(entries)}


def draggable(name, pos, size, pic, controller, children=(), active=True, scale=None, interactable=True, extra=()):
    button = {"type": "Button"}
    if not interactable:
        button["interactable"] = False
    comps = [canvas(), image(pic), button, controller] + list(extra)
    return ui(name, pos, size, comps, children, active, tag="SelectAble", scale=scale)


def tool(kind, layer, shadow=None):
    c = {"type": kind, "CurrentlySelectedLayer": [layer]}
    if shadow:
        c["respectiveObjShadow"] = shadow
    return c


def particles(name, pic, pos, start, end, life, speed, size, rate=0, burst=0, direction=90, spread=360, gravity=(0, 0),
              looping=False, duration=0.1, order=20, active=True, maxp=60, spin=None, children=(), end_size=0.4):
    ps = {"type": "ParticleSystem", "sprite": pic, "startColor": start, "endColor": end, "lifetime": life, "speed": speed,
          "direction": direction, "spread": spread, "startSize": size, "endSizeFactor": end_size, "gravity": list(gravity),
          "rate": rate, "burst": burst, "duration": duration, "looping": looping, "playOnAwake": looping or burst == 0,
          "maxParticles": maxp, "sortingOrder": order}
    if spin:
        ps["spin"] = spin
    o = {"name": name, "position": [pos[0], pos[1], 0], "components": [ps]}
    if not active:
        o["active"] = False
    if children:
        o["children"] = list(children)
    return o


def bursts():
    out = []
    for i, (pic, col) in enumerate((("particles/sparkle.svg", "#fff3a0ff"), ("particles/star.svg", "#ffd23fff"),
                                     ("particles/confetti.svg", "#ff8fbfff"))):
        p = particles(f"PlacingPs{i}", pic, (0, 0), col, col[:7] + "00", [0.5, 0.9], [2, 4.5], [0.3, 0.55], burst=24,
                      gravity=(0, -2))
        p["components"][0]["playOnAwake"] = False
        out.append(p)
    return out


def celebration():
    # The pieces keep their size as they fade: a few sizes of each turned piece then
    # serve the whole shower (shrinking ones needed three times as many).
    kids = []
    for name, col in (("ConfettiBlue", "#4fb3ff"), ("ConfettiGreen", "#6ad36a"), ("ConfettiYellow", "#ffd23f")):
        kids.append(particles(name, "particles/confetti.svg", (0, 0), col + "ff", col + "00", [1.6, 2.4], [6, 9],
                              [0.3, 0.45], rate=20, burst=30, spread=110, gravity=(0, -5), looping=True, duration=2,
                              maxp=100, spin=[-360, 360], end_size=1))
    for k in kids:
        k["components"][0]["canvasOrder"] = 51
    finale = particles("FinaPs", "particles/confetti.svg", (0, 0.5), "#ff6fa8ff", "#ff6fa800", [1.6, 2.4], [6, 9], [0.3, 0.45],
                     rate=20, burst=30, spread=110, gravity=(0, -5), looping=True, duration=2, active=False, maxp=100,
                     spin=[-360, 360], children=kids, end_size=1)
    finale["components"][0]["canvasOrder"] = 51
    return finale


def steam(name, pos, active=False):
    return particles(name, "cooking/steam.svg", pos, "#ffffffcc", "#ffffff00", [1.0, 1.6], [0.8, 1.4], [0.35, 0.6],
                     rate=6, spread=30, gravity=(0, 0.3), looping=True, duration=1, active=active, order=25, maxp=16)


# ---- the cooking station -------------------------------------------------------------
SLOT = (-2.2, -1.7)
PAN = (SLOT[0], SLOT[1] + 1.05)          # the middle of the pan's bowl
POUR = (PAN[0] + 1.3, PAN[1] + 1.35)     # where the bottle stands while it pours
POUR_TURN = 120


def pour_collider():
    """the pouring pose's collider, over the pan, in the pose's turned frame"""
    dx, dy = PAN[0] - POUR[0], PAN[1] - POUR[1]
    a = math.radians(-POUR_TURN)
    return [round(math.cos(a) * dx - math.sin(a) * dy, 3), round(math.sin(a) * dx + math.cos(a) * dy, 3)]



def stove_switches(slot, off_name, off_call):
    """the stove's on and off switches under its slot; the on switch starts locked"""
    out = []
    for name, x, pic, call, active in (("StoveOnButton", -0.9, "cooking/switch-on.svg", "switchOnStove", True),
                                        (off_name, 0.9, "cooking/switch-off.svg", off_call, False)):
        button = {"type": "Button", "onClick": [{"target": "Manager", "call": call}]}
        if name == "StoveOnButton":
            button["interactable"] = False
        out.append(ui(name, (slot[0] + x, slot[1] - 0.35), (90, 90),
                      [canvas(2), image(pic), button, {"type": "LockedLook"}], active=active, scale=0.01))
    return out

def station():
    sizzle = {"type": "AnimationPlayer", "enabled": False, "length": 0.3, "tracks": [
        {"property": "rotation", "keys": [{"time": 0, "value": [0, 0, -2]}, {"time": 0.15, "value": [0, 0, 2]},
                                           {"time": 0.3, "value": [0, 0, -2]}]}]}
    cooktop = node("Cooktop", (0, 0), active=False, children=[
        sprite("Fire1", "cooking/flame1.svg", (0, 0.85), [2.6, 0.9], 3, active=False),
        sprite("Fire2", "cooking/flame2.svg", (0, 0.85), [2.6, 0.9], 3, active=False),
        sprite("Pan", "cooking/pan.svg", (-0.5, 1.0), [3.2, 1.1], 5),
        node("PanMarker", (0, 1.1), children=[
            sprite("PanInside", "cooking/pan-inside.svg", (0, 0), [1.9, 0.66], 6),
            sprite("OilLayer", "cooking/oil-layer.svg", (0, 0), [1.8, 0.6], 7, scale=0),
        ], comps=[]),
        node("PattyInPan", (0, 1.15), comps=[sizzle], children=[
            sprite("Petty", "burger/patty-raw.svg", (0, 0), [1.5, 0.67], 8, alpha=0.0, layer=L_PAN, collider=[2.6, 1.6]),
            sprite("CookedPatty", "burger/patty-cooked.svg", (0, 0), [1.5, 0.67], 9, alpha=0.0, layer=L_COOK,
                   collider=[2.4, 1.6], extra=[{"type": "WebDistance", "requiredDist": 2000}]),
        ]),
        ghost("PettyGhost", "burger/patty-raw.svg", (0, 1.15), [1.5, 0.67]),
    ])
    pour_pose = sprite("OilPourPose", "cooking/oil-drip.svg", (POUR[0] - SLOT[0], POUR[1] - SLOT[1]), [0.1, 0.1], 0,
                       alpha=0.0, layer=L_POUR, collider=[3.2, 3.2], offset=pour_collider(), rot=POUR_TURN)
    slot = sprite("StoveSlot", "cooking/stove.svg", SLOT, [4.4, 2.4], 2, alpha=0.0, layer=L_SLOT, collider=[4.4, 2.4],
                  children=[cooktop, pour_pose])
    switches = stove_switches(SLOT, "StoveOffButton", "switchOffStove")
    plate = sprite("PattyPlate", "cooking/plate.svg", (1.0, -3.45), [2.6, 0.73], 2, children=[
        sprite("PattyOnPlate", "burger/patty-cooked.svg", (0, 0.25), [1.5, 0.67], 3, alpha=0.0, layer=L_PLATE,
               collider=[2.6, 1.6]),
        ghost("PattyOnPlateGhost", "burger/patty-cooked.svg", (0, 0.25), [1.5, 0.67]),
    ])
    return node("CookingStation", (0, 0), children=[
        sprite("SlotMark", "cooking/place-mark.svg", SLOT, [4.4, 2.4], 1, alpha=0.9),
        slot,
        ghost("StoveGhost", "cooking/stove.svg", SLOT, [4.4, 2.4]),
        plate,
    ] + switches)


# ---- assembly ---------------------------------------------------------------------
STACK_X = 0.0
LAYERS = [("lettuce", 0.7), ("tomato", 0.6), ("cheese", 0.7), ("onion", 0.56), ("pickles", 0.52)]
LAYER_Y = [-1.75, -1.25, -0.75, -0.25, 0.25]
# Groups 0 to 4. The top right one stays clear of the sound button at 4:3, where the
# button comes lowest over the play.
TRAYS = [(-4.9, 1.3), (-4.9, -1.4), (4.7, 1.45), (4.7, -0.4), (4.7, -2.3)]
STARTS_OPEN = 2


def assembly():
    stack = [sprite("StackPlate", "cooking/plate.svg", (0, -3.05), [3.6, 1.0], 2),
             sprite("BunBase", "burger/bun-bottom.svg", (0, -2.6), [2.9, 0.67], 3, alpha=0.0, layer=L_BUN, collider=[3.6, 1.2]),
             ghost("BunBaseGhost", "burger/bun-bottom.svg", (0, -2.6), [2.9, 0.67]),
             sprite("StackPatty", "burger/patty-cooked.svg", (0, -2.2), [2.4, 1.07], 4)]
    groups = []
    for i, ((pic, h), y) in enumerate(zip(LAYERS, LAYER_Y)):
        stack.append(sprite(f"Place{i}", f"burger/{pic}.svg", (0, y), [2.9, h * 1.1], 5 + i, alpha=0.0, layer=L_INGREDIENT,
                            collider=[3.8, 0.5]))
        stack.append(ghost(f"Place{i}Ghost", f"burger/{pic}.svg", (0, y), [2.9, h * 1.1]))
    stack.append(sprite("BunTopPlace", "burger/bun-top.svg", (0, 0.85), [2.9, 1.1], 11, alpha=0.0, layer=L_TOPBUN,
                        collider=[3.8, 4.6], offset=[0, -1.5]))
    stack.append(ghost("BunTopGhost", "burger/bun-top.svg", (0, 0.85), [2.9, 1.1]))
    # The trays: one ingredient each; placed, the tray shrinks away.
    order = {2: 0, 4: 1, 3: 2, 1: 3, 0: 4}
    for g, (x, y) in enumerate(TRAYS):
        pic, h = LAYERS[order[g]]
        item = draggable(pic.capitalize(), (0, 0.1), (2.0, h * 0.9 + 0.2), f"burger/{pic}.svg",
                         tool("BurgerIngredientsController", L_INGREDIENT, f"BurgerEnv/BurgerStack/Place{order[g]}Ghost"),
                         children=[ui("Ingredient", (0, 0), (0, 0), [])], interactable=(g == STARTS_OPEN),
                         extra=[{"type": "LockedLook"}])
        shrink = {"tweenType": "scale", "initialVector": [1, 1, 1], "finalVector": [0, 0, 0], "time": 0.35,
                  "animationType": "easeInBack"}
        groups.append(ui(f"Group{g}", (x, y), (2.4, 1.6), [canvas(1), image("cooking/tray.svg", raycast=False),
                                                          animator(shrink)], children=[item], active=False))
    return node("BurgerEnv", (0, 0), active=False, children=groups + [node("BurgerStack", (STACK_X, 0), children=stack)])


# ---- packing ----------------------------------------------------------------------
BOX = (-2.6, -2.1)


def packing():
    # The box's front is drawn again above the food that has fallen in (canvas 2), so the
    # food sits inside the box.
    front = ui("BoxFront", (0, 0), (0.026, 0.02), [canvas(3), image("cooking/box-front.svg", raycast=False)])
    box = sprite("Box", "cooking/box-open.svg", BOX, [0.026, 0.02], 4, layer=L_BOX, collider=[0.03, 0.03], scale=100,
                 children=[front])
    burger_plate = ui("BurgerPlate", (2.6, -2.9), (3.2, 0.9), [canvas(1), image("cooking/plate.svg", raycast=False)], children=[
        draggable("Burger", (0, 1.05), (230, 202), "burger/burger.svg", tool("FinalBurgerPlacerController", L_BOX),
                  scale=0.01)])
    fries = draggable("Burger", (16, -1.9), (1.6, 2.0), "cooking/fries.svg", tool("FinalBurgerPlacerController", L_BOX),
                      extra=[animator(move((2.6, -1.9), 0.6))])
    fries["name"] = "Burger"
    closed_sliding = ui("TempBox2", BOX, (2.6, 2.0), [canvas(3), image("cooking/box-closed.svg", raycast=False)], active=False)
    closed = draggable("TempBox", (0, BOX[1]), (2.6, 2.0), "cooking/box-closed.svg", tool("FinlBoxDeleverController", L_KID),
                       active=False)
    return node("BurgerPackingEnv", (0, 0), active=False, children=[
        box, node("FriesPlace", (0, 0), children=[burger_plate, fries]), closed_sliding, closed,
        steam("SteamPs1", (2.6, -0.8), active=True), steam("SteamPs3", (2.6, -0.2), active=True)])


def kid(name, x_in, x_out):
    return ui(name, (x_out, -0.4), (0.026, 0.044), [canvas(4), image(f"cooking/{name.lower()}.svg", raycast=False),
                                                    animator(move((x_in, -0.4), 0.8), move((x_out, -0.4), 0.9, "easeInBack"))],
              children=[{"name": "Receiver", "layer": L_KID, "position": [0, 0, 0],
                         "components": [{"type": "BoxCollider", "size": [0.026, 0.044], "enabled": False}]},
                        ui("EyesClosed", (0, 0), (0.026, 0.044), [image(f"cooking/{name.lower()}-eyes-closed.svg", raycast=False)],
                           active=False)],
              scale=100)


def screen_canvas():
    stove = draggable("Stove", (4.3, -1.5), (440, 240), "cooking/stove.svg", tool("StovePlacer", L_SLOT, "CookingStation/StoveGhost"),
                      scale=0.01)
    oil = draggable("Oil", (16, 0.3), (1.0, 2.0), "cooking/oil-bottle.svg", tool("OilController", L_POUR),
                    children=[ui("Cap", (0, 1.05), (0.4, 0.3), [image("cooking/oil-cap.svg", raycast=False)]),
                              ui("Drip", (0, 1.2), (0.4, 0.6), [image("cooking/oil-drip.svg", raycast=False)], active=False)],
                    extra=[animator(move((4.2, 0.3)), move((16, 0.3), 0.5, "easeInCubic"))])
    meat = draggable("meat", (0, 0.3), (1.8, 0.8), "burger/patty-raw.svg",
                     tool("meatController", L_PAN, "CookingStation/StoveSlot/Cooktop/PettyGhost"))
    meat_plate = ui("MeatPlate", (16, -2.0), (2.4, 0.8), [canvas(1), image("burger/meat-plate.svg", raycast=False),
                                                          animator(move((4.1, -2.0)), move((16, -2.0), 0.5, "easeInCubic"))],
                    children=[meat])
    stir = {"type": "AnimationPlayer", "enabled": False, "length": 0.4, "tracks": [
        {"property": "rotation", "keys": [{"time": 0, "value": [0, 0, -14]}, {"time": 0.2, "value": [0, 0, 14]},
                                           {"time": 0.4, "value": [0, 0, -14]}]}]}
    spoon = draggable("Spoon", (16, 0.6), (0.9, 2.6), "burger/spoon.svg", {"type": "SpoonController", "CurrentlySelectedLayer": [L_COOK]},
                      children=[ui("Bowl", (0, -0.8), (0, 0), [])],
                      extra=[stir, animator(move((4.2, 0.4)), move((16, 0.4), 0.5, "easeInCubic"))])
    backed = draggable("BackedPetty", (PAN[0], PAN[1] + 0.1), (150, 67), "burger/patty-cooked.svg",
                       tool("BackedPettyCollectionController", L_PLATE, "CookingStation/PattyPlate/PattyOnPlateGhost"),
                       active=False, scale=0.01, interactable=False, extra=[{"type": "LockedLook"}])
    bun_plate = ui("BunBottomPlate", (-16, -3.4), (2.6, 0.8), [canvas(1), image("burger/meat-plate.svg", raycast=False),
                                                               animator(move((-4.7, -3.4)), move((-16, -3.4), 0.5, "easeInCubic"))],
                   children=[draggable("bun", (0, 0.3), (2.6, 0.6), "burger/bun-bottom.svg",
                                       tool("BunBottomLayerPlacerController", L_BUN, "BurgerEnv/BurgerStack/BunBaseGhost"))])
    top_plate = ui("BunTopPlate", (-16, -3.4), (2.6, 0.8), [canvas(1), image("burger/meat-plate.svg", raycast=False),
                                                            animator(move((-4.7, -3.4)), move((-16, -3.4), 0.5, "easeInCubic"))],
                   children=[draggable("bunUpperLayer", (0, 0.5), (2.6, 1.0), "burger/bun-top.svg",
                                       tool("BunTopPlacerController", L_TOPBUN, "BurgerEnv/BurgerStack/BunTopGhost"))])
    return {"name": "Canvas", "ui": {}, "components": [{"type": "Canvas", "screen": True}],
            "children": [stove, oil, meat_plate, spoon, backed, bun_plate, top_plate, kid("Boy", -5.0, -16), kid("Girl", 5.0, 16)]}


def manager():
    m = {"type": "BurgerMakingManager",
         "exitPanel": "Frame/ExitPanel", "maskingImage": "Frame/MaskingImage", "settingPanel": "Frame/SettingsButton",
         "soundButton": "Frame/SoundButton", "LoadingAd": "Frame/LoadingAd", "crossSp": "ui/cross.svg",
         "settingsSp": "ui/setting.svg", "soundOffSp": "ui/music off.svg", "soundOnSp": "ui/music on.svg",
         "itemPlacingPs": ["PlacingPs0", "PlacingPs1", "PlacingPs2"],
         "stove": "Canvas/Stove", "oilBotel": "Canvas/Oil",
         "oilPlaceIndicator": "CookingStation/StoveSlot/Cooktop/PanMarker",
         "stoveOnButton": "CookingStation/StoveOnButton", "stoveOffButton": "CookingStation/StoveOffButton",
         "fire1": "CookingStation/StoveSlot/Cooktop/Fire1", "fire2": "CookingStation/StoveSlot/Cooktop/Fire2",
         "meatPlate": "Canvas/MeatPlate", "spoonCooking": "Canvas/Spoon",
         "petty": "CookingStation/StoveSlot/Cooktop/PattyInPan/Petty", "backedPetty": "Canvas/BackedPetty",
         "burgerEnv": "BurgerEnv", "bunBottomLayerPlate": "Canvas/BunBottomPlate", "buggerUpperLayerPlate": "Canvas/BunTopPlate",
         "burgerPackingEnv": "BurgerPackingEnv", "box": "BurgerPackingEnv/Box",
         "finalBurger": "BurgerPackingEnv/FriesPlace/BurgerPlate/Burger", "fries": "BurgerPackingEnv/FriesPlace/Burger",
         "tempBox": "BurgerPackingEnv/TempBox", "tempBox2": "BurgerPackingEnv/TempBox2",
         "boy": "Canvas/Boy", "girl": "Canvas/Girl",
         "greenButtonSp": "cooking/switch-green.svg", "redButtonSp": "cooking/switch-red.svg",
         "soildSpoonSp": "burger/spoon.svg", "trasperentSpoonSp": "burger/spoon-working.svg", "spoonWithOilSp": "burger/spoon-oily.svg",
         "oilPs": "OilPs", "steamSp": "SteamSp", "steamPs1": "BurgerPackingEnv/SteamPs1", "steamPs3": "BurgerPackingEnv/SteamPs3",
         "finaPs": "FinaPs"}
    return {"name": "Manager", "tag": "Manager", "components": [m]}


def scene():
    oil = particles("OilPs", "cooking/oil-drop.svg", (POUR[0] - 0.8, POUR[1] - 0.5), "#ffffffff", "#ffffff80", [0.35, 0.5],
                    [1.5, 2.5], [0.18, 0.3], rate=40, direction=235, spread=12, gravity=(0, -9), looping=True, duration=1,
                    active=False, order=12)
    objects = [{"name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera", "orthoSize": 5, "background": "#ffe9c2"}]},
               manager(),
               sprite("Kitchen", "cooking/kitchen-bg.svg", (0, 0), [22.4, 10], 0),
               station(), assembly(), packing(),
               oil, steam("SteamSp", (PAN[0], PAN[1] + 0.6)),
               ] + bursts() + [celebration(), screen_canvas(),
                               {"template": "LevelFrame", "name": "Frame", "params": {"Level": "5BurgarMaking"}}]
    return {"objects": objects}


if __name__ == '__main__':
    write_scene(OUT, scene())
