"""Writes content/scenes/6PastaMaking.json, the pasta level's scene.

Built from the same pieces as the burger's scene (burger_scene.py: sprites, UI
elements, tools, particles, kids, the frame). Positions are world units of the 10-unit-
high view (centre 0, 0); touchable things stay below y 3.8 and within x +-6.1 so that
they are on screen at 4:3 and clear of the banner strip at every aspect.
"""
import math
import os

from burger_scene import (L_KID, write_scene, animator, bursts, canvas, celebration, draggable, ghost, image, kid, move, node,
                          particles, sprite, steam, stove_switches, tool, ui)

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'content', 'scenes', '6PastaMaking.json')

# Layers of the targets, one per tool, so that every ray hits only its own targets.
L_SLOT, L_PLATE_POUR, L_JUG_POUR, L_OIL_POUR, L_INGREDIENT, L_BOIL, L_MIX, L_SERVE, L_BOX = 8, 9, 10, 11, 12, 13, 14, 15, 16

SLOT = (-2.4, -2.4)
WATER = (SLOT[0], SLOT[1] + 2.35)     # the middle of the water in the pot: the pot marker
POT_BODY = (0, -0.45)                 # the pot's picture, below the water's middle
POT_AREA = (WATER[0], WATER[1] - 0.2)  # what a carried pot tool has to be over
# Pouring poses beside the pot, each tipped towards it.
PLATE_POSE, PLATE_TURN = (WATER[0] + 1.9, WATER[1] + 1.25), 60
JUG_POSE, JUG_TURN = (WATER[0] + 1.9, WATER[1] + 1.45), 97
OIL_POSE, OIL_TURN = (WATER[0] + 1.3, WATER[1] + 1.5), 120
BOWL_POSE, BOWL_TURN = (WATER[0] + 1.6, WATER[1] + 1.3), 100

PLATE_SPOT = (2.7, -2.75)    # the serving plate once it has come in
PLATE_ASIDE = (4.2, -2.75)   # ... and once it is filled, to make room for the box
BOX = (1.2, -2.5)
PAN_POSE, PAN_TURN = (PLATE_SPOT[0] - 1.3, PLATE_SPOT[1] + 1.5), -35


def rotate(v, degrees):
    a = math.radians(degrees)
    return (round(math.cos(a) * v[0] - math.sin(a) * v[1], 3), round(math.sin(a) * v[0] + math.cos(a) * v[1], 3))


def local_to(pose, turn, world):
    """`world` in the frame of an object at `pose` turned by `turn` degrees"""
    return rotate((world[0] - pose[0], world[1] - pose[1]), -turn)


def pour_target(name, pose, turn, layer):
    """the pose a pouring tool takes; its collider lies over the pot"""
    return sprite(name, "cooking/oil-drip.svg", (pose[0] - SLOT[0], pose[1] - SLOT[1]), [0.1, 0.1], 0, alpha=0.0,
                  layer=layer, collider=[3.4, 3.0], offset=local_to(pose, turn, POT_AREA), rot=turn or None)


def bobbing(name, pic, pos, size, order):
    """a piece that bobs in the pot once a spoon first stirs"""
    return sprite(name, pic, pos, size, order, extra=[{"type": "PastaPartsAnim", "enabled": False}])


def slide_into_pot(pose, turn, land, seconds=0.5):
    """the pouring animation of a group of pieces: from where it rests on its dish into
    the pot, turning upright as it goes"""
    start = (0, 0.15)
    end = local_to(pose, turn, land)
    return {"type": "AnimationPlayer", "enabled": False, "loop": False, "length": seconds, "tracks": [
        {"property": "position", "keys": [{"time": 0, "value": [start[0], start[1], 0]},
                                          {"time": seconds, "value": [end[0], end[1], 0]}]},
        {"property": "rotation", "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": seconds, "value": [0, 0, -turn]}]}]}


