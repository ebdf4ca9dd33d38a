"""The palette, and the one way to light a colour. Colours are "#rrggbb"."""
import random

INK = "#3a2618"  # the outline on everything
CREAM = "#fff8e6"
SHADOW = "#1d2a30"  # cast shadows, at about a quarter opacity
NIGHT = "#2d1f1a"
PARCHMENT = "#f5e6c4"
PARCHMENT_DARK = "#e3cfa4"
PARCHMENT_EDGE = "#c4a974"
WOOD = "#8a5a34"
TIMBER = "#6b4226"
BRASS = "#d9b36a"
GOLD = "#f2bd45"
STEEL = "#cfdae6"
STONE = "#b5ac9e"
PLASTER = "#f3e2bd"
SKIN = "#ffd9b3"
GRASS = "#8dbf55"
LEAF = "#4f9a45"
WATER = "#56aed0"
SAND = "#d9c193"
SNOW = "#f2f7fc"
GREEN = "#62b043"
ORANGE = "#e08f32"
RED = "#c8503c"
BLUE = "#3f8fd9"
PURPLE = "#a35bd6"
GREY = "#9a9488"
QUALITY = ("#a88a62", GREY, "#5fae4a", BLUE, PURPLE, "#f09a2b")  # by grade; 0 is ungraded

_DEEPEST = "#2a1a42"
_BRIGHTEST = "#fff6d6"


def _channels(colour):
    digits = colour[1:] if len(colour) == 7 else "".join(digit * 2 for digit in colour[1:])
    return bytes.fromhex(digits)


def mix(first, second, part):
    """The colour `part` of the way from the first to the second."""
    part = min(max(part, 0), 1)
    return "#%02x%02x%02x" % tuple(round(a + (b - a) * part) for a, b in zip(_channels(first), _channels(second)))


def shade(colour, light):
    """Below 1 darkens toward violet, above 1 (up to 2) lightens toward cream."""
    return mix(colour, _DEEPEST, 1 - light) if light < 1 else mix(colour, _BRIGHTEST, light - 1)


def seeded(*seed):
    """A random source that gives the same numbers for the same seed on every run."""
    return random.Random(repr(seed))


def vary(colour, rnd, spread=0.1):
    """The colour a little lighter or darker: one tile among many."""
    return shade(colour, rnd.uniform(1 - spread, 1 + spread))
