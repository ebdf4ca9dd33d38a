"""Large scenery seen from the side. Each stands on the origin and takes a seed."""
import math

from art.lib.colour import CREAM, GOLD, INK, NIGHT, STEEL, TIMBER, WOOD, seeded, shade, vary
from art.lib.icons import icon
from art.lib.iso import beam, block, iso, on_left
from art.lib.svg import (
    at, box, clipped, curve, disc, glow, ground_shadow, linear, lit, oval, path, polygon, rod, star, stroke, through,
)  # fmt: skip
from art.town.props import IRON, PETALS, foliage

LAVA = "#ff8a2c"
GHOST = "#8cf0b8"
BONE = "#efe6cf"


def cloud(seed, colour="#ffffff"):
    rnd = seeded("cloud", seed)
    puffs = [(x, rnd.uniform(18, 26) + (60 - abs(x)) / 4) for x in (-60, -30, 4, 36, 64)]
    return "".join(
        oval(x, drop - r * 0.5, r * 1.25, r * 0.8, tone)
        for drop, tone in ((4, shade(colour, 0.9)), (0, colour))
        for x, r in puffs
    )


def tuft(seed, colour):
    rnd, body = seeded("tuft", seed), ""
    for lean in (-13, 13, -6, 6, 0):
        tall = rnd.uniform(14, 24) - abs(lean) / 2
        blade = f"M{lean / 2 - 3} 0Q{lean / 2} {-tall * .6} {lean} {-tall}Q{lean / 2 + 3} {-tall / 2} {lean / 2 + 3} 0Z"
        body += path(blade, vary(colour, rnd, 0.2), 0.8, shade(colour, 0.5))
    return body


def flower(seed):
    petals = "".join(at(0, -18, disc(0, -4, 3.2, PETALS[seed % len(PETALS)]), turn=72 * i) for i in range(5))
    return stroke("M0 0Q2 -8 0 -16", "#3f7a3a", 1.8) + petals + disc(0, -18, 2.2, GOLD)


def pebble(seed, colour):
    wide = seeded("pebble", seed).uniform(4, 10)
    return oval(1.5, 2, wide, wide / 2, shade(colour, 0.7)) + oval(0, 0, wide, wide / 2, shade(colour, 1.25))


def crack(seed, colour):
    rnd = seeded("crack", seed)
    d = "M-48 0" + "".join(f"l{rnd.randint(12, 24)} {rnd.randint(-8, 8)}" for _ in range(5)) + "M-14 0l10 12l16 3"
    if colour == LAVA:
        return glow(0, 2, 72, 24, LAVA, 0.3) + stroke(d, "#2c1c28", 6) + stroke(d, LAVA, 2)
    return stroke(d, colour, 2.4)


def _blot(seed, wide):
    rnd = seeded("blot", seed)
    reaches = [(math.tau * i / 9, wide * rnd.uniform(0.7, 1.1)) for i in range(9)]
    return curve([(r * math.cos(turn), r * math.sin(turn) / 4) for turn, r in reaches], closed=True)


def island(seed, colour, grassy):
    """A patch of verge that the wheels have spared."""
    growth = tuft if grassy else pebble
    plants = "".join(at(x, y, growth(seed + x, colour), 0.8) for x, y in ((-26, -2), (20, -3), (-2, 5)))
    return path(_blot(seed, 56), lit(colour, 1.15, 0.9), 1.5, shade(colour, 0.8)) + plants


def puddle(seed, colour):
    return path(_blot(seed, 70), lit(colour, 0.8, 1.2), 3, shade(colour, 0.6)) + stroke(
        "M-30 -2h26M8 5h20", "#fff", 2, 0.5
    )


def fallen_leaf(seed):
    colour = ("#e09c38", "#c8603c", "#86b04a")[seed % 3]
    return at(0, 0, path("M-7 0Q0 -6 7 0Q0 5 -7 0Z", colour, 0.8, shade(colour, 0.6)), turn=seed % 80 - 40)