def wobble(length=0.4, degrees=14):
    return {"type": "AnimationPlayer", "enabled": False, "length": length, "tracks": [
        {"property": "rotation", "keys": [{"time": 0, "value": [0, 0, -degrees]}, {"time": length / 2, "value": [0, 0, degrees]},
                                           {"time": length, "value": [0, 0, -degrees]}]}]}


# ---- the cooking corner -------------------------------------------------------------

def pot():
    """the pot marker, child 2 of the cooking area: the level reads its child 1 as the oil layer
    and its child 3 as the water layer; the foam the first spoon stirs away comes with the water,
    and the oil is what the mixing spoon mixes in"""
    water = sprite("WaterLayer", "pasta/water-layer.svg", (0, 0), [2.8, 0.68], 6, scale=0, children=[
        sprite("Foam", "pasta/foam.svg", (0, 0.02), [2.7, 0.62], 8, layer=L_BOIL, collider=[3.0, 1.8],
               extra=[{"type": "WebDistance", "requiredDist": 1800}])])
    oil = sprite("OilLayer", "cooking/oil-layer.svg", (0, 0.02), [2.3, 0.55], 7, scale=0, layer=L_MIX, collider=[3.0, 1.8],
                 extra=[{"type": "WebDistance", "requiredDist": 2000}])
    return node("Pot", (WATER[0] - SLOT[0], WATER[1] - SLOT[1]), children=[
        sprite("PotBody", "pasta/pot.svg", POT_BODY, [4.0, 2.4], 4),
        oil,
        sprite("PotInside", "pasta/pot-inside.svg", (0, 0), [2.8, 0.7], 5),
        water,
    ])


def stove_env():
    return node("StoveEnv", (0, 0), active=False, children=[
        sprite("Fire1", "cooking/flame1.svg", (0, 0.95), [3.6, 1.0], 3, active=False),
        sprite("Fire2", "cooking/flame2.svg", (0, 0.95), [3.6, 1.0], 3, active=False),
        pot(),
        pour_target("PlatePourPose", PLATE_POSE, 0, L_PLATE_POUR),
        pour_target("JugPourPose", JUG_POSE, 0, L_JUG_POUR),
        pour_target("OilPourPose", OIL_POSE, OIL_TURN, L_OIL_POUR),
        pour_target("IngredientPourPose", BOWL_POSE, BOWL_TURN, L_INGREDIENT),
    ])


INGREDIENTS = [  # picture, size, the bowl's place on the counter
    ("tomato-piece", (0.5, 0.4), (1.7, -0.9)),
    ("mushroom", (0.5, 0.45), (3.9, -0.9)),
    ("basil", (0.5, 0.35), (1.7, -2.7)),
    ("cheese-cube", (0.4, 0.4), (3.9, -2.7)),
]


def ingredient(k):
    pic, size, at = INGREDIENTS[k]
    land = (WATER[0] - 0.75 + 0.5 * k, WATER[1] + 0.05)
    pieces = [bobbing(f"Piece{i}", f"pasta/{pic}.svg", (dx, dy), list(size), 2)
              for i, (dx, dy) in enumerate(((-0.35, 0.02), (0, 0.1), (0.35, 0.0)))]
    pouring = node("Pouring", (0, 0.15), children=pieces, comps=[slide_into_pot(BOWL_POSE, BOWL_TURN, land)])
    front = ui("BowlFront", (0, 0), (1.6, 1.0), [canvas(4), image("pasta/bowl-front.svg", raycast=False)])
    return draggable("PastaIngredent", at, (1.6, 1.0), "pasta/bowl.svg", tool("PastaIngredientsAddition", L_INGREDIENT),
                     children=[pouring, front], active=False, extra=[{"type": "LockedLook"}])


