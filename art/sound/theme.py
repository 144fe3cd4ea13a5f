"""The menu theme: a calypso in C, of three strains of eight bars (tune, bridge, tune with bells)."""

import numpy as np

import piano
from audio import at_loudness, filtered, key, looped, mix, panned, reverberated
from instruments import (
    BASS, CELESTA, DRUMS, FLUTE, GUITAR, HIGH_CONGA, KICK, LOW_CONGA, MARIMBA, RIM, SHAKER, STEEL_DRUM,
    bubbles, strike,
)  # fmt: skip

# Times and lengths in this file are counted in eighth notes.
EIGHTH = 30 / 112
BAR = 8
STRAIN = 8 * BAR
LOUDNESS = piano.LOUDNESS + 2.5

# A bar to a line. A note lasts one eighth unless its length follows a colon; "-" is a rest.
TUNE = """
    E5 G5:2 E5 C5:2 D5 E5
    A5:3 E5:3 - C5
    F5 A5:2 F5 C5:2 D5 E5
    D5:3 G4:3 -:2
    E5 G5:2 E5 C5:2 E5 G5
    C6:3 A5:3 G5 E5
    F5 A5:2 F5 D5 G5:2 B4
    C5:4 -:4
"""
BRIDGE = """
    A5:3 G5 A5:2 C6:2
    B5:3 G5:3 D5:2
    G5:3 E5 G5:2 B5:2
    A5:3 E5:3 C5:2
    F5:3 E5 F5:2 A5:2
    G5:3 E5:3 C5:2
    D5 F#5:2 A5 C6:2 A5:2
    B5:2 G5:2 F5 D5:2 -
"""
# Bells that answer the tune wherever it holds a note.
ANSWER = """
    -:8
    -:4 C6 E6 C6:2
    -:8
    -:4 B5 D6 G6:2
    -:8
    -:4 E6 C6:3
    -:8
    -:2 G5 C6 E6 G6:3
"""

# A chord for every half bar.
TUNE_CHORDS = "C C  Am Am  F F  G G  C C  Am Am  Dm G  C C"
BRIDGE_CHORDS = "F F  G G  Em Em  Am Am  Dm Dm  C C  D7 D7  G G7"
# The bass's root and fifth, then the guitar's strings.
CHORDS = {
    "C": "C3 G2  G3 C4 E4",
    "Am": "A2 E2  A3 C4 E4",
    "F": "F2 C3  A3 C4 F4",
    "G": "G2 D3  G3 B3 D4",
    "G7": "G2 D3  G3 B3 F4",
    "Dm": "D3 A2  A3 D4 F4",
    "D7": "D3 A2  A3 C4 F#4",
    "Em": "E2 B2  G3 B3 E4",
}


def note(start, instrument, midi_key, length, weight=1.0):
    return start * EIGHTH, weight * strike(instrument, midi_key, 0.9 * length * EIGHTH)


def melody(instrument, score, strain, transpose=0):
    position = strain * STRAIN
    for word in score.split():
        name, _, length = word.partition(":")
        length = int(length or 1)
        if name != "-":
            # Passing notes are played more lightly.
            yield note(position, instrument, key(name) + transpose, length, 1.0 if length > 1 else 0.8)
        position += length


def harmony():
    """For each bar: its start and the keys of its two chords."""
    names = f"{TUNE_CHORDS} {BRIDGE_CHORDS} {TUNE_CHORDS}".split()
    chords = [[key(name) for name in CHORDS[chord].split()] for chord in names]
    return zip(range(0, 3 * STRAIN, BAR), chords[::2], chords[1::2])


def bass():
    for start, first, second in harmony():
        yield note(start, BASS, first[0], 3)
        yield note(start + 3, BASS, first[1], 1, 0.7)
        yield note(start + 4, BASS, second[1 if first == second else 0], 2, 0.85)
        yield note(start + 6, BASS, second[0], 2, 0.8)


def guitar():
    for start, first, second in harmony():
        for offset, chord, length, weight in ((1, first, 1, 0.7), (2, first, 1.5, 1), (5, second, 1, 0.8),
                                              (6, second, 0.7, 0.6), (7, second, 0.7, 0.8)):
            for string, midi_key in enumerate(chord[2:]):
                yield note(start + offset + 0.04 * string, GUITAR, midi_key, length, weight)


def ripples():
    """The marimba's broken chords under the bridge."""
    for start, first, second in harmony():
        if start // STRAIN == 1:
            for offset, string in enumerate((2, 3, 4, 3, 2, 4, 3, 4)):
                yield note(start + offset, MARIMBA, (first if offset < 4 else second)[string] + 12, 1)


def drum(midi_key, weights, first_strain=0):
    """Repeats one bar, given as a weight from 1 to 9 or a dot for each sixteenth note."""
    touch = np.random.default_rng(midi_key)
    for start in range(first_strain * STRAIN, 3 * STRAIN, BAR):
        for sixteenth, weight in enumerate(weights):
            if weight != ".":
                yield note(start + sixteenth / 2, DRUMS, midi_key, 1, int(weight) * touch.uniform(0.85, 1))


def gloops():
    """Bubbles in the breaths between phrases."""
    for start, names in ((3 * BAR + 6, "G5 B5 D6"), (7 * BAR + 4, "C5 E5 G5 C6 G5 C6")):
        yield start * EIGHTH, bubbles(names, EIGHTH / 2)


def sounds():
    # Each player's notes, loudness and place.
    band = (
        (melody(MARIMBA, TUNE, 0), 0, -0.1),
        (melody(FLUTE, BRIDGE, 1), -2, 0.1),
        (melody(STEEL_DRUM, TUNE, 2), -1, 0.1),
        (melody(MARIMBA, TUNE, 2, transpose=-12), -6, -0.3),
        (melody(CELESTA, ANSWER, 2), -7, 0.5),
        (ripples(), -9, -0.4),
        (guitar(), -7, 0.35),
        (bass(), -3, 0),
        (drum(KICK, "9.......7......."), -11, 0),
        (drum(RIM, "......9.....7..."), -19, -0.2),
        (drum(SHAKER, "5.935.935.935.94"), -22, 0.5),
        (drum(HIGH_CONGA, "....8.....6.....", first_strain=1), -17, -0.5),
        (drum(LOW_CONGA, "............7.9.", first_strain=1), -15, -0.4),
        (gloops(), -8, -0.3),
    )
    sound = mix(*((0, panned(at_loudness(mix(*notes), level), place)) for notes, level, place in band))
    sound = filtered(reverberated(sound, 0.22, 1.3), "highpass", 40)
    yield "mus_gloopgroove_menu_theme_loop", at_loudness(looped(sound, 3 * STRAIN * EIGHTH), LOUDNESS)
