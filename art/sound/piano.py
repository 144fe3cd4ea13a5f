"""The 24 notes of the tunes, from middle C upwards, each short and long."""

import functools

import numpy as np

from audio import (
    RATE, at_loudness, equalised, faded, filtered, frames, gain, hertz, key, limited, onset, reverberated,
    stereo, times,
)  # fmt: skip
from instruments import PIANO, strike

NOTE_COUNT = 24
VELOCITY = 84
# The loudness that every other sound is set by. Play, two notes a second over the sea, comes to about -16.5 LUFS, and
# ten long notes struck 0.15 s apart, all ringing together, peak just under -1 dBTP.
LOUDNESS = -16.5
# How far a note's attack may rise above its loudness. The limiter takes 1 to 3 dB off the hammer's first milliseconds,
# which leaves the note's body louder beside its peak; a harder limit would raise the body further and ten notes with it.
CREST = 7
LEAD_IN = 0.001
TAIL_TILT = 10
LONGEST = 2.2
# The harmonics whose levels are evened, alone or in groups.
HARMONIC_GROUPS = ((2,), (3,), (4, 5), (6, 7, 8), (9, 10, 11, 12), tuple(range(13, 21)))
# Each of the piano's samples serves two or three keys. Each key's colour and decay are drawn to the line that runs
# through all 24, within these bounds in dB, so that no sample's keys stand out.
COLOUR_RANGE = 12
DECAY_RANGE = 10
ENVELOPE_STEP = 0.02


def file_name(number, long):
    return f"snd_piano_nota_{'longa_' if long else ''}{number:02}"


def midi_key(number):
    return key("C4") + number - 1


def dry(number, length):
    """The key struck and held, from its attack on, in one channel."""
    sound = filtered(strike(PIANO, midi_key(number), length, VELOCITY), "highpass", 150)
    # One microphone: the two stand apart, and added together they would cancel some keys' harmonics and not others'.
    sound = sound[max(onset(sound) - frames(LEAD_IN), 0) :, 0].copy()
    sound[: frames(LEAD_IN)] *= np.linspace(0, 1, frames(LEAD_IN))
    return sound


def in_room(number, length):
    """The key as it sounds in the room. The room's echo colours each key's harmonics a little differently."""
    return reverberated(stereo(dry(number, length)), 0.16, 1.2)[:, 0]


def harmonics(samples, number):
    """The level of each group of harmonics in the note's first half second, in dB beside the fundamental."""
    part = samples[frames(0.02) : frames(0.5)]
    size = 1 << 18
    spectrum = np.abs(np.fft.rfft(part * np.hanning(len(part)), size)) ** 2
    bins = np.fft.rfftfreq(size, 1 / RATE)
    fundamental = hertz(midi_key(number))

    def energy(rank):
        # The partials of a string lie a little sharp of whole multiples, more so the higher they are.
        return spectrum[np.abs(bins - rank * fundamental) < 0.04 * fundamental].max()

    levels = [np.mean([energy(rank) for rank in group]) for group in HARMONIC_GROUPS]
    return 10 * np.log10(np.array(levels) / energy(1))


def envelope(samples):
    """The note's level every `ENVELOPE_STEP` seconds, in dB beside its first tenth of a second. It is smoothed over a
    quarter of a second, so that the beats of the strings stay."""
    step = frames(ENVELOPE_STEP)
    count = len(samples) // step
    energy = np.mean(samples[: count * step].reshape(count, step) ** 2, axis=1)
    smooth = np.convolve(np.pad(energy, 6, mode="edge"), np.ones(13) / 13, "valid")
    levels = 10 * np.log10(np.maximum(smooth, 1e-18))
    return levels - levels[: round(0.1 / ENVELOPE_STEP)].max()


def towards_line(figures, bound):
    """For each key, what brings its figures to the line fitted through all keys' figures, limited to a bound."""
    numbers = np.arange(1, NOTE_COUNT + 1)
    slope, offset = np.polyfit(numbers, figures, 1)
    return np.clip(slope * numbers[:, None] + offset - figures, -bound, bound)


@functools.cache
def corrections():
    """For each key: the levels of its harmonics, and its level over time, that make it match its neighbours."""
    struck = [in_room(number, LONGEST) for number in range(1, NOTE_COUNT + 1)]
    colours = towards_line(np.array([harmonics(samples, number) for number, samples in enumerate(struck, 1)]),
                           COLOUR_RANGE)  # fmt: skip
    shortest = min(len(samples) for samples in struck)
    envelopes = np.array([envelope(samples[:shortest]) for samples in struck])
    return colours, towards_line(envelopes, DECAY_RANGE)


def evened(samples, number):
    """The key's note with the colour and decay of the line through all keys."""
    colour, decay = (figures[number - 1] for figures in corrections())
    # Each group's level is set at its middle, and the fundamental keeps its own.
    ranks = [1] + [np.mean(group) for group in HARMONIC_GROUPS]
    samples = equalised(samples[:, None], np.array(ranks) * hertz(midi_key(number)), [0, *colour])[:, 0]
    # The attack is left as it is; the correction of the decay comes in over the first tenth of a second.
    time = times(len(samples) / RATE)
    steps = (np.arange(len(decay)) + 0.5) * ENVELOPE_STEP
    lift = np.interp(time, steps, decay) * np.clip((time - 0.03) / 0.1, 0, 1)
    return samples * gain(lift)


def note(number, long):
    length, fade = (LONGEST, 1.2) if long else (0.62, 0.36)
    sound = faded(stereo(evened(in_room(number, length), number)), length, fade)
    # High strings die away sooner. Tilting the tails, the low ones down and the high ones up, lets every note ring
    # about as long.
    lift = np.interp(times(length), [0.2, 1.2], [0, TAIL_TILT * ((number - 0.5) / NOTE_COUNT - 0.5)])
    sound = limited(at_loudness(stereo(sound[:, 0] * gain(lift)), LOUDNESS), gain(LOUDNESS + CREST))
    # Turned back up by what the limiter took from the loudest fifth of a second, its peaks rise by under a dB.
    return at_loudness(sound, LOUDNESS)[:, 0]


def sounds():
    for long in (False, True):
        for number in range(1, NOTE_COUNT + 1):
            yield file_name(number, long), note(number, long)
