"""Trees and street furniture. Each stands on the origin."""
import math

from art.lib.colour import CREAM, GOLD, INK, LEAF, RED, SNOW, STEEL, STONE, TIMBER, WOOD, seeded, shade, vary
from art.lib.icons import icon
from art.lib.iso import beam, block, on_left, on_right
from art.lib.svg import at, ball, box, disc, glow, ground_shadow, lit, oval, path, rod, star, stroke
from art.town.builder import SNOW_SHADE, Builder
from art.town.facade import LAMPLIGHT, boards, masonry

GREENS = ("#4f9a45", "#62a63f", "#3f8a52", "#58a44c")
AUTUMN = "#e09c38"
BLOSSOM = "#f5a8c0"
PETALS = ("#fff", "#ffe27a", "#ffb3c1", "#c9b0ff", "#ff8a70")
IRON = "#4c4656"
MARBLE = "#e9e2d2"


def foliage(puffs, leaf, rnd, winter):
    """A crown of round clumps (x, y, radius) inside one outline."""
    leaf = "#a9c2d4" if winter else leaf
    body = "".join(disc(x, y, radius + 1.8, INK) for x, y, radius in puffs)
    body += "".join(disc(x, y, radius, shade(leaf, 0.68)) for x, y, radius in puffs)
    for x, y, radius in puffs:
        tone = SNOW if winter else shade(leaf, 1 - (x + y * 0.4 + 18) / 190)
        body += disc(x, y, radius, shade(leaf, 0.74)) + oval(x - 1.5, y - 2.5, radius * 0.86, radius * 0.8, tone)
        for _ in range(0 if winter else 3):
            body += oval(
                x + rnd.uniform(-0.6, 0.2) * radius, y + rnd.uniform(-0.7, 0) * radius, 3.2, 2, shade(tone, 1.3)
            )
    return body


def tree(seed, winter=False, leaf=None, fruit=None):
    rnd = seeded("tree", seed)
    clumps = (
        (0, -66, 14),
        (-15, -56, 14),
        (15, -56, 14),
        (-23, -40, 13),
        (23, -40, 13),
        (-10, -33, 13),
        (11, -33, 13),
        (-1, -48, 16),
    )
    puffs = [(x + rnd.uniform(-3, 3), y + rnd.uniform(-3, 3), radius) for x, y, radius in clumps]
    body = ground_shadow(12, 0, 33, 12) + path(
        "M-9 2Q-3 -6 -4 -30H5Q3 -6 10 2Q3 1 0 5Q-3 1 -9 2Z", lit("#7b4e2d", 1.2, 0.7, across=True), 1.8
    )
    body += foliage(puffs, leaf or rnd.choice(GREENS), rnd, winter)
    return body + ("".join(disc(x + 4, y + 3, 2.8, fruit, 0.9) for x, y, _ in puffs) if fruit else "")


def pine(seed, winter=False):
    needle = vary("#2f7d55", seeded("pine", seed), 0.12)
    body = ground_shadow(11, 0, 26, 9) + box(-4, -14, 8, 16, 2, TIMBER, 1.6)
    for foot, half in ((-12, 27), (-30, 22), (-47, 16), (-62, 11)):
        tier = path(
            f"M0 -32Q{-half * .4} -12 {-half} 0"
            + f"q{half / 4} 5 {half / 2} 2q{half / 4} 6 {half / 2} 1"
            + f"q{half / 4} 5 {half / 2} -1q{half / 4} 3 {half / 2} -2Q{half * .4} -12 0 -32Z",
            lit(needle, 1.3, 0.62, across=True),
            1.7,
        )
        if winter:
            tier += path(
                f"M0 -31Q{-half * .35} -13 {-half * .8} -3Q{-half * .3} 1 0 -4Q{half * .4} 0 {half * .75} -4Q{half * .35} -13 0 -31Z",
                lit(SNOW, 1, 0.85, across=True),
                0,
            )
        body += at(0, foot, tier, 1 if half > 12 else 0.8)
    return body


