"""The few strokes that every figure is drawn with. Figures face right; y runs down from the feet."""
import math

from art.lib import svg
from art.lib.colour import INK, shade

STEEL = "#c3cfdd"
WOOD = "#8a5330"
LEATHER = "#7b4e2d"
IVORY = "#f6edd6"
WHITE = "#ffffff"
OUTLINE = 2


def _paint(colour, edge):
    """Outlined shapes are lit from above; marks without an outline stay flat."""
    return svg.lit(colour, 1.3) if edge else colour


def shape(d, colour, edge=OUTLINE, alpha=1):
    """A closed path of absolute M, L, H, V, Q and C commands."""
    return svg.path(d + "Z", _paint(colour, edge), edge, alpha=alpha)


def patch(d, colour, alpha=1):
    return shape(d, colour, 0, alpha)


def ball(x, y, rx, ry, colour, edge=OUTLINE, alpha=1):
    return svg.oval(x, y, rx, ry, _paint(colour, edge), edge, alpha=alpha)


def dot(x, y, rx, ry, colour, alpha=1):
    return ball(x, y, rx, ry, colour, 0, alpha)


def line(d, colour=INK, width=1.4, alpha=1):
    return svg.stroke(d, colour, width, alpha)


def tube(d, colour, width, edge=OUTLINE):
    """An outlined stroke: a staff, a strap, a spider's leg."""
    return svg.rod(d, colour, width, edge - 0.2)


def put(x, y, drawing, turn=0, sx=1, sy=None):
    """Scales the drawing, turns it clockwise and moves it."""
    if not drawing:
        return ""
    sy = abs(sx) if sy is None else sy
    return f'<g transform="translate({x:.2f} {y:.2f}) rotate({turn:.2f}) scale({sx:.4f} {sy:.4f})">{drawing}</g>'


def pair(drawing):
    """The drawing and its mirror image."""
    return put(0, 0, drawing, sx=-1) + drawing


def polar(radius, degrees):
    """A point at an angle clockwise from straight up."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def star(x, y, radius, colour, points=4, waist=0.35, edge=0, alpha=1):
    return svg.star(x, y, radius, radius * waist, _paint(colour, edge), edge, alpha=alpha, tips=points)


def spike(x, y, length, width, turn, colour, bend=0, edge=1.6):
    """A horn, claw or thorn that grows from a point."""
    tip, middle = bend * length, -length * 0.6
    outline = f"M{-width} 0Q{-width} {middle:.1f} {tip:.1f} {-length}Q{width * .6:.1f} {middle:.1f} {width} 0Q0 {width * .7:.1f} {-width} 0"
    return put(x, y, shape(outline, colour, edge), turn)


def leaf(x, y, length, width, turn, colour, edge=1.6):
    """A leaf, petal or feather that grows from a point."""
    outline = f"M0 0Q{-2 * width} {-length * .55:.1f} 0 {-length}Q{2 * width} {-length * .55:.1f} 0 0"
    return put(x, y, shape(outline, colour, edge) + line(f"M0 -2V{-length * .7:.1f}", shade(colour, 0.7), 0.9), turn)


def glow(x, y, radius, colour, strength=0.5):
    return svg.glow(x, y, radius * 1.15, radius * 1.15, colour, min(1, strength * 1.6))


def gem(x, y, radius, colour):
    return ball(x, y, radius, radius, colour, 1.3) + dot(
        x - radius * 0.3, y - radius * 0.35, radius * 0.32, radius * 0.26, WHITE, 0.9
    )


def puffs(circles, colour, edge=OUTLINE):
    """Round tufts merged under one outline: foliage, fur, foam."""
    drawing = "".join(dot(x, y, r + edge, r + edge, INK) for x, y, r in circles) if edge else ""
    for x, y, r in circles:
        drawing += dot(x, y, r, r, shade(colour, 0.8)) + dot(x - r * 0.1, y - r * 0.16, r * 0.84, r * 0.8, colour)
        drawing += dot(x - r * 0.3, y - r * 0.42, r * 0.36, r * 0.24, shade(colour, 1.35))
    return drawing


def flame(x, y, height, colour):
    tongue = "M0 0C-9 0 -10 -9 -6 -15Q-5 -11 -3 -11Q-5 -19 2 -25Q2 -17 7 -13C11 -7 8 0 0 0"
    return put(
        x, y, shape(tongue, colour, 1.4) + put(0, -1.5, patch(tongue, shade(colour, 1.75)), sx=0.52), sx=height / 25
    )
