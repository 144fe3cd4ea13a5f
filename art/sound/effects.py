"""The effects, all in C so that they sit with the tunes and the theme. Each is a mix of (start, sound) pairs."""

import piano
from audio import at_loudness, faded, filtered, gain, hertz, key, limited, mix, panned, reverberated
from instruments import (
    CELESTA, DRUMS, GLOCKENSPIEL, HARP, MARIMBA, PIZZICATO, STEEL_DRUM, VIBRAPHONE, WOOD_BLOCK,
    bubble, bubbles, glide, run, strike, swish,
)  # fmt: skip

# Loudness, beside the piano's.
SOFT, PLAIN, PROUD = piano.LOUDNESS - 4, piano.LOUDNESS - 1, piano.LOUDNESS + 2
# Peaks are held this far below full scale, since effects sound over notes, over the sea and over each other.
CEILING = -4


def effect(length, level, *parts):
    sound = filtered(reverberated(mix(*parts), 0.2, 0.9), "highpass", 60)
    return limited(at_loudness(faded(sound, length, 0.4 * length), level), gain(CEILING))


def title():
    yield "snd_title_anim_gloopgroove_swipe_in", effect(
        1.2, PLAIN,
        (0, swish(0.45, 500, 2600, seed=1)),
        (0.04, 0.4 * run(HARP, "C4 E4 G4 C5 E5 G5 C6", 0.04)),
    )
    yield "snd_title_anim_gloop_appears_from_water", effect(
        0.9, PLAIN,
        (0, glide(130, hertz(key("G4")), 0.4, wobble=0.04)),
        (0.02, 0.6 * swish(0.4, 2800, 1100, seed=2)),
        (0.16, 0.35 * bubbles("E5 C6 G5 E6", 0.07)),
    )
    yield "snd_title_anim_buttons_appears", effect(
        0.5, SOFT,
        (0, panned(bubble("E5"), -0.5)),
        (0.06, bubble("G5")),
        (0.12, panned(bubble("C6"), 0.5)),
    )
    yield "snd_title_anim_buttons_play!_appears", effect(
        0.8, PLAIN,
        (0, glide(260, hertz(key("C5")), 0.3, wobble=0.03)),
        (0.07, 0.5 * run(CELESTA, "G5 E6", 0.09)),
    )
    yield "snd_title_button_play", effect(
        1.0, PROUD,
        (0, bubble("C5")),
        (0, run(MARIMBA, "C5 E5 G5", 0.06)),
        (0.18, 0.7 * run(STEEL_DRUM, "E5 C6")),
    )


def menus():
    yield "snd_general_button_generic", effect(0.25, SOFT, (0, bubble("G5", 0.08)), (0, 0.5 * run(MARIMBA, "G4")))
    for number, (name, start, end) in enumerate((("C5", 600, 1800), ("D5", 1900, 700), ("E5", 800, 2400)), 1):
        yield f"snd_level_select_swipe_var_{number:02}", effect(
            0.4, SOFT - 2,
            (0, swish(0.24, start, end, seed=number)),
            (0.1, 0.45 * bubble(name)),
        )
    yield "snd_menu_select_level", effect(
        0.8, PLAIN,
        (0, run(MARIMBA, "G4 C5", 0.07)),
        (0.14, 0.45 * bubbles("C6 G5 E5 C5 G4", 0.06)),
    )
    yield "snd_ingame_level_modal_appear", effect(
        0.8, SOFT,
        (0, swish(0.25, 400, 1300, seed=4)),
        (0.06, 0.5 * run(VIBRAPHONE, "E5 G5", 0.08)),
    )
    yield "snd_ingame_level_modal_button_play", effect(
        0.5, PLAIN,
        (0, bubble("E5")),
        (0, run(MARIMBA, "E5 G5 C6", 0.05)),
    )
    yield "snd_ingame_tutorial_next_step", effect(
        0.7, PLAIN,
        (0, 0.7 * bubble("D5")),
        (0, run(CELESTA, "D5 G5", 0.1)),
    )