def festive_pine():
    baubles = ((-15, -15), (2, -10), (17, -16), (-10, -31), (9, -29), (-4, -46), (7, -49))
    return (
        pine(0, True)
        + "".join(disc(x, y, 4, (RED, GOLD)[index % 2], 1.2) for index, (x, y) in enumerate(baubles))
        + star(0, -88, 10, 4.5, GOLD, 1.6)
    )


def bush(seed, winter=False):
    rnd = seeded("bush", seed)
    puffs = [(0, -13, 9), (-10, -6, 8), (10, -6, 8), (0, -4, 8)]
    petal = RED if winter else rnd.choice(PETALS)
    flowers = "".join(disc(rnd.uniform(-13, 13), rnd.uniform(-16, -2), 1.8, petal) for _ in range(rnd.choice((0, 7))))
    return ground_shadow(5, 1, 20, 6) + foliage(puffs, rnd.choice(GREENS), rnd, winter) + flowers


def fern(seed, winter=False):
    """Bracken, which gives the town its name."""
    colour, body = SNOW_SHADE if winter else seeded("fern", seed).choice(("#4f9440", "#3f8a48", "#b98a3a")), ""
    for turn in (-64, -32, 0, 32, 64):
        body += at(
            0,
            0,
            stroke(
                "M0 0V-19M-4 -9L0 -6L4 -9M-3.5 -13L0 -10L3.5 -13M-2 -17L0 -14L2 -17", shade(colour, 1 - turn / 400), 1.8
            ),
            turn=turn,
        )
    return body


def rock(seed, winter=False):
    colour = vary("#a7a3a4", seeded("rock", seed))
    return (
        ground_shadow(5, 1, 19, 6)
        + path("M-15 1L-12 -11L-2 -18L10 -14L16 0Q0 7 -15 1Z", lit(colour, 1.1, 0.68, across=True), 1.7)
        + path("M-11 -10L-2 -17L9 -13L2 -7Z", SNOW if winter else shade(colour, 1.4), 0)
        + stroke("M2 -7L4 3", shade(colour, 0.6), 1)
    )


def lamp(winter=False):
    return (
        ground_shadow(5, 0, 9, 3)
        + rod("M0 0V-40", IRON, 2.4, 1.1)
        + box(-4, -6, 8, 7, 2, IRON, 1.3)
        + glow(0, -46, 20, 20, "#ffe08a", 0.6)
        + path("M-4 -39L-6 -51H6L4 -39Z", LAMPLIGHT, 1.5)
        + path("M-8 -51L0 -58L8 -51Z", SNOW if winter else IRON, 1.4)
    )


def barrel():
    return (
        ground_shadow(4, 0, 12, 4)
        + path("M-7 -18Q-11 -9 -7 0Q0 4 7 0Q11 -9 7 -18Z", lit("#a8703c", 1.3, 0.7, across=True), 1.5)
        + stroke("M-8.5 -13Q0 -9 8.5 -13M-8.5 -5Q0 -1 8.5 -5", IRON, 1.5)
        + oval(0, -18, 7, 3, "#cf9f62", 1.3)
    )


def crate():
    brace = stroke("M1 -1L13 -13M1 -13L13 -1", TIMBER, 1.3)
    return block(-7, -7, 7, 7, 0, 14, "#c8985a", 1.4) + on_left(-7, 7, 0, brace) + on_right(7, 7, 0, brace)


def logs():
    return "".join(
        rod(f"M{x} {y}l24 -12", WOOD, 7, 1.3) + disc(x, y, 4.4, "#e8c58a", 1.3) + disc(x, y, 1.8, "none", 0.7, WOOD)
        for x, y in ((-17, -3), (-8, 1), (1, 5), (-12, -8), (-3, -4))
    )


def bench():
    return (
        beam((-12, 3, 0), (-12, 3, 7), INK, 2.5)
        + beam((12, 3, 0), (12, 3, 7), INK, 2.5)
        + block(-15, -6, 15, -4, 8, 18, "#b07a44", 1.2)
        + block(-15, -4, 15, 5, 6, 8, "#b07a44", 1.2)
    )


def haystack(winter=False):
    return (
        ground_shadow(6, 0, 22, 7)
        + path("M-18 0Q-18 -28 0 -32Q18 -28 18 0Q0 8 -18 0Z", ball(SNOW if winter else "#eac254"), 1.7)
        + stroke("M-10 -2l1 -9M0 1v-9M10 -2l-1 -9M-5 -15l2 -8M6 -15l-2 -8", "#b5862e", 1.1)
    )