def boulder(seed, colour):
    rnd = seeded("boulder", seed)
    half, tall, colour = rnd.uniform(38, 54), rnd.uniform(44, 72), vary(colour, rnd)
    left, top, right = (-half * 0.7, -tall * 0.7), (rnd.uniform(-14, 10), -tall), (half * 0.66, -tall * 0.76)
    outline = [(-half, 0), left, top, right, (half, -6), (half * 0.4, 7), (-half * 0.4, 7)]
    return (
        ground_shadow(10, 3, half * 1.15, 10)
        + polygon(outline, lit(colour, 1.2, 0.8), 0)
        + polygon([left, top, right, (4, -tall * 0.52)], shade(colour, 1.3), 0)
        + polygon([right, (half, -6), (half * 0.4, 7), (4, -tall * 0.52)], shade(colour, 0.72), 0)
        + polygon(outline, "none", 2.4)
    )


def trunk(seed):
    """A forest giant whose crown is out of sight."""
    rnd = seeded("trunk", seed)
    half, bark = rnd.uniform(26, 42), vary("#7b5234", rnd, 0.14)
    side = f"Q{{0}} -14 {{0}} -90T{{1}} -400"
    d = f"M{-half - 40} 4" + side.format(-half, -half * 0.8)
    d += f"H{half * .8}Q{half * .9} -220 {half} -90T{half + 44} 4Q{half} 0 {half * .6} -8L4 10L{-half * .6} -8Z"
    body = ground_shadow(14, 4, half + 54, 12) + path(d, lit(bark, 1.3, 0.6, across=True), 3)
    for _ in range(16):
        x, y = rnd.uniform(-0.7, 0.7) * half, rnd.uniform(-340, -50)
        body += stroke(f"M{x:.0f} {y:.0f}q{rnd.randint(-5, 5)} 20 0 {rnd.randint(24, 44)}", shade(bark, 0.62), 2)
    knot = rnd.uniform(-190, -110)
    body += oval(2, knot, 11, 17, shade(bark, 0.8), 2) + oval(3, knot + 1, 6, 11, NIGHT)
    for i in range(9):
        body += at(-half + i * half / 4.5, -30 - i * 9, oval(0, 0, 9, 5, vary("#5aa548", rnd, 0.2), 1.4), turn=i * 67)
    return body


def bough(seed, leaf="#3f8a52"):
    rnd = seeded("bough", seed)
    puffs = [(rnd.uniform(-44, 44), rnd.uniform(-22, 4), rnd.uniform(11, 16)) for _ in range(12)]
    return foliage(sorted(puffs, key=lambda puff: puff[1]), vary(leaf, rnd, 0.14), rnd, False)


def sunbeam(seed):
    wide = 30 + seed % 50
    light = linear((0, "#fffbd0", 0.5), (1, "#fffbd0", 0))
    return polygon([(-140, -360), (wide - 140, -360), (2 * wide, 0), (0, 0)], light, 0)


def spike(seed, colour, hanging=False):
    """A stalagmite, or a stalactite."""
    rnd = seeded("spike", seed)
    half, tip = rnd.uniform(16, 30), rnd.uniform(60, 140) * (1 if hanging else -1)
    d = f"M{-half} 0L{-half * .5} {tip * .45}L-3 {tip}L3 {tip}L{half * .6} {tip * .4}L{half} 0"
    rings = "".join(
        stroke(f"M{-half * k:.0f} {tip * (.9 - k):.0f}q8 5 {half * k:.0f} 3", INK, 1.4, 0.3) for k in (0.3, 0.6)
    )
    return path(d, lit(vary(colour, rnd), 1.3, 0.62, across=True), 2.2) + rings


def flame(colour=LAVA):
    tongue = "M0 4C-16 0 -12 -16 -5 -22C-4 -16 -1 -16 0 -34C14 -20 16 0 0 4Z"
    return glow(0, -12, 84, 84, colour, 0.45) + path(tongue, colour, 1.6) + at(0, 0, path(tongue, CREAM, 0), 0.5)


