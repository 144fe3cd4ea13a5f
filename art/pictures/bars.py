"""The library's stock bars: the track, fills and glass of the loading and life bars, their masks, and the power meter."""

from kit import CORAL, GOLD, INK, MINT, WARM, WHITE, at, bubble, candy, centred, clipped, fade, glint, inked, line, path, pill, rect, rim

TRACK = (204, 30)  # A horizontal bar, outline and all.
WINDOW = (188, 18)  # What shows of its fill: the size of the fills and of the masks.
METER = (32, 204)  # The power meter, standing.

# The layers of a life bar, from the last one lost to the first.
SEGMENTS = {"coral": CORAL, "gold": GOLD, "mint": MINT}


def _window(width, height):
    return pill(width, height, min(width, height) / 2)


def track(width, height):
    """A deep trough in a pale rim, on a soft shadow."""
    outer, inner = _window(width - 3, height - 3), _window(width - 11, height - 11)
    shadow = at(0, 2.5, path(outer, INK, opacity=0.28))
    return (shadow + inked(outer, fade(WHITE, "#9be2ff"), 2) + path(inner, fade("#1a1670", "#2f4fc4"))
            + rim(inner, 0, 3, "#0b0840", 0.75))


def fill(material, width, height):
    """A glossy liquid as long as the window. Its ends are square: the mask rounds them."""
    light, body, shade = material
    box = f"M{-width / 2} {-height / 2}h{width}v{height}h{-width}Z"
    sheen = at(0, -height * 0.22, path(_window(width - 10, height * 0.3), WHITE, opacity=0.5))
    front = line(f"M{width / 2 - 1} {-height / 2}v{height}", shade, 2)
    fizz = "".join(bubble(x, y, r, 0.55) for x, y, r in
                   ((-width * 0.36, 3, 2.2), (-width * 0.18, -1, 1.5), (width * 0.05, 3.2, 2), (width * 0.3, 0, 1.6)))
    return clipped(box, path(box, fade(light, body, shade)), sheen, fizz, front)


def glass(width, height):
    """What lies over the fill: the window's ink edge and a gleam from the upper left."""
    window = _window(width, height)
    gleam = at(-width * 0.08, -height * 0.24, path(_window(width * 0.72, height * 0.22), WHITE, opacity=0.55))
    return clipped(window, rim(window, 0, 2, INK, 0.35), gleam) + glint(-width / 2 + 11, -height * 0.12, 3.2) + line(
        window, INK, 1.6)


def mask(width, height):
    """White where the fill shows, black around it."""
    return centred(width, height, rect(-width / 2, -height / 2, width, height, "#000000"),
                   path(_window(width - 1, height - 1), WHITE))


def meter(width, height):
    """A standing trough from calm to full power, with a tick at every tenth."""
    outer, inner = _window(width - 3, height - 3), _window(width - 11, height - 11)
    scale = fade(MINT[0], MINT[1], GOLD[1], WARM[1], CORAL[1])
    ticks = "".join(line(f"M{-width / 2 + 7} {y}h5M{width / 2 - 12} {y}h5", WHITE, 1.4, opacity=0.8)
                    for y in (-height / 2 + 6 + i * (height - 12) / 10 for i in range(1, 10)))
    sheen = at(-width * 0.14, 0, path(_window(width * 0.16, height - 24), WHITE, opacity=0.45))
    return (at(0, 2.5, path(outer, INK, opacity=0.28)) + inked(outer, fade(WHITE, "#9be2ff"), 2)
            + clipped(inner, path(inner, scale), sheen, ticks, rim(inner, 0, 2.5, INK, 0.45)) + line(inner, INK, 1.4))


def marker(width, height):
    """A warm bead across the meter, with a notch at each end that points at the power."""
    bead = _window(width - 12, height - 3)
    notch = "M0 -5L6 0L0 5Z"
    tips = at(-width / 2 + 1, 0, inked(notch, WHITE, 1.4)) + at(width / 2 - 1, 0, inked(notch, WHITE, 1.4), flip=True)
    return at(0, 1.5, path(bead, INK, opacity=0.3)) + tips + candy(bead, WARM, 1.8, 1.4) + glint(-width / 2 + 12, -2, 2.4)


def sheet():
    w, h = TRACK
    fw, fh = WINDOW
    return {
        "bar_track": centred(w, h, track(w, h)),
        "bar_glass": centred(w, h, glass(fw, fh)),
        "bar_fill_warm": centred(fw, fh, fill(WARM, fw, fh)),
        **{f"bar_fill_{name}": centred(fw, fh, fill(material, fw, fh)) for name, material in SEGMENTS.items()},
        "powerbar_meter": centred(*METER, meter(*METER)),
        "powerbar_marker": centred(52, 18, marker(52, 18)),
    }


def window_mask():
    return mask(*WINDOW)
