"""What grows and lies on the sea floor. Each thing stands on (0, 0) and is about 60 units tall."""

from kit import (WHITE, at, bezier, clipped, dot, fade, glow, limb, line, mix, oval, path, polar, polygon, rim, rounded,
                 star)

DEEP = "#070c38"
SHADOW = "#2a1060"


def _lit(colour):
    return fade(mix(colour, WHITE, 0.2), colour, mix(colour, SHADOW, 0.5))


def coral(colour, chance):
    def branch(x, y, bearing, length, width):
        dx, dy = polar(length, bearing)
        twig = f"M{x} {y}q{dx * 0.8} {dy * 0.3} {dx} {dy}"
        stems = line(twig, mix(colour, SHADOW, width / 34), width) + at(-width * 0.2, -0.4, line(twig, WHITE, width * 0.26), opacity=0.2)
        if width < 4.4:
            return stems + dot(x + dx - 0.4, y + dy, width * 0.3, mix(colour, WHITE, 0.4))
        return stems + "".join(branch(x + dx, y + dy, bearing * 0.55 + side * chance.uniform(24, 42),
                                      length * chance.uniform(0.7, 0.98), width * 0.76) for side in (-1, 1))

    return branch(0, 2, 0, 17, 9.4)


def sponges(colour, chance):
    tubes = ""
    for turn, height in ((-20, 36), (3, 54), (22, 30)):
        height *= chance.uniform(0.9, 1.1)
        tubes += at(turn * 0.3, 4, path(f"M-4 0Q-9 {-height * 0.6} -7.4 {-height}H7.4Q9 {-height * 0.6} 4 0Z", _lit(colour)),
                    path(oval(0, -height, 7.6, 3.6), mix(colour, WHITE, 0.3)), path(oval(0, -height, 5, 2), mix(colour, DEEP, 0.65)),
                    line(f"M-4.4 {7 - height}q-0.6 6 0.4 13", WHITE, 1.3, opacity=0.22), turn=turn)
    return tubes


def grass(colour, chance):
    return "".join(path(limb(((x, 4), (x * 2 - 9, -18), (x * 3 + 12, -32), (x * 3.4, -chance.uniform(36, 66))), 3.2, 0.8),
                        _lit(mix(colour, DEEP, chance.uniform(0, 0.25)))) for x in (-6, 6, -3, 3, 0))


def anemone(colour, chance):
    arms = ""
    for bearing in range(-80, 81, 16):
        x, y = polar(chance.uniform(22, 30), bearing)
        arms += path(limb(((x * 0.2, 0), (x, y * 0.4), (x, y - 6)), 3, 2), _lit(colour)) + dot(x, y - 6, 2.2, mix(colour, WHITE, 0.45))
    return arms + path(oval(0, 2, 12, 6), mix(colour, DEEP, 0.45))


def fan(colour, chance):
    edge = [polar(chance.uniform(44, 49), bearing) for bearing in range(-54, 55, 12)]
    ribs = "".join(f"M0 2Q{x * 0.3} {y * 0.6} {x * 0.92} {y * 0.92}" for x, y in edge)
    return (path(rounded([(0, 6)] + edge, 6), _lit(colour), opacity=0.85) + line(ribs, mix(colour, WHITE, 0.25), 1, opacity=0.7))


def crystals(colour, chance):
    shards = glow(0, -20, 56, colour, 0.4)
    for turn, height in ((-34, 30), (30, 36), (-12, 46), (8, 58)):
        height *= chance.uniform(0.85, 1.1)
        shards += at(turn * 0.25, 5, path(polygon([(-5, 0), (-7, 11 - height), (0, -height), (7, 11 - height), (5, 0)]), _lit(colour)),
                     path(polygon([(-5, 0), (-7, 11 - height), (0, -height), (-1, 0)]), WHITE, opacity=0.24), turn=turn)
    return shards


def mushrooms(colour, chance):
    caps = ""
    for x, height, size in ((-15, 22, 0.7), (14, 28, 0.8), (0, 44, 1.15)):
        caps += glow(x, -height, 30 * size, colour, 0.45) + path(limb(((x * 0.3, 4), (x * 0.2, -height / 2), (x, -height)), 2.6, 1.6), _lit("#9a90e0"))
        caps += at(x, -height, path("M-13 2Q-12 -11 0 -11Q12 -11 13 2Q0 5 -13 2Z", fade(mix(colour, WHITE, 0.4), colour)),
                   *(dot(sx, sy, 1.5, WHITE, opacity=0.7) for sx, sy in ((-6, -3), (1, -7), (6, -2))), scale=size, turn=x + chance.uniform(-6, 6))
    return caps


def brain_coral(colour, chance):
    dome = "M-22 3C-26 -28 26 -28 22 3Q0 9 -22 3Z"
    folds = "".join(rounded([polar(radius + (2 if i % 2 else -2) + chance.uniform(-0.6, 0.6), i * 360 / count) for i in range(count)], 9)
                    for radius, count in ((7, 10), (14, 20), (21, 30)))
    return (path(dome, _lit(colour)) + clipped(dome, at(0, 2, line(folds, mix(colour, SHADOW, 0.5), 1.6, opacity=0.7)))
            + rim(dome, 1, 2, WHITE, 0.35))


