"""The six underwater pictures.

Only x from 32 to 352 and y down to 480 show on every screen. The scenery keeps to the floor and the sides, and is
dimmed by the water, so that the gloops stay the brightest things in sight.
"""

import math
import random

import scenery
import sealife as life
from kit import WATER_TINTS, WHITE, Picture, at, bubble, dot, fade, glow, group, line, mix, oval, path, rect, rounded
from sealife import DEEP
from surface import DEEPEST_SHADE

WIDTH, HEIGHT = 384, 568


class Sea:
    """A picture painted from the back to the front."""

    def __init__(self, number, depths, light):
        self.chance = random.Random(number)
        self.tint, self.depths, self.light = WATER_TINTS[number - 1], depths, light
        self.surface = mix(self.tint, "#000000", DEEPEST_SHADE)
        self.haze = mix(self.tint, light, 0.12)
        water = fade((0, self.surface), (0.26, mix(self.surface, depths, 0.62)), (0.5, depths), (0.76, self.haze), (1, depths))
        self.parts = [rect(0, 0, WIDTH, HEIGHT, water), glow(192, 420, 170, light, 0.3), glow(160, 10, 170, light, 0.3),
                      scenery.sunbeams(light), scenery.ripples(WIDTH, light, self.chance)]

    def add(self, *parts):
        self.parts.extend(parts)

    def floor(self, y, roll, colour):
        phase = self.chance.uniform(0, math.tau)
        ridge = [(x, y + roll * math.sin(x / 47 + phase) - ((x - 192) / 192) ** 2 * 22) for x in range(-16, 417, 16)]
        outline = rounded([(-40, 640)] + ridge + [(440, 640)], 8)
        self.add(at(0, -1.6, path(outline, mix(colour, self.light, 0.4))), path(outline, fade(colour, mix(colour, DEEP, 0.8))))
        for x, top in ridge:
            x, top, size = x + self.chance.uniform(-8, 8), top + self.chance.uniform(7, 30), self.chance.uniform(0.5, 1.3)
            pebble = path(oval(0.6, 1, 3.4, 1.6), mix(colour, DEEP, 0.35)) + path(oval(0, 0, 3, 1.8), mix(colour, self.light, 0.2))
            ripple = line("M-12 0q6 -2.4 12 0t12 0", self.light, 1, opacity=0.2)
            self.add(at(x, top, self.chance.choice((pebble, ripple)), scale=size))

    def crags(self, *rows):
        """Two ranks of far rock towers that fade into the haze. Rows are (x, width, height)."""
        for shift, size, opacity in ((26, 0.72, 0.3), (0, 1, 0.62)):
            paint = fade(mix(self.depths, DEEP, 0.16), mix(self.depths, self.haze, 0.4))
            for x, width, height in rows:
                outline = scenery.crag(width, height, self.chance)
                self.add(at(x + math.copysign(shift, 192 - x), 430, path(outline, paint),
                            scale=size, opacity=opacity))

    def cliffs(self, top, reach, colour, growth=()):
        """Boulders stacked up both sides, wider towards the floor. `growth` lists the (kind, colour) that sprout on them."""
        for side, edge in ((1, 0), (-1, WIDTH)):
            y = top + self.chance.uniform(-15, 25)
            while y < 450:
                w, h = reach * (0.62 + 0.38 * y / 470) + self.chance.uniform(-9, 9), self.chance.uniform(54, 74)
                if growth:
                    kind, tint = self.chance.choice(growth)
                    self.add(at(edge + side * (w - 17), y - h * 0.3, kind(mix(tint, self.depths, 0.78 - y / 900), self.chance),
                                scale=self.chance.uniform(0.5, 0.68), turn=side * 22))
                self.add(at(edge + side * (w - 52), y, scenery.boulder(104, h, colour, self.light, self.chance)))
                y += h * 0.7

    def rock(self, x, y, size, colour):
        self.add(at(x, y, path(oval(2, 12, 38, 6), DEEP, opacity=0.25), at(0, -6, scenery.boulder(66, 42, colour, self.light, self.chance)),
                    scale=size))

    def shoal(self, x, y, flip=False):
        self.add(at(x, y, scenery.shoal(self.light, self.chance), flip=flip, opacity=0.22))

    def plant(self, *rows, dim=0.12):
        """Rows are (kind, colour, x, y, size); `dim` is how far the water swallows the colour."""
        for kind, colour, x, y, size in rows:
            self.add(at(x, y, path(oval(0, 6, 17, 3.6), DEEP, opacity=0.22), kind(mix(colour, self.haze, dim), self.chance),
                        scale=size, flip=self.chance.random() < 0.5))

    def thicket(self, y, kinds, size=0.8):
        """Far silhouettes along the floor."""
        colour = mix(self.haze, self.depths, 0.75)
        self.add(group(*(at(x, y - abs(x - 192) * 0.1, self.chance.choice(kinds)(colour, self.chance),
                            scale=size * self.chance.uniform(0.6, 1) * (0.8 + abs(x - 192) / 220)) for x in range(20, 380, 31)), opacity=0.4))

    def finish(self, specks=WHITE):
        uniform = self.chance.uniform
        self.add(rect(0, 220, WIDTH, HEIGHT - 220, fade((0, self.depths, 0), (0.4, self.depths, 0.24), (0.75, self.depths, 0.14), (1, self.depths, 0.1))))
        self.add(*(dot(uniform(0, WIDTH), uniform(30, 470), uniform(0.4, 1.2), specks, opacity=uniform(0.1, 0.4)) for _ in range(70)))
        for x, y in ((58, 330), (330, 250)):
            self.add(*(bubble(x + uniform(-8, 8), y - 24 * i, uniform(1.6, 4), 0.3) for i in range(6)))
        self.add(rect(0, 0, WIDTH, 44, fade((0, self.surface, 1), (1, self.surface, 0))))
        return Picture(WIDTH, HEIGHT, "".join(self.parts))


