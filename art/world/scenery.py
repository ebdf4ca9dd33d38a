"""What grows and stands in the regions beyond the town. Each drawing stands on the origin."""
from art.lib.colour import CREAM, GOLD, INK, LEAF, NIGHT, RED, SAND, TIMBER, seeded, shade, vary
from art.lib.icons import icon
from art.lib.iso import block
from art.lib.svg import at, ball, box, disc, glow, ground_shadow, lit, oval, path, polygon, rod, sparkle, stroke
from art.town import landmarks, props
from art.town.builder import Builder
from art.town.facade import LAMPLIGHT, arch, door, masonry

RUIN = "#cfcab4"
TOMB = "#8f8aa6"


def mushroom(seed):
    colour = seeded("cap", seed).choice((RED, "#8f6fe0", "#f09a34"))
    spots = "".join(disc(x, y, 3, CREAM) for x, y in ((-11, -27), (1, -34), (11, -26)))
    return (
        ground_shadow(5, 0, 17, 5)
        + box(-6, -22, 12, 23, 5, lit(CREAM, across=True))
        + path("M-22 -19A22 22 0 0 1 22 -19Z", ball(colour))
        + spots
    )


def elder_tree():
    rnd = seeded("elder")
    house = arch(0, 0, 9, 13, LAMPLIGHT, 1) + disc(1, -21, 2, LAMPLIGHT, 0.8)
    lights = "".join(
        glow(x, y, 5, 5, "#fff6a0") + disc(x, y, 1.2, "#fff")
        for x, y in ((rnd.uniform(-38, 38), rnd.uniform(-80, -20)) for _ in range(16))
    )
    return glow(0, -40, 70, 62, "#d8ffb0", 0.6) + props.tree("elder", leaf="#3fb58a") + house + lights


def crystals(seed, colour):
    rnd, body = seeded("crystals", seed), glow(0, -14, 44, 34, shade(colour, 1.3), 0.55)
    for x, turn, height in ((-13, -26, 30), (14, 24, 34), (0, -3, 52), (7, 50, 17)):
        height *= rnd.uniform(0.8, 1.15)
        shard = polygon(
            [(-6, 0), (-8, 10 - height), (0, -height), (8, 10 - height), (6, 0)], lit(colour, 1.6, 0.8), 1.8
        )
        body += at(
            x, 0, shard + polygon([(0, -height), (8, 10 - height), (6, 0), (0, 0)], "#2a1a42", 0, alpha=0.25), turn=turn
        )
    return body + sparkle(-4, -38, 6)


def peak(seed, half, height):
    """A mountain whose foot is lost among pines and boulders."""
    rnd = seeded("peak", seed)
    body = landmarks.mountain(seed, half, height, vary("#a09cb4", rnd))
    for x in range(-int(half), int(half), 17):
        draw, scale = rnd.choice(((props.pine, 0.42), (props.pine, 0.34), (props.rock, 0.9)))
        body += at(x + rnd.uniform(-5, 5), rnd.uniform(4, 12), draw(x), scale)
    return body


def mine():
    timbers = rod("M-24 0V-42M24 0V-42M-31 -43H31", "#a87444", 7)
    sleepers = "".join(stroke(f"M{-15 - y / 4} {y}H{15 + y / 4}", TIMBER, 4) for y in range(4, 40, 9))
    track = sleepers + rod("M-9 -6L-19 40M9 -6L19 40", "#b8c0cc", 2, 1)
    mouth = arch(0, 0, 50, 56, NIGHT) + glow(0, -14, 22, 20, "#7fdcff", 0.7)
    return (
        peak("mine", 150, 190)
        + mouth
        + track
        + timbers
        + icon("mine-wagon", 52, 10, 42, "#b08a5c")
        + at(-58, 8, crystals(1, "#58c4f0"), 0.8)
    )


def mesa(seed):
    """A table of banded rock, cut into facets that darken toward the right."""
    rnd = seeded("mesa", seed)
    half, height, colour = rnd.uniform(22, 58), rnd.uniform(36, 88), vary("#d9784a", rnd, 0.08)
    brink = [
        (half * x + rnd.uniform(-5, 5), half * y - height)
        for x, y in ((-1, 0), (-0.55, 0.2), (0.05, 0.3), (0.6, 0.16), (1, 0))
    ]
    back = [(half * 0.5, -height - half * 0.26), (-half * 0.4, -height - half * 0.22)]

    def lowered(part):
        return [(x * (1 + 0.3 * part**3), y + height * part) for x, y in brink]

    foot, body = lowered(1), ground_shadow(20, 6, half * 1.5, 16)
    for i, light in enumerate((1.22, 1.02, 0.82, 0.64)):
        for top, bottom, band in ((0, 0.22, 1.14), (0.22, 0.4, 0.92), (0.4, 0.62, 1.08), (0.62, 1, 0.96)):
            corners = lowered(top)[i : i + 2] + lowered(bottom)[i : i + 2][::-1]
            body += polygon(corners, shade(shade(colour, light), band), 0)
    waist = lowered(0.62)
    body += polygon([brink[0], waist[0], *foot, waist[-1], brink[-1]], "none")
    return body + polygon(brink + back, lit("#f2c084", 1.2, 0.95), 1.8)


