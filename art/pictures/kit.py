"""The shared drawing kit: the palette, and SVG fragments measured in content units."""

import hashlib
import math
import re
from typing import NamedTuple

INK = "#231c81"
WHITE = "#ffffff"
CARD = "#42d6ff"
FOAM = "#e4fbff"

# A material is (light, body, shade).
WARM = ("#fff04d", "#ff9a14", "#d95c0c")
GOLD = ("#fff9a8", "#ffc21a", "#f08400")
BLUE = ("#74dcff", "#2f86f5", "#2550c8")
VIOLET = ("#cfa6ff", "#8a55f0", "#5a31bd")
MINT = ("#b4ff7a", "#2fcb55", "#14924f")
ROSE = ("#ffb0e2", "#ff4fae", "#c92688")
CORAL = ("#ffa48a", "#ff4747", "#c41f43")
PEARL = ("#f4feff", "#8fe2ff", "#3f9bea")
SLATE = ("#9db4e3", "#6f86c6", "#4a5aa3")

GLOOP_COLOURS = {
    "red": "#ff1e00", "orange": "#ff9100", "yellow": "#fff528", "green": "#23e600",
    "cyan": "#00fff2", "blue": "#3299ff", "purple": "#af50ff", "pink": "#ff23c8",
}
WATER_TINTS = ("#0078c8", "#00979e", "#005cba", "#008278", "#4263c4", "#6056c3")

_definitions = {}


class Picture(NamedTuple):
    width: int
    height: int
    body: str

    def document(self):
        used = sorted(set(re.findall(r"url\(#(\w+)\)", self.body)))
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" '
                f'viewBox="0 0 {self.width} {self.height}" stroke-linejoin="round" stroke-linecap="round">'
                f'<defs>{"".join(_definitions[name] for name in used)}</defs>{self.body}</svg>')


def centred(width, height, *parts):
    """A picture whose parts are drawn around (0, 0)."""
    return Picture(width, height, at(width / 2, height / 2, *parts))


def rgb(colour):
    return [int(colour[i:i + 2], 16) for i in (1, 3, 5)]


def mix(first, second, share):
    return "#" + "".join(f"{round(a + (b - a) * share):02x}" for a, b in zip(rgb(first), rgb(second)))


def tag(name, body="", **attributes):
    text = " ".join(f'{key.replace("_", "-")}="{value}"' for key, value in attributes.items())
    return f"<{name} {text}>{body}</{name}>"


def _define(kind, body, **attributes):
    name = "d" + hashlib.sha1(f"{kind}{body}{attributes}".encode()).hexdigest()[:12]
    _definitions[name] = tag(kind, body, id=name, **attributes)
    return f"url(#{name})"


def _stops(stops):
    """A stop is a colour, spread evenly, or (offset, colour) or (offset, colour, opacity)."""
    rows = [(i / (len(stops) - 1), s) if isinstance(s, str) else s for i, s in enumerate(stops)]
    return "".join(tag("stop", offset=r[0], stop_color=r[1], stop_opacity=(*r, 1)[2]) for r in rows)


def fade(*stops):
    """A gradient from the top of a shape to its bottom."""
    return _define("linearGradient", _stops(stops), x1=0, y1=0, x2=0, y2=1)


def radial(*stops, **geometry):
    return _define("radialGradient", _stops(stops), **geometry)


def group(*parts, **attributes):
    return tag("g", "".join(parts), **attributes)


def at(x, y, *parts, scale=1, turn=0, flip=False, **attributes):
    transform = f"translate({x} {y}) rotate({turn}) scale({-scale if flip else scale} {scale})"
    return group(*parts, transform=transform, **attributes)


def blurred(radius, *parts, **attributes):
    effect = _define("filter", tag("feGaussianBlur", stdDeviation=radius), x="-60%", y="-60%", width="220%",
                     height="220%", color_interpolation_filters="sRGB")
    return group(*parts, filter=effect, **attributes)


def clipped(outline, *parts):
    return group(*parts, clip_path=_define("clipPath", tag("path", d=outline)))


def path(outline, fill, **attributes):
    return tag("path", d=outline, fill=fill, **attributes)


def inked(outline, fill, width=2, **attributes):
    return path(outline, fill, stroke=INK, stroke_width=width, **attributes)


def line(outline, colour, width, **attributes):
    return path(outline, "none", stroke=colour, stroke_width=width, **attributes)


def oval(x, y, rx, ry=None):
    ry = ry or rx
    return f"M{x - rx} {y}a{rx} {ry} 0 1 0 {2 * rx} 0a{rx} {ry} 0 1 0 {-2 * rx} 0Z"


def dot(x, y, radius, fill, **attributes):
    return path(oval(x, y, radius), fill, **attributes)


def rect(x, y, width, height, fill, **attributes):
    return tag("rect", x=x, y=y, width=width, height=height, fill=fill, **attributes)


