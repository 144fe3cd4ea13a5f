"""Words drawn as outlines of the game's own typeface."""

import functools

from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.svgLib.path import parse_path
from fontTools.ttLib import TTFont

from kit import INK, WHITE, at, clipped, fade, line, oval, path

FONT_FILE = "/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf"

# The typeface's own G closes up into a B under a thick outline; this one is wider and more open. In thousandths of an em.
OPEN_G_WIDTH = 640
OPEN_G = ("M330 -365C430 -365 500 -335 545 -290C600 -230 515 -150 455 -200C420 -228 385 -235 335 -235C230 -235 175 -150 175 0"
          "C175 150 230 235 335 235C410 235 455 200 465 130H385C305 130 305 5 385 5H540Q605 5 605 75"
          "C605 260 500 365 330 365C135 365 30 225 30 0C30 -225 135 -365 330 -365Z")


@functools.cache
def _font():
    return TTFont(FONT_FILE)


def _letters(text, size, spacing, open_g=False):
    """Each letter's outline around its own middle, with its x in a line centred on 0."""
    glyphs, names, unit = _font().getGlyphSet(), _font().getBestCmap(), size / _font()["head"].unitsPerEm
    letters, x = [], 0
    for character in text:
        glyph, pen = glyphs[names[ord(character)]], SVGPathPen(glyphs)
        if open_g and character == "G":
            half = OPEN_G_WIDTH * size / 2000
            parse_path(OPEN_G, TransformPen(pen, (size / 1000, 0, 0, size / 1000, -half, 0)))
        else:
            half = glyph.width * unit / 2
            glyph.draw(TransformPen(pen, (unit, 0, 0, -unit, -half, size * 0.36)))
        letters.append((x + half, pen.getCommands()))
        x += 2 * half + spacing
    return [(middle - (x - spacing) / 2, outline) for middle, outline in letters if outline]


def label(text, size, colour=INK, edge=None):
    """A plain line of text centred on (0, 0)."""
    letters = _letters(text, size, size * 0.03)
    edges = "".join(at(x, 0, line(outline, edge, size * 0.24)) for x, outline in letters) if edge else ""
    return edges + "".join(at(x, 0, path(outline, colour)) for x, outline in letters)


def headline(text, size, materials, halo=True, bounce=1, eyes=False):
    """Fat, bouncing, glossy letters centred on (0, 0), which take the materials in turn. With `eyes`, each O is one."""
    fat, depth = size * 0.05, size * 0.05
    edge = fat + size * 0.13
    halos, edges, faces = "", "", ""
    for i, (x, outline) in enumerate(_letters(text, size, size * 0.075, open_g=True)):
        light, body, shade = materials[i % len(materials)]
        y, turn = (0.025, -0.03)[i % 2] * size * bounce - depth / 2, (-4, 3, -2, 4)[i % 4] * bounce
        paint = fade(light, body)

        def solid(colour, width):
            return path(outline, colour, stroke=colour, stroke_width=width)

        for drop in (0, depth):
            halos += at(x, y + drop, solid(WHITE, edge + size * 0.08), turn=turn)
            edges += at(x, y + drop, solid(INK, edge), turn=turn)
        shine = clipped(outline, path(oval(-size * 0.1, -size * 0.42, size * 0.6, size * 0.34), WHITE, opacity=0.5))
        faces += at(x, y, at(0, depth, solid(shade, fat)), solid(paint, fat), at(-fat / 5, -fat / 5, shine), turn=turn)
        if eyes and text.replace(" ", "")[i] == "O":
            eye = (path(oval(0, 0, 7.4, 9.4), WHITE, stroke=INK, stroke_width=1.5) + path(oval(1, 1.4, 4.4, 5.2), INK)
                   + path(oval(-0.6, -0.8, 1.8), WHITE))
            faces += at(x, y, eye, scale=size / 44, turn=turn)
    return (halos if halo else "") + edges + faces