def reef():
    sea = Sea(1, "#082e82", "#7fe8ff")
    sea.crags((84, 62, 170), (150, 50, 62), (258, 56, 96), (312, 60, 200))
    sea.shoal(214, 344)
    sea.thicket(425, (life.coral, life.grass, life.coral))
    sea.cliffs(250, 72, "#123f9c", ((life.coral, "#ff7ac8"), (life.grass, "#2fe0c0"), (life.sponges, "#b98aff")))
    sea.floor(426, 7, "#1a6cc4")
    sea.plant((life.sponges, "#3fd8ff", 146, 432, 0.55), (life.fan, "#f06fe0", 246, 434, 0.7), (life.plates, "#5ff0c8", 218, 436, 0.55),
              (life.grass, "#2fd0c0", 128, 432, 0.6), dim=0.45)
    sea.plant((life.fan, "#d06cff", 62, 418, 1.15), (life.coral, "#ff7ad8", 322, 408, 1.15), dim=0.22)
    sea.rock(48, 438, 1.4, "#2a50b4")
    sea.rock(336, 432, 1.5, "#2a50b4")
    sea.floor(456, 5, "#5f9fd8")
    sea.plant((life.grass, "#2fe0a0", 104, 456, 0.9), (life.coral, "#ff6f91", 66, 460, 1.2), (life.plates, "#ffc04d", 288, 456, 0.95),
              (life.sponges, "#a970ff", 330, 466, 1.1), (life.brain_coral, "#8fe86a", 98, 472, 0.8), (life.anemone, "#ff9a3c", 44, 476, 0.8),
              (life.anemone, "#ff7ab8", 296, 476, 0.7), (life.starfish, "#ffb04d", 150, 468, 0.6), (life.crab, "#ff7a5c", 232, 470, 0.85))
    sea.floor(522, 8, "#16357f")
    sea.plant((life.anemone, "#ff6f91", 110, 540, 1.1), (life.coral, "#ffa24d", 290, 556, 1.1), (life.grass, "#2fd0a0", 24, 540, 1.4))
    return sea.finish()


def kelp_forest():
    sea = Sea(2, "#053f52", "#b8ffc0")
    sea.crags((120, 70, 70), (270, 80, 96))
    sea.shoal(190, 330, flip=True)
    sea.floor(420, 10, "#075a66")
    for colour, opacity, stalks in (("#075f66", 0.5, ((92, 300), (134, 190), (180, 120), (236, 170), (288, 320))),
                                    ("#0a6a5e", 0.85, ((60, 350), (322, 300), (16, 330), (372, 370)))):
        sea.add(group(*(at(x, 450, life.kelp(colour, height, sea.chance)) for x, height in stalks), opacity=opacity))
    sea.floor(454, 6, "#2a8f80")
    sea.add(*(at(x, 480, life.kelp("#13805c", height, sea.chance), scale=1.2) for x, height in ((30, 310), (356, 330))))
    sea.rock(92, 466, 1.1, "#1f6675")
    sea.rock(296, 470, 1.3, "#1f6675")
    sea.plant((life.grass, "#7ad64d", 132, 474, 0.7), (life.grass, "#7ad64d", 252, 478, 0.8), (life.starfish, "#ff8a4d", 292, 458, 0.8),
              (life.anemone, "#c58aff", 60, 476, 0.8), (life.plates, "#ffc04d", 334, 476, 0.85), (life.crab, "#ff8a5c", 188, 472, 0.8))
    sea.floor(524, 8, "#07404f")
    sea.plant((life.grass, "#4dc060", 70, 548, 1.2), (life.sponges, "#e0b84d", 300, 556, 1))
    return sea.finish("#d6ffb8")


