"""The gloops: the parts that their skeletons move, and whole figures for other pictures."""

from typing import NamedTuple

from kit import (INK, WHITE, Picture, at, bezier, centred, clipped, dot, fade, glint, inked, limb, line, mix, oval,
                 path, radial, rim, rounded)

HEAD_HEIGHT = 48


class Tentacle(NamedTuple):
    width: int
    height: int
    spine: tuple  # A Bezier curve in the frame; its first point is the joint.
    root: float = 3.2
    tip: float = 1.9


class Species(NamedTuple):
    width: int
    corners: list
    face: tuple  # y, scale
    gloss: str
    tentacles: dict
    joints: tuple  # tentacle, x, y, mirrored; measured from the middle of the head


SPECIES = {
    "tri": Species(56, [(0, -23.8), (27.6, 22.6), (-27.6, 22.6)], (7, 0.86), "M-1.6 -14.5L-7 -5.6", {
        1: Tentacle(10, 27, ((5, 4.4), (2, 13), (9, 16), (4.6, 23.8))),
        2: Tentacle(20, 21, ((4.6, 4.4), (3, 19), (15, 21), (16.8, 12))),
        3: Tentacle(20, 20, ((15.4, 4.4), (17, 18), (5, 20), (3.2, 11.4))),
    }, ((3, -10, 21, False), (2, 10, 21, False), (1, 0, 21, False))),
    "qua": Species(55, [(-22.8, -22.6), (22.8, -22.6), (22.8, 22.6), (-22.8, 22.6)], (0, 1.06),
                   "M-17.6 -10V-15Q-17.6 -17.6 -15 -17.6H-7", {
        1: Tentacle(16, 26, ((8, 4.8), (15, 14), (9, 27), (3.4, 20.6)), 3.6),
        2: Tentacle(21, 19, ((4.8, 4.8), (5, 16), (16, 18), (17.8, 10)), 3.6),
    }, ((2, -12, 21, True), (2, 12, 21, False), (1, 0, 21, False))),
    "pen": Species(56, [(0, -23.4), (26.4, -5.4), (16, 22.6), (-16, 22.6), (-26.4, -5.4)], (3, 1),
                   "M-3 -15.4L-14 -8", {
        1: Tentacle(7, 24, ((3.5, 3.6), (2.8, 11), (4.6, 15), (3.4, 21)), 2.4, 1.8),
        2: Tentacle(10, 26, ((5, 4.4), (8.4, 12), (1, 16), (5.4, 22.8))),
        3: Tentacle(9, 22, ((4.4, 4), (3, 11), (4, 16), (6, 18.8)), 2.9),
    }, ((3, -10, 21, True), (3, 10, 21, False), (2, 0, 21, False))),
    "hex": Species(57, [(-13.8, -22.6), (13.8, -22.6), (27.6, 0), (13.8, 22.6), (-13.8, 22.6), (-27.6, 0)], (0, 1.02),
                   "M-16.4 -9.4L-11.4 -17.6H-4", {
        1: Tentacle(11, 23, ((5.5, 4.4), (1, 11), (11, 14), (5.2, 19.8))),
        2: Tentacle(16, 17, ((4.4, 4.4), (4, 13), (11, 15.4), (13, 11))),
        3: Tentacle(16, 9, ((3.8, 3.8), (7, 6), (11, 6.4), (13, 4.4)), 2.6, 1.7),
    }, ((2, -8.5, 22, True), (2, 8.5, 22, False), (1, 0, 22, False))),
}

MOUTHS = {
    "tri": "M-4 8.6Q0 10 4 8.6Q3.4 14 0 14Q-3.4 14 -4 8.6Z",
    "qua": "M-6.4 8.6Q0 10 6.4 8.6Q5 15.4 0 15.4Q-5 15.4 -6.4 8.6Z",
    "pen": oval(0, 11.6, 2.8, 3),
    "hex": "M-5 9Q0 10.6 5.6 8.4Q4.6 14.6 0 14.6Q-4 14.6 -5 9Z",
}


def silhouette(shape):
    return rounded(SPECIES[shape].corners, 3)


def _eye(x, look=(0, 0.4), pupil=3.9):
    px, py = look[0] - x * 0.09, look[1]
    return at(x, 0, inked(oval(0, 0, 6.5, 7.4), fade(WHITE, WHITE, "#cfe0ff"), 1.3),
              path(oval(px, py, pupil, pupil * 1.14), fade("#120c4a", INK, "#5a62e0")),
              dot(px - pupil * 0.34, py - pupil * 0.45, pupil * 0.4, WHITE),
              dot(px + pupil * 0.4, py + pupil * 0.45, pupil * 0.18, WHITE))


