"""The sheets of the settings page, the level selection and the cards."""

import buttons
import cards
import goals
from buttons import key, pair, round_pair
from kit import (BLUE, CORAL, GOLD, INK, MINT, PEARL, ROSE, VIOLET, WARM, WHITE, at, candy, centred, fade, inked, oval,
                 path, pill, rim, rounded)
from lettering import label


def general():
    return round_pair("back", 53, VIOLET, buttons.BACK)


def settings():
    well = pill(30, 27, 8)
    empty = path(well, "#7fb6e8") + rim(well, 0.6, 3, INK, 0.4)
    return {**round_pair("back", 54, VIOLET, buttons.BACK), **pair("long", 160, 54, VIOLET),
            "bt_checkbox_notpressed": centred(54, 54, key(54, 54, 15, PEARL, empty)),
            "bt_checkbox_pressed": centred(54, 54, key(54, 54, 15, MINT, at(0, 0, buttons.TICK, scale=1.1)))}


def _level(material, sink=0, extra=""):
    """The number stands 11 units above the middle, and the stars hang over the lower edge."""
    return centred(70, 86, at(0, sink - 5, cards.scallop(material)), extra)


def level_selection():
    pink = ("#ffe0f0", "#ff7ac0", "#d63a96")
    frames = {
        "bt_level_notpressed": _level(pink), "bt_level_pressed": _level(buttons.darkened(pink), 2), "bt_level3stars_notpressed": _level(GOLD),
        "bt_level_locked": _level(("#d4d0ff", "#8f8cec", "#5d58c4"), extra=at(0, 16, cards.padlock(), scale=0.72)),
        "holder_bg_stars": centred(144, 42, at(4, 0, cards.plate(136, 36)), at(-51, 1, cards.lit_star(21), turn=-10)),
        "icon_newpack": centred(48, 42, cards.rosette(20.5, "NEW", 13)), "locker": centred(28, 34, cards.padlock()),
        "page_marker_off": centred(14, 14, inked(oval(0, 0, 4.2), fade(*PEARL[1:]), 1.5)),
        "page_marker_on": centred(14, 14, candy(oval(0, 0, 5.9), WARM, 1.6, 0.9)),
        **pair("long", 160, 54, VIOLET), **cards.star_pair("small", 28, 28, 13.6),
    }
    arrow = rounded([(-9, -16), (13, 0), (-9, 16)], 6)
    for side in ("left", "right"):
        for state, sink in (("notpressed", 0), ("pressed", 1)):
            material = buttons.darkened(WARM) if sink else WARM
            frames[f"bt_arrow{side}_{state}"] = centred(24, 32, at(0, sink, candy(arrow, material, 2, 1.5), flip=side == "left"))
    return frames


def pre_game():
    return {**general(), **round_pair("playmedium", 71, WARM, buttons.PLAY), **goals.panel_frames(),
            "holder_bg_highscore": centred(178, 33, cards.ribbon(178, 33)), **cards.star_pair("big", 28, 27, 13.2)}


def product_cell():
    def tile(material, emblem):
        return centred(56, 56, candy(pill(52, 52, 14), material), at(0, -5, emblem))

    return {
        **pair("buywcoinssmall", 60, 25, MINT, at(18, 0, cards.coin(6))),
        "bt_buffselect_on": centred(60, 25, key(60, 25, 99, WARM, at(0, 0, buttons.TICK, scale=0.55))),
        "bt_buffselect_off": centred(60, 25, key(60, 25, 99, WARM, at(0, 0, buttons.TICK, scale=0.55), True)),
        "locker": centred(28, 34, cards.padlock()),
        "product_time": tile(BLUE, at(0, 3, cards.alarm_clock(), scale=0.6)), "product_hint": tile(VIOLET, at(0, 0, goals.magnifier(), scale=0.4)),
        "product_star": tile(ROSE, cards.lit_star(18)),
    }


def pause():
    return {**round_pair("menu", 53, VIOLET, buttons.MENU), **round_pair("play", 64, WARM, buttons.PLAY),
            **round_pair("retrysmall", 53, VIOLET, buttons.RETRY), **round_pair("tutorial", 53, VIOLET, buttons.HELP),
            **goals.panel_frames()}


def level_won():
    share = at(0, -8, buttons.SHARE, scale=0.8) + at(0, 10, label("Share", 12, WHITE, INK))
    return {**round_pair("menusmall", 54, VIOLET, buttons.MENU), **round_pair("next", 66, WARM, buttons.NEXT),
            **round_pair("retrysmall", 54, VIOLET, buttons.RETRY), **cards.star_pair("big", 72, 72, 36),
            **{f"bt_share_{state}": centred(76, 74, key(58, 58, 99, ROSE, share, pressed))
               for state, pressed in (("notpressed", False), ("pressed", True))},
            "holder_bg_highscore": centred(178, 34, cards.ribbon(178, 34)),
            "newhighscore_badge": centred(36, 36, cards.rosette(17.6, "NEW", 11)),
            "spinlight_star": centred(98, 98, cards.sunburst(49, "#fff9b0", 12))}


def level_lost():
    return {**round_pair("menusmall", 54, VIOLET, buttons.MENU), **round_pair("retrysmall", 66, WARM, buttons.RETRY),
            **round_pair("tutorial", 54, VIOLET, buttons.HELP), "img_fail": cards.failure()}


def close_button():
    return centred(44, 44, key(38, 38, 99, CORAL, at(0, 0, buttons.CROSS, scale=0.72)))
