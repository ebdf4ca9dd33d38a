"""The few strokes that every figure is drawn with. Figures face right; y runs down from the feet."""
import math

INK = "#3a2618"
G = {}
def shade(colour, k):
    rgb = [int(colour[i:i + 2], 16) for i in (1, 3, 5)]
    to, t = ((42, 26, 66), 1 - k) if k < 1 else ((255, 246, 214), k - 1)
    return "#%02x%02x%02x" % tuple(round(c + (d - c) * t) for c, d in zip(rgb, to))
def lit(colour, top=1.4, bottom=.78):
    name = f"g{colour[1:]}{round(top * 100)}{round(bottom * 100)}"
    G[name] = (f'<linearGradient id="{name}" x2="0" y2="1"><stop stop-color="{shade(colour, top)}"/><stop offset=".5" stop-color="{colour}"/><stop offset="1" stop-color="{shade(colour, bottom)}"/></linearGradient>')
    return f"url(#{name})"

GOLD = "#f2bd45"
STEEL = "#c3cfdd"
WOOD = "#8a5330"
LEATHER = "#7b4e2d"
IVORY = "#f6edd6"
WHITE = "#ffffff"
OUTLINE = 2


def _paint(colour, edge, alpha):
    """Outlined shapes are lit from above; marks without an outline stay flat."""
    fill = lit(colour, 1.3, .78) if edge else colour
    stroke = f' stroke="{INK}" stroke-width="{edge}" stroke-linejoin="round"' if edge else ""
    return f'fill="{fill}"{stroke}' + (f' opacity="{alpha}"' if alpha != 1 else "")


def shape(d, colour, edge=OUTLINE, alpha=1):
    """A closed path of absolute M, L, H, V, Q and C commands."""
    return f'<path d="{d}Z" {_paint(colour, edge, alpha)}/>'


def patch(d, colour, alpha=1):
    return shape(d, colour, 0, alpha)


def ball(x, y, rx, ry, colour, edge=OUTLINE, alpha=1):
    return f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="{rx:.1f}" ry="{ry:.1f}" {_paint(colour, edge, alpha)}/>'


def dot(x, y, rx, ry, colour, alpha=1):
    return ball(x, y, rx, ry, colour, 0, alpha)


def line(d, colour=INK, width=1.4, alpha=1):
    return (f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}" opacity="{alpha}" '
            'stroke-linecap="round" stroke-linejoin="round"/>')


def tube(d, colour, width, edge=OUTLINE):
    """An outlined stroke: a staff, a strap, a spider's leg."""
    return line(d, INK, width + 2 * edge - .4) + line(d, colour, width)


def put(x, y, drawing, turn=0, sx=1, sy=None):
    """Scales the drawing, turns it clockwise and moves it."""
    sy = abs(sx) if sy is None else sy
    return f'<g transform="translate({x:.2f} {y:.2f}) rotate({turn:.2f}) scale({sx:.4f} {sy:.4f})">{drawing}</g>'


def pair(drawing):
    """The drawing and its mirror image."""
    return put(0, 0, drawing, sx=-1) + drawing


def faded(drawing, alpha):
    return f'<g opacity="{alpha:.2f}">{drawing}</g>'


def polygon(points):
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points)


def polar(radius, degrees):
    """A point at an angle clockwise from straight up."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def star(x, y, radius, colour, points=4, waist=.35, edge=0, alpha=1):
    tips = [polar(radius * (waist if i % 2 else 1), i * 180 / points) for i in range(2 * points)]
    return shape(polygon((x + u, y + v) for u, v in tips), colour, edge, alpha)


def spike(x, y, length, width, turn, colour, bend=0, edge=1.6):
    """A horn, claw or thorn that grows from a point."""
    tip, middle = bend * length, -length * .6
    outline = f"M{-width} 0Q{-width} {middle:.1f} {tip:.1f} {-length}Q{width * .6:.1f} {middle:.1f} {width} 0Q0 {width * .7:.1f} {-width} 0"
    return put(x, y, shape(outline, colour, edge), turn)


def leaf(x, y, length, width, turn, colour, edge=1.6):
    """A leaf, petal or feather that grows from a point."""
    outline = f"M0 0Q{-2 * width} {-length * .55:.1f} 0 {-length}Q{2 * width} {-length * .55:.1f} 0 0"
    return put(x, y, shape(outline, colour, edge) + line(f"M0 -2V{-length * .7:.1f}", shade(colour, .7), .9), turn)


def glow(x, y, radius, colour, strength=.5):
    steps = 9
    return "".join(dot(x, y, r, r, colour, round(strength * 1.5 / steps, 3))
                   for r in (radius * (1 - .07 * i) for i in range(steps)))


def gem(x, y, radius, colour):
    return ball(x, y, radius, radius, colour, 1.3) + dot(x - radius * .3, y - radius * .35, radius * .32, radius * .26, WHITE, .9)


def puffs(circles, colour, edge=OUTLINE):
    """Round tufts merged under one outline: foliage, fur, foam."""
    drawing = "".join(dot(x, y, r + edge, r + edge, INK) for x, y, r in circles) if edge else ""
    for x, y, r in circles:
        drawing += dot(x, y, r, r, shade(colour, .8)) + dot(x - r * .1, y - r * .16, r * .84, r * .8, colour)
        drawing += dot(x - r * .3, y - r * .42, r * .36, r * .24, shade(colour, 1.35))
    return drawing


def flame(x, y, height, colour):
    tongue = "M0 0C-9 0 -10 -9 -6 -15Q-5 -11 -3 -11Q-5 -19 2 -25Q2 -17 7 -13C11 -7 8 0 0 0"
    return put(x, y, shape(tongue, colour, 1.4) + put(0, -1.5, patch(tongue, shade(colour, 1.75)), sx=.52), sx=height / 25)
