"""Small pieces that recur across the kit, and that a screen's own pictures may borrow."""
import math

from art.lib.colour import BRASS, CREAM, GOLD, INK, WOOD, shade
from art.lib.svg import at, ball, box, define, disc, glow, linear, lit, oval, path, polygon, stroke

_GLYPHS = {
    "close": "M-9 -9L9 9M9 -9L-9 9",
    "plus": "M-10 0H10M0 -10V10",
    "minus": "M-10 0H10",
    "help": "M-7 -6C-7 -15 8 -15 7 -5C6 -1 0 -1 0 4M0 12V12.1",
    "tick": "M-12 0L-4 9L13 -12",
}


def glyph(name, colour=CREAM, w=6):
    """A bold sign about 30 points wide, centred on the origin."""
    return stroke(_GLYPHS[name], INK, w + 4) + stroke(_GLYPHS[name], colour, w)


def stud(x, y, radius, colour=GOLD):
    return disc(x, y, radius, ball(colour), min(2, radius * 0.4))


def rim(x, y, width, height, radius, colour="#fff", alpha=0.4, w=1.5):
    """A thin line along the inside of an edge: a bevel's highlight or shadow."""
    return box(x, y, width, height, radius, "none", w, colour, alpha)


def scroll_corner(colour):
    """A curl for the top left corner of a page."""
    return (
        stroke("M0 24V9Q0 0 9 0H24M5 17Q4 4 17 5Q21 11 15 13Q11 13 12 10M5 17Q10 21 13 16", colour, 1.6)
        + disc(0, 28, 1.6, colour)
        + disc(28, 0, 1.6, colour)
    )


def in_corners(left, top, right, bottom, body):
    """A drawing made for the top left corner, turned into all four."""
    corners = ((left, top), (right, top), (right, bottom), (left, bottom))
    return "".join(at(x, y, body, turn=90 * index) for index, (x, y) in enumerate(corners))


def medallion(radius, colour=WOOD, pressed=False):
    """A round button's body in a brass ring, centred on the origin."""
    inner = radius * 0.8
    face = lit(shade(colour, 0.8), 0.8, 1.1) if pressed else lit(colour, 1.3, 0.72)
    body = (
        disc(0, 0, radius, linear(shade(GOLD, 1.7), BRASS, shade(BRASS, 0.7)), 2.5)
        + disc(0, 0, inner, face, 1.6)
        + oval(
            0, -inner * 0.45, inner * 0.66, inner * 0.42, linear((0, "#fff", 0.12 if pressed else 0.4), (1, "#fff", 0))
        )
    )
    return at(0, 2, body) if pressed else disc(0, 3, radius, shade(BRASS, 0.45), 2.5) + body


def rays(radius, colour, count=16):
    """A sunburst that fades toward its edge, centred on the origin."""
    fade = define(
        "radialGradient",
        f'gradientUnits="userSpaceOnUse" cx="0" cy="0" r="{radius}"',
        f'<stop offset=".15" stop-color="{shade(colour, 1.5)}" stop-opacity=".95"/>'
        f'<stop offset="1" stop-color="{colour}" stop-opacity="0"/>',
    )
    body = glow(0, 0, radius * 0.9, radius * 0.9, colour, 0.9)
    for index in range(count):
        spread = radius * math.pi / count * (0.3 if index % 2 else 0.6)
        body += at(0, 0, polygon([(0, 0), (-spread, -radius), (spread, -radius)], fade, 0), turn=index * 360 / count)
    return body + glow(0, 0, radius * 0.45, radius * 0.45, "#fff", 0.8)


def arrow(colour=GOLD):
    """A fat arrow about 44 points wide, pointing right."""
    return path("M-18 -8H-2V-19L20 0L-2 19V8H-18Z", lit(colour, 1.65, 0.75), 2.5) + stroke(
        "M-14.5 -4.5H1.5V-11L10 -4", "#fff", 1.6, 0.6
    )
