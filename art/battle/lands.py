"""The seven regions: their colours, what grows and stands in them, and their skies and grounds."""
from functools import partial
from typing import NamedTuple

from art.battle import props
from art.battle.strip import HORIZON, Strip
from art.lib.colour import INK, seeded, shade, vary
from art.lib.svg import at, box, curve, disc, glow, linear, oval, polygon, sparkle, stroke
from art.town import props as town
from art.town.landmarks import mountain
from art.world import scenery as world

SKY_WIDTH, SKY_HEIGHT = 1600, 400


def big(scale, draw, *arguments):
    """A map-sized drawing, enlarged to stand beside the fighters."""
    return lambda seed: at(0, 0, draw(seed, *arguments), scale)


def fixed(scale, body):
    return lambda _seed: at(0, 0, body, scale)


def tinted(draw, colour, **more):
    return partial(draw, colour=colour, **more)


class Land(NamedTuple):
    sky: tuple  # at the top, at the horizon
    verge: str
    track: str
    rock: str
    skyline: tuple  # drawings for the far distance
    tall: tuple  # for the roadside, up to about 250 high
    low: tuple  # up to about 70 high
    night: bool = False


def _peak(colour):
    return lambda seed: mountain(seed, 360, 170 + seed % 70, colour)


_TREE, _PINE, _BUSH, _FERN = big(2.2, town.tree), big(2.3, town.pine), big(1.9, town.bush), big(2, town.fern)
_BLOSSOM, _AUTUMN = big(2.1, town.tree, False, town.BLOSSOM), big(2.2, town.tree, False, town.AUTUMN)

FOREST = Land(
    ("#6db8e8", "#e2f4e4"), "#79b44e", "#cfae78", "#9aa39a",
    (_peak("#7f95b8"),), (_TREE, _TREE, _BLOSSOM, _PINE), (_BUSH, _FERN, big(1.5, world.mushroom)),
)  # fmt: skip
MINE = Land(
    ("#7aa8d8", "#e6ecf2"), "#8aa468", "#b5a48c", "#8d8798",
    (_peak("#77749a"), _peak("#8a84a0")), (_PINE, _PINE, big(1.7, props.boulder, "#8d8798")),
    (big(1.4, world.crystals, "#5fc8f0"), big(0.8, props.boulder, "#8d8798"), big(1.3, world.crystals, "#c08af0")),
)  # fmt: skip
CANYON = Land(
    ("#4fa5dc", "#ffe6bc"), "#c08a52", "#e6b980", "#c4744a",
    (props.butte,), (big(0.8, props.butte), big(2.2, world.dead_tree, "#7b5234"), big(2.2, world.cactus)),
    (big(0.7, props.boulder, "#c4744a"), big(2.2, props.tuft, "#a9b45a")),
)  # fmt: skip
RUINS = Land(
    ("#7c9fdc", "#ffe2b8"), "#8cae5c", "#cdc2a6", "#c2b9a4",
    (_peak("#9a8fb8"), fixed(1.2, world.temple())), (props.pillar, props.pillar, _AUTUMN),
    (_BUSH, _FERN, big(0.6, props.boulder, "#cfc6b0")),
)  # fmt: skip
CRYPT = Land(
    ("#1f1c44", "#6a6a9c"), "#4c6660", "#7c7890", "#6f6c88",
    (_peak("#4a4670"), fixed(1.2, world.crypt())), (big(2.6, world.dead_tree),),
    (big(1.9, world.grave), big(1.7, world.grave), props.candles), night=True,
)  # fmt: skip
DESERT = Land(
    ("#48a8e0", "#fff0c4"), "#e4bd72", "#f2d89c", "#cf9f62",
    (fixed(1.5, world.pyramid()), fixed(0.9, world.pyramid())), (big(2.3, world.palm), big(2.2, world.cactus)),
    (big(1.1, world.cactus), big(0.6, props.boulder, "#cf9f62"), props.skull),
)  # fmt: skip
RIFT = Land(
    ("#2c1638", "#e0603c"), "#463648", "#6e5660", "#54405c",
    (props.lava_fall, fixed(1.1, world.volcano())), (big(2, world.spire), big(2.4, world.dead_tree, "#33283c")),
    (big(1.4, world.crystals, "#ff6a4c"), big(0.7, props.boulder, "#54405c")), night=True,
)  # fmt: skip
LANDS = (FOREST, MINE, CANYON, RUINS, CRYPT, DESERT, RIFT)


def wash(*colours):
    return box(0, 0, SKY_WIDTH, SKY_HEIGHT, 0, linear(*colours), 0)


def sky(land):
    rnd = seeded("sky", land.sky)
    body = wash((0, land.sky[0]), (0.75, land.sky[1]))
    if land.night:
        body += "".join(
            sparkle(rnd.uniform(0, SKY_WIDTH), rnd.uniform(0, 220), rnd.uniform(2, 6), alpha=0.8) for _ in range(70)
        )
    body += glow(1130, 140, 200, 200, "#fff6d0", 0.35 if land.night else 0.8) + disc(1130, 140, 42, "#fffae2")
    if land.night:
        body += "".join(disc(1130 + x, 140 + y, r, "#e2dcc4") for x, y, r in ((-14, -10, 9), (16, 8, 6), (-4, 22, 5)))
    tone = shade(land.sky[1], 0.7) if land.night else "#ffffff"
    for i, x in enumerate(range(120, SKY_WIDTH, 270)):
        body += at(x, rnd.uniform(70, 190), props.cloud(i, tone), rnd.uniform(0.6, 1.1))
    return body


