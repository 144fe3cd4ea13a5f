"""The six underwater pictures.

Only x from 32 to 352 and y down to 480 show on every screen. The scenery keeps to the floor and the sides, and is
dimmed by the water, so that the gloops stay the brightest things in sight.
"""

import math
import random

import sealife as life
from kit import (WATER_TINTS, WHITE, Picture, at, blurred, bubble, dot, fade, glow, group, line, mix, oval, path,
                 polygon, rect, rounded)
from sealife import DEEP
from surface import DEEPEST_SHADE

WIDTH, HEIGHT = 384, 568


class Sea:
    """A picture painted from the back to the front."""

    def __init__(self, number, depths):
        self.chance = random.Random(number)
        self.tint, self.depths = WATER_TINTS[number - 1], depths
        self.surface = mix(self.tint, "#000000", DEEPEST_SHADE)
        self.haze = mix(self.tint, depths, 0.45)
        water = fade((0, self.surface), (0.3, mix(self.surface, depths, 0.62)), (0.56, depths), (0.8, self.haze), (1, depths))
        self.parts = [rect(0, 0, WIDTH, HEIGHT, water), glow(192, 410, 190, self.tint, 0.45)]
        beams = (path(polygon([(x, 0), (x + w, 0), (x + w * 2.4 + 50, 400), (x + 50, 400)]), fade((0, WHITE, 0.09), (1, WHITE, 0)))
                 for x, w in ((20, 22), (96, 34), (190, 16), (250, 28)))
        self.add(blurred(4, *beams))

    def add(self, *parts):
        self.parts.extend(parts)

    def floor(self, y, roll, colour):
        phase = self.chance.uniform(0, math.tau)
        ridge = [(x, y + roll * math.sin(x / 47 + phase) - ((x - 192) / 192) ** 2 * 22) for x in range(-16, 417, 16)]
        outline = rounded([(-40, 640)] + ridge + [(440, 640)], 8)
        self.add(at(0, -1.6, path(outline, mix(colour, WHITE, 0.14))), path(outline, fade(colour, mix(colour, DEEP, 0.8))))

    def cliffs(self, top, reach, colour, cut=12):
        """Stacked ledges up both sides, wider towards the floor."""
        for x, flip in ((0, False), (WIDTH, True)):
            y = top + self.chance.uniform(-15, 25)
            while y < 470:
                w, h = reach * (0.55 + 0.45 * y / 470) + self.chance.uniform(-13, 13), self.chance.uniform(56, 84)
                ledge = rounded([(-20, y - 10), (w - 16, y), (w, y + h * 0.3), (w - 8, y + h), (-20, y + h + 30)], cut)
                self.add(at(x, 0, at(1, -1.6, path(ledge, mix(colour, self.tint, 0.26))),
                            path(ledge, fade(colour, mix(colour, DEEP, 0.3))), flip=flip))
                y += h * 0.66

    def rock(self, x, y, size, colour):
        outline = rounded([(-34, 12), (-28, -14), (-6, -27), (22, -19), (35, 12)], 12)
        self.add(at(x, y, path(outline, fade(mix(colour, WHITE, 0.1), mix(colour, DEEP, 0.5))),
                    line("M-22 -11Q-16 -19 -5 -21", WHITE, 2, opacity=0.13), dot(12, -6, 3, DEEP, opacity=0.2),
                    dot(20, 1, 2, DEEP, opacity=0.2), scale=size))

    def plant(self, *rows, dim=0.16):
        """Rows are (kind, colour, x, y, size); `dim` is how far the water swallows the colour."""
        for kind, colour, x, y, size in rows:
            self.add(at(x, y, kind(mix(colour, self.haze, dim), self.chance), scale=size, flip=self.chance.random() < 0.5))

    def thicket(self, y, kinds, size=0.8):
        """Far silhouettes along the floor."""
        colour = mix(self.haze, self.depths, 0.75)
        self.add(group(*(at(x, y - abs(x - 192) * 0.1, self.chance.choice(kinds)(colour, self.chance),
                            scale=size * self.chance.uniform(0.6, 1) * (0.8 + abs(x - 192) / 220)) for x in range(20, 380, 31)), opacity=0.4))

    def finish(self, specks=WHITE):
        uniform = self.chance.uniform
        self.add(*(path(oval(uniform(0, WIDTH), uniform(470, HEIGHT), r, r * 0.5), self.tint, opacity=0.25)
                   for r in (uniform(1.5, 5) for _ in range(36))))
        self.add(*(dot(uniform(0, WIDTH), uniform(30, 470), uniform(0.4, 1.2), specks, opacity=uniform(0.1, 0.4)) for _ in range(70)))
        for x, y in ((58, 330), (330, 250)):
            self.add(*(bubble(x + uniform(-8, 8), y - 24 * i, uniform(1.6, 4), 0.3) for i in range(6)))
        self.add(rect(0, 0, WIDTH, 70, fade((0, self.surface, 1), (1, self.surface, 0))))
        return Picture(WIDTH, HEIGHT, "".join(self.parts))


