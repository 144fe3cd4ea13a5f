"""The card's box, and the stars, plates and badges that stand on cards and menus."""

import gloops
from kit import (CARD, CORAL, FOAM, GLOOP_COLOURS, GOLD, INK, PEARL, ROSE, SLATE, WARM, WHITE, Picture, at, blurred, bubble,
                 candy, centred, clipped, dot, fade, glint, glow, inked, limb, line, mix, note, oval, path, pill, polar,
                 polygon, radial, rim, rounded, star)
from lettering import label

BORDER = 42
EDGE = 40


def box_frames():
    """Cuts the eight pieces from one small box. Its sides do not vary along their length, so they stretch or tile."""
    size = 2 * BORDER + EDGE

    def ring(inset):
        return pill(size - 2 * inset, size - 2 * inset, max(30 - inset, 2))

    # The water deepens towards the frame, and is pure CARD well before the fill.
    depth = "".join(path(ring(6 + i), mix("#1f9df0", CARD, 1 - (1 - i / 33) ** 1.5)) for i in range(34))
    frame = (path(ring(1), FOAM) + line(ring(5.4), "#9be2ff", 1.6) + line(ring(2.8), WHITE, 1.6) + line(ring(1.2), INK, 2.2)
             + depth + line(ring(6.6), "#1b78dc", 1.2))
    far = size / 2
    bubbles = "".join(bubble(side * (far - x), y - far, r, 0.9) for side, cluster in (
        (-1, ((22, 22, 6), (33, 15, 2.8), (15, 34, 2.2))), (1, ((21, 20, 4), (16, 31, 2.4)))) for x, y, r in cluster)
    blades = "".join(path(limb(((x, 0), (x - 7, -height * 0.4), (x + 8, -height * 0.6), (x + lean, -height)), 3.2, 1),
                          fade("#8dffc0", "#14b8a0"), stroke="#1583c9", stroke_width=0.8)
                     for x, height, lean in ((13, 38, 1), (29, 25, 6), (21, 33, 4)))
    weeds = clipped(ring(7), at(-far, far, blades), at(far, far, blades, flip=True))
    starfish = candy(star(9.5), ROSE, 1.4, 1) + "".join(dot(*polar(4.2, 72 * i), 0.7, WHITE) for i in range(5))
    keepsakes = at(far - 13, far - 13, starfish, turn=16) + at(14 - far, far - 13, scallop(WARM), scale=0.29, turn=24)
    box, end = at(far, far, frame, bubbles, weeds, keepsakes), BORDER + EDGE
    cuts = {"corner_topleft": (0, 0), "corner_topright": (end, 0), "corner_botleft": (0, end), "corner_botright": (end, end),
            "border_top": (BORDER, 0), "border_bottom": (BORDER, end), "border_left": (0, BORDER), "border_right": (end, BORDER)}
    return {f"box_{name}": Picture(EDGE if x == BORDER else BORDER, EDGE if y == BORDER else BORDER, at(-x, -y, box))
            for name, (x, y) in cuts.items()}


def lit_star(radius):
    facets = "".join(path(polygon([(0, 0), polar(radius * 0.8, 72 * i), polar(radius * 0.46, 72 * i + 36)]), GOLD[2],
                          opacity=0.25) for i in range(5))
    return (candy(star(radius), GOLD, 1 + radius / 24, radius / 15) + facets
            + glint(-radius * 0.2, -radius * 0.3, radius * 0.17, -55))


def unlit_star(radius):
    outline = star(radius)
    return path(outline, fade("#2f66c9", "#4f9bea")) + rim(outline, 0.6, radius / 8, INK, 0.45) + line(outline, INK, 1 + radius / 30)


def star_pair(name, width, height, radius):
    return {f"star_{name}_on": centred(width, height, lit_star(radius)),
            f"star_{name}_off": centred(width, height, unlit_star(radius))}


def plate(width, height, radius=None):
    """A dark inset for white figures."""
    outer = pill(width - 3, height - 3, radius or height / 2 - 1.5)
    inner = pill(width - 9, height - 9, (radius or height / 2 - 1.5) - 3)
    return inked(outer, fade(WHITE, "#9be2ff"), 1.8) + path(inner, fade("#262a9c", "#3a5fd9")) + rim(inner, 0, 2, "#120c4a", 0.6)


def ribbon(width, height):
    """A pale banner for indigo text."""
    half, band = width / 2 - 1.5, pill(width - 30, height - 9, 6)
    tail = inked(rounded([(half - 24, -6), (half, -6), (half - 7, 4.6), (half, 15.2), (half - 24, 15.2)], 2), fade(*WARM[1:]), 1.8)
    return (tail + at(0, 0, tail, flip=True)
            + at(0, 1.5, path(band, fade("#fffef0", "#ffe9a0")), rim(band, 0, -2.4, GOLD[1], 0.7), line(band, INK, 1.8)))


