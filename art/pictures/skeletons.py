"""The gloops' bones and animations, in the format of src/engine/skeleton/README.md."""

import math

from gloops import HEAD_HEIGHT, SPECIES, top_frame
from kit import GLOOP_COLOURS, rgb

FILE_SCALE = 4  # The game reads skeletons at a quarter of their size.
HEAD_Y = -26  # The middle of a gloop's touch area.
SWIM_SECONDS = {"tri": 1.2, "qua": 1.5, "pen": 1.3, "hex": 1.4}
SWIM_KEYS = 16
COMPLAINT_SECONDS = 0.7


def _swim(shape):
    seconds = SWIM_SECONDS[shape]

    def sway(bone, name, lag, pose):
        keys = [{"time": round(seconds * i / SWIM_KEYS, 4), "value": pose(round(math.sin(math.tau * (i / SWIM_KEYS - lag)), 3))}
                for i in range(SWIM_KEYS + 1)]
        return {"bone": bone, "property": name, "keys": keys}

    timelines = [
        sway("body", "position", 0, lambda s: [0, round(-2.5 * FILE_SCALE * s, 2)]),
        sway("body", "rotation", 0.3, lambda s: round(2.5 * s, 2)),
        sway("head", "scale", -0.2, lambda s: [round(1 - 0.04 * s, 3), round(1 + 0.045 * s, 3)]),
    ]
    for i, (_, x, _, _) in enumerate(SPECIES[shape].joints):
        swing = -16 if x > 0 else 16
        timelines.append(sway(f"tentacle{i + 1}", "rotation", 0.1 + 0.13 * i, lambda s: round(swing * s, 2)))
        timelines.append(sway(f"tentacle{i + 1}", "scale", -0.1 + 0.1 * i, lambda s: [1, round(1 + 0.08 * s, 3)]))
    return {"duration": seconds, "timelines": timelines}


def _complaint(calm, cross):
    """Moves a bone of its own and ends at rest, so that the swim goes on beneath it."""
    def shake(name, values):
        keys = [{"time": round(0.07 * i, 2), "value": value, "ease": "smooth"} for i, value in enumerate(values)]
        return {"bone": "shake", "property": name, "keys": keys}

    swings = (0, -1, 1, -0.85, 0.7, -0.5, 0.3, -0.12, 0)
    return {"duration": COMPLAINT_SECONDS, "timelines": [
        shake("position", [[round(4 * FILE_SCALE * s, 2), 0] for s in swings]),
        shake("rotation", [round(11 * s, 2) for s in swings]),
        shake("scale", [[s, s] for s in (1, 1.16, 1.16, 1.13, 1.1, 1.07, 1.04, 1.02, 1)]),
        {"slot": "head_top", "property": "attachment",
         "keys": [{"time": 0, "value": cross}, {"time": COMPLAINT_SECONDS - 0.05, "value": calm}]},
    ]}


def skeleton(shape):
    species = SPECIES[shape]
    bones = [{"name": "root"}, {"name": "shake", "parent": "root", "y": HEAD_Y * FILE_SCALE},
             {"name": "body", "parent": "shake"}, {"name": "head", "parent": "body"}]
    slots, skin = [], {}

    def attach(slot, bone, frames, scale_x=1, **lengths):
        names = [f"gloop{shape}/{frame}" for frame in frames]
        place = {key: round(value * FILE_SCALE, 2) for key, value in lengths.items()}
        slots.append({"name": slot, "bone": bone, "attachment": names[0]})
        skin[slot] = {name: {**place, "scaleX": scale_x} for name in names}
        return names

    for i, (number, x, y, mirrored) in enumerate(species.joints):
        bone, tentacle, side = f"tentacle{i + 1}", species.tentacles[number], -1 if mirrored else 1
        bones.append({"name": bone, "parent": "body", "x": x * FILE_SCALE, "y": (y - 1) * FILE_SCALE})
        jx, jy = tentacle.spine[0]
        for layer, frame in (("base", f"gloop_{shape}_tent{number}_base"), ("top", top_frame(shape, number))):
            if frame:
                attach(f"{bone}_{layer}", bone, [frame], side, x=side * (tentacle.width / 2 - jx),
                       y=tentacle.height / 2 - jy, width=tentacle.width, height=tentacle.height)

    head, size = f"gloop_{shape}_head", {"width": species.width, "height": HEAD_HEIGHT}
    attach("head_base", "head", [f"{head}_base"], **size)
    faces = attach("head_top", "head", [f"{head}_top", f"{head}_topwrong"], **size)

    animations = {"animation": _swim(shape), "wrong": _complaint(*faces)}
    for name, colour in GLOOP_COLOURS.items():
        keys = [{"time": 0, "value": [round(c / 255, 4) for c in rgb(colour)] + [1]}]
        animations[f"color_{name}"] = {"duration": 0.1, "timelines": [
            {"slot": slot, "property": "color", "keys": keys} for slot in skin if slot.endswith("_base")]}
    return {"bones": bones, "slots": slots, "skins": {"default": skin}, "animations": animations}
