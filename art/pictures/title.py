"""The title's pictures, the launch image and the window icon."""

import buttons
import gloops
import seas
from kit import (BLUE, CORAL, FOAM, GLOOP_COLOURS, GOLD, INK, MINT, ROSE, VIOLET, WARM, WHITE, Picture, at, bubble, candy,
                 centred, clipped, dot, bezier, fade, glow, inked, limb, line, mix, note, oval, path, pill, polar, rim, twinkle)
from cards import sunburst
from lettering import headline, label

MASCOT = "#ff4fc0"
LAGOON = ("#b8fff6", "#22d8e8", "#1592c9")


def logo():
    return (at(-8, -21, headline("GLOOP", 44, (MINT, LAGOON, ROSE, VIOLET, CORAL)))
            + at(0, 19, headline("GROOVE", 48, (WARM,)))
            + at(92, -24, note(ROSE, double=True), turn=12, scale=1.05) + at(-103, -22, note(WARM), turn=-14)
            + twinkle(-66, -32, 6) + twinkle(78, 5, 6))


def mascot_head(colour=MASCOT):
    return gloops.head_base("hex", colour) + gloops.head_top("hex") + gloops.headphones(WARM)


def play_button(pressed):
    """The mascot, holding the button in its tentacles."""
    colour = mix(MASCOT, INK, 0.18) if pressed else MASCOT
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
    outline = "M0 -38C36 -38 57 -26 57 -7C57 8 46 17 32 21Q34 33 44 41Q22 39 12 24C-30 28 -57 16 -57 -7C-57 -26 -36 -38 0 -38Z"
    return centred(124, 90, path(outline, WHITE), rim(outline, -2, -5, "#a9e6ff", 0.8), line(outline, INK, 2.4),
                   at(0, -9, headline("Play!", 35, (WARM,), halo=False)))


def circling_notes():
    materials = (WARM, MINT, VIOLET, CORAL, LAGOON, GOLD, ROSE, MINT)
    notes = (at(*polar(81, 45 * i), note(material, i % 2), turn=45 * i, scale=0.92) + twinkle(*polar(86, 45 * i + 23), 4.5)
             for i, material in enumerate(materials))
    return centred(196, 196, at(0, 0, sunburst(96, "#fffbd0", 14), opacity=0.6), *notes)


def _more_games():
    """A tab that slides in from the screen's left edge."""
    words = at(-2, -9, label("MORE", 16, WHITE, INK)) + at(-2, 8, label("GAMES", 16, WHITE, INK))
    content = at(6, 0, words) + at(44, 0, gloops.figure("tri", GLOOP_COLOURS["yellow"]), scale=0.4, turn=12, flip=True)
    return {f"bt_moregames_{state}": centred(102, 58, at(-14, 0, buttons.key(130, 54, 20, VIOLET, at(-2, 0, content), pressed)))
            for state, pressed in (("notpressed", False), ("pressed", True))}


def sheet():
    return {"balloon_play": balloon(), "game_title": centred(238, 92, logo()), "spinnotes": circling_notes(),
            "bt_play_notpressed": play_button(False), "bt_play_pressed": play_button(True), **_more_games(),
            **buttons.round_pair("like", 52, ROSE, buttons.THUMB), **buttons.round_pair("options", 52, VIOLET, buttons.GEAR)}


def launch_image(height):
    """Leaves the water clear 100 units below the middle, where the loading bar stands."""
    cast = (("tri", "yellow", -108, 22, -12), ("qua", "green", -52, 2, -5), ("pen", "orange", 108, 22, 12))
    friends = (at(x, y, gloops.figure(shape, GLOOP_COLOURS[colour]), turn=turn, scale=0.95) for shape, colour, x, y, turn in cast)
    star = at(30, -6, gloops.figure("hex", MASCOT), gloops.headphones(WARM), scale=1.35, turn=6)
    return Picture(320, height, at(-32, 0, seas.reef().body) + at(
        160, height / 2, at(0, -110, sunburst(170, "#9be2ff", 14), opacity=0.45), at(0, -125, logo(), scale=1.22), *friends, star))


def icon():
    tile = pill(60, 60, 14)
    scene = (path(tile, fade("#42d6ff", "#1a5fd6")), at(0, 0, sunburst(44, FOAM, 10), opacity=0.6),
             at(0, -1, gloops.figure("hex", MASCOT), gloops.headphones(WARM), scale=0.8, turn=-6))
    return centred(64, 64, clipped(tile, *scene), line(tile, INK, 2))
