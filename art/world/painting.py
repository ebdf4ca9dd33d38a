"""The world map: the sea, the lands of the seven regions, and all that stands on them."""
import math

from art.lib.colour import BLUE, CREAM, GOLD, GRASS, GREEN, INK, PURPLE, RED, SAND, WATER, seeded, shade, vary
from art.lib.icons import icon
from art.lib.output import picture
from art.lib.svg import at, box, clipped, curve, disc, glow, linear, lit, oval, path, polygon, rod, star, stroke
from art.town import buildings, landmarks, props
from art.town.ground import distance_to, field
from art.town.sprites import built
from art.world import plan, scenery

GROUND = {
    "forest": "#62a552", "mine": "#a09a94", "holy": "#c9dc82", "ruins": "#5c9a72",
    "canyon": "#e2ab6e", "desert": "#eccf8a", "crypt": "#6a6684", "rift": "#93626a",
}  # fmt: skip

# What is scattered over each land: (drawing from a seed, scale, how often it is picked).
GROWTH = {
    None: ((props.tree, 0.5, 5), (props.pine, 0.5, 3), (props.bush, 0.7, 3), (props.rock, 0.6, 1), (lambda _: props.sheep(), 0.8, 1)),
    "forest": ((props.tree, 0.62, 12), (props.pine, 0.62, 4), (scenery.mushroom, 0.7, 2), (lambda s: props.tree(s, leaf=props.BLOSSOM), 0.6, 2)),
    "mine": ((props.pine, 0.5, 4), (props.rock, 1.1, 4), (lambda s: scenery.crystals(s, "#58c4f0"), 0.55, 2)),
    "holy": ((lambda s: props.tree(s, leaf=props.BLOSSOM), 0.45, 1), (props.flower_bed, 0.6, 1)),
    "ruins": ((lambda s: props.tree(s, leaf="#2f8060"), 0.64, 6), (lambda s: props.tree(s, leaf=props.AUTUMN), 0.56, 1), (scenery.column, 0.75, 4), (props.fern, 0.9, 2)),
    "canyon": ((scenery.mesa, 0.85, 6), (scenery.cactus, 0.6, 1), (props.bush, 0.6, 1)),
    "desert": ((scenery.dune, 0.8, 5), (scenery.cactus, 0.7, 3), (props.rock, 0.6, 1)),
    "crypt": ((scenery.dead_tree, 0.85, 5), (scenery.grave, 0.85, 5)),
    "rift": ((scenery.spire, 0.8, 5), (lambda s: scenery.crystals(s, "#f0506a"), 0.8, 4), (lambda s: scenery.crystals(s, "#c070f0"), 0.7, 1)),
}  # fmt: skip
SPACING = {
    None: 46,
    "forest": 27,
    "mine": 40,
    "holy": 44,
    "ruins": 33,
    "canyon": 52,
    "desert": 58,
    "crypt": 40,
    "rift": 48,
}


def on_page(point):
    return point[0], plan.HEIGHT - point[1]


def line(points, closed=False):
    return curve(map(on_page, points), closed)


def ragged(outline, seed, reach=14):
    """A closed outline with more corners, each a little astray."""
    rnd, points = seeded("ragged", seed), []
    for (x0, y0), (x1, y1) in zip(outline, outline[1:] + outline[:1]):
        steps = max(1, round(math.dist((x0, y0), (x1, y1)) / 55))
        for step in range(steps):
            part = step / steps
            points.append(
                (x0 + (x1 - x0) * part + rnd.uniform(-reach, reach), y0 + (y1 - y0) * part + rnd.uniform(-reach, reach))
            )
    return points


def inside(point, outline):
    x, y = point
    edges = zip(outline, outline[1:] + outline[:1])
    return (
        sum((y0 > y) != (y1 > y) and x < x0 + (y - y0) * (x1 - x0) / (y1 - y0) for (x0, y0), (x1, y1) in edges) % 2 == 1
    )


def land_at(point):
    return next((name for name in reversed(plan.LANDS) if inside(point, plan.LANDS[name])), None)


def anywhere(rnd):
    return rnd.uniform(0, plan.WIDTH), rnd.uniform(0, plan.HEIGHT)


def sea(shore):
    rnd = seeded("sea")
    body = box(0, 0, plan.WIDTH, plan.HEIGHT, 0, linear(WATER, WATER, shade(BLUE, 0.9)), 0)
    for _ in range(900):
        x, y = anywhere(rnd)
        body += stroke(f"M{x:.0f} {y:.0f}q6 5 12 0q6 5 12 0", "#d8f4ff", 1.8, 0.6) if y > 620 else ""
    body += at(0, 22, stroke(shore, "#8fd8e8", 84, 0.4) + stroke(shore, "#b4ecf0", 44, 0.7) + stroke(shore, "#fff", 14))
    return body + "".join(
        at(0, drop, path(shore, colour, edge)) for drop, colour, edge in ((20, "#8f7458", 2.4), (10, "#b0916a", 0))
    )


