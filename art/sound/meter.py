"""An EBU R128 meter: ffmpeg's ebur128 filter, fed stereo frames."""

import re
import subprocess

import numpy as np

from audio import RATE, decibels, rms


def r128(sound, rate=RATE):
    """Integrated loudness (LUFS) and true peak (dBTP) of stereo frames."""
    result = subprocess.run(
        ["ffmpeg", "-hide_banner", "-nostats", "-f", "f32le", "-ar", str(rate), "-ac", "2", "-i", "pipe:",
         "-af", "ebur128=peak=true", "-f", "null", "-"],
        input=np.ascontiguousarray(sound, np.float32).tobytes(), capture_output=True, check=True,
    )  # fmt: skip
    summary = result.stderr.decode().rpartition("Summary:")[2]
    integrated = float(re.search(r"I:\s+(-?[\d.]+|-inf) LUFS", summary).group(1))
    peak = float(re.search(r"Peak:\s+(-?[\d.]+|-inf) dBFS", summary).group(1))
    return integrated, peak


def rms_level(sound):
    """The level of the whole sound, in dB below a full-scale square wave."""
    return decibels(rms(sound))
