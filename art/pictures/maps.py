"""The library's pictures for scrolling maps: the grooves that the sliders run in, the grip laid on a slider, the
rounded window that clips a map, and a level marker for maps of levels."""

import cards
from kit import FOAM, INK, WARM, WHITE, Picture, at, blurred, centred, clipped, fade, line, path, pill, rect

WINDOW = (276, 380)  # The window of a map on the content's 320 x 480, under a title.
TRACK = 14


def _rim(outline, dx, dy, colour, opacity, reach):
    """The kit's inner edge, for shapes longer than its reach."""
    outside = path(f"M{-reach} {-reach}H{reach}V{reach}H{-reach}Z" + outline, colour, fill_rule="evenodd")
    return clipped(outline, blurred(0.4, at(dx, dy, outside), opacity=opacity))


def track(width, height):
    """A groove of dark water under a light rim, in which a slider runs."""
    outline = pill(width - 2, height - 2, min(width, height) / 2 - 1)
    reach = max(width, height)
    return centred(width, height, path(outline, fade("#1d2a8f", "#3364d6"), opacity=0.85),
                   _rim(outline, 0, 1.8, "#0b0648", 0.6, reach), _rim(outline, 0, -1.2, FOAM, 0.7, reach),
                   line(outline, INK, 1.6))


def grip():
    """Two chevrons that say that the slider can be dragged, upright as on the side slider."""
    chevrons = "M-3.4 -2.6L0 -6L3.4 -2.6M-3.4 2.6L0 6L3.4 2.6"
    return centred(12, 18, line(chevrons, INK, 4), line(chevrons, WHITE, 1.8))


def window_mask(width, height, radius):
    """White where the map shows, in a black frame."""
    return Picture(width, height, rect(0, 0, width, height, "#000000")
                   + at(width / 2, height / 2, path(pill(width - 2, height - 2, radius), WHITE)))


def level_marker():
    """A warm shell that a level's number stands on."""
    return centred(46, 50, at(0, -2, cards.scallop(WARM), scale=0.66))
