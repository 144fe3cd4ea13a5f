"""The voices: sampled instruments played through FluidSynth, and water sounds made from scratch."""

import ctypes
import functools
import os

import numpy as np

from audio import RATE, cents_off, faded, frames, hertz, key, mix, noise, rms, stereo, times

SOUNDFONT = os.environ.get("SOUNDFONT", "/usr/share/sounds/sf2/FluidR3_GM.sf2")
# Its grand piano has a sample for every second key, all from one instrument, where the Fluid piano changes colour at
# every fourth.
PIANO_SOUNDFONT = os.environ.get("PIANO_SOUNDFONT", "/usr/share/sounds/sf2/MuseScore_General_Full.sf2")

# General MIDI (bank, program) pairs, and for the piano its soundfont.
PIANO = (0, 0, PIANO_SOUNDFONT)
CELESTA = (0, 8)
GLOCKENSPIEL = (0, 9)
VIBRAPHONE = (0, 11)
MARIMBA = (0, 12)
GUITAR = (0, 24)
BASS = (0, 32)
PIZZICATO = (0, 45)
HARP = (0, 46)
FLUTE = (0, 73)
STEEL_DRUM = (0, 114)
DRUMS = (128, 0)

# Keys of the drum kit.
KICK, RIM, HIGH_CONGA, LOW_CONGA, SHAKER, WOOD_BLOCK = 36, 37, 62, 64, 70, 76

RELEASE = 0.6
BEND_CENTRE, BEND_PER_CENT = 8192, 8192 / 200
# The samples of these lie up to a third of a semitone off, which would sour the chords.
OUT_OF_TUNE = (BASS, PIZZICATO, STEEL_DRUM)


class Sampler:
    """Plays one dry note at a time."""

    def __init__(self):
        self.library = fluid = ctypes.CDLL("libfluidsynth.so.3")
        fluid.new_fluid_settings.restype = fluid.new_fluid_synth.restype = ctypes.c_void_p
        settings = ctypes.c_void_p(fluid.new_fluid_settings())
        fluid.fluid_settings_setnum(settings, b"synth.sample-rate", ctypes.c_double(RATE))
        fluid.fluid_settings_setint(settings, b"synth.reverb.active", 0)
        fluid.fluid_settings_setint(settings, b"synth.chorus.active", 0)
        self.synth = ctypes.c_void_p(fluid.new_fluid_synth(settings))
        self.fonts = {}

    def font(self, path):
        if path not in self.fonts:
            self.fonts[path] = self.library.fluid_synth_sfload(self.synth, path.encode(), 1)
            if self.fonts[path] < 0:
                raise SystemExit(
                    f"Cannot load {path}: install fluid-soundfont-gm and musescore-general-soundfont-lossless, "
                    "or set SOUNDFONT and PIANO_SOUNDFONT."
                )
        return self.fonts[path]

    def play(self, instrument, midi_key, held, velocity, cents=0):
        bank, program, *path = instrument
        self.library.fluid_synth_program_select(self.synth, 0, self.font(path[0] if path else SOUNDFONT), bank, program)
        self.library.fluid_synth_pitch_bend(self.synth, 0, round(BEND_CENTRE + cents * BEND_PER_CENT))
        self.library.fluid_synth_noteon(self.synth, 0, midi_key, velocity)
        body = self.record(held)
        self.library.fluid_synth_noteoff(self.synth, 0, midi_key)
        tail = self.record(RELEASE)
        # What still rings must not reach the next note.
        self.library.fluid_synth_all_sounds_off(self.synth, 0)
        self.record(0.05)
        return faded(np.concatenate([body, tail]), held + RELEASE, RELEASE / 2)

    def record(self, seconds):
        sound = np.zeros((frames(seconds), 2), np.float32)
        buffer = sound.ctypes.data_as(ctypes.c_void_p)
        self.library.fluid_synth_write_float(self.synth, len(sound), buffer, 0, 2, buffer, 1, 2)
        return sound


@functools.cache
def sampler():
    return Sampler()


@functools.cache
def strike(instrument, midi_key, held=0.3, velocity=90):
    """One note with a peak of 1, centred, so that the recipes alone decide balance and place."""
    error = 0
    if instrument in OUT_OF_TUNE:
        error = cents_off(sampler().play(instrument, midi_key, 0.5, velocity), hertz(midi_key))
    # A larger error means that another partial was taken for the fundamental.
    sound = sampler().play(instrument, midi_key, held, velocity, -error if abs(error) < 50 else 0)
    sound = sound / [rms(sound[:, 0]), rms(sound[:, 1])]
    return sound / np.abs(sound).max()


def run(instrument, names, step=0.0, held=0.3):
    """Notes `step` seconds apart; with no step, a chord."""
    return mix(*((index * step, strike(instrument, key(name), held)) for index, name in enumerate(names.split())))


def glide(start, end, length, wobble=0.0):
    """A round tone that slides from one frequency to another as it dies away."""
    time = times(length)
    pitch = end * (start / end) ** np.exp(-9 * time / length) * (1 + wobble * np.sin(2 * np.pi * 14 * time))
    phase = 2 * np.pi * np.cumsum(pitch) / RATE
    envelope = np.minimum(time / 0.004, 1) * np.exp(-3.5 * time / length)
    return faded(stereo((np.sin(phase) + 0.12 * np.sin(2 * phase)) * envelope), length, length / 3)


def bubble(name, length=0.1):
    """A bubble's pitch rises as it nears the surface; this one arrives on the named note."""
    return glide(0.55 * hertz(key(name)), hertz(key(name)), length)


def bubbles(names, step):
    return mix(*((index * step, bubble(name)) for index, name in enumerate(names.split())))


def swish(length, start, end, seed):
    """Water pushed aside: a swell of noise whose colour moves from one frequency to another."""
    progress = times(length) / length
    first, second = (noise(length, centre / 1.4, centre * 1.4, seed + centre) for centre in (start, end))
    swell = np.sin(np.pi * progress**0.7) ** 2
    return 0.25 * (first * stereo(swell * (1 - progress)) + second * stereo(swell * progress))
