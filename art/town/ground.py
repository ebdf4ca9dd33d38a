"""What lies flat on the map: grass, water, fields and streets. Takes map points and draws with y downward."""
import math
from typing import NamedTuple

from art.lib.colour import INK, SAND, SNOW, TIMBER, WOOD, seeded, shade, vary
from art.lib.iso import block, on_floor
from art.lib.svg import at, box, curve, disc, glow, oval, path, polygon, rod, stroke, through
from art.town import plan
from art.town.props import PETALS

STREET_WIDTH = 52
RIVER_WIDTH = 58


class Paving(NamedTuple):
    bed: str
    stone: str
    cover: float  # the share of the street that is laid with stones
    kerb: str


# By town class: a sandy track at first, white flagstones with a gilded kerb at last.
PAVINGS = (
    Paving("#dfc694", "#d3bd94", 0.3, ""),
    Paving("#d6bd8e", "#d6c5a4", 0.62, ""),
    Paving("#b39f80", "#d3c3a4", 1, ""),
    Paving("#9d958c", "#c6c0b4", 1, "#d8d2c4"),
    Paving("#b39478", "#e3c6a0", 1, "#efe6d2"),
    Paving("#c2b49c", "#f0e8d6", 1, "#eec562"),
)
WINTER_PAVING = Paving("#e0d8d2", "#cdbfb0", 0.6, "")


def on_page(point):
    return point[0], plan.HEIGHT - point[1]


def stand(point, body, scale=1, flip=False):
    return at(*on_page(point), body, scale, flip)