def pit_prop(_seed):
    """The timbers that hold a mine's roof up, with a lantern."""
    posts = "".join(box(x - 12, -290, 24, 292, 3, lit(WOOD, 1.25, 0.65, across=True), 2.6) for x in (-130, 130))
    grain = stroke("M-134 -200v70M-126 -100v60M127 -180v60M134 -90v50", TIMBER, 1.6)
    beam = rod("M-126 -200L-70 -256M126 -200L70 -256", WOOD, 13, 2.4) + box(-168, -280, 336, 28, 4, lit(WOOD), 2.6)
    bolts = "".join(disc(x, -266, 4, STEEL, 1.5) for x in (-130, 130))
    lantern = glow(0, -196, 120, 120, "#ffc860", 0.55) + stroke("M0 -252v36", INK, 3)
    lantern += (
        box(-12, -212, 24, 32, 5, lit("#ffd966"), 2.4) + box(-15, -218, 30, 8, 3, IRON) + box(-14, -183, 28, 6, 2, IRON)
    )
    return posts + grain + beam + bolts + lantern


def ore_cart(seed):
    rnd = seeded("ore", seed)
    ore = "".join(
        star(x, -72 - rnd.uniform(0, 12), 17, 14, lit(vary(GOLD, rnd, 0.2)), 2, tips=3) for x in (-20, 20, -38, 0, 38)
    )
    tub = polygon([(-58, -68), (58, -68), (46, -16), (-46, -16)], lit("#7d7f92"), 2.6) + box(
        -62, -72, 124, 11, 3, lit(IRON), 2.4
    )
    rivets = "".join(disc(x, -50, 2.4, STEEL) for x in range(-40, 41, 20))
    wheels = "".join(disc(x, -13, 15, lit(IRON), 2.6) + disc(x, -13, 4, STEEL, 1.5) for x in (-30, 30))
    return ground_shadow(8, 2, 70, 9) + ore + tub + rivets + wheels


def butte(seed, colour="#cf7a4a"):
    """A tower of banded rock, with ledges where the wind has eaten the softer bands."""
    rnd, body, y = seeded("butte", seed), "", 0
    left, right = -rnd.uniform(80, 120), rnd.uniform(80, 120)
    for band in range(rnd.randint(4, 7)):
        tall, tone = rnd.uniform(22, 44), vary(colour, rnd, 0.18)
        foot = [(left, y + 2), (right, y + 2)]
        left, right = (side * rnd.uniform(0.76, 0.9 if band < 2 else 1.14) for side in (left, right))
        y -= tall
        outline = [foot[0], (left - 5, y + tall / 2), (left, y), (right, y), (right + 5, y + tall / 3), foot[1]]
        body += polygon(outline, lit(tone, 1.25, 0.8, across=True), 0)
        body += polygon([(right * 0.45, y), *outline[3:], (foot[1][0] * 0.3, foot[1][1])], shade(tone, 0.7), 0)
        for _ in range(4):
            body += stroke(f"M{rnd.uniform(left, right) * .9:.0f} {y + 2:.0f}l3 {tall / 3:.0f}l-3 7", INK, 1.5, 0.3)
        body += polygon(outline, "none", 2)
        left, right = (side * rnd.uniform(0.86, 1.06) for side in (left, right))
    return body + "".join(at(x, y + 2, tuft(seed, "#a9b45a")) for x in (left * 0.6, left * 0.3, right * 0.5))


def pillar(seed, colour="#ddd3bd"):
    """A fluted column, whole or broken, with ivy."""
    rnd = seeded("pillar", seed)
    whole = seed % 2
    tall = 220 if whole else rnd.uniform(80, 170)
    shaft = [(-22, 0), (-20, -tall), (-8, -tall - 12), (3, -tall + 4), (20, -tall - 6), (22, 0)]
    body = ground_shadow(12, 2, 50, 9) + polygon(shaft, lit(colour, 1.3, 0.68, across=True), 2.4)
    body += stroke("".join(f"M{x} -16V{-tall + 10:.0f}" for x in (-11, 0, 11)), shade(colour, 0.68), 2)
    body += box(-32, -16, 64, 18, 3, lit(colour), 2.4)
    if whole:
        body += box(-27, -tall - 12, 54, 16, 7, lit(colour), 2.4) + box(-36, -tall - 26, 72, 15, 2, lit(colour), 2.4)
    for i in range(int(tall / 14)):
        body += at((i * 9) % 44 - 22, -18 - i * 10, oval(0, 0, 7, 4.5, vary("#5aa548", rnd, 0.2), 1.2), turn=i * 67)
    return body


