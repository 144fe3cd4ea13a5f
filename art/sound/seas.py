"""The two sea loops. They have no key, since tunes in any key are played over them."""

import numpy as np

import piano
from audio import at_loudness, filtered, looped, mix, noise, panned, reverberated, stereo, times
from instruments import glide

LENGTH = 24
# About 10 dB under play, so that the water is heard between the notes.
DEEP, SURFACE = piano.LOUDNESS - 8.5, piano.LOUDNESS - 8


def tide(cycles, phase):
    """Rises and falls between 0 and 1, a whole number of times in the loop."""
    return stereo(0.5 + 0.5 * np.sin(2 * np.pi * (cycles * times(LENGTH) / LENGTH + phase)))


def bubble_trails(count, lowest, highest, seed):
    chance = np.random.default_rng(seed)
    parts = []
    for trail in range(count):
        start = (trail + chance.uniform(0, 0.7)) * LENGTH / count
        pitch, place = chance.uniform(lowest, highest), chance.uniform(-0.8, 0.8)
        for _ in range(chance.integers(2, 7)):
            bubble = glide(0.5 * pitch, pitch, chance.uniform(0.04, 0.09))
            parts.append((start, panned(bubble * chance.uniform(0.3, 1), place)))
            start += chance.uniform(0.05, 0.17)
            pitch *= chance.uniform(0.92, 1.25)
    return looped(reverberated(filtered(mix(*parts), "lowpass", 2500), 0.7, 1.8), LENGTH)


def deep_sea():
    depth = noise(LENGTH, 55, 190, seed=1) * (0.65 + 0.35 * tide(3, 0.1))
    current = noise(LENGTH, 220, 600, seed=2) * (0.1 + 0.35 * tide(2, 0.6) * tide(5, 0.3))
    fizz = 0.02 * noise(LENGTH, 1500, 5000, seed=6)
    return at_loudness(depth + current + fizz + 3.5 * bubble_trails(11, 350, 800, seed=3), DEEP)


def wave(length, seed):
    """Gathers, breaks at a third of its length and drains away as foam."""
    progress = times(length) / length
    body = np.sin(np.pi * progress**0.6) ** 4
    foam = np.sin(np.pi * progress**0.85) ** 4
    return noise(length, 140, 1000, seed) * stereo(body) + 0.4 * noise(length, 1200, 4500, seed + 1) * stereo(foam)


def surface():
    # Start, length, strength and place.
    waves = ((0, 8, 1.0, -0.3), (5.5, 7, 0.7, 0.4), (11, 9, 0.95, 0.0), (17.5, 8, 0.75, -0.4))
    surf = mix(*((start, panned(strength * wave(length, 10 * number), place))
                 for number, (start, length, strength, place) in enumerate(waves, 1)))
    distance = 0.25 * noise(LENGTH, 90, 1400, seed=4)
    return at_loudness(looped(surf, LENGTH) + distance + 0.5 * bubble_trails(8, 700, 1300, seed=5), SURFACE)


def cut_at_rest(loop):
    """Turns a loop to start where its wave is nearest to zero: the encoder smears a step at either end into a click."""
    motion = np.convolve(np.sum(loop**2, axis=1), np.ones(16), "valid")
    return np.roll(loop, -(np.argmin(motion) + 8), axis=0)


def sounds():
    yield "bg_ingame_deepsea_loop", cut_at_rest(deep_sea())
    yield "bg_results_ocean_loop", cut_at_rest(surface())
