"""The large things of the underwater pictures: light, distant rock, boulders and ruins."""

import math

from kit import (WHITE, at, blurred, clipped, dot, fade, glow, group, limb, line, mix, oval, path, polar, polygon, rect, rim,
                 rounded)
from sealife import DEEP


def ripples(width, colour, chance):
    """The surface seen from below: rows of bright slivers that thin out with depth."""
    slivers = ""
    for row in range(8):
        y, x = 16 + row * 8.5, chance.uniform(-40, 0)
        while x < width:
            length = chance.uniform(26, 62) * (1 - row * 0.08)
            middle = x + length / 2 - width / 2
            strength = max(0, 0.36 - row * 0.036 - abs(middle + 30) / 900)
            sliver = f"M0 0q{length * 0.25} -3 {length * 0.5} 0t{length * 0.5} 0q{-length * 0.25} 6.4 {-length * 0.5} 2.6T0 0Z"
            slivers += at(x, y + chance.uniform(-2, 2) - middle ** 2 / 2600, path(sliver, colour), opacity=round(strength, 2))
            x += length + chance.uniform(4, 16 + row * 8)
    return slivers


def sunbeams(colour):
    """A fan of light from a sun high above the picture."""
    def beam(bearing, spread, reach):
        corners = ((150, bearing), (150, bearing + spread), (reach, bearing + spread), (reach, bearing))
        return path(polygon([polar(*corner) for corner in corners]), fade((0, colour, 0.2), (0.5, colour, 0.08), (1, colour, 0)))

    fan = ((150, 4, 560), (159, 6, 640), (168, 2, 520), (174, 6, 660), (184, 3, 560), (191, 5, 620), (200, 3, 500))
    return blurred(2, at(150, -170, *(beam(*row) for row in fan)))


def crag(width, height, chance):
    """The outline of a weathered rock tower that stands on (0, 0)."""
    steps = max(3, int(height / 26))

    def side(sign):
        return [(sign * width * (0.5 - 0.24 * i / steps) + chance.uniform(-0.1, 0.1) * width, 30 - (height + 30) * i / steps)
                for i in range(steps + 1)]

    return rounded(side(-1) + side(1)[::-1], 11)


def boulder(width, height, colour, light, chance):
    """A rock around (0, 0), with a lit cap of moss and a few pores."""
    corners = [polar(chance.uniform(0.92, 1.1), bearing + chance.uniform(-9, 9)) for bearing in range(25, 385, 45)]
    outline = rounded([(x * width / 2, y * height / 2) for x, y in corners], min(width, height) * 0.2)
    moss = "".join(oval(x, -height * 0.5, 11, height * chance.uniform(0.16, 0.3)) for x in range(-int(width / 2), int(width / 2) + 9, 13))
    pores = "".join(at(chance.uniform(-0.36, 0.36) * width, chance.uniform(-0.08, 0.3) * height,
                       path(oval(0, 0.3, 1, 0.7), light, opacity=0.2), path(oval(0, 0, 1, 0.7), mix(colour, DEEP, 0.45)),
                       scale=chance.uniform(1.4, 3.6)) for _ in range(6))
    return (path(outline, fade(mix(colour, light, 0.12), mix(colour, DEEP, 0.45))) + pores
            + clipped(outline, at(0, 2, path(moss, DEEP), opacity=0.2), path(moss, mix(colour, light, 0.26)))
            + rim(outline, -5, -6, DEEP, 0.3, 1.5) + rim(outline, 0.6, 1.8, light, 0.5))


def shoal(colour, chance, count=9):
    fish = "M6 0Q2 -4 -3 -0.7L-7 -3Q-5.4 0 -7 3L-3 0.7Q2 4 6 0Z"
    return "".join(at(i * 8 - count * 4, 9 * math.sin(i * 0.6) + (i % 3 - 1) * 9, path(fish, colour),
                      scale=chance.uniform(0.55, 0.95), turn=16 * math.cos(i * 0.6)) for i in range(count))


def column(height, colour, light, chance, broken=False):
    """A fluted column that stands on (0, 0), with weed climbing up it."""
    shade, lit = mix(colour, DEEP, 0.4), mix(colour, light, 0.3)
    top = [(-12, 6 - height), (-5, -height), (0, 7 - height), (6, 3 - height), (12, 13 - height)] if broken else [(-12, -height), (12, -height)]
    shaft = polygon([(-14, 0), *top, (14, 0)])
    joints = "".join(f"M-14 {-y}q14 4 28 0" for y in range(36, height - 10, 36))
    stone = path(shaft, colour) + clipped(shaft, blurred(2.4, rect(-11, -height, 7, height, lit), rect(7, -height, 12, height, shade)),
                                          line("".join(f"M{x * 1.15} 0L{x} {-height}" for x in (-8, -2.6, 2.6, 8)), shade, 1.3, opacity=0.6),
                                          line(joints, shade, 1), line(f"M12 {-height * 0.6}l-7 5l3 6l-6 7", shade, 1))
    block = fade(lit, shade)
    stone += rect(-17, -11, 34, 7, block, rx=3.5) + rect(-21, -5, 42, 11, block, rx=2)
    if not broken:
        scroll = dot(0, 0, 7, block) + line("M0 0a1.6 1.6 0 1 1 2 2a3.8 3.8 0 1 1 2.4 -5.4", shade, 1)
        stone += at(0, -height, rect(-17, -7, 34, 10, block, rx=2), at(-17, 0, scroll), at(17, 0, scroll, flip=True),
                    rect(-23, -13, 46, 7, block, rx=2))
    weed = mix(colour, "#6fe06a", 0.4)
    leaves = (at(13 * math.sin(y / 11), -y, path("M0 0Q-5 -5 0 -11Q5 -5 0 0Z", fade(weed, mix(weed, DEEP, 0.35))), turn=chance.uniform(-80, 80))
              for y in range(4, int(height * 0.7), 3) if math.cos(y / 11) > -0.3)
    return stone + "".join(leaves)


def temple(colour):
    """A far-off front of columns under a gable, standing on (0, 0)."""
    pillars = "".join(rect(x - 5, -74, 10, 70, colour) + rect(x - 8, -78, 16, 5, colour, rx=2) for x in (-55, -33, -11, 11, 33, 55))
    return (pillars + path("M-68 -77V-88H-73L0 -118L44 -100L38 -94L52 -90L50 -77Z", colour)
            + rect(-70, -8, 140, 8, colour) + rect(-80, -2, 160, 40, colour))


def whale(colour):
    body = ("M62 -2C62 -24 26 -27 0 -20C-22 -14 -38 0 -54 -12Q-54 -24 -46 -30Q-58 -29 -61 -20Q-68 -26 -79 -22Q-72 -12 -62 -10"
            "C-54 12 -24 20 6 21Q2 30 -8 35Q14 34 22 21C46 20 62 14 62 -2Z")
    return path(body, colour) + line("M60 5Q44 10 32 5M52 12Q38 17 24 14", WHITE, 0.9, opacity=0.16) + dot(34, -2, 1.5, WHITE, opacity=0.35)


def glow_worms(colour, length, chance):
    """A hanging thread of lights."""
    beads = (glow(0, y, 6, colour, 0.4) + dot(0, y, chance.uniform(0.6, 1.3), colour) for y in range(length, 0, -14))
    return group(path(limb(((0, 0), (0, length)), 0.3, 0.3), colour, opacity=0.3), *beads, opacity=0.7)