def sheep():
    fleece = ((-6, -10), (0, -12), (6, -10), (-3, -7), (4, -7))
    return (
        ground_shadow(2, 0, 12, 4)
        + stroke("M-5 0V-5M5 0V-5", INK, 2.2)
        + "".join(disc(x, y, 6.2, INK) for x, y in fleece)
        + "".join(disc(x, y, 5, CREAM) for x, y in fleece)
        + oval(11, -11, 4, 4.6, "#5a4a4c", 1.1)
        + disc(12, -12, 0.9, "#fff")
    )


def snowman():
    return (
        ground_shadow(4, 0, 14, 4)
        + stroke("M-8 -16L-18 -23M8 -16L18 -22", TIMBER, 1.8)
        + disc(0, -10, 11, ball(SNOW), 1.5)
        + disc(0, -26, 8, ball(SNOW), 1.5)
        + stroke("M-6 -19Q0 -16 6 -19l2 8", RED, 3)
        + disc(-3, -28, 1, INK)
        + disc(3, -28, 1, INK)
        + stroke("M0 -25l5 1", "#f08a2a", 2)
        + box(-5, -41, 10, 9, 1, IRON, 1.2)
        + stroke("M-8 -32H8", INK, 2)
    )


def target():
    rings = "".join(
        oval(0, -22, radius * 0.85, radius, colour, 1.5 if radius > 12 else 0)
        for radius, colour in ((13, CREAM), (9.5, RED), (6, CREAM), (3, RED))
    )
    return (
        ground_shadow(4, 0, 13, 4) + rod("M-8 0L0 -24L8 0", WOOD, 2.5, 1.1) + rings + stroke("M0 -22L-13 -18", INK, 1.5)
    )


def anvil():
    return (
        ground_shadow(4, 0, 14, 5) + box(-8, -9, 16, 11, 4, lit(WOOD), 1.5) + icon("anvil", 0, -17, 26, "#8791a3", 50)
    )


def armour_stand(colour=STEEL):
    return (
        ground_shadow(3, 0, 10, 4)
        + rod("M0 0V-30M-6 0H6", WOOD, 2.5, 1.1)
        + icon("breastplate", 0, -20, 23, colour, 50)
        + icon("barbute", 0, -37, 16, colour, 60)
    )


def notice_board():
    notes = "".join(
        box(x, y, 7, 9, 0, CREAM, 0.7) + disc(x + 3.5, y + 1, 0.9, RED) for x, y in ((-11, -30), (-2, -27), (6, -31))
    )
    return on_left(
        0,
        0,
        0,
        rod("M-12 0V-34M12 0V-34", TIMBER, 2.5, 1.1)
        + box(-15, -34, 30, 21, 1, lit("#b07a44"), 1.5)
        + notes
        + box(-18, -38, 36, 5, 1, RED, 1.3),
    )


def rose_arch(winter=False):
    turns = [math.pi * step / 8 for step in range(9)]
    puffs = [(20 * math.cos(turn), -36 - 20 * math.sin(turn) - 8 * math.cos(turn), 6.5) for turn in turns]
    roses = "".join(disc(x + 2, y + 1, 2.4, RED if winter else BLOSSOM, 0.7) for x, y, _ in puffs)
    return rod("M-20 8V-28M20 -8V-44", CREAM, 4, 1.3) + foliage(puffs, LEAF, seeded("arch"), winter) + roses


def statue(colour=MARBLE, figure="swordman"):
    return (
        ground_shadow(8, 2, 24, 9)
        + block(-11, -11, 11, 11, 0, 5, STONE, 1.4)
        + block(-8, -8, 8, 8, 5, 20, MARBLE, 1.4)
        + icon(figure, 0, -40, 44, colour, 36)
    )


