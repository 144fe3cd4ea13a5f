"""What shows a goal: swatches, shape icons, and the holders beneath them."""

import gloops
from kit import (FOAM, GLOOP_COLOURS, GOLD, INK, VIOLET, WHITE, at, blurred, candy, centred, clipped, dot, fade, glint,
                 inked, limb, line, mix, oval, path, polar, polygon, radial, rim)

FRAME = 99
SWATCH_RADIUS = 29
NIGHT = radial("#2b2878", "#0b0930")


def swatch(colour=WHITE):
    """A drop of jelly. A tint cannot lighten, so the gloss is a thin place through which the holder shines."""
    disc, gloss = oval(0, 0, SWATCH_RADIUS), limb(((-21, -6), (-18, -17), (-7, -21)), 1.8, 3.2) + oval(2, -22.4, 2.2)
    paint = radial((0.5, colour), (1, mix(colour, "#000000", 0.16)), cx=0.44, cy=0.42, r=0.6)
    return (path(disc + gloss, paint, fill_rule="evenodd") + path(gloss, colour, opacity=0.25)
            + line("M5 24A24.5 24.5 0 0 0 24 5", colour, 2.6) + line(disc, mix(colour, "#000000", 0.7), 1.4))


def rainbow():
    disc = oval(0, 0, SWATCH_RADIUS)
    wedges = (path(polygon([(0, 0), polar(40, 45 * i), polar(40, 45 * i + 46)]), colour)
              for i, colour in enumerate(GLOOP_COLOURS.values()))
    return clipped(disc, *wedges) + rim(disc, -2, -4, INK, 0.2, 1.2) + line(disc, INK, 1.4)


def _in_lens(shape, *parts):
    """Sets a head in the middle of the swatch, with all its corners inside."""
    y, scale = {"tri": (-5.6, 0.8), "qua": (0, 0.8), "pen": (-2, 0.9), "hex": (0, 0.9)}[shape]
    return at(0, y, *parts, scale=scale)


def shape_icon(shape):
    """Colourless and faceless, and small enough to leave the swatch's colour in plain sight."""
    outline = gloops.silhouette(shape)
    head = path(outline, fade(WHITE, "#dfe8ff")) + rim(outline, -2, -4, INK, 0.14) + line(outline, INK, 3.6)
    return at(0, 0, _in_lens(shape, head), scale=0.92 if shape == "tri" else 0.8)


def gloop_icon(shape, colour=WHITE):
    y, scale = gloops.SPECIES[shape].face
    outline = gloops.silhouette(shape)
    eyes = "".join(path(oval(x, 0, 3.4, 4.6), INK) + dot(x - 1, -1.8, 1.3, colour) for x in (-7.4, 7.4))
    return _in_lens(shape, line(outline, colour, 2), gloops.head_base(shape, colour),
                    at(0, y, eyes, line("M-4 8Q0 12 4 8", INK, 2), scale=scale))


def _ring(material):
    return (blurred(0.7, dot(0, 1.6, 35.4, INK), opacity=0.35) + candy(oval(0, 0, 35), material, bevel=1.5))


def holder(dark=False):
    well = oval(0, 0, 29.6)
    return _ring(GOLD) + inked(well, NIGHT if dark else fade("#a9e6ff", FOAM), 1.6) + rim(well, 1, 3, INK, 0.25, 1)


def magnifier():
    return (candy(limb(((27, 27), (41, 41)), 5, 6.4), VIOLET, bevel=1.4) + candy(limb(((22, 22), (28, 28)), 5, 5.6), GOLD, bevel=1)
            + holder() + glint(-22.6, -23, 5, -45))


def dark_lens():
    return inked(oval(0, 0, 29.6), NIGHT, 1.6)


def beat():
    ring = oval(0, 0, 33)
    rays = "".join(line(f"M{'%.2f %.2f' % polar(40, a)}L{'%.2f %.2f' % polar(45, a)}", "#fff9c4", 2.6)
                   for a in range(0, 360, 30) if a not in (120, 150))
    return blurred(3, line(oval(0, 0, 36), "#fff27a", 6), opacity=0.9) + line(ring, WHITE, 3.4) + rays


def icons():
    frames = {"search_color": centred(FRAME, FRAME, swatch())}
    for shape in gloops.SPECIES:
        frames[f"search_gloop_{shape}"] = centred(FRAME, FRAME, shape_icon(shape))
        frames[f"search_gloop_{shape}_white"] = centred(FRAME, FRAME, gloop_icon(shape))
    return frames


def panel_frames():
    """The goal panel of a card, which sets its shape icons one unit up and to the left."""
    frames = {name: picture if name == "search_color" else picture._replace(body=at(1, 1, picture.body))
              for name, picture in icons().items()}
    return frames | {"holder_bg_goal": centred(76, 76, holder()), "holder_bg_goal_black": centred(76, 76, holder(True))}
