"""The five tutorial pages: a goal as the player will meet it, and gloops that fit it or do not."""

import buttons
import gloops
import goals
from kit import (CORAL, GLOOP_COLOURS, INK, MINT, WARM, WHITE, at, bubble, candy, centred, fade, glow, line, oval, path,
                 pill, rim)
from lettering import headline, label


def _tank(y, height):
    outline = pill(220, height, 18)
    return at(0, y, path(outline, fade("#0f62c4", "#0b2f82")), rim(outline, 0, 4, "#0a1560", 0.5, 1.5), line(outline, INK, 2),
              bubble(-99, -height / 2 + 22, 3, 0.5), bubble(100, height / 2 - 30, 3.6, 0.5))


def _example(x, y, shape, colour, fits):
    mark = candy(oval(0, 0, 10), MINT if fits else CORAL, 1.5, 1) + at(0, -0.3, buttons.TICK if fits else buttons.CROSS, scale=0.5)
    return at(x, y, glow(0, 3, 36, "#bff6ff", 0.55) if fits else "",
              at(0, 0, gloops.figure(shape, GLOOP_COLOURS[colour]), scale=0.8), at(23, 17, mark, scale=0.92))


def _rule(heading, goal, caption, fitting, others):
    rows = (_example(70 * i - 73, y, shape, colour, fits)
            for y, row, fits in ((8, fitting, True), (72, others, False)) for i, (shape, colour) in enumerate(row))
    lines = (at(30, -73 + 18 * i, label(text, 15.5)) for i, text in enumerate(caption))
    return centred(225, 274, at(0, -120, headline(heading, 23, (WARM,), halo=False)),
                   at(-76, -65, goals.magnifier(), goal, scale=0.82), *lines, _tank(46, 138), *rows,
                   at(0, 127, label("tap to continue", 12)))


def _changing_goal():
    now, coming = goals.swatch(GLOOP_COLOURS["green"]), goals.rainbow() + goals.shape_icon("tri")
    flight = "M52 -48Q8 -6 -26 -38"
    arrow = line(flight, WHITE, 3.4, stroke_dasharray="1 7") + at(-29, -41, buttons.BACK, turn=42, scale=0.8)
    return centred(225, 293, at(0, -128, headline("NEW GOALS", 25, (WARM,), halo=False)), _tank(-8, 192),
                   at(-68, -62, goals.magnifier(), now, scale=0.85), at(76, -68, coming, scale=0.72), arrow,
                   at(-70, -18, label("now", 15, WHITE, INK)), at(76, -34, label("next", 15, WHITE, INK)),
                   _example(-73, 36, "qua", "green", True), _example(-3, 36, "hex", "green", True),
                   _example(67, 36, "pen", "red", False), at(0, 102, label("The goal changes as you play.", 15)),
                   at(0, 119, label("Watch for the next one!", 15)), at(0, 138, label("tap to continue", 12)))


def sheet():
    colours = GLOOP_COLOURS
    return {
        "tutorial_1": _rule("COLOR", goals.swatch(colours["yellow"]), ("Tap the gloops", "of this color!"),
                            (("tri", "yellow"), ("qua", "yellow"), ("hex", "yellow")),
                            (("qua", "red"), ("pen", "green"), ("tri", "purple"))),
        "tutorial_2": _rule("SHAPE", goals.rainbow() + goals.shape_icon("tri"), ("Tap the gloops", "of this shape!"),
                            (("tri", "orange"), ("tri", "cyan"), ("tri", "pink")),
                            (("qua", "orange"), ("hex", "green"), ("pen", "pink"))),
        "tutorial_3": _rule("COLOR AND SHAPE", goals.dark_lens() + goals.gloop_icon("qua", colours["green"]),
                            ("Both color and", "shape must fit!"), (("qua", "green"),) * 3,
                            (("qua", "red"), ("tri", "green"), ("hex", "yellow"))),
        "tutorial_4": _rule("COLOR OR SHAPE", goals.swatch(colours["pink"]) + goals.shape_icon("hex"),
                            ("Either one will do:", "color or shape!"), (("tri", "pink"), ("hex", "yellow"), ("hex", "pink")),
                            (("qua", "cyan"), ("tri", "orange"), ("pen", "green"))),
        "tutorial_newobjective": _changing_goal(),
    }