def reef():
    sea = Sea(1, "#0a3a8c")
    sea.cliffs(230, 80, "#0a3180", 22)
    sea.thicket(425, (life.coral, life.grass, life.coral))
    sea.floor(424, 8, "#0f4fa3")
    sea.plant((life.fan, "#c05cf0", 48, 382, 1.2), (life.coral, "#f06fe0", 336, 376, 1.1), (life.grass, "#2fd0c0", 76, 400, 0.9),
              (life.sponges, "#3fd8ff", 136, 440, 0.7), (life.fan, "#f06fe0", 246, 440, 0.8), dim=0.5)
    sea.rock(46, 420, 1.7, "#1c4aa0")
    sea.rock(342, 416, 1.8, "#1c4aa0")
    sea.floor(458, 6, "#2f6db4")
    sea.plant((life.grass, "#2fd0a0", 106, 462, 0.9), (life.coral, "#ff6f91", 62, 452, 1.35), (life.sponges, "#a970ff", 322, 456, 1.2),
              (life.anemone, "#ff9a3c", 276, 468, 0.9), (life.starfish, "#ffb04d", 176, 470, 0.7))
    sea.floor(522, 8, "#16357f")
    sea.plant((life.anemone, "#ff6f91", 110, 540, 1.1), (life.coral, "#ffa24d", 290, 556, 1.1), (life.grass, "#2fd0a0", 24, 540, 1.4))
    return sea.finish()


def kelp_forest():
    sea = Sea(2, "#053f52")
    sea.floor(420, 10, "#075a66")
    for colour, opacity, stalks in (("#075f66", 0.5, ((92, 300), (134, 190), (180, 120), (236, 170), (288, 320))),
                                    ("#0a6a5e", 0.85, ((60, 350), (322, 300), (16, 330), (372, 370)))):
        sea.add(group(*(at(x, 450, life.kelp(colour, height, sea.chance)) for x, height in stalks), opacity=opacity))
    sea.floor(456, 7, "#12706f")
    sea.add(*(at(x, 480, life.kelp("#13805c", height, sea.chance), scale=1.2) for x, height in ((30, 310), (356, 330))))
    sea.rock(92, 466, 1.1, "#1f6675")
    sea.rock(296, 470, 1.3, "#1f6675")
    sea.plant((life.grass, "#7ad64d", 132, 474, 0.7), (life.grass, "#7ad64d", 252, 478, 0.8), (life.starfish, "#ff8a4d", 292, 458, 0.8),
              (life.anemone, "#c58aff", 190, 476, 0.6))
    sea.floor(524, 8, "#07404f")
    sea.plant((life.grass, "#4dc060", 70, 548, 1.2), (life.sponges, "#e0b84d", 300, 556, 1))
    return sea.finish("#d6ffb8")


def trench():
    sea = Sea(3, "#06144f")
    sea.cliffs(90, 118, "#08246c", 5)
    sea.floor(436, 12, "#092a78")
    sea.cliffs(50, 70, "#071856", 5)
    sea.add(*(at(x, y, life.jellyfish(colour), scale=size, turn=turn, opacity=0.4) for x, y, size, turn, colour in (
        (290, 130, 0.8, 14, "#7fdcff"), (104, 250, 0.6, -12, "#c58aff"), (246, 356, 0.5, 8, "#7fdcff"))))
    sea.add(glow(196, 466, 90, "#2fc8ff", 0.4))
    sea.floor(464, 6, "#0a2068")
    sea.plant((life.sponges, "#3f8fff", 78, 460, 1.2), (life.anemone, "#3fe0ff", 122, 472, 0.75), (life.coral, "#6f7bff", 312, 460, 1.15),
              (life.anemone, "#ff6fd0", 268, 474, 0.65))
    sea.floor(526, 10, "#061246")
    sea.plant((life.sponges, "#3fe0ff", 290, 556, 0.9), (life.coral, "#3f8fff", 90, 560, 0.9))
    return sea.finish("#7fe8ff")