def pasta_env():
    slot = sprite("StoveSlot", "cooking/stove.svg", SLOT, [4.4, 2.4], 2, alpha=0.0, layer=L_SLOT, collider=[4.4, 2.4],
                  children=[stove_env()])
    return node("PastaEnv", (0, 0), children=[slot] + [ingredient(k) for k in range(4)])


def switches():
    return node("Switches", (0, 0), children=stove_switches(SLOT, "SwitchOffButton", "SwitchOffStove"))


# ---- the tools on the screen canvas -------------------------------------------------

def raw_pasta_plate():
    land = [(WATER[0] + dx, WATER[1] + dy) for dx, dy in ((-1.0, 0), (-0.6, 0.12), (-0.2, -0.05), (0.2, 0.1), (0.6, -0.02), (1.0, 0.08))]
    # The pieces keep their spread on the plate when they land: the group moves as one.
    centre = (WATER[0], WATER[1] + 0.04)
    pieces = [bobbing(f"Pasta{i}", "pasta/penne.svg" if i % 2 == 0 else "pasta/shell.svg",
                      (round(x - centre[0], 2), round(y - centre[1], 2)), [0.7, 0.35], 103)
              for i, (x, y) in enumerate(land)]
    group = node("PastaPieces", (0, 0.15), children=pieces, comps=[slide_into_pot(PLATE_POSE, PLATE_TURN, centre)])
    return draggable("pastaPlate", (16, -1.2), (2.6, 0.75), "cooking/plate.svg", tool("PastaPlateControlller", L_PLATE_POUR),
                     children=[group], extra=[animator(move((3.3, -1.2)), move((16, -1.2), 0.5, "easeInCubic"))])


def spoon(name, controller, layer):
    return draggable(name, (16, 0.2), (0.9, 2.5), "pasta/spoon.svg", {"type": controller, "CurrentlySelectedLayer": [layer]},
                     children=[ui("Bowl", (0, -0.75), (0, 0), [])],
                     extra=[wobble(), animator(move((4.6, 0.2)), move((16, 0.2), 0.5, "easeInCubic"))])


def final_pasta():
    """the pan of cooked pasta on the stove; it pours onto the serving plate"""
    pan_at = (WATER[0] - 0.5, WATER[1] - 1.05)
    resting = ui("PastaInPan", (0.45, 0.3), (2.0, 0.75), [image("pasta/pasta-in-pan.svg", raycast=False)],
                 children=[steam("Steam3", (0, 0.6), active=True)])
    pouring = ui("PastaSliding", (1.55, 0.05), (1.2, 0.5), [image("pasta/pasta-sliding.svg", raycast=False), wobble(0.3, 10)],
                 active=False)
    pan = draggable("FinalPasta", pan_at, (3.2, 1.1), "cooking/pan.svg",
                    tool("PastaPlacementinPlateController", L_SERVE, "Canvas/FinalPastaPlate/PastaGhost"),
                    children=[resting, pouring], active=False, interactable=False, extra=[{"type": "LockedLook"}])
    pan["components"][1]["raycastTarget"] = False
    return pan


def serving_plate():
    served = draggable("Pasta", (0, 0.45), (2.2, 1.1), "pasta/served-pasta.svg", tool("PastaPackingInBoxController", L_BOX),
                       children=[steam("Steam1", (0, 0.5))], interactable=False)
    served["components"][1]["color"] = "#ffffff00"
    heap = ui("Heap", (0, 0.4), (1.9, 0.95), [image("pasta/pasta-heap.svg", raycast=False)], scale=0)
    preview = ghost("PastaGhost", "pasta/served-pasta.svg", (0, 0.45), [2.2, 1.1], order=5)
    plate = ui("FinalPastaPlate", (16, PLATE_SPOT[1]), (3.2, 0.9),
               [canvas(1), image("cooking/plate.svg", raycast=False), {"type": "BoxCollider", "size": [3.4, 2.2], "offset": [0, 0.5]},
                animator(move(PLATE_SPOT))],
               children=[served, heap, preview])
    plate["layer"] = L_SERVE
    return plate


