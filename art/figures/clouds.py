"""Clouds: the thin ones that drift over the town, and the banks that hide the unexplored world."""
import math

from art.figures.export import Figure
from art.figures.rig import Action, Rig, keys, ramp, wave
from art.lib.colour import SHADOW, seeded
from art.lib.svg import disc, glow, linear

_TOWN_WIDTH, _TOWN_HEIGHT = 1762, 1666
_WORLD_WIDTH, _WORLD_HEIGHT = 2694, 1024
# Places of the world map, y up, by the region that uncovers them.
_REGION_SEATS = {
    1: ((570, 580), (300, 300), (800, 390), (600, 200), (850, 620), (1000, 700), (1000, 540)),
    2: ((420, 800), (200, 700), (700, 900)),
    3: ((1400, 700), (1300, 850), (1400, 560)),
    4: ((1240, 350), (1400, 150)),
    5: ((1690, 720), (1690, 960)),
    6: ((1820, 530), (1730, 380), (2000, 250), (2150, 420)),
    7: ((2250, 680), (2250, 950), (2500, 400)),
}
_CLEARING = 190
_SHAPES = 4


def _billows(seed):
    """Circles that heap up into a cloud about 340 wide, the upper ones first."""
    rnd = seeded("cloud", seed)
    upper = [
        (x + rnd.uniform(-12, 12), -18 - rnd.uniform(0, 16) + abs(x) / 6, rnd.uniform(52, 66) - abs(x) / 7)
        for x in (-85, 80, -28, 30)
    ]
    return upper + [
        (x + rnd.uniform(-8, 8), 26 + rnd.uniform(-5, 5), rnd.uniform(44, 52) - abs(x) / 7)
        for x in (-135, 135, -85, 85, -30, 30)
    ]


def _bank(seed):
    billows = _billows(seed)
    paint = linear((0, "#ffffff"), (0.45, "#f6f5fb"), (1, "#d5d6ec"))
    return (
        glow(8, 44, 190, 64, "#3c3a66", 0.35)
        + "".join(disc(x, y, r + 2.5, "#b4b4d4") for x, y, r in billows)
        + "".join(disc(x, y, r, paint) for x, y, r in billows)
    )


def _wisp(seed):
    haze = "".join(glow(x * 1.2, y * 0.7, r * 1.7, r * 1.05, "#ffffff", 0.6) for x, y, r in _billows(seed))
    return glow(60, 190, 210, 62, SHADOW, 0.2) + haze


def town_clouds():
    """Each animation takes four clouds across from left to right, fading in and out at the ends."""
    rig = Rig()
    for i in range(_SHAPES):
        rig.part(f"cloud{i}", "root", 0, 0, _wisp(i), alpha=0)
    for number in range(1, 9):
        rnd, channels = seeded("drift", number), {}
        for i in range(_SHAPES):
            x, y = rnd.uniform(-150, _TOWN_WIDTH - 1000), -_TOWN_HEIGHT * (i + rnd.uniform(0.3, 0.9)) / _SHAPES
            size, density = rnd.uniform(0.8, 1.3), rnd.uniform(0.45, 0.65)
            channels |= {
                f"cloud{i}.x": ramp(x, x + rnd.uniform(900, 1300)),
                f"cloud{i}.y": ramp(y, y + 60),
                f"cloud{i}.sx": size,
                f"cloud{i}.sy": size,
                f"cloud{i}.alpha": keys((0, 0), (0.15, density), (0.85, density), (1, 0)),
            }
        rig.actions[f"yun{number}"] = Action(16, channels, 40)
    return rig


def _distance(place, regions):
    return min(math.dist(place, seat) for region in regions for seat in _REGION_SEATS[region])


def world_clouds():
    """The animation "Npd" leaves the first N regions clear."""
    rig, rnd = Rig(), seeded("world clouds")
    places = [
        (x + row % 2 * 115 + rnd.uniform(-25, 25), y + rnd.uniform(-15, 15))
        for row, y in enumerate(range(_WORLD_HEIGHT - 10, -60, -105))
        for x in range(-30, _WORLD_WIDTH + 100, 230)
    ]
    for i, (x, y) in enumerate(places):
        rig.part(f"bank{i}", "root", x, -y, _bank(rnd.randrange(_SHAPES)), sx=rnd.uniform(1.05, 1.25), alpha=0)
    for count in range(1, len(_REGION_SEATS)):
        known, unknown, channels = range(1, count + 1), range(count + 1, len(_REGION_SEATS) + 1), {}
        for i, place in enumerate(places):
            if _distance(place, known) > max(_CLEARING, _distance(place, unknown)):
                channels |= {f"bank{i}.alpha": 1, f"bank{i}.x": wave(12, i * 0.37)}
        rig.actions[f"{count}pd"] = Action(9, channels, 16)
    return rig


def outputs():
    yield from Figure(town_clouds()).files("yun", 0.5)
    yield from Figure(world_clouds()).files("ditu", 1.5)