def trench():
    sea = Sea(3, "#06144f", "#4db8ff")
    sea.add(at(206, 300, scenery.whale("#031040"), scale=1.25, turn=-8, opacity=0.5))
    sea.crags((66, 90, 330), (322, 90, 290), (140, 40, 50))
    sea.floor(436, 12, "#0c3a94")
    sea.cliffs(110, 66, "#0a1e68", ((life.anemone, "#3fe0ff"), (life.sponges, "#6f8bff"), (life.mushrooms, "#5fd8ff")))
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
    sea = Sea(4, "#04484f", "#b0ffd8")
    sea.crags((70, 70, 130), (320, 70, 150))
    sea.add(at(196, 414, scenery.temple(fade("#05504f", "#0a6c64")), scale=0.95, turn=-3, opacity=0.6))
    sea.shoal(130, 270)
    sea.thicket(428, (life.grass, life.coral), 0.6)
    sea.floor(428, 5, "#2a9484")
    for x, height, turn, broken in ((52, 150, -2, False), (336, 112, 5, True), (290, 40, -8, True)):
        sea.add(at(x, 440, scenery.column(height, "#238a80", sea.light, sea.chance, broken), scale=1.2, turn=turn))
    sea.floor(454, 5, "#8fc8a0")
    sea.plant((life.grass, "#5fe08a", 40, 462, 1.2), (life.fan, "#ff8a7a", 88, 458, 0.85), (life.grass, "#5fe08a", 344, 460, 1.1),
              (life.brain_coral, "#ffc85c", 66, 474, 0.8), (life.clam, "#ffa8d0", 272, 468, 0.95), (life.starfish, "#ff8a4d", 146, 468, 0.7),
              (life.sponges, "#c08aff", 322, 476, 0.75))
    sea.floor(530, 7, "#1f6c68")
    sea.plant((life.anemone, "#ffd04d", 96, 548, 1), (life.starfish, "#ff8ab0", 270, 544, 1))
    return sea.finish("#e8ffd0")


def wreck():
    sea = Sea(5, "#1a2470", "#b0c8ff")
    sea.crags((76, 66, 190), (326, 60, 130))
    sea.shoal(120, 220)
    sea.cliffs(290, 62, "#232c84", ((life.grass, "#3fc0a8"), (life.coral, "#e07ad0")))
    sea.thicket(424, (life.grass, life.coral), 0.7)
    sea.floor(424, 9, "#283c94")
    sea.add(at(222, 446, life.ship("#42388c"), turn=-10, scale=1.02))
    sea.floor(458, 6, "#6a78c8")
    sea.rock(44, 456, 1.3, "#34409a")
    sea.plant((life.grass, "#3fc0a8", 48, 446, 1.3), (life.grass, "#3fc0a8", 338, 462, 1.3), (life.coral, "#e07ad0", 304, 470, 0.75),
              (life.chest, "#b0683a", 122, 470, 0.85), (life.starfish, "#ff8a7a", 226, 474, 0.65))
    sea.floor(524, 8, "#1c2470")
    sea.plant((life.sponges, "#e09a5a", 300, 556, 1), (life.anemone, "#b08aff", 90, 548, 1))
    return sea.finish()


def cave():
    sea = Sea(6, "#1d145e", "#c89aff")
    for colour, reach, step in (("#33298c", 150, 41), ("#261b74", 96, 53)):
        for x in range(6, WIDTH + 20, step):
            length = reach * sea.chance.uniform(0.6, 1) * (0.55 + abs(x - 192) / 210)
            sea.add(path(rounded([(x - 30, -20), (x + 30, -20), (x + 9, length * 0.6), (x, length), (x - 11, length * 0.5)], 9), colour),
                    path(rounded([(x - 26, 470), (x + 4, 440 - length * 0.8), (x + 26, 470)], 12), colour))
    sea.add(*(at(x, 20, scenery.glow_worms("#8fffe8", length, sea.chance)) for x, length in ((78, 150), (104, 96), (226, 60), (280, 110), (304, 170))))
    sea.cliffs(60, 60, "#261a74", ((life.crystals, "#4de0ff"), (life.mushrooms, "#5fffd0"), (life.crystals, "#ff6fe0")))
    sea.floor(456, 8, "#342688")
    sea.plant((life.crystals, "#4de0ff", 66, 456, 1.25), (life.crystals, "#ff6fe0", 320, 456, 1.35), (life.mushrooms, "#5fffd0", 128, 472, 0.7),
              (life.mushrooms, "#ffb0f0", 262, 474, 0.6), dim=0.25)
    sea.floor(524, 9, "#191058")
    sea.plant((life.crystals, "#b08aff", 110, 556, 0.9), (life.mushrooms, "#4de0ff", 290, 552, 1))
    return sea.finish("#b8fff0")


SEAS = (reef, kelp_forest, trench, lagoon, wreck, cave)