def screen_canvas():
    stove = draggable("Stove", (4.3, -1.6), (440, 240), "cooking/stove.svg",
                      tool("StovePlacerPastaController", L_SLOT, "StoveGhost"), scale=0.01)
    jug = draggable("WaterJug", (16, -0.9), (1.6, 2.0), "pasta/jug.svg", tool("WaterAdditionController", L_JUG_POUR),
                    extra=[animator(move((4.4, -0.9)), move((16, -0.9), 0.5, "easeInCubic"))])
    oil = draggable("Oil", (16, -0.7), (1.0, 2.0), "cooking/oil-bottle.svg", tool("OilControllerPasta", L_OIL_POUR),
                    children=[ui("Cap", (0, 1.05), (0.4, 0.3), [image("cooking/oil-cap.svg", raycast=False)]),
                              ui("Drip", (0, 1.2), (0.4, 0.6), [image("cooking/oil-drip.svg", raycast=False)], active=False)],
                    extra=[animator(move((4.4, -0.7)), move((16, -0.7), 0.5, "easeInCubic"))])
    # The steam of the served pasta and of the fries goes into the box with them.
    fries = draggable("Pasta", (16, -0.8), (1.6, 2.0), "cooking/fries.svg", tool("PastaPackingInBoxController", L_BOX),
                      children=[steam("Steam2", (0, 1.0), active=True)], extra=[animator(move((4.6, -0.8), 0.6))])
    closed = draggable("CloseBox", BOX, (2.6, 2.0), "cooking/box-closed.svg", tool("FinalBoxDeliverControllerPasta", L_KID),
                       active=False)
    return {"name": "Canvas", "ui": {}, "components": [{"type": "Canvas", "screen": True}],
            "children": [stove, raw_pasta_plate(), jug, oil, spoon("Spoon", "SpoonWaterBoilerController", L_BOIL),
                         spoon("SpoonMixer", "SpoonFinalPastaMaking", L_MIX), final_pasta(), serving_plate(), fries, closed,
                         kid("Boy", -5.0, -16), kid("Girl", 5.0, 16)]}


def manager():
    m = {"type": "PastaMakingManager",
         "exitPanel": "Frame/ExitPanel", "maskingImage": "Frame/MaskingImage", "settingPanel": "Frame/SettingsButton",
         "soundButton": "Frame/SoundButton", "LoadingAd": "Frame/LoadingAd", "crossSp": "ui/cross.svg",
         "settingsSp": "ui/setting.svg", "soundOffSp": "ui/music off.svg", "soundOnSp": "ui/music on.svg",
         "itemPlacingPs": ["PlacingPs0", "PlacingPs1", "PlacingPs2"],
         "stove": "Canvas/Stove", "stoveEnv": "PastaEnv/StoveSlot/StoveEnv",
         "pastaPlate": "Canvas/pastaPlate", "waterJug": "Canvas/WaterJug", "oilBottle": "Canvas/Oil",
         "stoveOnButton": "Switches/StoveOnButton", "switchoffButton": "Switches/SwitchOffButton",
         "fire1": "PastaEnv/StoveSlot/StoveEnv/Fire1", "fire2": "PastaEnv/StoveSlot/StoveEnv/Fire2",
         "spoonPastaWaterMixing": "Canvas/Spoon", "spoonForPastaMixing": "Canvas/SpoonMixer",
         "finalPasta": "Canvas/FinalPasta", "finalPastaPlate": "Canvas/FinalPastaPlate",
         "finalPanPos": "FinalPanPos", "finalPastaPlatePos": "FinalPastaPlatePos",
         "box": "Box", "fries": "Canvas/Pasta", "closeBox": "Canvas/CloseBox",
         "boy": "Canvas/Boy", "girl": "Canvas/Girl",
         "soildSpoonSp": "pasta/spoon.svg", "trasperentSpoonSp": "pasta/spoon-working.svg",
         "spoonWithOilSp": "pasta/spoon-oily.svg", "waterJugSp": "pasta/jug-pouring.svg",
         "waterPs": "WaterPs", "oilPs": "OilPs", "steamSp": "SteamSp", "pastaSousePs": "PastaSousePs",
         "steam1": "Canvas/FinalPastaPlate/Pasta/Steam1", "steam2": "Canvas/Pasta/Steam2",
         "steam3": "Canvas/FinalPasta/PastaInPan/Steam3", "finaPs": "FinaPs"}
    return {"name": "Manager", "tag": "Manager", "components": [m]}


