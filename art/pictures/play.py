"""The play screen's pictures: the clock's holder, the popups, the hint and the sparkle."""

import buttons
import cards
import goals
from kit import (CORAL, GOLD, MINT, ROSE, VIOLET, WARM, WHITE, at, bubble, centred, dot, glow, group, line, note, oval,
                 polar, radial, twinkle)
from lettering import headline
from title import LAGOON

SPARKLE_FRAMES = 6


def clock_holder():
    return centred(57, 32, at(-2, 0.5, cards.plate(51, 27, 10)))


def hud_sheet():
    return {"holder_bg_timer": clock_holder(), **buttons.pair("pause", 32, 32, VIOLET, at(0, 0, buttons.PAUSE, scale=0.52))}


def _sparkle(t):
    """The burst at the share t of its life: a flash, a ring, then stars, bubbles and a note that fly apart."""
    reach = 1 - (1 - t) ** 2
    parts = [glow(0, 0, 30, "#fff9c4", max(0, 1 - 1.5 * t)), twinkle(0, 0, max(0.01, 34 * (1 - 2 * t))),
             line(oval(0, 0, 8 + 22 * reach), WHITE, 4 * (1 - t), opacity=1 - t)]
    for i in range(12):
        x, y = polar(reach * (1, 0.72)[i % 2], 30 * i + 12)
        size = 1.15 - 0.75 * t
        parts.append(bubble(45 * x, 27 * y, 4.4 * size) if i % 2 else twinkle(45 * x, 25 * y, 8 * size, ("#fff27a", WHITE)[i % 4 // 2]))
    parts.append(at(0, 4 - 20 * t, note(GOLD), scale=0.4 + 0.45 * reach, turn=20 * t - 8))
    return centred(104, 64, group(*parts, opacity=min(1, 3.2 * (1 - t))))


def sparkle_sheet():
    return {f"sparkles_explosion{i:02}": _sparkle(i / (SPARKLE_FRAMES + 1)) for i in range(1, SPARKLE_FRAMES + 1)}


def sheet():
    halo = dot(0, 0, 35, radial((0.66, WHITE, 1), (0.86, "#fffbc0", 0.92), (1, "#fff9b0", 0)))
    lenses = {"holder_bg_goal_black": goals.dark_lens(), "holder_bg_search": goals.magnifier(), "rhythm_on": goals.beat(),
              "search_color_all": goals.rainbow()}
    return goals.icons() | {name: centred(goals.FRAME, goals.FRAME, body) for name, body in lenses.items()} | {
        "hint_glow": centred(70, 70, halo, *(twinkle(*polar(35, a), 6) for a in (45, 135, 225, 315))),
        "holder_bg_timer": clock_holder(),
        "popup_gameover": centred(257, 48, headline("TIME'S UP!", 41, (CORAL,), bounce=0.7)),
        "popup_gamewon": centred(299, 48, headline("WELL DONE!", 41, (WARM,), bounce=0.7),
                                 at(-136, 0, cards.lit_star(13), turn=-14), at(136, 0, cards.lit_star(13), turn=14)),
        "popup_groove": centred(206, 84, at(0, 0, headline("Groove!", 48, (WARM, ROSE, MINT, LAGOON, VIOLET, CORAL), bounce=1.4), turn=-5),
                                twinkle(-40, -32, 7), twinkle(58, 31, 6)),
        "popup_ready": centred(170, 48, headline("READY?", 41, (LAGOON,), bounce=0.7)),
        "spinlight_blue": centred(122, 122, cards.sunburst(61, "#6fe3ff", 12)),
    }
