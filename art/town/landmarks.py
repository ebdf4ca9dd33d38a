"""The large things in the background: the mountains, the castle and the town wall."""
from art.lib.colour import GOLD, INK, RED, SNOW, STONE, WOOD, mix, seeded, shade, vary
from art.lib.svg import at, box, glow, linear, lit, oval, polygon, stroke, through
from art.town import plan, props
from art.town.builder import Builder
from art.town.buildings import ROYAL, row
from art.town.facade import banner, door, lancet, masonry, rose_window

HAZE = "#c9e2ee"


def mountain(seed, width, height, colour, ink=INK):
    """A snow-capped peak standing on the origin, shadowed on its right."""
    rnd = seeded("mountain", seed)

    def flank(side):
        return [
            (side * width * (step / 5 + rnd.uniform(-0.05, 0.05)), -height * (1 - (step / 5) ** 0.9))
            for step in range(1, 6)
        ]

    peak, left, right = (0, -height), flank(-1), flank(1)
    spine = [(width * rnd.uniform(-0.1, 0.14), -height * (1 - step / 5)) for step in range(1, 6)]
    snow_line = [
        (
            left[1][0] + (right[1][0] - left[1][0]) * step / 7,
            left[1][1] + height * (0.07 if step % 2 else -0.05) * rnd.uniform(0.5, 1.3),
        )
        for step in range(1, 7)
    ]
    outline = [*reversed(left), peak, *right]
    return (
        polygon(outline, lit(colour, 1.2, 0.92), 0)
        + polygon([peak, *left[:2], *snow_line, right[1], right[0]], SNOW, 0)
        + polygon([peak, *right, *reversed(spine)], "#3a2f6a", 0, alpha=0.27)
        + stroke(through(outline), ink, 2)
    )


def mountain_range(width, foot, winter):
    rnd, body = seeded("range"), ""
    for haze, rise, step in ((0.6, 46, 190), (0.15, 0, 250)):
        colour = mix("#aab8d4" if winter else "#8791ae", HAZE, haze)
        for x in range(rise - 40, width + step, step):
            body += at(
                x + rnd.uniform(-30, 30),
                foot - rise,
                mountain((x, haze), rnd.uniform(170, 220), rnd.uniform(130, 190), colour, mix(INK, HAZE, haze + 0.2)),
            )
    return body


def _crag(x, top, foot, rnd, turf):
    half, colour = rnd.uniform(32, 44), vary("#a59a94", rnd, 0.12)
    corner = x + rnd.uniform(-8, 12)
    return (
        polygon(
            [(x - half, top), (x + half, top), (x + half + 4, foot - 10), (corner, foot + 4), (x - half - 4, foot - 8)],
            lit(colour, 1.2, 0.85),
            1.8,
        )
        + polygon(
            [(corner, top), (x + half, top), (x + half + 4, foot - 10), (corner, foot + 4)], "#3a2f6a", 0, alpha=0.25
        )
        + stroke(f"M{x - half + 5:.0f} {(top + foot) / 2:.0f}l14 6l12 -2", shade(colour, 0.65), 1.2)
        + polygon([(x - half, top), (x - 6, top - 13), (x + half, top - 2), (corner, top + 14)], turf, 1.6)
    )


def cliff(winter):
    """The rock face along the top of the map, with the waterfall that feeds the lake."""
    rnd = seeded("cliff")
    top, foot, fall = 238, 330, plan.STREAM[0][0]
    body = box(0, 0, plan.WIDTH, top, 0, linear("#7fbfe8", "#e2f1f2"), 0) + mountain_range(plan.WIDTH, top - 6, winter)
    turf = SNOW if winter else "#8cbe58"
    body += box(0, top - 18, plan.WIDTH, 30, 0, lit(turf, 0.85, 1), 0)
    body += "".join(
        at(x + rnd.uniform(-8, 8), top - rnd.uniform(6, 16), props.pine(x % 5, winter), rnd.uniform(0.3, 0.52))
        for x in range(0, plan.WIDTH, 17)
        if abs(x - fall) > 40 and rnd.random() < 0.75
    )
    for lowest, highest in ((-6, 22), (34, 70)):
        for x in sorted(range(-20, plan.WIDTH + 40, 52), key=lambda _: rnd.random()):
            if lowest < 0 or rnd.random() < 0.6:
                body += _crag(x, top + rnd.uniform(lowest, highest), foot + lowest / 3 + rnd.uniform(-14, 0), rnd, turf)
    body += box(fall - 28, top - 17, 56, foot - top + 32, 8, linear("#74c9e6", "#b8e8f6", "#fff"), 1.5, "#3f86a8")
    body += stroke(
        "".join(f"M{fall + dx} {top + rnd.uniform(-8, 30):.0f}v50" for dx in range(-20, 24, 8)), "#fff", 2, 0.8
    )
    return (
        body
        + glow(fall, foot + 10, 70, 30, "#fff", 0.9)
        + "".join(oval(fall + dx, foot + 14, 13, 8, "#fff") for dx in range(-27, 30, 18))
    )


