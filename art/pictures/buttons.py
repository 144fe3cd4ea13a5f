"""Buttons and their icons. An icon is drawn within about 26 units around (0, 0)."""

import math

from kit import (INK, WHITE, at, blurred, centred, clipped, dot, fade, glint, group, line, mix, oval, path, pill, polar,
                 rim, rounded)


def _icon(solid="", strokes="", width=0):
    """White shapes and strokes inside one shared outline, over their shadow."""
    def layer(colour, grow):
        return (path(solid, colour, stroke=colour, stroke_width=grow + 0.6) if solid else "") + (
            line(strokes, colour, width + grow) if strokes else "")

    return at(0, 1.2, layer(INK, 3.2)) + layer(INK, 3.2) + layer(WHITE, 0)


PLAY = _icon(rounded([(-7, -12), (13, 0), (-7, 12)], 4))
BACK = _icon(rounded([(-13, 0), (-1, -11), (-1, -4.2), (11, -4.2), (11, 4.2), (-1, 4.2), (-1, 11)], 1.6))
NEXT = _icon(rounded([(-11, -10), (2, 0), (-11, 10)], 2.6) + rounded([(1, -10), (14, 0), (1, 10)], 2.6))
PAUSE = _icon(strokes="M-6 -8V8M6 -8V8", width=6.4)
MENU = _icon("".join(rounded([(x, y), (x + 8, y), (x + 8, y + 8), (x, y + 8)], 2.4) for x in (-10, 2) for y in (-10, 2)))
RETRY = _icon(rounded([(12, -12), (12, 0), (0, -1.5)], 1.4), "M8 5.4A9.2 9.2 0 1 1 6 -6", 4.8)
HELP = _icon(oval(0, 10.4, 2.5), "M-6 -5.6C-6 -13 6.6 -13 6.6 -5.6C6.6 -1 0 -1.6 0 2.6", 4.8)
TICK = _icon(strokes="M-9 0.6L-3 7L9.6 -7", width=5.6)
CROSS = _icon(strokes="M-7 -7L7 7M7 -7L-7 7", width=5.6)
SHARE = _icon("M2 -11L13 -2L2 7V2Q-7 1 -12 10Q-12 -5 2 -6Z")
THUMB = _icon("M-12 -1H-8V10H-12ZM-4.6 -1Q0 -5 0 -11Q5.6 -12 4.4 -3.4H10Q13 -3 12 1L10 8Q9.4 10 7 10H-4.6Z")
GEAR = _icon(rounded([polar(radius, 45 * i + turn) for i in range(8)
                      for radius, turn in ((9, -15), (12.6, -10), (12.6, 10), (9, 15))], 1)) + dot(0, 0, 4.2, INK)


def arrow(bearing):
    """A triangle that points at a bearing, clockwise from up; its shadow still falls below it."""
    turn = math.radians(bearing)
    points = [(x * math.cos(turn) - y * math.sin(turn), x * math.sin(turn) + y * math.cos(turn))
              for x, y in ((-10, 6), (0, -9), (10, 6))]
    return _icon(rounded(points, 3))


def darkened(material):
    """A material as it looks when pressed. It sinks into its own shade, since indigo would turn yellow to mud."""
    light, body, shade = material
    return mix(light, shade, 0.45), mix(body, shade, 0.55), mix(shade, INK, 0.25)


def key(width, height, radius, material, content="", pressed=False):
    """A button that fills width x height: a glossy cap on a thick side, into which it sinks when pressed."""
    light, body, shade = darkened(material) if pressed else material
    depth = min(4, height * 0.07)
    sink = depth * 0.7 if pressed else 0
    w, h = width - 5, height - 5 - depth
    radius = min(radius, w / 2, h / 2)
    cap, side, top = pill(w, h, radius), pill(w, h + depth - sink, radius), -depth / 2 - 1 + sink
    side_y = top + (depth - sink) / 2
    sheen = path(oval(-w * 0.12, -h * 0.46, w * 0.72, h * 0.46), fade((0.4, WHITE, 0.5), (1, WHITE, 0.14)))
    corner = radius * 0.5 + 1.5
    return (blurred(0.6, at(0, side_y + 2, path(side, INK)), opacity=0.35)
            + at(0, side_y, path(side, shade))
            + at(0, top, path(cap, fade(light, body)), clipped(cap, sheen), rim(cap, 0.6, 2.2, WHITE, 0.55),
                 rim(cap, 0, -1.4, light, 0.8), glint(corner - w / 2, corner - h / 2, min(5, h * 0.09), -42))
            + at(0, side_y, line(side, INK, 2)) + at(0, top, group(content, opacity=0.88 if pressed else 1)))


def pair(name, width, height, material, content="", radius=99):
    """The two frames of a button."""
    return {f"bt_{name}_{state}": centred(width, height, key(width, height, radius, material, content, pressed))
            for state, pressed in (("notpressed", False), ("pressed", True))}


def round_pair(name, size, material, icon):
    return pair(name, size, size, material, at(0, 0, icon, scale=size / 56))
