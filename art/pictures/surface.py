"""The backdrop's sheets: sky, clouds, water tiles, light rays and the passing fish."""

import random

from kit import WHITE, Picture, at, blurred, dot, fade, line, mix, oval, path, pill, polygon, radial, rect

TILE = 128
DEEPEST_SHADE = 0.16  # How much darker than its tint the water is where the underwater pictures begin.


def sky():
    return Picture(32, 320, rect(0, 0, 32, 320, fade((0, "#45b4ff"), (0.4, "#9ae2ff"), (0.64, "#dcf8ff"), (0.76, "#fff6dc"),
                                                     (1, "#ffeec8"))))


def cloud(width, height, puffs):
    """Puffs are (x, radius), as shares of the width and of the height."""
    floor = height - 1
    crowns = [(x * width, floor - r * height * 0.8, r * height) for x, r in puffs]
    belly = pill(width - 6, height * 0.36, height * 0.18)
    shapes = [at(width / 2, floor - height * 0.18, path(belly, fade(WHITE, "#cfe9ff")))]
    for x, y, radius in sorted(crowns, key=lambda crown: -crown[2]):
        paint = radial((0.62, WHITE), (1, "#cfe9ff"), cx=0.42, cy=0.26, r=0.76)
        shapes.append(path(oval(x, y, radius * 1.3, radius * 0.8), paint))
    return Picture(width, height, "".join(shapes))


def _grey(shade):
    return mix(WHITE, "#000000", shade)


def _water(height, top, bottom, swells):
    """Rows of scalloped swells (y, crests per tile, height, phase), between flat edges that meet the next strip."""
    body = rect(0, 0, TILE, height, _grey(top))
    for i, (y, crests, rise, phase) in enumerate(swells):
        step, last = TILE / crests, i + 1 == len(swells)
        crest = f"M{(phase - 2) * step} {y}" + (
            f"c{step * 0.16} 0 {step * 0.2} {rise} {step / 2} {rise}s{step * 0.34} {-rise} {step / 2} {-rise}" * (crests + 3))
        end = height if last else swells[i + 1][0] + swells[i + 1][2] + 1
        body += at(0, -1.4, line(crest, "#000000", 1.4 + rise * 0.2, opacity=0.07))
        body += path(f"{crest}V{end}H{-2 * step}Z", fade((0, _grey(0.03)), (0.9, _grey(bottom if last else bottom + 0.04))))
        body += at(0, rise * 0.14, line(crest, WHITE, 0.8 + rise * 0.3))
        for k in range(-2, crests + 1):
            x = (phase + k) * step
            drips = (path(oval(x + dx * step, y + dy * rise + 2, size * rise, size * rise * 0.4), WHITE)
                     for dx, dy, size in ((0, 0.5, 0.5), (0.13, 1.25, 0.3), (-0.1, 1.5, 0.22), (0.42, 2.1, 0.6), (0.6, 2.5, 0.25)))
            body += "".join(drips)
    return Picture(TILE, height, body)


def water_sheets():
    return {
        "Wave3": {"bgmenus_watertile_top": _water(64, 0, 0.13, ((4, 8, 1.4, 0), (13, 8, 2, 0.5), (25, 4, 3.4, 0.2), (42, 4, 4.4, 0.7)))},
        "Wave2": {"bgmenus_watertile_middle": _water(64, 0.13, 0.2, ((3, 4, 5, 0.1), (30, 2, 7, 0.4)))},
        "Wave1": {"bgmenus_watertile_bottom": _water(128, 0.2, DEEPEST_SHADE, ((3, 2, 9, 0), (52, 2, 11, 0.5)))},
    }


def _rays():
    beams = ((50, 14, 120), (92, 26, 160), (146, 10, 130), (186, 30, 165), (246, 14, 140), (284, 24, 155), (336, 10, 115))
    light = fade((0, "#d8fbff", 0), (0.14, "#d8fbff", 0.2), (1, "#d8fbff", 0))
    return Picture(400, 170, blurred(2, *(path(polygon([(x, 0), (x + w, 0), (x + w * 1.8 + (x - 130) * 0.14, h), (x + (x - 130) * 0.14, h)]), light)
                                          for x, w, h in beams)))


def _school():
    chance = random.Random(4)
    fish = path("M9 0Q3 -6 -5 -1L-10 -4Q-8 0 -10 4L-5 1Q3 6 9 0Z", "#06205c") + dot(5, -0.6, 0.8, "#9be2ff")
    places = ((120, 37), (100, 24), (98, 50), (78, 11), (76, 37), (72, 63), (54, 24), (50, 50), (30, 12), (28, 38), (14, 60))
    return Picture(134, 75, "".join(at(x, y, fish, scale=chance.uniform(0.75, 1.1), turn=chance.uniform(-7, 7), opacity=0.3)
                                    for x, y in places))


def _shark():
    outline = ("M101 21Q88 11 66 11Q60 3 51 1Q54 7 52 12Q34 14 18 19Q12 8 2 5Q8 15 9 21Q8 27 4 33Q13 30 18 24Q26 26 32 27L29 32L40 28"
               "Q52 30 62 30Q59 35 54 38Q66 37 73 29Q92 28 101 21Z")
    details = dot(89, 19, 1.2, "#9be2ff") + line("M77 17q-2 4 0 8M73 17q-2 4 0 8M87 24q4 1 8 -1", "#9be2ff", 0.7)
    return Picture(103, 39, at(0, 0, path(outline, "#06205c"), details, opacity=0.32))


def sheet():
    return {
        "background_fish": _school(), "background_raylights": _rays(), "background_shark": _shark(),
        "bgmenus_cloud01": cloud(150, 35, ((0.17, 0.3), (0.36, 0.56), (0.58, 0.44), (0.75, 0.32), (0.87, 0.22))),
        "bgmenus_cloud02": cloud(118, 22, ((0.16, 0.34), (0.33, 0.46), (0.54, 0.56), (0.72, 0.42), (0.85, 0.3))),
        "bgmenus_cloud03": cloud(115, 24, ((0.17, 0.36), (0.36, 0.56), (0.56, 0.4), (0.74, 0.44), (0.87, 0.26))),
        "bgmenus_cloud04": cloud(153, 35, ((0.13, 0.24), (0.27, 0.38), (0.45, 0.42), (0.64, 0.56), (0.83, 0.32))),
    }
