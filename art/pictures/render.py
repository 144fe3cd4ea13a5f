"""Renders every picture and skeleton into assets/. Arguments keep it to the files whose paths hold one of them."""

import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import bars
import cards
import controls
import gloops
import maps
import menus
import play
import seas
import surface
import title
import tutorial
from sheets import RESOLUTIONS, write_image, write_json, write_sheet
from skeletons import skeleton

ASSETS = Path(__file__).resolve().parents[2] / "assets"


def _sheet(frames):
    return lambda stem: write_sheet(stem, frames)


def _trimmed_sheet(frames, but=()):
    return lambda stem: write_sheet(stem, frames, frames.keys() - set(but))


def _image(picture, resolutions):
    return lambda stem: write_image(stem, picture, resolutions)


def _skeleton(shape):
    return lambda stem: write_json(skeleton(shape), stem.with_suffix(".json"))


def _mask(picture):
    """The bars name their masks without an extension, so the files have none."""
    def write(stem):
        write_image(stem, picture, RESOLUTIONS)
        for suffix in RESOLUTIONS:
            stem.with_name(f"{stem.name}{suffix}.png").replace(stem.with_name(f"{stem.name}{suffix}"))
    return write


def catalogue():
    """What writes each resource, by its path without suffix."""
    return {
        "ContentTutorial/ContentTutorial": _sheet(tutorial.sheet()),
        "Background/Background": _trimmed_sheet(surface.sheet()),
        **{f"Background/{name}": _sheet(frames) for name, frames in surface.water_sheets().items()},
        "General/General": _sheet(menus.general()),
        "General/Tiles": _sheet(cards.box_frames() | {"bgmenus_sky": surface.sky()}),
        "General/Bars": _sheet(bars.sheet()),
        "General/mask_loading_bar": _mask(bars.window_mask()),
        "General/mask_life_bar": _mask(bars.window_mask()),
        "ScreenHome/ScreenHome": _sheet(title.sheet()),
        "ContentSettings/ContentSettings": _sheet(menus.settings()),
        "ScreenLevelSelection/ScreenLevelSelection": _sheet(menus.level_selection()),
        "ContentPreGame/ContentPreGame": _trimmed_sheet(menus.pre_game()),
        "ContentPreGame/ProductCell": _sheet(menus.product_cell()),
        "ContentPause/ContentPause": _trimmed_sheet(menus.pause()),
        "ContentGameOverLevelWin/ContentGameOverLevelWin": _sheet(menus.level_won()),
        "ContentGameOverLevelLose/ContentGameOverLevelLose": _sheet(menus.level_lost()),
        "ContentHud/ContentHud": _trimmed_sheet(play.hud_sheet()),
        "ScreenGame/ScreenGame": _trimmed_sheet(play.sheet(), but=["popup_ready"]),
        "ScreenGame/Gloop": _sheet(play.sparkle_sheet()),
        **{f"ScreenGame/Gloop{shape}": _sheet(gloops.sheet(shape)) for shape in gloops.SPECIES},
        **{f"ScreenGame/gloop_{shape}": _skeleton(shape) for shape in gloops.SPECIES},
        **{f"ScreenGame/Backgrounds/background{number}": _image(sea(), RESOLUTIONS) for number, sea in enumerate(seas.SEAS, 1)},
        "Launch/Default": _image(title.launch_image(480), {"": 2}),
        "Launch/Default-568h@2x": _image(title.launch_image(568), {"": 2}),
        "Launch/Default~iphone": _image(title.launch_image(480), {"": 1}),
        "Launch/Default@2x~iphone": _image(title.launch_image(480), {"": 2}),
        "RKAssets/RKClose_button": _image(menus.close_button(), RESOLUTIONS),
        "RKAssets/RKMapTrackBottom": _image(maps.track(maps.WINDOW[0], maps.TRACK), RESOLUTIONS),
        "RKAssets/RKMapTrackSide": _image(maps.track(maps.TRACK, maps.WINDOW[1]), RESOLUTIONS),
        "RKAssets/RKMapGrip": _image(maps.grip(), RESOLUTIONS),
        "RKAssets/RKMapWindowMask": _image(maps.window_mask(*maps.WINDOW, 18), RESOLUTIONS),
        "RKAssets/RKMapLevel": _image(maps.level_marker(), RESOLUTIONS),
        "RKAssets/DPad": _sheet(controls.sheet()),
        "Icon": _image(title.icon(), {"": 4}),
    }


def main(wanted):
    with ThreadPoolExecutor() as pool:
        jobs = [pool.submit(write, ASSETS / name) for name, write in catalogue().items()
                if not wanted or any(word in name for word in wanted)]
    for job in jobs:
        job.result()


if __name__ == "__main__":
    main(sys.argv[1:])