def well(winter=False):
    site = Builder(winter)
    site.add(ground_shadow(8, 2, 26, 10))
    site.tower(0, 0, 17, 0, 15)
    site.put(0, 0, 15, oval(0, 0, 12, 5.5, "#2f5a7c", 1.2))
    for u in (-11, 11):
        site.post(u, 0, 14, 42)
    site.put(0, 0, 22, stroke("M0 -18V0", INK, 1) + box(-3.5, -4, 7, 7, 1, WOOD, 1))
    site.hip_roof((-9, -6, 9, 6), 42, 16, RED, overhang=5)
    return site.drawing


def stall(colour, winter=False):
    site = Builder(winter)
    site.shadow((-20, -10, 20, 12), 14)
    for u in (-19, 19):
        site.post(u, -10, 0, 46, w=2.4)
    site.walls((-20, -4, 20, 12), 0, 14, boards("#b9854c"))
    site.slab((-21, -5, 21, 13), 14, 16, "#c8985a")
    for u, produce in ((-13, "#e2503c"), (0, "#f2c53c"), (13, "#7cc04a")):
        site.put(u, 6, 18, "".join(disc(x, y, 3, produce, 0.9) for x, y in ((0, -3), (-4, 0), (4, 0), (0, 2))))
    for u in (-19, 19):
        site.post(u, 11, 16, 42, w=2.4)
    site.awning(-23, 23, -12, 52, colour, 25)
    return site.drawing


def cart(winter=False):
    spokes = "".join(at(0, 0, stroke("M-8 0H8", TIMBER, 1.3), turn=turn) for turn in (0, 60, 120))
    wheel = spokes + disc(0, 0, 9, "none", 4.4) + disc(0, 0, 9, "none", 2, "#c8985a") + disc(0, 0, 2, GOLD, 0.8)
    return (
        ground_shadow(6, 2, 30, 10)
        + beam((18, 7, 12), (40, 7, 2), TIMBER, 3)
        + beam((18, -7, 12), (40, -7, 2), TIMBER, 3)
        + block(-18, -10, 18, 10, 9, 21, "#b07a44", 1.5)
        + at(0, -19, haystack(winter), 0.8)
        + on_left(-2, 12, 9, wheel)
    )


def boat(winter=False):
    return (
        oval(0, 2, 34, 8, "#fff", alpha=0.3)
        + path("M-30 -10Q-24 6 0 6Q22 6 32 -12Z", lit(WOOD, 1.2, 0.7), 1.7)
        + path("M-30 -10Q0 -20 32 -12Q4 2 -30 -10Z", SNOW if winter else "#d2a568", 1.5)
        + rod("M0 -8V-54", TIMBER, 2, 1)
        + path("M2 -52Q24 -36 24 -18L2 -16Z", lit(CREAM, 1, 0.88), 1.4)
        + path("M0 -55l-12 3l12 4Z", RED, 1)
    )


def signpost():
    return (
        ground_shadow(4, 0, 9, 3)
        + rod("M0 0V-36", TIMBER, 3, 1.2)
        + path("M-10 -35H12L18 -30L12 -26H-10Z", lit("#c8985a"), 1.3)
        + path("M10 -23H-12L-18 -18L-12 -14H10Z", lit("#c8985a"), 1.3)
        + stroke("M-6 -30H9M-9 -18H6", TIMBER, 1.2)
    )


def flower_bed(seed, winter=False):
    rnd = seeded("bed", seed)
    body = (
        oval(0, 2, 25, 12, shade(STONE, 0.8), 1.4)
        + oval(0, -1, 25, 12, MARBLE, 1.4)
        + oval(0, -2, 20, 9, SNOW if winter else shade(LEAF, 0.85))
    )
    if winter:
        return body + at(0, 0, festive_pine(), 0.62)
    petals = rnd.sample(PETALS, 2)
    for index in range(26):
        reach = math.sqrt(index / 26)
        body += disc(
            18 * reach * math.cos(index * 2.4), 8 * reach * math.sin(index * 2.4) - 4, 2.4, petals[index % 2], 0.5
        )
    return body


def wall_length(length, height, winter=False):
    """A stretch of battlemented wall running down to the right."""
    site = Builder(winter)
    site.walls((0, -6, length, 6), 0, height, masonry())
    site.slab((0, -7, length, 7), height, height + 2)
    for u in range(2, length - 6, 15):
        site.slab((u, 2, u + 8, 7), height + 2, height + 9)
    return site.drawing