def gust():
    return stroke("M-50 0H10C34 0 32 -24 16 -22C6 -20 8 -10 16 -11M-30 10H36C52 10 50 26 40 24", "#fff", 3.5, 0.8)


def column(seed):
    rnd = seeded("column", seed)
    height = rnd.choice((22, 34, 58))
    body = ground_shadow(10, 2, 22, 7) + box(-13, -6, 26, 9, 2, lit(RUIN))
    body += polygon(
        [(-9, -6), (-9, -height), (-2, -height - 6), (3, 1 - height), (9, -height - 3), (9, -6)],
        lit(RUIN, 1.4, 0.7, across=True),
    )
    body += stroke(f"M-3 -8V{5 - height}M3 -8V{7 - height}", shade(RUIN, 0.7), 1.2)
    body += box(-14, -height - 9, 28, 9, 2, lit(RUIN)) if height > 50 else ""
    return body + "".join(disc(rnd.uniform(-11, 2), -rnd.uniform(2, height), 3.4, LEAF, 0.8) for _ in range(4))


def temple():
    site = Builder()
    for step in range(3):
        half = 66 - 16 * step
        site.walls((-half, -half, half, half), 20 * step, 20 * step + 20, masonry(RUIN))
        site.add(block(-half, -half, half, half, 20 * step + 19, 20 * step + 21, RUIN, 1.5, "#9db87c"))
    for u, v, seed in ((-26, -26, 3), (26, -26, 5), (-26, 26, 8), (26, 26, 1)):
        site.put(u, v, 61, column(seed))
    site.put(0, 0, 61, crystals(2, "#58e0c0"), 0.8)
    for u, v, z in ((-50, 64, 0), (64, 20, 0), (44, -40, 40), (-20, 56, 20)):
        site.put(u, v, z, props.bush(u))
    return site.drawing


def shrine(colour, sign):
    site = Builder()
    site.add(glow(0, -20, 70, 60, "#fff6c8", 0.8))
    site.tower(0, 0, 30, 0, 7, props.MARBLE)
    site.tower(0, 0, 21, 7, 44, props.MARBLE, door(0, 15, 26))
    site.dome(0, 0, 24, 44, 24, colour)
    return site.drawing + icon(sign, 0, -84, 32, GOLD)


def dead_tree(seed, colour="#4c4258"):
    lean = seeded("dead", seed).uniform(-8, 8)
    boughs = f"M0 -24L-15 -38L-17 -52M-15 -38L-27 -42M1 -32L16 -44L26 -46M16 -44L15 -58M0 -36L{lean} -62"
    return (
        ground_shadow(9, 0, 20, 6) + rod(boughs, colour, 3, 1.2) + path("M-8 2Q-2 -10 -3 -38H3Q2 -10 9 2Z", colour, 1.5)
    )


def grave(seed):
    rnd = seeded("grave", seed)
    stone = path("M-11 0V-18A11 11 0 0 1 11 -18V0Z", lit(vary(TOMB, rnd), 1.5, 0.8), 1.8) + stroke(
        "M0 -22V-8M-5 -17H5", INK, 1.8
    )
    return ground_shadow(5, 1, 16, 5) + at(0, 0, stone, turn=rnd.uniform(-12, 12))


def crypt():
    site, stone, ghost = Builder(), masonry(TOMB), "#8cf0b8"
    site.add(glow(0, -20, 170, 110, ghost, 0.4))
    site.slab((-66, -50, 66, 50), 0, 8, shade(TOMB, 0.8))
    site.tower(-52, -34, 16, 8, 96, TOMB)
    site.cone(-52, -34, 21, 96, 58, "#4a3c72")
    site.house(
        (-48, -34, 48, 34),
        8,
        62,
        stone,
        38,
        "#4a3c72",
        left="".join(arch(x, 18, 12, 26, ghost) for x in (22, 48, 74)),
        right=arch(34, 0, 28, 42, ghost) + icon("death-skull", 34, -60, 22, CREAM),
    )
    for u, v in ((-58, 44), (58, -44)):
        site.tower(u, v, 11, 8, 58, TOMB)
        site.cone(u, v, 15, 58, 42, "#4a3c72")
    return site.drawing