def play():
    # "Ready" asks on the dominant, and "Groove" answers on the tonic 1.2 s later.
    yield "snd_ingame_message_ready", effect(
        1.1, PLAIN,
        (0, 0.7 * swish(0.35, 1800, 600, seed=5)),
        (0.15, run(MARIMBA, "G4 B4")),
        (0.4, run(MARIMBA, "B4 D5")),
        (0.4, 0.6 * run(PIZZICATO, "G3")),
    )
    yield "snd_ingame_message_groove", effect(
        0.8, PROUD,
        (0, run(STEEL_DRUM, "E5 G5 C6", 0.02)),
        (0, run(PIZZICATO, "C3 C4")),
        (0.06, 0.3 * run(GLOCKENSPIEL, "G5 C6", 0.06)),
    )
    # A puzzled "uh-oh", low and round, and nothing like a piano.
    for number, (first, second) in enumerate((("G4", "E4"), ("F4", "D4"), ("E4", "C4")), 1):
        high, low = hertz(key(first)), hertz(key(second))
        yield f"snd_ingame_wrong_gloop_var_{number:02}", effect(
            0.5, PLAIN,
            (0, glide(0.8 * high, high, 0.12)),
            (0.12, glide(1.25 * low, low, 0.32, wobble=0.035)),
        )
    # The clock's ticks rise and crowd together as time runs out.
    for number, name in enumerate(("G5", "A5", "B5"), 1):
        tick = faded(run(MARIMBA, name), 0.11, 0.08)
        yield f"snd_ingame_time_countdown_{number:02}", effect(
            0.55, SOFT + number,
            (0, 0.5 * strike(DRUMS, WOOD_BLOCK)),
            *((0.11 * repeat, tick) for repeat in range(number)),
        )
    # Starts together with the losing jingle, which leaves it room.
    yield "snd_ingame_times_up", effect(
        0.8, PLAIN,
        (0, run(GLOCKENSPIEL, "C6 G5 C6 G5 C6 G5", 0.055, held=0.1)),
        (0, run(MARIMBA, "C4")),
    )
    yield "snd_endlevel_game_over", effect(
        2.4, PLAIN + 1,
        (0, 0.3 * bubbles("G5 E5 C5", 0.12)),
        (0.42, run(MARIMBA, "G4 F4 D#4 D4", 0.21)),
        (0.42, 0.6 * run(PIZZICATO, "C3 G2 C3", 0.42)),
        (1.26, 0.5 * run(VIBRAPHONE, "G3 C4 D#4", 0.03, held=0.8)),
    )
    # Opens softly under the tune's last note, and arrives as the banner springs up.
    yield "snd_endlevel_gamewon", effect(
        2.6, PROUD + 1,
        (0, 0.35 * run(HARP, "C4 E4 G4 C5 E5 G5", 0.06)),
        (0.4, run(STEEL_DRUM, "C5 E5 G5", 0.12, held=0.12)),
        (0.76, 0.7 * run(STEEL_DRUM, "F5 A5", held=0.15)),
        (1.0, 0.7 * run(STEEL_DRUM, "G5 B5", held=0.12)),
        (1.12, 0.7 * run(STEEL_DRUM, "E5 G5 C6", held=0.9)),
        (0.4, 0.8 * run(PIZZICATO, "C3 F3 C3", 0.36)),
        (1.12, 0.25 * run(GLOCKENSPIEL, "G5 C6 E6 G6", 0.08, held=0.8)),
    )


def results():
    # The counter runs for half a second.
    yield "snd_results_score_counting", effect(
        0.8, SOFT,
        (0, run(MARIMBA, "C5 D5 E5 G5 E5 G5 A5 C6 D6 E6", 0.05, held=0.05)),
    )
    # The stars light 0.2 s apart and climb one chord, whose bells ring on together.
    for name, length, level, bell, sparkle in (
        ("one_star", 0.9, SOFT, "C5", "C6"),
        ("two_stars", 1.0, SOFT + 1, "E5", "C6 E6"),
        ("three_stars", 1.6, PLAIN, "G5", "E6 G6 C7"),
    ):
        yield f"snd_ingame_results_get_{name}", effect(
            length, level,
            (0, run(VIBRAPHONE, bell, held=0.6)),
            (0, 0.5 * bubble(bell)),
            (0.02, 0.6 * run(CELESTA, sparkle, 0.06, held=0.6)),
        )
    yield "snd_results_new_best", effect(
        1.8, PROUD,
        (0, 0.5 * run(HARP, "G4 A4 C5 D5 E5 G5 A5 B5", 0.05)),
        (0.4, run(CELESTA, "C6 G5 C6 E6", 0.1, held=0.6)),
        (0.4, 0.5 * run(VIBRAPHONE, "C5 E5 G5", held=1.0)),
    )
    yield "snd_results_button_share_pops", effect(0.45, SOFT, (0, bubbles("A5 E6", 0.08)))
    yield "snd_results_button_next_level", effect(
        0.8, PLAIN,
        (0, run(MARIMBA, "G4 A4 B4", 0.06)),
        (0.18, run(STEEL_DRUM, "C5")),
        (0.18, 0.6 * bubble("C6")),
    )


def sounds():
    for group in (title, menus, play, results):
        yield from group()