def arch(seed, colour, half=80, tall=190, inside="none"):
    """A round arch of cut stones."""
    rnd, spring = seeded("arch", seed), half - tall
    body = path(f"M{-half} 0V{spring}A{half} {half} 0 0 1 {half} {spring}V0Z", inside, 0)
    for i in range(round(-spring / 28)):
        for x in (-half, half):
            body += box(x - 15, spring + i * 28, 30, 28, 3, lit(vary(colour, rnd), 1.2, 0.82), 2)
    for turn in range(-81, 82, 18):
        wedge = [
            (-half * 0.13, 14 - half),
            (-half * 0.19, -17 - half),
            (half * 0.19, -17 - half),
            (half * 0.13, 14 - half),
        ]
        body += at(0, spring, polygon(wedge, lit(vary(colour, rnd), 1.2, 0.82), 2), turn=turn)
    return body


def sconce(_seed):
    return rod("M0 30V0", IRON, 6) + at(0, -6, flame(GHOST)) + path("M-15 -4H15L8 10H-8Z", lit(IRON), 2)


def coffin(seed):
    outline = [(-18, 0), (-32, -84), (-17, -120), (17, -120), (32, -84), (18, 0)]
    lid = polygon(outline, lit("#6d4a52", 1.3, 0.7, across=True), 2.6) + rod("M0 -100V-48M-14 -84H14", "#c9b27a", 5)
    return at(0, 0, lid, turn=seed % 13 - 6)


def candles(seed):
    rnd, body = seeded("candles", seed), glow(0, -26, 56, 48, "#ffc860", 0.45)
    for x in (-14, 13, 0):
        tall = rnd.uniform(14, 34)
        body += box(x - 5, -tall, 10, tall, 3, lit(BONE), 1.6) + oval(x, -tall - 7, 3.4, 7, "#ffd966")
    return body


def skull(seed):
    return ground_shadow(4, 0, 22, 5) + at(
        0, -14, icon(("dinosaur-bones", "animal-skull", "broken-skull")[seed % 3], 0, 0, 40, BONE), turn=seed % 40 - 20
    )


def ribs(_seed):
    """What is left of something very large."""
    bones = "".join(
        rod(f"M{x} 0q-34 {-tall * .6} 22 {-tall}", BONE, 9, 2.2)
        for x, tall in ((-80, 80), (-44, 116), (-6, 132), (32, 116), (68, 84))
    )
    return ground_shadow(0, 2, 120, 10) + bones


def obelisk(_seed, colour="#dcb06c"):
    body = ground_shadow(14, 2, 54, 9) + polygon(
        [(-26, 0), (-17, -190), (17, -190), (26, 0)], lit(colour, 1.3, 0.7, across=True), 2.4
    )
    body += polygon([(-17, -190), (0, -220), (17, -190)], lit(GOLD), 2.4) + box(-36, -16, 72, 18, 2, lit(colour), 2.4)
    signs = ("eye-of-horus", "ankh", "scarab-beetle", "sun")
    return body + "".join(
        icon(sign, 0, -160 + 36 * i, 26, colour, 0, fill=shade(colour, 0.55)) for i, sign in enumerate(signs)
    )


