"""The title's pictures, the launch image and the window icon."""

import buttons
import gloops
import seas
from kit import (CORAL, FOAM, GLOOP_COLOURS, GOLD, INK, MINT, ROSE, VIOLET, WARM, WHITE, Picture, at, bezier, candy,
                 centred, clipped, dot, fade, limb, line, mix, note, path, pill, polar, rim, twinkle)
from cards import sunburst
from lettering import headline, label

MASCOT = "#ff4fc0"
LAGOON = ("#b8fff6", "#22d8e8", "#1592c9")


def logo():
    return (at(-6, -22, headline("GLOOP", 44, (MINT, LAGOON, ROSE, VIOLET, CORAL), eyes=True))
            + at(0, 20, headline("GROOVE", 48, (WARM,)))
            + at(92, -24, note(ROSE, double=True), turn=12, scale=1.05) + at(-103, -22, note(WARM), turn=-14)
            + twinkle(-84, -38, 4) + twinkle(109, 2, 5))


def mascot_head(colour=MASCOT):
    return gloops.head_base("hex", colour) + gloops.head_top("hex") + gloops.headphones(WARM)


def play_button(pressed):
    """The mascot, holding the button in its tentacles."""
    colour = mix(MASCOT, INK, 0.14) if pressed else MASCOT
    material = (mix(colour, WHITE, 0.2), colour, mix(colour, INK, 0.35))

    def both(spine, root, tip):
        spots = "".join(dot(*bezier(spine, t), 2.4 - 1.4 * t, WHITE, opacity=0.55) for t in (0.3, 0.45, 0.6, 0.75))
        return "".join(at(0, 0, candy(limb(spine, root, tip), material, 2.4), spots, flip=side) for side in (False, True))

    return centred(124, 186, at(0, 3 if pressed else 0,
                                both(((12, 0), (30, 40), (24, 100), (50, 76)), 8, 3.6),
                                both(((20, 4), (40, 34), (60, 26), (54, 2)), 7.5, 3.6),
                                at(0, 45, buttons.key(80, 80, 99, WARM, at(0, 0, buttons.PLAY, scale=1.6), pressed)),
                                both(((14, 2), (40, 16), (46, 40), (31, 46)), 6.5, 3.8),
                                at(0, -30, mascot_head(colour), scale=1.8)))


def balloon():
    """Keeps to the upper left of its frame, clear of the mascot."""
    outline = "M0 -38C36 -38 57 -26 57 -7C57 6 50 13 40 18Q44 29 58 35Q32 37 19 23C-30 30 -57 16 -57 -7C-57 -26 -36 -38 0 -38Z"
    return centred(124, 90, at(-15, -13, path(outline, WHITE), rim(outline, -2, -5, "#a9e6ff", 0.8), line(outline, INK, 2.8),
                               at(0, -9, headline("Play!", 37, (WARM,), halo=False)), scale=0.76))


def circling_notes():
    materials = (WARM, MINT, VIOLET, CORAL, LAGOON, GOLD, ROSE, MINT)
    notes = (at(*polar(81, 45 * i), note(material, i % 2), turn=45 * i, scale=0.92) + twinkle(*polar(86, 45 * i + 23), 4.5)
             for i, material in enumerate(materials))
    return centred(196, 196, at(0, 0, sunburst(96, "#fffbd0", 14), opacity=0.6), *notes)


def _more_games():
    """A tab that slides in from the screen's left edge."""
    words = at(-4, -8, label("MORE", 15, WHITE, INK)) + at(-4, 8, label("GAMES", 15, WHITE, INK))
    content = at(6, 0, words) + at(46, -2, gloops.figure("tri", GLOOP_COLOURS["yellow"]), scale=0.4, turn=12, flip=True)
    return {f"bt_moregames_{state}": centred(102, 58, at(-14, 0, buttons.key(130, 54, 20, VIOLET, at(-2, 0, content), pressed)))
            for state, pressed in (("notpressed", False), ("pressed", True))}


def sheet():
    return {"balloon_play": balloon(), "game_title": centred(238, 92, at(0, 0, logo(), scale=0.95)), "spinnotes": circling_notes(),
            "bt_play_notpressed": play_button(False), "bt_play_pressed": play_button(True), **_more_games(),
            **buttons.round_pair("like", 52, ROSE, buttons.THUMB), **buttons.round_pair("options", 52, VIOLET, buttons.GEAR)}


def launch_image(height):
    """Leaves the water clear 100 units below the middle, where the loading bar stands."""
    cast = (("tri", "yellow", -100, -24, -12), ("qua", "green", -74, 46, -5), ("pen", "orange", 100, -24, 12),
            ("tri", "cyan", 74, 44, 7))
    friends = (at(x, y, gloops.figure(shape, GLOOP_COLOURS[colour]), turn=turn, scale=0.95) for shape, colour, x, y, turn in cast)
    star = at(0, -6, gloops.figure("hex", MASCOT), gloops.headphones(WARM), scale=1.55, turn=6)
    return Picture(320, height, at(-32, 0, seas.reef().body) + at(
        160, height / 2, at(0, -110, sunburst(170, "#9be2ff", 14), opacity=0.45), at(0, -125, logo(), scale=1.22), *friends, star))


def icon():
    tile = pill(60, 60, 14)
    scene = (path(tile, fade("#42d6ff", "#1a5fd6")), at(0, 0, sunburst(44, FOAM, 10), opacity=0.6),
             at(0, -1, gloops.figure("hex", MASCOT), gloops.headphones(WARM), scale=0.8, turn=-6))
    return centred(64, 64, clipped(tile, *scene), line(tile, INK, 2))
