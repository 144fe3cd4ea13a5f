"""The 24 notes of the tunes, from middle C upwards, each short and long."""

import numpy as np

from audio import at_loudness, faded, filtered, frames, gain, key, onset, reverberated, stereo, times
from instruments import PIANO, strike

NOTE_COUNT = 24
VELOCITY = 84
# As loud as ten notes can be without clipping when they overlap.
LOUDNESS = -28
LEAD_IN = 0.001
TOP_NOTE_LIFT = 10


def file_name(number, long):
    return f"snd_piano_nota_{'longa_' if long else ''}{number:02}"


def midi_key(number):
    return key("C4") + number - 1


def note(number, long):
    length, fade = (2.2, 1.2) if long else (0.62, 0.36)
    sound = filtered(strike(PIANO, midi_key(number), length, VELOCITY), "highpass", 150)
    sound = sound[max(onset(sound) - frames(LEAD_IN), 0) :].copy()
    sound[: frames(LEAD_IN)] *= stereo(np.linspace(0, 1, frames(LEAD_IN)))
    sound = faded(reverberated(sound, 0.16, 1.2), length, fade)
    # High strings die away sooner; lifting their tails lets every note ring about as long.
    lift = np.interp(times(length), [0.2, 1.2], [0, TOP_NOTE_LIFT * number / NOTE_COUNT])
    # One channel only: the piano's two are so far out of phase that some notes would nearly cancel in a single speaker.
    return at_loudness(stereo(sound[:, 0] * gain(lift)), LOUDNESS)[:, 0]


def sounds():
    for long in (False, True):
        for number in range(1, NOTE_COUNT + 1):
            yield file_name(number, long), note(number, long)