def streams():
    """the water, the oil and the sauce, each living just as long as its fall into the pot or onto the plate"""
    jug_spout = (JUG_POSE[0] + rotate((-0.78, 0.8), JUG_TURN)[0], JUG_POSE[1] + rotate((-0.78, 0.8), JUG_TURN)[1])
    bottle_cap = (OIL_POSE[0] + rotate((0, 1.1), OIL_TURN)[0], OIL_POSE[1] + rotate((0, 1.1), OIL_TURN)[1])
    pan_lip = (PAN_POSE[0] + rotate((1.5, 0.1), PAN_TURN)[0], PAN_POSE[1] + rotate((1.5, 0.1), PAN_TURN)[1])
    water = particles("WaterPs", "pasta/water-drop.svg", jug_spout, "#ffffffff", "#ffffff80", [0.18, 0.26], [1.5, 2.5],
                      [0.2, 0.32], rate=50, direction=250, spread=14, gravity=(0, -9), looping=True, duration=1,
                      active=False, order=12)
    oil = particles("OilPs", "cooking/oil-drop.svg", bottle_cap, "#ffffffff", "#ffffff80", [0.22, 0.32], [1.5, 2.5],
                    [0.18, 0.3], rate=40, direction=235, spread=12, gravity=(0, -9), looping=True, duration=1,
                    active=False, order=12)
    sauce = particles("PastaSousePs", "pasta/sauce-drop.svg", pan_lip, "#ffffffff", "#ffffffa0", [0.15, 0.22],
                      [1.0, 2.0], [0.2, 0.32], rate=40, direction=280, spread=20, gravity=(0, -9), looping=True, duration=1,
                      active=False, order=12)
    sauce["components"][0]["canvasOrder"] = 3
    return [water, oil, sauce, steam("SteamSp", (WATER[0], WATER[1] + 0.5))]


def scene():
    # The box's front drawn again above the food that falls in, as in the burger's box.
    front = ui("BoxFront", (0, 0), (0.026, 0.02), [canvas(3), image("cooking/box-front.svg", raycast=False)])
    box = sprite("Box", "cooking/box-open.svg", BOX, [0.026, 0.02], 4, layer=L_BOX, collider=[0.03, 0.03], scale=100,
                 active=False, children=[front])
    markers = [node("FinalPanPos", PAN_POSE), node("FinalPastaPlatePos", PLATE_ASIDE)]
    markers[0]["rotation"] = [0, 0, PAN_TURN]
    objects = [{"name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera", "orthoSize": 5, "background": "#ffe9c2"}]},
               manager(),
               sprite("Kitchen", "cooking/kitchen-bg.svg", (0, 0), [22.4, 10], 0),
               sprite("SlotMark", "cooking/place-mark.svg", SLOT, [4.4, 2.4], 1, alpha=0.9),
               ghost("StoveGhost", "cooking/stove.svg", SLOT, [4.4, 2.4]),
               pasta_env(), switches(), box] + markers + streams() + bursts() + [
               celebration(), screen_canvas(),
               {"template": "LevelFrame", "name": "Frame", "params": {"Level": "6PastaMaking"}}]
    return {"objects": objects}


if __name__ == '__main__':
    write_scene(OUT, scene())
