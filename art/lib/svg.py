"""Shapes, paints, text and transforms. `w` is always the width of the outline; 0 leaves it out."""
import hashlib
import math
import re
from html import escape

from art.lib.colour import CREAM, INK, SHADOW, shade

SANS = "Cabin"
CJK_FONT = "Noto Sans CJK"  # SC for simplified Chinese and English, TC for traditional
SERIF = "Vollkorn"

_definitions = {}
_REFERENCE = re.compile(r"url\(#(d[0-9a-f]{10})\)")


def num(value):
    return f"{round(value, 2):g}"


def define(tag, attributes, content):
    """Registers a gradient, clip path or the like; a document includes those that it refers to."""
    name = "d" + hashlib.md5(f"{tag}{attributes}{content}".encode()).hexdigest()[:10]
    _definitions[name] = f'<{tag} id="{name}" {attributes}>{content}</{tag}>'
    return f"url(#{name})"


def document(width, height, body, density):
    used, waiting = set(), set(_REFERENCE.findall(body))
    while waiting:
        used |= waiting
        waiting = {inner for name in waiting for inner in _REFERENCE.findall(_definitions[name])} - used
    definitions = "".join(_definitions[name] for name in sorted(used))
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{round(width * density)}" '
        f'height="{round(height * density)}" viewBox="0 0 {num(width)} {num(height)}" preserveAspectRatio="none" '
        f'stroke-linejoin="round" stroke-linecap="round"><defs>{definitions}</defs>{body}</svg>'
    )


# Paints. A stop is a colour (spread evenly), (offset, colour) or (offset, colour, opacity).


def _stops(stops):
    markup = ""
    for index, stop in enumerate(stops):
        offset, colour, alpha = (index / (len(stops) - 1), stop, 1) if isinstance(stop, str) else (*stop, 1)[:3]
        markup += f'<stop offset="{offset:.3f}" stop-color="{colour}" stop-opacity="{num(alpha)}"/>'
    return markup


def linear(*stops, across=False):
    """A gradient from top to bottom, or from left to right."""
    return define("linearGradient", 'x2="1" y2="0"' if across else 'x2="0" y2="1"', _stops(stops))


def radial(*stops, centre=(0.5, 0.5), radius=0.5):
    return define("radialGradient", f'cx="{centre[0]}" cy="{centre[1]}" r="{radius}"', _stops(stops))


def lit(colour, top=1.4, bottom=0.78, across=False):
    """The colour lit from above (or from the left): the usual fill."""
    return linear(shade(colour, top), colour, shade(colour, bottom), across=across)


def ball(colour):
    """The colour as on a sphere lit from the upper left."""
    return radial(shade(colour, 1.55), colour, shade(colour, 0.62), centre=(0.35, 0.3), radius=0.8)


# Shapes


def _style(fill, w, ink, alpha):
    style = f'fill="{fill}"'
    if w:
        style += f' stroke="{ink}" stroke-width="{num(w)}"'
    if alpha != 1:
        # Opacity on the whole shape costs an offscreen layer, so it is kept for those that need it.
        kind = "fill-opacity" if not w else "stroke-opacity" if fill == "none" else "opacity"
        style += f' {kind}="{num(alpha)}"'
    return style


def path(d, fill, w=2, ink=INK, alpha=1, extra=""):
    return f'<path d="{d}" {_style(fill, w, ink, alpha)} {extra}/>'


def stroke(d, colour=INK, w=2, alpha=1, extra=""):
    return path(d, "none", w, colour, alpha, extra)


def rod(d, colour, w, edge=1.5):
    """A stroke with an outline of its own: poles, ropes, stems."""
    return stroke(d, INK, w + 2 * edge) + stroke(d, colour, w)


def through(points):
    """Path data for straight lines through the points."""
    return "M" + "L".join(f"{num(x)} {num(y)}" for x, y in points)