def ground(shore):
    rnd, body = seeded("world ground"), ""
    for name, outline in plan.LANDS.items():
        edge, colour = line(ragged(outline, name), True), GROUND[name]
        body += stroke(edge, colour, 64, 0.3) + stroke(edge, colour, 30, 0.5) + path(edge, lit(colour, 1.1, 0.94), 0)
    for _ in range(3400):
        point = anywhere(rnd)
        (x, y), colour = on_page(point), GROUND.get(land_at(point), GRASS)
        if rnd.random() < 0.3:
            body += oval(x, y, rnd.uniform(14, 44), rnd.uniform(5, 12), vary(colour, rnd, 0.16), alpha=0.55)
        elif colour in (GRASS, GROUND["holy"]) and rnd.random() < 0.3:
            body += disc(x, y, 2.2, rnd.choice(props.PETALS))
        else:
            body += stroke(f"M{x:.0f} {y:.0f}l-2 -4m5 4l1 -5", shade(colour, 0.72), 1.2)
    return (
        path(shore, lit(GRASS, 1.1, 0.98), 0)
        + clipped(path(shore, INK, 0), body + stroke(shore, SAND, 22))
        + stroke(shore, INK, 2.4)
    )


def waters():
    river, body = line(plan.RIVER), ""
    for colour, grown in ((shade(GRASS, 0.55), 16), (SAND, 12), (shade(WATER, 0.85), 2), (shade(WATER, 1.2), -8)):
        body += stroke(river, colour, 30 + grown)
        for x, y, rx, ry in (plan.LAKE, plan.POND, plan.OASIS):
            body += oval(*on_page((x, y)), rx + grown / 2, ry + grown / 2, colour)
    ripples = [*plan.RIVER, *((x + dx, y + dx / 4) for x, y, _, _ in (plan.LAKE, plan.POND) for dx in (-34, 28))]
    body += "".join(at(*on_page(place), stroke("M-8 0q4 4 8 0q4 4 8 0", "#fff", 1.6, 0.8)) for place in ripples)
    falls = box(-17, 0, 34, 40, 3, linear(shade(WATER, 1.2), "#fff"), 0) + stroke("M-9 6V28M0 2V22M9 8V30", "#fff", 2)
    foam = "".join(disc(x, 42 + abs(x) % 3, 9, "#fff") for x in range(-20, 21, 10))
    return body + at(*on_page(plan.RIVER[-1]), falls + foam)


def chasm():
    rnd, upper, lower = seeded("chasm"), [], []
    for (x0, y0), (x1, y1) in zip(plan.CHASM, plan.CHASM[1:]):
        for part in (0, 0.33, 0.66):
            x, y = on_page((x0 + (x1 - x0) * part, y0 + (y1 - y0) * part))
            upper.append((x + rnd.uniform(14, 30), y - rnd.uniform(14, 34)))
            lower.append((x - rnd.uniform(14, 30), y + rnd.uniform(14, 34)))
    outline, course = [*upper, (2720, 384), *reversed(lower)], line(plan.CHASM)
    depths = at(0, 22, polygon(outline, "#2c1630", 0)) + at(
        0, 12, stroke(course, "#ff5a48", 30, 0.35) + stroke(course, "#ff7a3c", 11) + stroke(course, "#ffe08a", 4)
    )
    return (
        stroke(course, "#ff6a5c", 120, 0.16)
        + polygon(outline, "#5c3648", 3)
        + clipped(polygon(outline, INK, 0), depths)
    )


def roads():
    courses = [line(road) for road in plan.ROADS]
    body = "".join(
        stroke(course, colour, w, alpha)
        for colour, w, alpha in (("#7a5c38", 19, 0.55), ("#ead6a4", 14, 1))
        for course in courses
    )
    body += "".join(stroke(course, "#b89860", 2.4, 1, 'stroke-dasharray="7 10"') for course in courses)
    planks = "".join(box(x, -13, 8, 26, 1, lit("#b07c48"), 1.2) for x in range(-32, 32, 8))
    return body + at(*on_page((1113, 655)), planks + rod("M-33 -15H33M-33 12H33", "#8a5a34", 3), turn=8)