def lagoon():
    sea = Sea(4, "#04484f")
    column = (rect(-11, -130, 22, 130, fade("#0f7572", "#075558")) + line("M-5 -126V0M1 -126V0M7 -126V0", "#04484f", 1.4, opacity=0.5)
              + rect(-17, -140, 34, 11, "#127c78", rx=3) + rect(-16, -8, 32, 10, "#0b6464", rx=3))
    sea.thicket(424, (life.grass, life.fan))
    sea.add(at(128, 430, column, scale=0.6, turn=-9, opacity=0.5), at(268, 430, column, scale=0.75, turn=6, opacity=0.5))
    sea.floor(424, 6, "#0f6f6c")
    sea.add(at(54, 440, column, scale=1.5, turn=-3), at(338, 440, column, scale=1.2, turn=7))
    sea.floor(452, 5, "#4f9884")
    sea.add(*(line(f"M{x} {y}q10 -4 20 0t20 0", "#bfe8b8", 1.2, opacity=0.25) for x, y in ((130, 466), (200, 474), (150, 490), (240, 496), (80, 500))))
    sea.plant((life.grass, "#5fe08a", 44, 456, 1.3), (life.fan, "#ff8a7a", 84, 458, 0.9), (life.grass, "#5fe08a", 340, 456, 1.2),
              (life.clam, "#ffa8d0", 282, 466, 1), (life.starfish, "#ff8a4d", 136, 470, 0.75))
    sea.floor(530, 7, "#1f6c68")
    sea.plant((life.anemone, "#ffd04d", 96, 548, 1), (life.starfish, "#ff8ab0", 270, 544, 1))
    return sea.finish("#e8ffd0")


def wreck():
    sea = Sea(5, "#1a2470")
    sea.cliffs(260, 66, "#171f68", 16)
    sea.thicket(424, (life.grass, life.coral), 0.7)
    sea.floor(424, 9, "#283c94")
    sea.add(at(222, 446, life.ship("#2a3182"), turn=-10, scale=1.02))
    sea.floor(458, 7, "#3c4ea4")
    sea.rock(44, 456, 1.3, "#34409a")
    sea.plant((life.grass, "#3fc0a8", 48, 446, 1.3), (life.grass, "#3fc0a8", 338, 462, 1.3), (life.coral, "#e07ad0", 304, 470, 0.75),
              (life.chest, "#b0683a", 122, 470, 0.85), (life.starfish, "#ff8a7a", 226, 474, 0.65))
    sea.floor(524, 8, "#1c2470")
    sea.plant((life.sponges, "#e09a5a", 300, 556, 1), (life.anemone, "#b08aff", 90, 548, 1))
    return sea.finish()


def cave():
    sea = Sea(6, "#1d145e")
    for colour, reach, step in (("#33298c", 150, 41), ("#261b74", 96, 53)):
        for x in range(6, WIDTH + 20, step):
            length = reach * sea.chance.uniform(0.6, 1) * (0.55 + abs(x - 192) / 210)
            sea.add(path(rounded([(x - 30, -20), (x + 30, -20), (x + 9, length * 0.6), (x, length), (x - 11, length * 0.5)], 9), colour),
                    path(rounded([(x - 26, 470), (x + 4, 440 - length * 0.8), (x + 26, 470)], 12), colour))
    sea.cliffs(40, 64, "#1f1566", 14)
    sea.floor(456, 8, "#342688")
    sea.plant((life.crystals, "#4de0ff", 66, 456, 1.25), (life.crystals, "#ff6fe0", 320, 456, 1.35), (life.mushrooms, "#5fffd0", 128, 472, 0.7),
              (life.mushrooms, "#ffb0f0", 262, 474, 0.6), dim=0.25)
    sea.add(at(30, 270, life.crystals("#9a6fe8", sea.chance), turn=55, scale=0.7), at(354, 200, life.crystals("#4a9ae0", sea.chance), turn=-55, scale=0.6))
    sea.floor(524, 9, "#191058")
    sea.plant((life.crystals, "#b08aff", 110, 556, 0.9), (life.mushrooms, "#4de0ff", 290, 552, 1))
    return sea.finish("#b8fff0")


SEAS = (reef, kelp_forest, trench, lagoon, wreck, cave)
