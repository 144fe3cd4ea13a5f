"""Turns pictures into files: plain images, and packed sheets with their frame tables."""

import io
import json
import math
import subprocess

import numpy
from PIL import Image

RESOLUTIONS = {"": 1, "-ipad": 2, "-ipadhd": 4}
DRAWN_AT = 4  # Pixels per unit; the smaller resolutions are averaged down from this one.
MARGIN = 2  # Units around each frame that repeat its edge, so that bilinear sampling never meets a neighbour.


def draw(picture):
    png = subprocess.run(["rsvg-convert", "--zoom", str(DRAWN_AT)], input=picture.document().encode(), stdout=subprocess.PIPE, check=True)
    return Image.open(io.BytesIO(png.stdout)).convert("RGBA")


def _save(image, file):
    file.parent.mkdir(parents=True, exist_ok=True)
    opaque = image.getextrema()[3][0] == 255
    (image.convert("RGB") if opaque else image).save(file, optimize=True)


def write_json(data, file):
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(json.dumps(data) + "\n")


def write_image(stem, picture, resolutions):
    image = draw(picture)
    for suffix, factor in resolutions.items():
        _save(image.reduce(DRAWN_AT // factor), stem.with_name(f"{stem.name}{suffix}.png"))


def _pack(frames, margin):
    """Lays the frames on shelves, tallest first. Returns their corners and the size of the texture."""
    cells = {name: (picture.width + 2 * margin, picture.height + 2 * margin) for name, picture in frames.items()}
    limit = max(1.15 * math.sqrt(sum(w * h for w, h in cells.values())), *(w for w, _ in cells.values()))
    corners, x, y, width, height = {}, 0, 0, 0, 0
    for name in sorted(cells, key=lambda name: (-cells[name][1], name)):
        w, h = cells[name]
        if x + w > limit:
            x, y = 0, height
        corners[name] = (x + margin, y + margin)
        x += w
        width, height = max(width, x), max(height, y + h)
    return corners, width, height


def write_sheet(stem, frames, trimmed=()):
    """The frames named in `trimmed` carry the trim fields. A lone frame fills its texture, which can then repeat."""
    margin = MARGIN if len(frames) > 1 else 0
    corners, width, height = _pack(frames, margin)
    names = sorted(frames)
    images = {name: draw(frames[name]) for name in names}
    for suffix, factor in RESOLUTIONS.items():
        texture, records, pad = Image.new("RGBA", (width * factor, height * factor)), [], margin * factor
        for name in names:
            image, (x, y) = images[name].reduce(DRAWN_AT // factor), (value * factor for value in corners[name])
            padded = numpy.pad(numpy.asarray(image), ((pad, pad), (pad, pad), (0, 0)), mode="edge")
            texture.paste(Image.fromarray(padded), (x - pad, y - pad))
            records.append({"x": x, "y": y, "width": image.width, "height": image.height})
            if name in trimmed:
                records[-1] |= {"sourceX": 0, "sourceY": 0, "sourceWidth": image.width, "sourceHeight": image.height}
        _save(texture, stem.with_name(f"{stem.name}-sheet{suffix}.png"))
        write_json({"sheet": {"frames": records, "sheetContentWidth": texture.width, "sheetContentHeight": texture.height},
                    "frameIndex": {name: number for number, name in enumerate(names, 1)}},
                   stem.with_name(f"{stem.name}-sheet{suffix}.json"))
