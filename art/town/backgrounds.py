"""The six backgrounds. As the town's class rises, the woods give way to farms, gardens and houses."""
import math
from typing import NamedTuple

from art.lib.colour import CREAM, GOLD, INK, RED, seeded
from art.lib.output import picture
from art.lib.svg import at, disc, oval, path, stroke
from art.town import buildings, ground, landmarks, plan, props
from art.town.sprites import built, for_season

DENSITY = 1.25  # these are the largest pictures, and are read whenever the town is entered
WINTER_GRADE = 3
TREE_LINE = 1330


class Feature(NamedTuple):
    point: tuple
    drawing: str
    room: float = 20  # how far trees keep away


def features(grade, winter):
    """What has been put up by the time a town reaches a grade (its class less one)."""

    def cottages(*points):
        return [
            Feature(point, built(buildings.cottage, winter, point[0] // 10 + point[1] // 100), 62) for point in points
        ]

    def several(drawing, *points):
        return [Feature(point, drawing, 26) for point in points]

    def beds(*points):
        return [Feature(point, props.flower_bed(point, winter), 28) for point in points]

    def field(point, crop):
        return Feature(point, ground.field(crop, winter), 92)

    lamp = props.lamp(winter)
    by_grade = (
        [
            field((1216, 246), "#eac254"),
            field((128, 440), "#7cc04a"),
            *several(props.sheep(), (1296, 748), (1338, 770), (1366, 738)),
            *several(lamp, (296, 368), (690, 352), (520, 600), (908, 262)),
            *several(props.barrel(), (1004, 236)),
            *beds((640, 700), (820, 352)),
        ],
        [
            *cottages((420, 846), (1240, 1030)),
            *several(lamp, (1100, 604), (760, 806), (1300, 676), (500, 1060), (1150, 998)),
            *several(props.haystack(winter), (1112, 200)),
        ],
        [
            *cottages((1440, 880), (84, 610)),
            *beds((960, 1040), (1120, 872)),
            *several(lamp, (1400, 300), (770, 1190), (412, 772), (1560, 560)),
        ],
        [
            *cottages((1350, 950), (420, 1150)),
            field((130, 1130), "#f08a3a"),
            *several(props.statue(), (880, 1070)),
            *beds((400, 236), (900, 610)),
        ],
        [
            *cottages((1340, 1180), (80, 930), (420, 590)),
            *several(props.stall(buildings.VIOLET, winter), (1210, 680)),
            *beds((310, 240), (1500, 820)),
        ],
        [
            *cottages((280, 1240), (1660, 880)),
            *several(props.statue(GOLD), (1020, 1160), (470, 210)),
            *beds((1290, 790), (1268, 950)),
        ],
    )
    gate_x, gate_y = plan.GATE
    walls = [
        Feature((gate_x - 170, gate_y + 85), landmarks.town_wall(grade, 104, winter), 0),
        Feature((gate_x + 66, gate_y - 33), landmarks.town_wall(grade, 136, winter), 0),
        Feature((gate_x + 212, gate_y - 106), landmarks.lookout(grade, winter), 30),
    ]
    return [
        *(feature for group in by_grade[: grade + 1] for feature in group),
        *walls,
        Feature(plan.CASTLE, landmarks.castle(grade, winter), 70 if grade < 2 else 170),
    ]


def _kept_clear(placed):
    """Patches (x, y, half width) in which nothing may grow."""
    gate_x, gate_y = plan.GATE
    patches = [(*building.ground, sum(building.plot) + 22) for building in plan.BUILDINGS.values()]
    patches += [(*plan.BUILDINGS[3].ground, 160)] + [(gate_x + u, gate_y - u / 2, 46) for u in range(-160, 220, 30)]
    patches += [(*point, 66) for point in plan.COTTAGES] + [(*point, 36) for point in plan.PROPS.values()]
    return patches + [(*feature.point, feature.room) for feature in placed if feature.room]


def _has_room(point, height, patches):
    """Whether a plant stands on free ground and hides nothing behind it."""
    x, y = point
    for rise in (0, height / 2, height * 0.85):
        if ground.distance_to((x, y + rise), ground.STREET_LINES) < ground.STREET_WIDTH / 2 + 6 + height / 6:
            return False
        if any(math.hypot(x - px, (y + rise - py) * 1.7) < half + height / 6 for px, py, half in patches):
            return False
    return (
        not ground.is_wet(point, 14)
        and not ground.is_wet((x, y + height / 2), 0)
        and ground.distance_to(point, plan.FOOTPATHS) > 24
    )


def plants(grade, winter, placed):
    """Thick woods far from the streets, single trees and bushes near them."""
    patches, result = _kept_clear(placed), []
    for row in range(-1, TREE_LINE // 34 + 1):
        for column in range(plan.WIDTH // 54 + 2):
            rnd = seeded("plant", row, column)
            point = (column * 54 - row % 2 * 27 + rnd.uniform(-14, 14), row * 34 + rnd.uniform(-10, 10))
            wildness = ground.distance_to(point, ground.STREET_LINES) / (190 + 16 * grade)
            seed = rnd.randrange(12)
            if rnd.random() < min(0.8, 0.12 + wildness**2) and _has_room(point, 80, patches):
                result.append(Feature(point, at(0, 0, _tree(point, seed, rnd, grade, winter), rnd.uniform(0.82, 1.12))))
            elif rnd.random() < 0.42 and _has_room(point, 18, patches):
                low = rnd.choice((props.bush, props.bush, props.fern, props.fern, props.rock))
                result.append(Feature(point, at(0, 0, low(seed, winter), rnd.uniform(0.7, 1.05))))
    return result


def _tree(point, seed, rnd, grade, winter):
    if rnd.random() < (0.65 if winter else 0.12 + (point[1] / plan.HEIGHT) ** 3):
        return props.pine(seed, winter)
    chance = rnd.random()
    return props.tree(
        seed, winter, props.AUTUMN if chance < 0.1 else props.BLOSSOM if chance > 0.95 - 0.03 * grade else None
    )


def landscape(grade, winter):
    paving = ground.WINTER_PAVING if winter else ground.PAVINGS[grade]
    body = (
        ground.meadow(winter)
        + ground.waters(winter)
        + landmarks.cliff(winter)
        + ground.streets(paving, winter)
        + ground.bridge(winter)
    )
    placed = features(grade, winter)
    standing = sorted(placed + plants(grade, winter, placed), key=lambda feature: -feature.point[1])
    return body + "".join(ground.stand(feature.point, feature.drawing) for feature in standing)


def pond_life():
    """Lilies and ducks, which leave with the summer."""
    rnd, body = seeded("pond"), ""
    duck = (
        oval(0, 2, 12, 3.5, "#fff", alpha=0.4)
        + path("M-9 -6Q-6 3 2 2Q9 1 7 -5Q0 -3 -9 -6Z", CREAM, 1.2)
        + disc(5, -8, 3.6, CREAM, 1.2)
        + stroke("M9 -8h3", "#f08a2a", 2.2)
        + disc(6, -9, 0.7, INK)
    )
    for x, y, rx, ry in plan.PONDS[:2]:
        for turn in (rnd.uniform(0, math.pi) for _ in range(7)):
            lily = path("M0 0L8 -2A8 4 0 1 0 8 2Z", "#6cb850", 1, "#2f7048") + disc(
                -1, -2, 2.6, rnd.choice((CREAM, props.BLOSSOM)), 0.6, RED
            )
            body += ground.stand((x + rx * 0.8 * math.cos(turn), y + ry * 0.72 * math.sin(turn)), lily)
    return body + "".join(
        ground.stand(point, duck, size)
        for point, size in (((580, 62), 1), ((558, 68), 0.6), ((542, 66), 0.6), ((1570, 1040), 1))
    )


def outputs():
    yield picture(
        "bg0.png",
        plan.FIRST_WIDTH,
        plan.FIRST_HEIGHT,
        at(0, plan.FIRST_HEIGHT - plan.HEIGHT, landscape(0, False)),
        density=DENSITY,
    )
    for grade in range(1, plan.CLASSES):
        yield picture(f"bg{grade}.png", plan.WIDTH, plan.HEIGHT, landscape(grade, False), density=DENSITY)
    # A skin changes not the background but the layer over it, so in winter that layer is the whole snowy land.
    for winter, body in ((False, pond_life()), (True, landscape(WINTER_GRADE, True))):
        yield for_season(picture("bgitem.png", plan.WIDTH, plan.HEIGHT, body, density=DENSITY), winter)