def castle(grade, winter):
    """A lone watchtower at grade 1 that gains a keep, towers and gilded roofs."""
    site = Builder(winter)
    stone = STONE if grade < 4 else props.MARBLE
    roof = GOLD if grade == plan.CLASSES - 1 else ROYAL

    def turret(u, v, radius, height):
        site.tower(
            u,
            v,
            radius,
            0,
            height,
            stone,
            lancet(-2, height - 34, 16, width=8) + lancet(-2, height - 72, 16, width=8) * (height > 90),
        )
        if grade < 3:
            site.battlements(u, v, radius + 3, height - 4, stone)
        else:
            site.cone(u, v, radius + 8, height, radius * 2.1, roof)
        site.flag(u, v, height + (4 if grade < 3 else radius * 2.1), RED)

    site.shadow((-70, -60, 76, 70) if grade > 2 else (-44, -40, 44, 36) if grade > 1 else (-20, -20, 20, 20))
    back = 0 if grade < 2 else -34
    turret(back, back, 28, 96 + 20 * grade)
    if grade >= 2:
        keep = (-44, -40, 44, 36)
        site.walls(
            keep,
            0,
            92,
            masonry(stone),
            row(lancet, (16, 72), 56, 22) + rose_window(44, 68, 11) + door(44, 26, 38),
            row(lancet, (18, 38, 58), 56, 22),
        )
        site.hip_roof(keep, 92, 44, roof)
    if grade >= 3:
        turret(-78, 68, 22, 56 + 8 * grade)
        turret(76, -68, 22, 56 + 8 * grade)
        site.walls((-62, 60, 76, 72), 0, 44, masonry(stone), door(60, 28, 36) + row(banner, (28, 92), 40, RED))
        site.walls((68, -54, 80, 68), 0, 44, masonry(stone), right=row(banner, (44, 84), 40, RED))
        site.slab((-62, 60, 76, 73), 44, 47, stone)
        site.slab((68, -54, 81, 68), 44, 47, stone)
        turret(76, 68, 22, 40 + 6 * grade)
    return site.drawing


def lookout(grade, winter):
    """The turret in which the wall ends."""
    site = Builder(winter)
    site.tower(0, 0, 17, 0, 34 + 4 * grade)
    site.battlements(0, 0, 20, 32 + 4 * grade)
    site.flag(0, 0, 40 + 4 * grade, RED)
    return site.drawing


def town_wall(grade, length, winter):
    """A stretch running down to the right: sharpened stakes at first, later stone."""
    if grade >= 2:
        return props.wall_length(length, 18 + 4 * grade, winter)
    rnd, body = seeded("stakes", length), ""
    for u in range(0, length, 8):
        height = 26 + 8 * grade + rnd.uniform(-3, 3)
        body += at(
            u,
            u / 2,
            polygon(
                [(-4.5, 2), (-4.5, 7 - height), (0, -height), (4.5, 7 - height), (4.5, 4)],
                lit(vary("#b9854c", rnd), 1.3, 0.75, across=True),
                1.4,
            ),
        )
    return (
        body + stroke(f"M-3 -11l{length} {length / 2}", INK, 4.6) + stroke(f"M-3 -11l{length} {length / 2}", WOOD, 2.4)
    )