def curve(points, closed=False):
    """Path data for a smooth curve through the points."""
    points = list(points)
    padded = [points[-1], *points, *points[:2]] if closed else [points[0], *points, points[-1]]
    d = through(points[:1])
    for before, start, end, after in zip(padded, padded[1:], padded[2:], padded[3:]):
        leave = [s + (e - b) / 6 for b, s, e in zip(before, start, end)]
        arrive = [e - (a - s) / 6 for s, e, a in zip(start, end, after)]
        d += "C" + " ".join(map(num, (*leave, *arrive, *end)))
    return d + ("Z" if closed else "")


def polygon(points, fill, w=2, ink=INK, alpha=1):
    return path(through(points) + "Z", fill, w, ink, alpha)


def box(x, y, width, height, radius, fill, w=2, ink=INK, alpha=1):
    return (
        f'<rect x="{num(x)}" y="{num(y)}" width="{num(width)}" height="{num(height)}" rx="{num(radius)}" '
        f"{_style(fill, w, ink, alpha)}/>"
    )


def oval(x, y, rx, ry, fill, w=0, ink=INK, alpha=1):
    return f'<ellipse cx="{num(x)}" cy="{num(y)}" rx="{num(rx)}" ry="{num(ry)}" {_style(fill, w, ink, alpha)}/>'


def disc(x, y, radius, fill, w=0, ink=INK, alpha=1):
    return oval(x, y, radius, radius, fill, w, ink, alpha)


def star(x, y, outer, inner, fill, w=2, ink=INK, alpha=1, tips=5):
    corners = [((inner if i % 2 else outer), math.pi * i / tips) for i in range(2 * tips)]
    return polygon([(x + r * math.sin(turn), y - r * math.cos(turn)) for r, turn in corners], fill, w, ink, alpha)


def sparkle(x, y, size, colour="#fff", alpha=1):
    return star(x, y, size, size * 0.24, colour, 0, alpha=alpha, tips=4)


def glow(x, y, rx, ry, colour, alpha=1):
    """A soft patch of light or shade. Use it in place of a blur, which is slow."""
    return oval(x, y, rx, ry, radial((0, colour, alpha), (0.45, colour, alpha * 0.62), (1, colour, 0)))


def ground_shadow(x, y, rx, ry):
    return oval(x, y, rx, ry, SHADOW, alpha=0.22)


def text(x, y, words, size, fill=CREAM, edge=4, anchor="middle", font=SANS, ink=INK, weight=700, extra=""):
    """Bold outlined text on the baseline y; Chinese falls back to Noto Sans."""
    return (
        f'<text x="{num(x)}" y="{num(y)}" font-family="{font}, {CJK_FONT} SC" font-weight="{weight}" '
        f'font-size="{num(size)}" text-anchor="{anchor}" {_style(fill, edge, ink, 1)} paint-order="stroke" '
        f"{extra}>{escape(str(words))}</text>"
    )


def traditional(drawing):
    """The drawing with its Chinese in the traditional glyph forms."""
    return drawing.replace(f"{CJK_FONT} SC", f"{CJK_FONT} TC")


def text_width(words, size):
    """A generous estimate, for choosing a size that fits."""
    return size * sum(1 if ord(letter) > 0x2E80 else 0.66 if letter.isupper() else 0.52 for letter in words)


# Groups


def at(x, y, body, scale=1, flip=False, turn=0):
    """Moves a drawing's origin to (x, y), turned clockwise by degrees, scaled and mirrored."""
    transform = f"translate({num(x)} {num(y)})"
    if turn:
        transform += f" rotate({num(turn)})"
    if scale != 1 or flip:
        transform += f" scale({-scale if flip else scale:.4g} {scale:.4g})"
    return f'<g transform="{transform}">{body}</g>'


def faded(alpha, body):
    return f'<g opacity="{num(alpha)}">{body}</g>'


def clipped(shape, body):
    """The part of a drawing that lies inside plain, ungrouped shapes."""
    return f'<g clip-path="{define("clipPath", "", shape)}">{body}</g>'


def outlined(body, w=2, ink=INK):
    """One outline around the whole of a drawing whose shapes have none of their own."""
    return f'<g stroke="{ink}" stroke-width="{num(2 * w)}">{body}</g>{body}'
