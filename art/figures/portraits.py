"""Portraits, cut from the same drawings as the figures."""
from art.figures.bounds import bounds
from art.figures.pen import put
from art.figures.people import person
from art.lib.colour import INK, mix, shade
from art.lib.output import picture
from art.lib.svg import box, clipped, define, radial

SMALL = 88
_HELD = ("shadow", "weapon", "hand", "arm", "stowed", "offhand")
_GREY = define("filter", 'color-interpolation-filters="sRGB"', '<feColorMatrix type="saturate" values="0"/>')


def tile(name, size, backdrop, drawing, grey=False):
    """A drawing on a rounded square, cut off at its edge."""

    def square(fill, edge):
        return box(1, 1, size - 2, size - 2, size / 9, fill, edge)

    body = clipped(square(INK, 0), square(radial(shade(backdrop, 1.6), backdrop, radius=0.7), 0) + drawing) + square(
        "none", 2
    )
    return picture(name, size, size, f'<g filter="{_GREY}">{body}</g>' if grey else body, density=2)


def bust(name, look, size=SMALL, fallen=False):
    rig = person(look)
    if fallen:
        rig.actions["stand"] = rig.actions["stand"].plus({"eyes.sy": 0.12, "head.turn": 7})
    drawing = put(size * 0.48, size * 1.43, rig.pose("stand", without=_HELD), sx=size / SMALL * 0.98)
    return tile(name, size, mix(look.coat, "#cfe0e6", 0.62), drawing, fallen)


def fitted(drawing, width, height, margin, largest):
    """The drawing standing in the middle of a picture, at the largest scale that fits."""
    left, top, right, bottom = bounds(drawing)
    scale = min(largest, (width - 2 * margin) / (right - left), (height - 2 * margin) / (bottom - top))
    half = width / 2 - margin
    x = min(max(0, -half - left * scale), half - right * scale)
    return put(width / 2 + x, height - margin - bottom * scale, drawing, sx=scale)


def full_length(name, look, width, height, rank=2):
    return picture(
        name, width, height, fitted(person(look, rank).pose("standwithweapon"), width, height, 4, height / 148)
    )


def adventurer_portraits(stem, look, rank):
    yield bust(f"{stem}_s.png", look)
    yield bust(f"{stem}_d.png", look, fallen=True)
    yield full_length(f"{stem}_b.png", look, 200, 240, rank)