def distance_to(point, lines):
    """From a point to the nearest of some runs of points."""
    x, y = point
    nearest = math.inf
    for line in lines:
        for (x0, y0), (x1, y1) in zip(line, line[1:]):
            dx, dy = x1 - x0, y1 - y0
            along = min(1, max(0, ((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy)))
            nearest = min(nearest, math.hypot(x - x0 - along * dx, y - y0 - along * dy))
    return nearest


STREET_LINES = [[plan.NODES[node] for node in street] for street in plan.STREETS] + [[(-40, 124), plan.NODES[0]]]


def is_wet(point, margin):
    return distance_to(point, (plan.RIVER, plan.STREAM)) < RIVER_WIDTH / 2 + margin or any(
        math.hypot((point[0] - x) / (rx + margin), (point[1] - y) / (ry + margin)) < 1 for x, y, rx, ry in plan.PONDS
    )


def _anywhere(rnd):
    return rnd.uniform(0, plan.WIDTH), rnd.uniform(0, plan.HEIGHT)


def meadow(winter):
    rnd = seeded("meadow")
    base, patches = (
        ("#e9f0fa", ("#fff", "#c9d8f0")) if winter else ("#8fc257", ("#b4d868", "#6aa64c", "#a5cf62", "#74b058"))
    )
    body = box(0, 0, plan.WIDTH, plan.HEIGHT, 0, base, 0)
    for _ in range(170):
        radius = rnd.uniform(40, 110)
        body += glow(*_anywhere(rnd), radius * 2, radius, rnd.choice(patches), 0.6)
    for _ in range(900):
        radius = rnd.uniform(4, 13)
        body += oval(*_anywhere(rnd), radius * 2, radius * 0.8, rnd.choice(patches), alpha=0.3)
    if winter:
        return body + stroke("".join("M%.0f %.0fq9 -5 20 0" % _anywhere(rnd) for _ in range(500)), "#bccde8", 1.4)
    for colour in ("#5f9843", "#bfe07c"):
        body += stroke("".join("M%.0f %.0fm-4 -5l4 5v-7m0 7l4 -5" % _anywhere(rnd) for _ in range(1100)), colour, 1.3)
    for _ in range(190):
        (x, y), petal = _anywhere(rnd), rnd.choice(PETALS)
        body += "".join(disc(x + rnd.gauss(0, 14), y + rnd.gauss(0, 6), 2.1, petal) for _ in range(rnd.randint(2, 7)))
    return body


def waters(winter):
    rnd, body = seeded("waters"), ""
    courses = "".join(curve(map(on_page, course)) for course in (plan.RIVER, plan.STREAM))
    bands = (
        ("#c9d8f0", "#fff", "#7f9cc4", "#a9d3ea", "#c4e4f3", "#d6eef8")
        if winter
        else ("#6f9f48", "#e2d29c", "#3f86a8", "#4fa9d0", "#62bbde", "#74c9e6")
    )
    for colour, spread, drop in zip(bands, (14, 9, 1, -2, -10, -20), (0, 0, -1, 2, 3, 3)):
        body += at(
            0,
            drop,
            stroke(courses, colour, RIVER_WIDTH + 2 * spread)
            + "".join(oval(*on_page((x, y)), rx + spread, ry + spread, colour) for x, y, rx, ry in plan.PONDS),
        )
    ripples = [point for point in (_anywhere(rnd) for _ in range(3600)) if is_wet(point, -13)]
    shape = "l14 -5" if winter else "q4 3 8 0q4 3 8 0"
    return body + stroke("".join("M%.0f %.0fm-8 0" % on_page(point) + shape for point in ripples), "#fff", 1.4, 0.65)


def _stones(paving):
    """Cobbles on an isometric grid, wherever the streets run. A partly laid street has them in drifts."""
    rnd, body = seeded("stones"), ""
    for row in range(20, 250):
        for column in range(-1, 92):
            x, y = column * 20 + row % 2 * 10, row * 5
            if distance_to((x, y), STREET_LINES) > STREET_WIDTH / 2 - 5:
                continue
            drift = 0.5 + 0.25 * (math.sin(x / 47 + y / 31) + math.sin(x / 29 - y / 53))
            if paving.cover < 1 and drift * 0.6 + rnd.random() * 0.4 > paving.cover + 0.08:
                continue
            x, y = on_page((x, y))
            colour = shade(paving.stone, rnd.uniform(0.9, 1.35))
            if paving.kerb:
                body += polygon([(x - 8.6, y), (x, y - 4.3), (x + 8.6, y), (x, y + 4.3)], colour, 0)
            else:
                body += oval(
                    x + rnd.uniform(-1.5, 1.5), y, rnd.uniform(5.5, 7.5), 3.4, colour, 0.7, shade(paving.bed, 0.8)
                )
    return body


def _square(paving):
    """The round plaza, laid in rings."""
    rnd = seeded("square")
    body = disc(0, 0, 100, shade(paving.bed, 0.72)) + disc(0, 0, 97, shade(paving.bed, 0.92))
    for radius in range(44, 100, 10):
        count = round(radius * 0.42)
        colour = paving.kerb or "#e9e0cc" if radius > 90 else "#d9a080" if radius == 74 else paving.stone
        for index in range(count):
            body += at(
                0,
                0,
                box(-6.6, radius - 5, 13.2, 8.6, 2, shade(colour, rnd.uniform(0.95, 1.3)), 0),
                turn=index * 360 / count + radius,
            )
    return stand(plan.BUILDINGS[3].ground, on_floor(0, 0, 0, body))


def streets(paving, winter):
    rnd = seeded("streets")
    lines = "".join(through(map(on_page, line)) for line in STREET_LINES)
    paths = "".join(curve(map(on_page, line)) for line in plan.FOOTPATHS)
    verge = "#c9d8f0" if winter else "#6f9f48"
    body = (
        stroke(lines, verge, STREET_WIDTH + 16, 0.6)
        + stroke(paths, shade(paving.bed, 0.85), 25)
        + stroke(paths, paving.bed, 21)
    )
    body += stroke(paths, shade(paving.stone, 1.3), 9, extra='stroke-dasharray="3 15"')
    if paving.kerb:
        body += stroke(lines, shade(paving.kerb, 0.55), STREET_WIDTH + 14)
        body += stroke(lines, paving.kerb, STREET_WIDTH + 11)
        body += stroke(
            lines, shade(paving.kerb, 0.7), STREET_WIDTH + 11, extra='stroke-dasharray="1 15" stroke-linecap="butt"'
        )
    body += stroke(lines, shade(paving.bed, 0.8), STREET_WIDTH + 3) + stroke(lines, paving.bed, STREET_WIDTH - 1)
    body += stroke(lines, shade(paving.bed, 1.25), STREET_WIDTH / 2, 0.45) + _stones(paving)
    if not paving.kerb:
        edge = [
            point
            for point in (_anywhere(rnd) for _ in range(16000))
            if abs(distance_to(point, STREET_LINES) - STREET_WIDTH / 2 - 2) < 2.5
        ]
        body += "".join(
            oval(*on_page(point), rnd.uniform(5, 11), 3.6, SNOW if winter else vary("#7fb350", rnd, 0.06))
            for point in edge
        )
    return body + _square(paving)


def bridge(winter):
    """Planks over the river outside the gate, in the direction of the street."""
    rnd = seeded("bridge")
    deck = "".join(block(-27, v, 27, v + 8, -4, 1, vary("#c8985a", rnd), 1) for v in range(-48, 48, 8))
    rails = "".join(
        rod(
            f"M{u + 46} {(u - 46) / 2 - 14}l-92 46"
            + "".join(f"M{u - v} {(u + v) / 2}v-17" for v in (-46, -15, 15, 46)),
            SNOW if winter else WOOD,
            3,
            1.3,
        )
        for u in (-27, 27)
    )
    return stand((70, 191), deck + rails)


def field(crop, winter, half=(52, 40)):
    """A fenced patch of furrows, centred on the origin."""
    a, b = half
    rnd = seeded(crop)
    soil = box(-a, -b, 2 * a, 2 * b, 5, "#dde6f4" if winter else "#9a7048", 1.5, shade(SAND, 0.6))
    soil += stroke("".join(f"M{6 - a} {v}H{a - 6}" for v in range(8 - b, b, 13)), "#b4c4e0" if winter else "#7a5436", 4)
    plants = (
        ""
        if winter
        else "".join(
            at(
                u - v,
                (u + v) / 2,
                path("M-5 0Q-7 -8 -2 -7Q0 -13 2 -7Q7 -8 5 0Z", vary(crop, rnd, 0.15), 0.9, shade(crop, 0.5)),
            )
            for v in range(8 - b, b, 13)
            for u in range(9 - a, a - 4, 10)
        )
    )
    posts = [(u, b + 3) for u in range(-a, a, 13)] + [(a + 3, v) for v in range(b + 3, -b, -13)]
    rail = through([(u - v, (u + v) / 2 - 7) for u, v in posts])
    fence = (
        stroke(rail, INK, 3.6)
        + stroke(rail, shade(TIMBER, 1.5), 1.8)
        + rod("".join(f"M{u - v} {(u + v) / 2}v-12" for u, v in posts), "#d2a568", 2.2, 1)
    )
    return on_floor(0, 0, 0, soil) + plants + fence