def sights():
    """(place, drawing, scale, the room it keeps clear)."""
    x, y = plan.TOWN
    yield (x, y + 44), landmarks.castle(3, False), 0.5, 96
    for dx, dy, draw in ((-72, 22, buildings.church), (64, 14, buildings.hotel), (-8, -14, buildings.town_hall)):
        yield (x + dx, y + dy), built(draw), 0.4, 64
    for style, (dx, dy) in enumerate(((-104, -22), (58, -28), (-66, -36))):
        yield (x + dx, y + dy), built(buildings.cottage, False, style), 0.42, 44
    yield (900, 540), field("#e2b84a", False), 0.55, 54
    yield (985, 575), field("#6fb04a", False), 0.5, 50
    yield (590, 580), scenery.elder_tree(), 1.9, 74
    yield (480, 765), scenery.mine(), 1, 84
    yield (1262, 330), scenery.temple(), 0.95, 118
    yield (1715, 830), scenery.crypt(), 1, 112
    yield (1890, 520), scenery.pyramid(), 1, 104
    yield (1770, 560), scenery.pyramid(), 0.55, 60
    yield (2440, 790), scenery.volcano(), 1, 130
    yield (2200, 850), scenery.crystals("great", "#ff4a68"), 2, 56
    for place, colour, sign in (
        ((738, 372), RED, "broadsword"),
        ((868, 368), PURPLE, "wizard-staff"),
        ((785, 296), GOLD, "holy-symbol"),
        ((812, 424), GREEN, "plain-dagger"),
    ):
        yield place, scenery.shrine(colour, sign), 0.72, 44
    for place in ((2060, 470), (2110, 440), (2120, 492)):
        yield place, scenery.tent(RED), 0.9, 44
    for place in ((2170, 378), (2280, 384), (2296, 350), (2200, 392)):
        yield place, scenery.palm(place), 0.9, 56
    rnd = seeded("range")
    for peak in range(-20, 1160, 88):
        for foot, height in ((950, 130), (880 + 30 * (peak > 640), 120)):
            place = (peak + rnd.uniform(-30, 30), foot + rnd.uniform(-24, 16))
            yield place, scenery.peak(place, rnd.uniform(80, 115), height * rnd.uniform(0.8, 1.2)), 1, 62
    for place in ((130, 770), (260, 790), (660, 810)):
        yield place, scenery.peak(place, 105, 130), 1, 66


def is_clear(point, kept):
    lakes = (plan.LAKE, plan.POND, plan.OASIS)
    return (
        inside((point[0], point[1] - 34), plan.COAST)
        and distance_to((point[0], point[1] + 8), plan.ROADS) > 26
        and distance_to(point, (plan.RIVER,)) > 40
        and distance_to(point, (plan.CHASM,)) > 56
        and all(math.hypot((point[0] - x) / (rx + 24), (point[1] - y) / (ry + 24)) > 1 for x, y, rx, ry in lakes)
        and all(math.dist(point, place) > room for place, _, _, room in kept)
    )


def standing():
    rnd, things = seeded("world things"), list(sights())
    for seed in range(7000):
        point = anywhere(rnd)
        land = land_at(point)
        if is_clear(point, things):
            draw, scale, _ = rnd.choices(GROWTH[land], [kind[2] for kind in GROWTH[land]])[0]
            things.append((point, draw(seed), scale * rnd.uniform(0.85, 1.15), SPACING[land]))
    return "".join(
        at(*on_page(place), drawing, scale)
        for place, drawing, scale, _ in sorted(things, key=lambda thing: -thing[0][1])
    )


def flourishes():
    rose = (
        disc(0, 0, 46, "none", 3, CREAM)
        + at(0, 0, star(0, 0, 46, 12, CREAM, 2, tips=4), turn=45)
        + star(0, 0, 68, 14, lit(GOLD), 2.4, tips=4)
    )
    body = at(*on_page((2570, 130)), rose) + icon("sea-serpent", *on_page((1690, 70)), 84, "#58c0a0", 24)
    body += "".join(at(*on_page(place), props.boat(), 1.3) for place in ((330, 110), (830, 60), (2300, 50)))
    body += "".join(at(*on_page(place), scenery.gust()) for place in ((1300, 740), (1480, 600), (1400, 900)))
    return body + "".join(
        glow(*on_page(place), 130, 34, "#d0f4e0", 0.4) for place in ((1620, 720), (1820, 760), (1700, 960), (1870, 900))
    )


def outputs():
    shore = line(ragged(plan.COAST, "coast", 16), True)
    body = sea(shore) + ground(shore) + waters() + chasm() + roads() + standing() + flourishes()
    yield picture("world_map.png", plan.WIDTH, plan.HEIGHT, body, density=1.25)