def pill(width, height, radius):
    """The outline of a rounded rectangle around (0, 0)."""
    w, h, arc = width - 2 * radius, height - 2 * radius, f"a{radius} {radius} 0 0 1"
    return (f"M{-w / 2} {-height / 2}h{w}{arc} {radius} {radius}v{h}{arc} {-radius} {radius}"
            f"h{-w}{arc} {-radius} {-radius}v{-h}{arc} {radius} {-radius}Z")


def polar(radius, degrees):
    """The point at a bearing, clockwise from straight up."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def polygon(points):
    return "M" + "L".join(f"{x:.2f} {y:.2f}" for x, y in points) + "Z"


def rounded(points, cut):
    """A polygon whose corners are rounded off over `cut` units of each side."""
    def towards(corner, other):
        share = min(0.5, cut / math.dist(corner, other))
        return " ".join(f"{a + (b - a) * share:.2f}" for a, b in zip(corner, other))

    corners = zip(points[-1:] + points[:-1], points, points[1:] + points[:1])
    return "M" + "L".join(f"{towards(p, a)}Q{p[0]:.2f} {p[1]:.2f} {towards(p, b)}" for a, p, b in corners) + "Z"


def bezier(points, t):
    while len(points) > 1:
        points = [(a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t) for a, b in zip(points, points[1:])]
    return points[0]


def limb(spine, root, tip):
    """The outline of a round-ended limb along a Bezier curve, tapering from radius `root` to `tip`."""
    left, right, steps = [], [], 28
    for step in range(steps + 1):
        t = step / steps
        (x, y), ahead = bezier(spine, t), bezier(spine, t + 0.001)
        reach = (root + (tip - root) * t) / math.dist((x, y), ahead)
        dx, dy = (ahead[1] - y) * reach, (x - ahead[0]) * reach
        left.append(f"{x + dx:.2f} {y + dy:.2f}")
        right.append(f"{x - dx:.2f} {y - dy:.2f}")
    return f'M{"L".join(left)}A{tip} {tip} 0 0 1 {"L".join(reversed(right))}A{root} {root} 0 0 1 {left[0]}Z'


def rim(outline, dx, dy, colour, opacity, softness=0.4):
    """Colours the inside edge that a shape would uncover if it moved by (dx, dy)."""
    outside = path("M-130 -130H130V130H-130Z" + outline, colour, fill_rule="evenodd")
    return clipped(outline, blurred(softness, at(dx, dy, outside), opacity=opacity))


def candy(outline, material, width=2, bevel=2):
    """An outlined, glossy solid, lit from the upper left."""
    light, body, shade = material
    return (path(outline, fade(light, body)) + rim(outline, -bevel * 0.4, -bevel * 1.5, shade, 0.7)
            + rim(outline, bevel * 0.6, bevel * 1.2, WHITE, 0.7) + line(outline, INK, width))


def glint(x, y, length, turn=-35, opacity=0.9):
    return at(x, y, path(oval(0, 0, length, length * 0.45), WHITE), turn=turn, opacity=opacity)


def glow(x, y, radius, colour, opacity=1):
    return dot(x, y, radius, radial((0, colour, opacity), (0.4, colour, opacity * 0.4), (1, colour, 0)))


def twinkle(x, y, radius, colour=WHITE, **attributes):
    return at(x, y, path("M0 -1Q.14 -.14 1 0Q.14 .14 0 1Q-.14 .14 -1 0Q-.14 -.14 0 -1Z", colour), scale=radius,
              **attributes)


def bubble(x, y, radius, opacity=1):
    skin = radial((0.55, WHITE, 0.05), (1, WHITE, 0.5))
    return at(x, y, dot(0, 0, 10, skin, stroke=WHITE, stroke_width=0.9, stroke_opacity=0.8), glint(-4, -4.5, 3.2),
              line("M2 7A7 7 0 0 0 7 2", WHITE, 1, opacity=0.6), scale=radius / 10, opacity=opacity)


def star(radius):
    return rounded([polar(radius * (0.54 if i % 2 else 1), i * 36) for i in range(10)], radius * 0.17)


def note(material, double=False):
    """A quaver, or two under one beam, about 24 units tall."""
    if double:
        outline = "M-6 -9L11 -13V6H7.8V-5.6L-2.8 -3V9H-6Z" + oval(-7.8, 9, 5, 4.2) + oval(6, 6, 5, 4.2)
    else:
        outline = "M0 -13H3C4 -8 12 -8 10 1C8 -3 6 -4 3.4 -4.6V7H0Z" + oval(-2.6, 7, 6, 5)
    # The heads wind against the stems, so each part is filled by itself.
    paint = _define("linearGradient", _stops(material[:2]), gradientUnits="userSpaceOnUse", x1=0, y1=-13, x2=0, y2=12)
    parts = "".join(path("M" + part, paint) for part in outline.split("M")[1:])
    return inked(outline, INK, 3.2) + parts + glint(-9.5 if double else -4.5, 6.5, 2)
