"""The library's directional pad: a cool key for each direction, its arrow pointing out, on a round base."""

from buttons import arrow, key
from kit import BLUE, INK, PEARL, WHITE, at, blurred, centred, dot, fade, line, oval, path, rim

# Bearings, clockwise from straight up.
DIRECTIONS = {"up": 0, "right": 90, "down": 180, "left": 270}
KEY = 44
BASE = 124


def _base():
    """A sunken dish of pale water that holds the four keys, with a hub where they meet."""
    outline = oval(0, 0, BASE / 2 - 3)
    return (blurred(1.2, dot(0, 3, BASE / 2 - 3, INK), opacity=0.3)
            + path(outline, fade(PEARL[1], PEARL[2]))
            + rim(outline, 1.5, 4, INK, 0.35, 1.2) + rim(outline, -1, -3, WHITE, 0.5)
            + line(outline, INK, 2)
            + dot(0, 0, 11, fade(PEARL[0], PEARL[1]), stroke=INK, stroke_width=2))


def sheet():
    frames = {"dpad_base": centred(BASE, BASE, _base())}
    for name, bearing in DIRECTIONS.items():
        for state, pressed in (("notpressed", False), ("pressed", True)):
            frames[f"dpad_{name}_{state}"] = centred(KEY, KEY, key(KEY, KEY, 13, BLUE, arrow(bearing),
                                                                   pressed))
    return frames
