"""The map's sprites in both seasons, the buildings' unfinished states and their pictures in the menu."""
from art.kit.ornaments import medallion
from art.lib.colour import CREAM, RED, STONE, TIMBER, WOOD, seeded, shade
from art.lib.iso import block, face, iso, on_floor
from art.lib.output import centred, picture
from art.lib.svg import at, box, clipped, disc, linear, oval, rod, stroke, through
from art.town import buildings, plan, props
from art.town.builder import Builder
from art.town.facade import crest

CHURCH = 0
BUILDING_CANVAS = (320, 360, 270)  # width, height, and the ground's distance from the top
COTTAGE_CANVAS = (160, 160, 120)
PROP_CANVAS = (112, 120, 100)
GATE_CANVAS = (240, 260, 210)
POLE = "#d2a568"


def standing(name, canvas, body):
    width, height, ground = canvas
    return picture(f"{name}.png", width, height, at(width / 2, ground, body))


def for_season(output, winter):
    return output._replace(name=f"snow/{output.name}") if winter else output


def built(draw, winter=False, *arguments):
    site = Builder(winter)
    draw(site, *arguments)
    return site.drawing


def empty_plot(building):
    a, b = building.plot
    rnd = seeded(building.emblem)
    earth = box(-a - 5, -b - 5, 2 * a + 10, 2 * b + 10, 16, "#8a7a44", 0, alpha=0.45) + box(
        -a, -b, 2 * a, 2 * b, 12, "#bf9a68", 0
    )
    earth += "".join(
        disc(
            rnd.uniform(-a, a) * 0.9,
            rnd.uniform(-b, b) * 0.9,
            rnd.uniform(1.5, 5),
            shade("#bf9a68", rnd.uniform(0.82, 1.25)),
        )
        for _ in range(70)
    )
    site = Builder()
    site.add(on_floor(0, 0, 0, earth))
    for u in range(-a + 12, a - 30, 17):
        site.slab((u, -b + 10, u + 16, -b + 20), 0, rnd.choice((6, 6, 12)))
    for v in range(-b + 21, b - 30, 17):
        site.slab((-a + 12, v, -a + 22, v + 16), 0, rnd.choice((6, 12)))
    corners = [(-a, -b), (a, -b), (a, b), (-a, b)]
    site.add(face([(u, v, 11) for u, v in corners], "none", 1.5, CREAM))
    for u, v in corners:
        site.post(u, v, 0, 15, POLE, 3)
    site.put(a - 22, -b + 34, 0, props.logs(), 0.8)
    site.put(
        -2,
        14,
        0,
        oval(4, 0, 12, 4, TIMBER, alpha=0.4)
        + rod("M0 0V-30", WOOD, 4, 1.3)
        + at(0, -42, crest(building.emblem, WOOD, 19)),
    )
    return site.drawing


def scaffolding(building):
    a, b = (half + 8 for half in building.plot)
    site = Builder()
    for z in (30, 62):
        site.add(block(a - 9, -b, a, b, z, z + 3, POLE, 1.3) + block(-a, b - 9, a, b, z, z + 3, POLE, 1.3))
    for start, end in (
        ((-a, b, 2), (0, b, 30)),
        ((0, b, 33), (a, b, 62)),
        ((a, 0, 2), (a, -b, 30)),
        ((a, b, 33), (a, 0, 62)),
    ):
        site.add(rod(through([iso(*start), iso(*end)]), WOOD, 2, 1))
    for u, v in ((a, -b), (a, 0), (-a, b), (0, b), (a, b)):
        site.post(u, v, 0, 80, POLE, 3)
    rungs = "".join(f"M{-6 + step} {-step * 8 - 4}h11" for step in range(8))
    site.put(-a / 2, b + 12, 0, rod("M-6 0L2 -68M5 3L13 -65" + rungs, POLE, 1.8, 0.9))
    hoist = (
        rod("M0 0V-62M10 -56L-50 -72M0 -34L-26 -65", WOOD, 3.5, 1.3)
        + stroke("M-46 -70V-36")
        + at(-46, -20, block(-8, -6, 8, 6, 0, 11, STONE, 1.4))
    )
    site.put(a, -b, 78, hoist)
    site.put(a + 6, b - 22, 0, props.crate())
    site.put(a - 24, b + 14, 0, props.logs(), 0.8)
    return site.drawing


def menu_button(number, drawing, pressed):
    """The building on a lawn in a brass ring, its roof standing out above."""
    scale = 0.72 if number == 3 else 0.44
    lawn = disc(0, 0, 43, linear((0, "#8fd0ee"), (0.55, "#e2f3ee"), (0.56, "#a5cf62"), (1, "#6fa84a")), 1.5)
    view = disc(0, 0, 43, "#000") + box(-56, -72, 112, 78, 0, "#000", 0)
    body = medallion(52) + lawn + clipped(view, at(0, 22, drawing, scale * (0.82 if number in (0, 11) else 1)))
    return centred(
        f"cd_jz{number:02d}_{2 if pressed else 1}.png",
        120,
        128,
        at(0, 10 if pressed else 7, body, 0.92 if pressed else 1),
        density=2,
    )


def street_props(winter):
    """The scenery that stands in front of the walkers, by picture name."""
    trees = [
        props.tree(0, winter),
        props.tree(1, winter, props.AUTUMN),
        props.tree(2, winter, props.BLOSSOM),
        props.tree(3, winter, fruit=RED),
        props.pine(0, winter),
        props.pine(1, winter),
        props.bush(2, winter),
        props.bush(5, winter),
    ]
    furniture = [
        props.stall(RED, winter),
        props.stall(buildings.ROYAL, winter),
        props.well(winter),
        props.signpost(),
        props.cart(winter),
        props.statue(),
        props.snowman() if winter else props.haystack(),
    ]
    return {
        **{f"S{index}": body for index, body in enumerate(trees + furniture)},
        "C1": props.boat(winter),
        "D1": props.lamp(winter),
    }


def seasonal_sprites(winter):
    for number, building in plan.BUILDINGS.items():
        yield standing(f"build{number:02d}", BUILDING_CANVAS, built(building.draw, winter))
    for style in range(len(plan.COTTAGES)):
        yield standing(f"fas{style + 1}", COTTAGE_CANVAS, built(buildings.cottage, winter, style))
    for name, body in street_props(winter).items():
        yield standing(name, PROP_CANVAS, body)
    yield standing("Men0", GATE_CANVAS, built(buildings.gate_tower, winter, -plan.GATE_HALF_SPAN))
    yield standing("Men1", GATE_CANVAS, built(buildings.gate_arch, winter))
    yield standing("Men2", GATE_CANVAS, built(buildings.gate_tower, winter, plan.GATE_HALF_SPAN))


def outputs():
    for winter in (False, True):
        yield from (for_season(sprite, winter) for sprite in seasonal_sprites(winter))
    yield centred("build08_sails.png", 148, 148, buildings.sails())
    for number, building in plan.BUILDINGS.items():
        drawing = built(building.draw)
        if number != CHURCH:
            yield standing(f"build{number:02d}_0", BUILDING_CANVAS, empty_plot(building))
            yield standing(f"build{number:02d}_1", BUILDING_CANVAS, drawing + scaffolding(building))
        if building.draw is buildings.workshop:
            drawing += at(*buildings.SAIL_HUB, buildings.sails(), 0.8)
        yield from (menu_button(number, drawing, pressed) for pressed in (False, True))