def scallop(material):
    """A shell about 66 units wide, whose smooth middle leaves room for a number."""
    light, body, shade = material
    bearings = range(-105, 106, 30)
    edge = [polar(29.5, bearing) for bearing in bearings]
    outline = (f"M-9 25L{edge[0][0]:.2f} {edge[0][1]:.2f}" + "".join(f"A9 9 0 0 1 {x:.2f} {y:.2f}" for x, y in edge[1:])
               + "L9 25Q0 28 -9 25Z")
    ribs = "".join(f"M{x:.2f} {y:.2f}Q{x * 0.6:.2f} {y * 0.6 + 4:.2f} {x * 0.12:.2f} 24" for x, y in edge[1:-1])
    hinge = rounded([(-14, 14), (14, 14), (19, 31), (-19, 31)], 5)
    return (blurred(0.7, at(0, 2, path(outline, INK), path(hinge, INK)), opacity=0.35) + inked(hinge, fade(shade, body))
            + path(outline, fade(light, body)) + at(1.3, 0, line(ribs, WHITE, 1.2, opacity=0.5)) + line(ribs, shade, 1.3, opacity=0.55)
            + clipped(outline, dot(0, -3, 26, radial((0.45, mix(light, WHITE, 0.45), 0.95), (1, light, 0))))
            + rim(outline, -1, -3, shade, 0.55) + rim(outline, 1, 2.6, WHITE, 0.8) + line(outline, INK, 2) + glint(-17, -20, 4, -42))


def sunburst(radius, colour, rays):
    paint = radial((0, WHITE, 1), (0.45, colour, 0.85), (1, colour, 0), gradientUnits="userSpaceOnUse", cx=0, cy=0, r=radius)
    step = 360 / rays
    beams = "".join(polygon([(0, 0), polar(radius, i * step), polar(radius, (i + 0.5) * step)]) for i in range(rays))
    return glow(0, 0, radius * 0.9, colour, 0.8) + path(beams, paint)


def padlock():
    shackle = "M-6.6 -1V-7A6.6 6.6 0 0 1 6.6 -7V-1"
    return (line(shackle, INK, 6.4) + line(shackle, FOAM, 3) + at(0, 6, candy(pill(24, 19, 5), GOLD, 1.8, 1.4))
            + dot(0, 4.4, 2.6, INK) + line("M0 5V10", INK, 2.4))


def rosette(radius, text, size):
    outline = rounded([polar(radius * (0.8 if i % 2 else 1), i * 15) for i in range(24)], 1.6)
    return candy(outline, ROSE, 1.6, 1) + at(0, 0, label(text, size, WHITE, INK), turn=-14)


def coin(radius):
    return candy(oval(0, 0, radius), GOLD, 1.2, radius / 8) + path(star(radius * 0.62), GOLD[2])


def alarm_clock():
    bells = "".join(at(0, 0, line("M0 0V27", INK, 4), candy("M-9 -21A9 9 0 0 1 9 -21Z", GOLD, 1.8, 1.2),
                       line("M-8 -35L-10 -38M0 -35V-39M8 -35L10 -38", WHITE, 1.8), turn=turn) for turn in (-34, 34))
    marks = "".join(dot(*polar(13, 30 * i), 0.9, INK) for i in range(12))
    return (bells + candy(oval(0, 0, 22), CORAL) + inked(oval(0, 0, 16), fade(*PEARL[:2]), 1.5) + marks
            + line("M0 -10V0L-3 -6", INK, 2.2) + dot(0, 0, 2, CORAL[1]))


def failure():
    """A tearful gloop beside the clock that ran out."""
    tear = inked("M0 -6Q6 2 3.4 4.6Q0 7.4 -3.4 4.6Q-6 2 0 -6Z", fade(WHITE, "#7fdcff"), 1.3)
    return centred(152, 130, glow(0, 0, 65, WHITE, 0.7), path(oval(0, 54, 62, 7), "#1f9df0", opacity=0.5),
                   at(40, 24, alarm_clock(), turn=12, scale=0.95),
                   at(-22, -14, gloops.figure("pen", GLOOP_COLOURS["purple"], "sad"), scale=1.65, turn=-7),
                   at(-41, 8, tear), at(-1, 4, tear, scale=0.8), at(42, -38, note(SLATE), turn=28),
                   bubble(-64, -44, 5), bubble(-55, -56, 3), bubble(62, -22, 3))