def dune(seed):
    half = seeded("dune", seed).uniform(50, 90)
    crest = f"M{-half} 0Q{-half / 3} -8 0 -28"
    return (
        path(crest + f"Q{half / 3} -8 {half} 0Q0 8 {-half} 0Z", "#f8e2a4", 0)
        + path(f"M0 -28Q{half / 3} -8 {half} 0Q{half / 3} 6 -8 4Q12 -10 0 -28Z", "#d0a25c", 0)
        + stroke(crest + f"Q{half / 3} -8 {half} 0", "#b0823e", 1.6)
    )


def cactus(seed):
    green = vary("#5fa05a", seeded("cactus", seed))
    return (
        ground_shadow(9, 0, 16, 5)
        + rod("M0 -3V-42M-1 -17H-13V-31M1 -24H13V-36", green, 8, 1.8)
        + stroke("M-1 -5V-41", shade(green, 1.5), 1.6)
    )


def palm(seed):
    lean = seeded("palm", seed).uniform(-14, 14)
    frond = path("M0 0Q18 -17 34 5Q18 -4 0 0Z", lit(LEAF), 1.5)
    crown = "".join(
        at(lean, -52, frond, flip=flip, turn=-turn if flip else turn)
        for turn in (-48, -12, 24)
        for flip in (False, True)
    )
    return ground_shadow(12, 0, 22, 6) + rod(f"M0 0Q{-lean / 2} -28 {lean} -52", "#a87444", 5) + crown


def pyramid():
    courses = "".join(
        stroke(f"M{-90 * p} {-120 + 108 * p}L{16 * p} {-120 + 144 * p}L{90 * p} {-120 + 108 * p}", "#8a6430", 1.2, 0.6)
        for p in (0.2, 0.36, 0.52, 0.68, 0.84)
    )
    return (
        ground_shadow(34, 2, 100, 24)
        + polygon([(0, -120), (-90, -12), (16, 24)], lit("#f0cf84", 1.3, 0.95))
        + polygon([(0, -120), (90, -12), (16, 24)], "#bf9050")
        + courses
        + polygon([(0, -120), (-18, -98), (3, -91), (18, -98)], lit(GOLD, 1.7))
        + polygon([(-44, 3), (-40, -24), (-24, -19), (-24, 10)], NIGHT)
    )


def tent(colour):
    return (
        ground_shadow(8, 1, 34, 8)
        + rod("M-6 -52L3 -36M6 -52L-3 -36", TIMBER, 2, 1)
        + path("M0 -42L-28 0Q0 9 28 0Z", lit(SAND, 1.4, 0.7, across=True))
        + stroke("M-14 -19Q0 -14 14 -19", colour, 4)
        + path("M0 -14L-8 4H8Z", NIGHT, 1)
    )


def spire(seed):
    rnd = seeded("spire", seed)
    height, half, lean = rnd.uniform(50, 104), rnd.uniform(20, 32), rnd.uniform(-10, 10)
    outline = [
        (-half, 0),
        (-half * 0.6, -height * 0.55),
        (lean, -height),
        (half * 0.5, -height * 0.5),
        (half, 0),
        (0, 8),
    ]
    return (
        ground_shadow(12, 2, half + 12, 9)
        + polygon(outline, lit(vary("#8a5862", rnd), 1.25, 0.8))
        + polygon([*outline[2:], (4, -height * 0.4)], "#2a1a42", 0, alpha=0.35)
    )


def volcano():
    smoke = "".join(disc(x, y, r, "#6a5a70", alpha=0.6) for x, y, r in ((6, -168, 16), (22, -190, 22), (50, -206, 26)))
    return (
        path("M-150 0Q-70 -50 -34 -146H34Q70 -50 150 0Q0 34 -150 0Z", lit("#74505c", 1.3, 0.55, across=True), 2.4)
        + glow(0, -148, 90, 60, "#ff8a3c", 0.7)
        + rod("M-12 -140Q-8 -100 -30 -76Q-40 -50 -58 -30M14 -140Q14 -106 32 -84", "#ff8a30", 6, 1)
        + oval(0, -146, 34, 10, lit("#ffb43c"), 2.4)
        + smoke
        + icon("spiked-dragon-head", 0, -40, 56, "#b08088")
    )