def lava_fall(seed):
    """A black crag that bleeds fire."""
    rnd = seeded("fall", seed)
    tall, half = rnd.uniform(170, 270), rnd.uniform(70, 110)
    outline = [
        (-half, 0),
        (-half * 0.7, -tall * 0.6),
        (-half * 0.4, -tall),
        (0, -tall * 0.84),
        (half * 0.36, -tall * 0.96),
        (half * 0.6, -tall * 0.5),
        (half, 0),
    ]
    flow = f"M0 {-tall * .82:.0f}q-12 {tall * .2:.0f} 0 {tall * .4:.0f}t0 {tall * .42:.0f}"
    facets = stroke(
        f"M{-half * .4:.0f} {-tall:.0f}l6 {tall * .5:.0f}l-22 {tall * .3:.0f}M{half * .6:.0f} {-tall * .5:.0f}l-16 {tall * .34:.0f}",
        INK,
        2,
        0.6,
    )
    fire = (
        stroke(flow, LAVA, 34, 0.2)
        + stroke(flow, LAVA, 14)
        + stroke(flow, "#ffe27a", 4)
        + glow(0, -10, 90, 50, LAVA, 0.7)
    )
    return polygon(outline, lit("#54405c", 1.15, 0.55, across=True), 2.6) + facets + (fire if seed % 2 else "")


def _convex_hull(points):
    """The outline around points, by the monotone chain."""
    points = sorted(set(points))

    def chain(sequence):
        kept = []
        for x, y in sequence:
            while len(kept) > 1:
                (ax, ay), (bx, by) = kept[-2], kept[-1]
                if (bx - ax) * (y - ay) - (by - ay) * (x - ax) > 0:
                    break
                kept.pop()
            kept.append((x, y))
        return kept[:-1]

    return chain(points) + chain(points[::-1])


def _hoop(u, reach=11, rise=18, base=21, steps=12):
    """An arch across a wagon's bed, at `u` along it."""
    turns = (math.pi * step / steps for step in range(steps + 1))
    return [iso(u, reach * math.cos(turn), base + rise * math.sin(turn)) for turn in turns]


def wagon(_seed=0):
    """A travellers' covered wagon drawn up by the road, in the town's own iso view."""
    spokes = "".join(at(0, 0, stroke("M-8 0H8", TIMBER, 1.3), turn=turn) for turn in (0, 60, 120))
    wheel = spokes + disc(0, 0, 9, "none", 4.4) + disc(0, 0, 9, "none", 2, "#c8985a") + disc(0, 0, 2, GOLD, 0.8)
    back, front = _hoop(-17), _hoop(15)
    outline = _convex_hull([(round(x, 2), round(y, 2)) for x, y in back + front])
    folds = "".join(stroke(through(_hoop(u)), shade(CREAM, 0.78), 1.2) for u in (-11, 0, 10))
    ribs = "".join(stroke(through(_hoop(u)), shade(WOOD, 0.85), 2.2) for u in (-6, 5))
    canvas = (
        polygon(outline, lit(CREAM, 1.1, 0.74), 0)
        + clipped(polygon(outline, INK, 0), folds + ribs)
        + polygon(outline, "none", 1.8)
    )
    opening = polygon(front, "#5a3a2a", 1.6) + polygon(_hoop(15, 8, 13), "#2e1f22", 0)
    return (
        ground_shadow(6, 2, 34, 11)
        + beam((18, 7, 12), (42, 7, 2), TIMBER, 3)
        + beam((18, -7, 12), (42, -7, 2), TIMBER, 3)
        + on_left(-14, -10, 9, wheel)
        + block(-18, -10, 18, 10, 9, 21, "#b07a44", 1.5)
        + canvas
        + opening
        + on_left(-12, 12, 9, wheel)
        + on_left(10, 12, 9, wheel)
    )


def milestone(seed=0):
    """A worn roadside stone with the way carved on it."""
    stone = vary("#b8b0a4", seeded("milestone", seed))
    front = "M-16 0V-19L-11 -26H11L16 -19V0Z"
    return (
        ground_shadow(4, 1, 20, 5)
        + path(front, lit(stone, 1.25, 0.75, across=True), 2)
        + path("M-11 -26L-6 -30H16L11 -26Z", shade(stone, 1.3), 1.6)
        + path("M16 0V-19L11 -26L16 -30V-4Z", shade(stone, 0.7), 1.6)
        + path("M-9 -14H2V-19L9 -12L2 -5V-10H-9Z", shade(stone, 0.6), 0)
        + path("M-16 -3Q-9 -8 -2 -2Q5 -7 16 -3V0H-16Z", "#6f9a4a", 1.4)
    )