def face(shape, mood):
    cheeks = "".join(path(oval(x, 8.6, 3.2, 1.9), WHITE, opacity=0.42) for x in (-13, 13))
    if mood == "cross":
        return (_eye(-7.4, pupil=2.3) + _eye(7.4, pupil=2.3)
                + "".join(at(0, 0, inked("M1.6 -2.4L13.4 -7.4Q7 -10.4 2.6 -6Z", INK, 2.2), flip=f) for f in (0, 1))
                + at(0, 12, inked("M-6 2.4Q-6 -3 0 -3Q6 -3 6 2.4Z", WHITE, 1.4), line("M-2 -2.6V2M2 -2.6V2", INK, 0.8)))
    if mood == "sad":
        return (cheeks + _eye(-7.4, (0, 1), 4.6) + _eye(7.4, (0, 1), 4.6)
                + line("M-13 -8.4Q-8 -9 -4.6 -12M13 -8.4Q8 -9 4.6 -12M-4.4 13.6Q0 8.6 4.4 13.6", INK, 1.6))
    mouth = MOUTHS[shape]
    return (cheeks + _eye(-7.4) + _eye(7.4) + path(mouth, INK)
            + clipped(mouth, path(oval(0.4, 15, 3.6, 3), "#ff7fa8")) + line(mouth, INK, 1.2))


def _jelly(colour):
    """White leaves a light grey for the game to tint; any other colour is lit as well as shaded."""
    return radial((0, mix(colour, WHITE, 0.2)), (0.55, colour), (1, mix(colour, "#000000", 0.14)), cx=0.42, cy=0.36,
                  r=0.72)


def head_base(shape, colour=WHITE):
    return path(silhouette(shape), _jelly(colour))


def head_top(shape, mood="happy"):
    species, outline = SPECIES[shape], silhouette(shape)
    y, scale = species.face
    return (path(outline, fade((0, WHITE, 0.26), (0.45, WHITE, 0))) + rim(outline, -2.6, -4.4, INK, 0.2, 1)
            + rim(outline, 1.6, 2.2, WHITE, 0.55) + rim(outline, -0.6, -2, WHITE, 0.3)
            + line(species.gloss, WHITE, 2.3, opacity=0.92) + line(outline, INK, 2)
            + at(0, y, face(shape, mood), scale=scale))


def tentacle_base(tentacle, colour=WHITE):
    return path(limb(tentacle.spine, tentacle.root, tentacle.tip), fade(mix(colour, "#000000", 0.3), colour, colour))


def tentacle_top(tentacle):
    spots = (dot(*bezier(tentacle.spine, t), r, WHITE, opacity=0.6) for t, r in ((0.42, 1), (0.64, 0.9), (0.87, 0.7)))
    return "".join(spots) + line(limb(tentacle.spine, tentacle.root, tentacle.tip), INK, 1.6)


def figure(shape, colour, mood="happy"):
    """A whole gloop around the middle of its head."""
    species, limbs = SPECIES[shape], ""
    for number, x, y, mirrored in species.joints:
        tentacle = species.tentacles[number]
        jx, jy = tentacle.spine[0]
        limbs += at(x, y, at(-jx, -jy, tentacle_base(tentacle, colour), tentacle_top(tentacle)), flip=mirrored)
    return limbs + head_base(shape, colour) + head_top(shape, mood)


def headphones(material):
    """Fits the hexagon's head."""
    light, body, _ = material
    band = "M-26 -2C-29 -38 29 -38 26 -2"
    cup = inked(oval(0, 0, 5.6, 10), fade(light, body), 1.6) + glint(-1.6, -4, 3, -75)
    return (line(band, INK, 6.4) + line(band, body, 3.4) + line("M-20 -20Q-14 -28 -4 -29", WHITE, 1.2, opacity=0.8)
            + at(-26, 0, cup) + at(26, 0, cup))


def top_frame(shape, number):
    """The name of a tentacle's upper frame; None for the one tentacle that is drawn whole in its base."""
    return {("pen", 3): "gloop_pen_tent3_ top", ("tri", 3): None}.get((shape, number), f"gloop_{shape}_tent{number}_top")


def sheet(shape):
    species = SPECIES[shape]
    heads = {"base": head_base(shape), "top": head_top(shape), "topwrong": head_top(shape, "cross")}
    frames = {f"gloop_{shape}_head_{name}": centred(species.width, HEAD_HEIGHT, body) for name, body in heads.items()}
    for number, tentacle in species.tentacles.items():
        base, top = tentacle_base(tentacle), tentacle_top(tentacle)
        if name := top_frame(shape, number):
            frames[name] = Picture(tentacle.width, tentacle.height, top)
        else:
            base += top
        frames[f"gloop_{shape}_tent{number}_base"] = Picture(tentacle.width, tentacle.height, base)
    return frames