def skyline(land, length):
    strip = Strip(("skyline", land.sky), length, (land.sky[1], 0.42))
    strip.scatter(300 if land is DESERT else 190, (296, 312), land.skyline, (0.7, 1))
    strip.ridge(290, 16, 400, 380, shade(land.verge, 0.85), 2)
    return strip


def hills(land, length):
    """The middle distance: rolling country, dotted with what stands by the road."""
    strip = Strip(("hills", land.sky), length, (land.sky[1], 0.16))
    strip.ridge(286, 16, 500, 380, linear(shade(land.verge, 1.2), shade(land.verge, 0.75)), 2)
    strip.scatter(110 if land is DESERT else 46, (298, 314), land.tall + land.low, (0.28, 0.46))
    strip.scatter(200, (322, 330), land.tall, (0.7, 0.95))
    return strip


def _flagstone(seed, colour):
    rnd = seeded("flag", seed)
    corners = [
        (x + rnd.uniform(-4, 4), y + rnd.uniform(-2, 2)) for x, y in ((-32, -15), (42, -15), (32, 15), (-42, 15))
    ]
    stone = polygon(corners, vary(colour, rnd, 0.12), 2, shade(colour, 0.62))
    stone += stroke(f"M{corners[0][0] + 3:.0f} -11H34", shade(colour, 1.35), 2, 0.7)
    return stone + (at(0, 0, props.crack(seed, shade(colour, 0.62)), 0.5) if seed % 7 == 0 else "")


def pave(strip, colour, missing):
    """Courses of flagstones over the track, of which a share is gone."""
    for course, y in enumerate(range(368, 620, 34)):
        for x in range(0, strip.length, 80):
            if strip.rnd.random() >= missing:
                strip.put(x + 40 * (course % 2), y, _flagstone(strip.rnd.randrange(999), colour), reach=60)


def _litter(strip, land, grassy):
    """Wheel ruts, islands of verge, stones, and whatever the country drops on its road."""
    for y in (446, 520):
        rut = strip.wave(y, 6, 420)
        for x in range(0, strip.length, 128):
            line = curve((step, rut(x + step)) for step in range(0, strip.rnd.randint(80, 132), 16))
            strip.put(x, 0, stroke(line, shade(land.track, 0.8), 7, 0.3), reach=140)
    strip.scatter(210, (384, 606), [tinted(props.island, land.verge, grassy=grassy)], (0.7, 1.2), 110)
    strip.scatter(170, (380, 612), [tinted(props.boulder, land.rock)], (0.16, 0.28), 30)
    if land in (FOREST, RUINS):
        strip.scatter(26, (370, 620), [props.fallen_leaf], reach=20)
    if land.sky in (MINE.sky, CRYPT.sky):
        strip.scatter(480, (400, 590), [tinted(props.puddle, shade(land.sky[0], 1.2))], (0.8, 1.2), 110)


def lay_ground(strip, land, grassy=True):
    """The verges and the broad track between them."""
    verge, track = land.verge, land.track
    strip.ridge(HORIZON - 6, 4, 260, 740, linear(shade(verge, 1.1), verge, shade(verge, 0.7)), 2.4)
    strip.ridge(
        356, 7, 240, 740, linear(shade(track, 0.9), shade(track, 1.1), shade(track, 0.8)), 5, shade(verge, 0.75)
    )
    patches = [
        lambda seed, k=k: oval(0, 0, 40 + seed % 50, 6 + seed % 8, shade(track, k), alpha=0.4) for k in (0.85, 1.3)
    ]
    strip.scatter(26, (380, 610), patches, reach=100)
    strip.scatter(20, (372, 620), [tinted(props.pebble, track)], (0.5, 1.1), 20)
    strip.scatter(190, (390, 600), [tinted(props.crack, props.LAVA if land is RIFT else shade(track, 0.75))], reach=90)
    _litter(strip, land, grassy)
    strip.ridge(626, 10, 280, 740, linear(verge, shade(verge, 0.65)), 4, shade(verge, 0.7))
    growth = [tinted(props.tuft, shade(verge, 1.1))] if grassy else [tinted(props.pebble, verge)]
    if land in (FOREST, RUINS):
        growth = 2 * growth + [props.flower]
    strip.scatter(16, (334, 358), growth, (0.6, 0.95), 30)
    strip.scatter(12, (626, 716), growth, (0.9, 1.4), 30)
    return strip


def ground(land, length, grassy=True):
    return lay_ground(Strip(("ground", land.sky), length), land, grassy)


def foreground(land, length):
    """What passes in front of the fighters, in shade."""
    strip = Strip(("fore", land.sky), length, ("#1d1830", 0.26))
    strip.scatter(110, (716, 736), land.low, (1.1, 1.6))
    strip.ridge(712, 6, 200, 760, shade(land.verge, 0.7), 3, INK)
    return strip


def clump(seed, main, low, spread=84):
    """One thing with smaller ones at its foot."""
    rnd = seeded("clump", seed)
    beside = [
        at(side * spread * rnd.uniform(0.7, 1), 4, rnd.choice(low)(seed + side), rnd.uniform(0.6, 0.9))
        for side in (-1, 1)
    ]
    return main(seed) + "".join(beside)
