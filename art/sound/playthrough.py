"""Plays from the title to the end of level 1-1 through gloop-drive, recording the mix, and tells when each part began."""

import json
import subprocess
import tempfile
from pathlib import Path

import numpy as np
from scipy.io import wavfile

STEP = 50
# A casual player, who finds the next right gloop in about half a second.
TAP_GAP = 500
LIMIT = 120_000


class Drive:
    def __init__(self, program, folder, wav):
        self.process = subprocess.Popen(
            [str(program), "--data-dir", str(folder), "--seed", "1", "--clock", "1767225600", "--wav", str(wav)],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True,
        )  # fmt: skip

    def send(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        answer = json.loads(self.process.stdout.readline())
        if "error" in answer:
            raise SystemExit(f"gloop-drive: {command}: {answer['error']}")
        return answer

    def state(self):
        return self.send("state")

    def wait_until(self, what, condition):
        for _ in range(LIMIT // STEP):
            state = self.state()
            if condition(state):
                return state
            self.send(f"wait {STEP}")
        raise SystemExit(f"gloop-drive: waited in vain for {what}.")

    def press(self, button):
        def reachable(state):
            return any(button in (spot["id"], spot["label"]) for spot in state["buttons"])

        state = self.wait_until(button, reachable)
        spot = next(spot for spot in state["buttons"] if button in (spot["id"], spot["label"]))
        self.send(f"tap {spot['x']} {spot['y']}")

    def close(self):
        self.process.stdin.close()
        self.process.wait()


def screen(state):
    stack = state["underwater"] or state["surface"]
    return stack[-1] if stack else ""


def fits(gloop, goal):
    colour, shape = gloop["color"] == goal["color"], gloop["shape"] == goal["shape"]
    return {"Color": colour, "Shape": shape, "ColorOrShape": colour or shape, "ColorAndShape": colour and shape}[
        goal["kind"]
    ]


def playing(state):
    return state["play"] is not None and state["play"]["active"] and not state["play"]["paused"]


def record(program):
    """The mix as stereo frames from -1 to 1, its rate, and the times in ms at which the title, the cards under water,
    play and the results began, at which the recording ended, and between which the sea played alone."""
    with tempfile.TemporaryDirectory() as folder:
        wav = Path(folder) / "mix.wav"
        drive = Drive(program, Path(folder) / "documents", wav)
        marks = {"title": 0}
        drive.wait_until("the title", lambda state: screen(state) == "ContentHome")
        drive.send("wait 3000")
        drive.press("btPlay")
        drive.wait_until("the level selection", lambda state: screen(state) == "ContentLevelSelection")
        drive.send("wait 1500")
        drive.press("01")
        marks["cards"] = drive.wait_until(
            "the cards", lambda state: screen(state) in ("ContentTutorial", "ContentPreGame")
        )["time"]
        # A reader takes a few seconds over each card.
        while (state := drive.state()) and screen(state) == "ContentTutorial":
            drive.send("wait 3000")
            drive.send("tap 160 240")
            drive.send("wait 500")
        # Once the card's own sound has died away, the sea plays alone.
        drive.wait_until("the pre-level card", lambda state: screen(state) == "ContentPreGame")
        drive.send("wait 1500")
        marks["sea"] = drive.state()["time"]
        drive.send("wait 2500")
        marks["sea_end"] = drive.state()["time"]
        drive.press("btPlay")
        marks["play"] = drive.wait_until("the first wave", playing)["time"]
        next_tap = marks["play"] + TAP_GAP
        while playing(state := drive.state()):
            right = [gloop for gloop in state["play"]["gloops"] if fits(gloop, state["play"]["goal"])]
            if right and state["time"] >= next_tap:
                drive.send(f"tap {right[0]['x']} {right[0]['y']}")
                next_tap = state["time"] + TAP_GAP
            else:
                drive.send(f"wait {STEP}")
        marks["results"] = state["time"]
        drive.wait_until("the results", lambda state: screen(state).startswith("ContentGameOver"))
        drive.send("wait 6000")
        marks["end"] = drive.state()["time"]
        drive.close()
        rate, sound = wavfile.read(wav)
    if sound.dtype == np.int16:
        sound = sound / 32768
    return np.asarray(sound, float), rate, marks
