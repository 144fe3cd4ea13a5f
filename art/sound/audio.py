"""Shaping and mixing. A sound is an array of stereo frames; times are in seconds and levels in dB below full scale."""

import numpy as np
from scipy import signal

RATE = 44100
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def key(name):
    """The MIDI key of a note such as "C4" (middle C) or "F#5"."""
    return 12 * (int(name[-1]) + 1) + SEMITONES[name[0]] + name.count("#")


def hertz(midi_key):
    return 440 * 2 ** ((midi_key - 69) / 12)


def frames(seconds):
    return round(seconds * RATE)


def times(seconds):
    return np.arange(frames(seconds)) / RATE


def gain(level):
    return 10 ** (level / 20)


def decibels(amplitude):
    return 20 * np.log10(np.maximum(amplitude, 1e-9))


def rms(sound):
    return np.sqrt(np.mean(sound**2))


def stereo(samples):
    return np.column_stack([samples, samples])


def panned(sound, position):
    """Moves a sound towards the left (-1) or the right (1)."""
    return sound * np.sqrt([1 - position, 1 + position])


def mix(*parts):
    """Adds up (start, sound) pairs."""
    result = np.zeros((max(frames(start) + len(sound) for start, sound in parts), 2))
    for start, sound in parts:
        result[frames(start) : frames(start) + len(sound)] += sound
    return result


def faded(sound, length, fade):
    """Cuts or pads a sound to a length, of which the last `fade` seconds die away."""
    result = mix((0, sound), (length, np.zeros((0, 2))))[: frames(length)]
    result[-frames(fade) :] *= stereo(np.cos(np.linspace(0, np.pi / 2, frames(fade))) ** 2)
    return result


def looped(sound, length):
    """Folds whatever rings past the length back onto the start, so that the end runs into the beginning."""
    size = frames(length)
    return np.pad(sound, ((0, -len(sound) % size), (0, 0))).reshape(-1, size, 2).sum(axis=0)


def filtered(sound, kind, cutoff):
    return signal.sosfilt(signal.butter(2, cutoff, kind, fs=RATE, output="sos"), sound, axis=0)


def noise(length, low, high, seed):
    """Pink noise between two frequencies. It is made from its spectrum, so it repeats without a seam."""
    frequency = np.maximum(np.fft.rfftfreq(frames(length), 1 / RATE), 1e-3)
    shape = 1 / np.sqrt(frequency * (1 + (low / frequency) ** 6) * (1 + (frequency / high) ** 4))
    phases = np.random.default_rng(seed).random((len(frequency), 3))
    left, right, shared = np.fft.irfft(shape * np.exp(2j * np.pi * phases.T), frames(length))
    sound = np.column_stack([left + shared, right + shared])
    return sound / rms(sound)


def reverberated(sound, wet, decay=1.0):
    """Puts a sound in a soft room whose echo falls by 60 dB in `decay` seconds."""
    time = times(decay)
    room = np.random.default_rng(1).standard_normal((len(time), 2))
    room = filtered(filtered(room, "lowpass", 4500), "highpass", 250)
    room *= stereo(gain(-60 * time / decay) * np.minimum(time / 0.025, 1))
    # At unit gain in its pass band, `wet` is about the echo's share of the level.
    room /= np.sqrt(np.sum(room**2, axis=0) * RATE / (2 * 4500))
    return mix((0, sound), (0.008, wet * signal.fftconvolve(sound, room, axes=0)))


def loudness(sound):
    """The level of the loudest fifth of a second, about as long as the ear takes to judge it."""
    window = frames(0.2)
    energy = np.cumsum(np.pad(np.mean(sound**2, axis=1), (1, window)))
    return decibels(np.sqrt(np.max(energy[window:] - energy[:-window]) / window))


def at_loudness(sound, level):
    return sound * gain(level - loudness(sound))


def cents_off(sound, expected):
    """How far the lowest strong partial lies from the expected frequency."""
    samples = sound[frames(0.03) : frames(0.5)].mean(axis=1)
    size = 1 << 20
    spectrum = np.abs(np.fft.rfft(samples * np.hanning(len(samples)), size))
    lowest = np.argmax(spectrum > 0.25 * spectrum.max())
    partial = lowest + np.argmax(spectrum[lowest : round(1.1 * lowest) + 1])
    return 1200 * np.log2(partial * RATE / size / expected)


def onset(sound):
    """The first frame that reaches a tenth of the peak."""
    height = np.abs(sound).max(axis=1)
    return int(np.argmax(height >= 0.1 * height.max()))


def equalised(sound, frequencies, levels):
    """Raises or lowers each frequency by its level, and those between by a level between, without delaying the sound.
    Below the first frequency and above the last the levels hold."""
    grid = np.linspace(0, RATE / 2, 4097)
    wanted = np.interp(np.log(np.maximum(grid, 1)), np.log(frequencies), levels)
    # A minimum-phase filter keeps the square root of the response that it is made from.
    response = signal.firwin2(4097, grid, gain(2 * wanted), fs=RATE)
    return signal.fftconvolve(sound, signal.minimum_phase(response)[:, None], axes=0)[: len(sound)]


def limited(sound, ceiling, release=0.08, attack=0.002):
    """Turns a sound down for as long as its peaks would pass the ceiling, starting before they arrive."""
    height = np.maximum(np.abs(sound).max(axis=1), 1e-9)
    needed = np.minimum(1, ceiling / height)
    # Backward, the gain falls ahead of a peak, by `down` a frame at most; forward, it climbs back by `up` at most.
    down, up = 1 / frames(attack), 1 / frames(release)
    steps = np.arange(len(needed))
    ahead = np.minimum.accumulate((needed + steps * down)[::-1])[::-1] - steps * down
    level = np.minimum(np.minimum.accumulate(ahead - steps * up) + steps * up, 1)
    return sound * level[:, None]
