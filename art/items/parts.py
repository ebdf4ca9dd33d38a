"""What pieces of equipment share. Every piece is drawn in a square of 96 around the origin."""
from typing import NamedTuple

from art.lib.colour import CREAM, INK, shade
from art.lib.icons import icon
from art.lib.svg import at, ball, clipped, disc, lit, oval, path, polygon, sparkle, star, stroke

EDGE = 2.4


class Look(NamedTuple):
    """How one piece differs from others of its shape."""

    colour: str
    trim: str
    gem: str
    tier: int  # the level in tens: the higher, the more ornament
    stone: str = "round"


def mirrored(body):
    """A drawing of the right half, with its left half."""
    return at(0, 0, body, flip=True) + body


def solid(d, colour, pattern=""):
    """An outlined shape, rounded by light from the left, with a pattern that stays inside it."""
    modelling = at(-5, -3, stroke(d, shade(colour, 0.45), 7, 0.2)) + at(3, 3, stroke(d, "#fff", 2, 0.35))
    return path(d, lit(colour, 1.45, 0.78), 0) + clipped(path(d, INK, 0), pattern + modelling) + stroke(d, INK, EDGE)


def shine(d):
    return stroke(d, "#fff", 2.4, 0.65)


def crystal(colour):
    """An upright shard, 24 tall."""
    outline = [(0, -13), (7, -5), (6, 6), (0, 12), (-6, 6), (-7, -5)]
    return (
        polygon(outline, lit(colour, 1.1, 0.65), 0)
        + polygon([(0, -13), (1, -3), (0, 12), (-6, 6), (-7, -5)], lit(colour, 1.7, 1.05), 0)
        + stroke("M-7 -5L1 -3L7 -5", "#fff", 0.7, 0.7)
        + polygon(outline, "none", 1.5)
    )


def _stone(cut, colour):
    paint = ball(colour)
    match cut:
        case "round":
            return disc(0, 0, 10, paint, 1.6)
        case "drop":
            return path("M0 -13Q9 -2 9 3A9 9 0 0 1 -9 3Q-9 -2 0 -13Z", paint, 1.6)
        case "heart":
            return path("M0 11C-21 -3 -9 -17 0 -6C9 -17 21 -3 0 11Z", paint, 1.6)
        case "star":
            return star(0, 0, 13, 6.5, paint, 1.6)
        case "square":
            facet = polygon([(0, -6), (6, 0), (0, 6), (-6, 0)], shade(colour, 1.4), 0)
            return polygon([(0, -12), (11, 0), (0, 12), (-11, 0)], paint, 1.6) + facet
        case "crystal":
            return crystal(colour)
        case "eye":
            return path("M-13 0Q0 -15 13 0Q0 15 -13 0Z", CREAM, 1.6) + disc(0, 0, 6, paint, 1) + oval(0, 0, 1.8, 4, INK)
    return icon(cut, 0, 0, 27, colour, 56)


def jewel(x, y, radius, colour, cut="round"):
    """A cut stone; a cut that is none of ours is the name of a Game Icon to carve."""
    return at(x, y, _stone(cut, colour) + sparkle(-3.5, -4, 4, alpha=0.9), radius / 10)


def set_stone(x, y, radius, look):
    """The piece's gem, which only better pieces have."""
    return jewel(x, y, radius, look.gem, look.stone) if look.tier >= 3 else ""


def wings(x, y, scale, colour=CREAM):
    wing = path("M0 4Q2 -12 24 -20Q25 -11 18 -7Q23 -6 21 -3Q18 2 12 2Q14 5 11 7Q5 10 0 4Z", lit(colour, 1.6, 0.85), 2)
    return mirrored(at(x, y, wing + stroke("M7 -2L18 -7M5 3L12 2", shade(colour, 0.6), 1), scale))