def plates(colour, chance):
    shelves = path(limb(((0, 4), (2, -30)), 5, 3), mix(colour, SHADOW, 0.6))
    for x, y, size in ((-9, -9, 1), (10, -19, 0.9), (-3, -32, 0.72)):
        shelves += at(x, y, path("M-19 0Q-8 8 0 10Q8 8 19 0Z", mix(colour, SHADOW, 0.5)), path(oval(0, 0, 20, 5), mix(colour, WHITE, 0.3)),
                      path(oval(0, -0.5, 17, 3.4), _lit(colour)), scale=size, turn=chance.uniform(-9, 9))
    return shelves


def crab(colour, chance):
    half = (line("M7 -4q7 -2 9 5M6 -2q6 0 6 5M8 -7q7 -1 7 -7M3.4 -10V-15", mix(colour, SHADOW, 0.3), 1.9)
            + path("M15 -12C8 -14 11 -22 14 -22L15 -17L18 -22C22 -19 20 -12 15 -12Z", _lit(colour))
            + dot(3.4, -15, 2.5, "#e8f0ff") + dot(3.2, -15, 1.3, DEEP))
    return at(0, 0, half, at(0, 0, half, flip=True), path(oval(0, -6, 10.5, 6.5), _lit(colour)), line("M-3 -6q3 3 6 0", DEEP, 0.9),
              turn=chance.uniform(-5, 5))


def starfish(colour, chance):
    return at(0, 0, path(star(14), _lit(colour)), *(dot(*polar(r, 72 * i), 1, WHITE, opacity=0.5) for i in range(5) for r in (4, 8)),
              turn=chance.uniform(0, 72))


def clam(colour, chance):
    lid = "".join(at(0, 0, path(limb(((0, -2), (0, -22)), 2, 5.6), _lit(colour)), turn=turn) for turn in (-60, 60, -40, 40, -20, 20, 0))
    return at(0, 0, lid, path(oval(0, 0, 25, 7), _lit(colour)), glow(0, -7, 20, WHITE, 0.6), dot(0, -7, 6, fade(WHITE, "#c4d4ff")),
              turn=chance.uniform(-8, 8))


def kelp(colour, height, chance):
    spine = ((0, 0), (chance.uniform(-40, 40), -height * 0.35), (chance.uniform(-40, 40), -height * 0.7), (chance.uniform(-14, 14), -height))
    count = int(height / 15)
    leaf = "M0 0C-9 -10 -2 -22 2 -36C9 -22 8 -8 0 0Z"
    leaves = (at(*bezier(spine, (i + 1) / count), path(leaf, fade(mix(colour, "#b8ff9a", 0.14), colour)),
                 turn=(-1) ** i * chance.uniform(28, 55), scale=chance.uniform(0.8, 1.15)) for i in range(count))
    return path(limb(spine, 2.4, 1), colour) + "".join(leaves)


def jellyfish(colour):
    threads = "".join(f"M{x} 2q-4 8 0 15t0 {13 - abs(x)}" for x in (-6, -2, 2, 6))
    return (glow(0, 0, 30, colour, 0.5) + line(threads, colour, 0.9, opacity=0.6)
            + path("M-10 2C-11 -13 11 -13 10 2Q0 5 -10 2Z", fade((0, WHITE, 0.8), (1, colour, 0.5))))


def ship(colour):
    seam = mix(colour, DEEP, 0.35)
    sail = "M-34 -168Q0 -160 40 -168Q48 -140 38 -112L28 -124L18 -108L6 -122L-8 -106L-16 -120L-32 -112Q-24 -140 -34 -168Z"
    rigging = line("M2 -196L-108 -78M2 -196L150 -84", colour, 1) + line("M2 -50V-200M-38 -169H44M72 -50L78 -122M100 -60L152 -85", colour, 5)
    hull = "M-118 -84H-66V-60Q20 -44 116 -68Q108 -14 70 6H-92Q-116 -30 -118 -84Z"
    planks = line("M-113 -52Q0 -28 110 -52M-108 -32Q0 -10 101 -32M-100 -12Q0 6 88 -12", seam, 1.4)
    ports = "".join(glow(x, y, 16, "#ffd98a", 0.3) + dot(x, y, 5, "#b9a66f", stroke=seam, stroke_width=2.4)
                    for x, y in ((-92, -66), (-44, -32), (-6, -29), (32, -31)))
    return (rigging + path(sail, mix(colour, "#b9c8ff", 0.16)) + path("M4 -200q14 -5 26 2l-8 5l6 6q-12 -5 -24 0Z", seam)
            + path(hull, _lit(colour)) + planks + ports + path("M58 -8L62 -30L70 -22L78 -36L84 -16L74 0Z", seam))


def chest(colour, chance):
    coins = "".join(dot(chance.uniform(-17, 17), chance.uniform(-25, -20), 3.6, fade("#ffe98a", "#c98f2a")) for _ in range(16))
    return at(0, 0, glow(0, -24, 50, "#ffd04d", 0.45), path("M-22 -22L-25 -40Q0 -54 25 -40L22 -22Z", mix(colour, DEEP, 0.4)), coins,
              path("M-23 -21H23L20 4H-20Z", _lit(colour)), line("M-23 -20H23M-14 -20V3M14 -20V3", "#c9a24a", 3),
              dot(0, -13, 4, "#e0bd5a"), dot(0, -13, 1.5, DEEP), turn=-7)
