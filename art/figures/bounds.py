"""Measures a drawing, so that the atlas can be packed before anything is rasterised."""
import math
import re
from functools import lru_cache
from xml.etree import ElementTree

_NUMBER = re.compile(r"-?\d*\.?\d+(?:e-?\d+)?")
_COMMAND = re.compile(r"([MLHVQC])([^MLHVQCZ]*)")
_CURVE_STEPS = [i / 6 for i in range(1, 7)]


def _numbers(text):
    return [float(number) for number in _NUMBER.findall(text)]


def _on_curve(points, t):
    while len(points) > 1:
        points = [(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t) for (x0, y0), (x1, y1) in zip(points, points[1:])]
    return points[0]


@lru_cache(maxsize=None)
def _path_points(d):
    points = []
    for command, arguments in _COMMAND.findall(d):
        values = _numbers(arguments)
        given = list(zip(values[::2], values[1::2]))
        if command == "H":
            points.append((values[0], points[-1][1]))
        elif command == "V":
            points.append((points[-1][0], values[0]))
        elif command in "QC":
            controls = [points[-1]] + given
            points += [_on_curve(controls, t) for t in _CURVE_STEPS]
        else:
            points += given
    return points


def _discs(element):
    """Points of the outline, each with the half width of the stroke around it."""
    reach = float(element.get("stroke-width", 0)) / 2
    if element.tag == "path":
        return [(x, y, reach) for x, y in _path_points(element.get("d"))]
    if element.tag == "ellipse":
        x, y, rx, ry = (float(element.get(key)) for key in ("cx", "cy", "rx", "ry"))
        return [(x + rx * math.cos(i * math.pi / 8), y + ry * math.sin(i * math.pi / 8), reach) for i in range(16)]
    discs = [disc for child in element for disc in _discs(child)]
    if element.get("transform") is None:
        return discs
    dx, dy, turn, sx, sy = _numbers(element.get("transform"))
    cos, sin = math.cos(math.radians(turn)), math.sin(math.radians(turn))
    return [(dx + x * sx * cos - y * sy * sin, dy + x * sx * sin + y * sy * cos, r * abs(sx)) for x, y, r in discs]


@lru_cache(maxsize=None)
def bounds(drawing):
    """Left, top, right and bottom of a drawing made with the strokes of `pen`."""
    discs = _discs(ElementTree.fromstring(f"<g>{drawing}</g>"))
    return (
        min(x - r for x, _, r in discs),
        min(y - r for _, y, r in discs),
        max(x + r for x, _, r in discs),
        max(y + r for _, y, r in discs),
    )
