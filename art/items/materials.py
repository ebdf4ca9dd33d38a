"""Materials and currencies, and the two rewards that are shown among them."""
from art.items.equipment import AMBER, AMETHYST, COPPER, EMERALD, ICE, IRON, MITHRIL, RUBY, SAPPHIRE, SILVER, SIZE
from art.items.parts import crystal, jewel, shine, solid, wings
from art.kit import tokens
from art.lib.colour import CREAM, GOLD, INK, PARCHMENT, RED, seeded, shade
from art.lib.icons import icon
from art.lib.output import centred
from art.lib.svg import at, ball, box, disc, glow, lit, oval, path, polygon, sparkle, star, stroke

TOKEN_SCALE = 1.3


def cloth(colour, thread, embroidery=None):
    weave = stroke("".join(f"M{x} -40V44M-44 {x}H44" for x in range(-40, 44, 8)), thread, 1.2, 0.35)
    if embroidery:
        weave = stroke("M-30 27Q-14 21 0 28T32 27", thread, 4) + icon(embroidery, 2, 9, 24, thread, 0)
    sheet = solid("M-28 -14H30Q26 10 34 33Q16 41 0 34T-30 33Q-24 10 -28 -14Z", colour, weave)
    roll = solid("M-30 -31H30Q39 -19 30 -7H-30Z", colour) + oval(-30, -19, 8, 12, lit(shade(colour, 1.25)), 2.2)
    return at(0, -1, sheet + roll + stroke("M-30 -19q3 -3 0 -6q-6 4 -2 11q4 3 6 -2", INK, 1.3), turn=-10)


def rock(colour, marks=""):
    facets = polygon([(-12, -30), (16, -27), (10, -4), (-16, 0), (-30, -12)], shade(colour, 1.35), 0)
    facets += polygon([(10, -4), (34, -8), (38, 18), (20, 32)], shade(colour, 0.7), 0)
    cracks = stroke("M-30 -12L-16 0L10 -4L16 -27M10 -4L20 32M-16 0L-20 30", shade(colour, 0.5), 1.2)
    return solid("M-38 14L-30 -12L-12 -30L16 -27L34 -8L38 18L20 32L-22 31Z", colour, facets + cracks + marks)


def ore(stone, metal):
    """Each metal has a stone of its own, so that the grey ones can be told apart in a list."""
    nugget = polygon([(-9, 2), (-5, -8), (6, -9), (10, 1), (2, 9)], lit(metal, 1.6), 1.8) + shine("M-4 -1L-2 -5L3 -5")
    veins = ((-14, -13, 1.15, 0), (16, -12, 0.9, 30), (0, 14, 1.35, -20), (-25, 14, 0.7, 10), (25, 15, 0.8, 50))
    return rock(stone) + "".join(at(x, y, nugget, scale, turn=turn) for x, y, scale, turn in veins)


def seamed_ore(stone, metal):
    seams = "M-36 8L-18 -6L-4 6L14 -10L34 -4M-4 6L2 20L-6 32M-18 -6L-14 -28M2 20L30 18"
    return rock(
        stone, stroke(seams, INK, 8.5) + stroke(seams, metal, 5.5) + at(-1, -1, stroke(seams, "#fff", 1.4, 0.7))
    )


def spired_ore(stone, metal):
    spires = ((-17, -10, 1.5, -24), (18, -8, 1.35, 28), (0, -17, 2, 3))
    crop = "".join(at(x, y, crystal(metal), scale, turn=turn) for x, y, scale, turn in spires)
    return crop + at(0, 14, ore(stone, metal), 0.8)


def splinters(colour):
    """Broken slivers of a metal, with the light still in them."""
    sliver = solid(
        "M0 -30L11 -8L6 -2L10 14L-3 26L-11 4L-6 -4L-9 -12Z", colour, stroke("M0 -30L1 -2L-3 26", "#fff", 1.4, 0.7)
    )
    places = ((-23, 12, 0.75, -38), (24, 13, 0.7, 42), (1, -3, 1.25, 8))
    return glow(0, 0, 44, 44, colour, 0.7) + "".join(at(x, y, sliver, scale, turn=turn) for x, y, scale, turn in places)


def granite():
    rnd = seeded("granite")
    flecks = (
        disc(rnd.uniform(-36, 36), rnd.uniform(-30, 30), 1.5, rnd.choice((INK, CREAM)), alpha=0.6) for _ in range(70)
    )
    return rock("#cf9c92", "".join(flecks))


def banded_stone(colour):
    bands = "".join(
        oval(8, 6, r * 1.2, r, "none", 3.5, shade(colour, 1.6 if r % 2 else 0.6)) for r in (5, 12, 19, 26, 33)
    )
    return solid("M-34 8Q-32 -26 4 -29Q36 -26 35 4Q30 31 -4 30Q-32 28 -34 8Z", colour, bands) + shine(
        "M-24 -4Q-20 -17 -7 -20"
    )


def cluster(colour):
    shards = ((-20, 10, 1.7, -30), (21, 11, 1.6, 32), (0, -3, 2.7, 0), (-10, 24, 0.95, -14), (12, 25, 0.85, 20))
    return "".join(at(x, y, crystal(colour), scale, turn=turn) for x, y, scale, turn in shards)


def magic_stone(grade):
    if grade == 1:
        shards = ((-18, 10, -35), (19, 12, 40), (0, -11, 8))
        return "".join(at(x, y, crystal("#b48ae0"), 1.4, turn=turn) for x, y, turn in shards)
    colour = ("#b07be8", AMETHYST, "#8c55e6", "#e060e0")[grade - 2]
    stone = solid("M0 -38L26 -20L30 14L0 38L-30 14L-26 -20Z", colour)
    face = polygon([(0, -25), (17, -13), (19, 9), (0, 25), (-19, 9), (-17, -13)], ball(colour), 1.2, shade(colour, 1.7))
    sign = (
        icon("power-lightning" if grade == 5 else "triquetra", 0, 0, 30, CREAM, 0)
        if grade > 2
        else shine("M-10 -8L0 -15")
    )
    return at(0, 0, stone + face + sign, 0.42 + grade * 0.125)


def hide(colour, layers, torn=False):
    pelt = "M-9 -34H9Q14 -22 30 -30L35 -18Q20 -4 25 10L36 24L26 32Q12 24 0 36Q-12 24 -26 32L-36 24L-25 10Q-20 -4 -35 -18L-30 -30Q-14 -22 -9 -34Z"
    marks = oval(0, 0, 13, 22, shade(colour, 1.35), alpha=0.7)
    if torn:
        marks += path("M2 -12L10 -4L6 2L12 12L0 4L3 -2Z", INK, 1) + disc(-11, 12, 3.5, INK)
    under = "".join(
        at(2 * depth, 2 * depth, solid(pelt, shade(colour, 0.7)), turn=7 * depth) for depth in range(layers - 1, 0, -1)
    )
    return at(0, -1, under + solid(pelt, colour, marks), 0.95)


def essence(colour, emblem):
    return (
        disc(0, 0, 33, ball(colour), 2.4)
        + icon(emblem, 0, 1, 44, CREAM, 26, shade(colour, 0.5))
        + shine("M-26 -8Q-22 -22 -9 -26")
    )


def ingots(metal):
    bar = (
        polygon([(-24, 0), (8, -14), (26, -8), (30, 5), (-6, 21), (-28, 13)], shade(metal, 0.75), 2.4)
        + polygon([(-24, 0), (-6, 7), (-6, 21), (-28, 13)], lit(metal), 1.4)
        + polygon([(-24, 0), (8, -14), (26, -8), (-6, 7)], lit(metal, 1.7, 1.15), 1.4)
    )
    return at(-9, 4, bar) + at(9, 13, bar) + at(0, -12, bar)


def emblem(metal, gem, rank):
    ribbon = path("M-17 6L-22 39L-10 33L0 41L10 33L22 39L17 6Z", lit(shade(gem, 0.85)), 2.2)
    badge = star(0, -6, 31, 25, lit(metal, 1.6), 2.4, tips=6 + 2 * rank) + disc(0, -6, 19, lit(metal, 0.75, 1.2), 1.5)
    return ribbon + (wings(20, 0, 0.95, metal) if rank >= 2 else "") + badge + jewel(0, -6, 12, gem, "star")


def invitation():
    envelope = box(-36, -24, 72, 50, 4, lit(PARCHMENT, 1.7, 0.9), 2.4) + stroke("M-35 24L-8 0M35 24L8 0", INK, 1.2, 0.5)
    flap = path("M-35 -23L0 7L35 -23Z", lit(PARCHMENT, 1.8, 1), 1.8)
    return at(0, 0, envelope + flap + disc(0, 5, 11, ball(RED), 2) + star(0, 5, 6, 3, GOLD, 0), turn=-10)


def token(body):
    return at(0, 0, body, TOKEN_SCALE)


def drawings():
    """By material id."""
    currencies = tokens.small_icons()
    return {
        101: cloth("#c3a675", INK),
        102: cloth("#8fbbe0", CREAM),
        103: cloth("#fbe3ea", "#d86a94"),
        104: cloth("#7a58c4", ICE, "triquetra"),
        105: cloth(CREAM, "#e0a020", "sun"),
        201: ore("#5f9484", COPPER),
        202: ore("#a05a44", "#6f7f99"),
        203: ore("#c9b583", "#e4ead8"),
        204: seamed_ore("#565070", "#e8eefc"),
        205: spired_ore("#3f5686", "#6fe6f5"),
        301: banded_stone("#2fa874"),
        302: banded_stone("#dd5f3c"),
        303: token(tokens.diamond("#e6e2f5")),
        304: cluster(SAPPHIRE),
        305: cluster(SILVER),
        **{400 + grade: magic_stone(grade) for grade in range(1, 6)},
        501: hide("#b89a74", 1, torn=True),
        502: hide("#dba866", 1),
        503: hide("#b9743c", 2),
        504: hide("#8c5236", 3),
        505: hide("#a63f3a", 3),
        610: essence("#4cc9b4", "whirlwind"),
        620: essence("#b98a3c", "mountains"),
        630: cluster(RUBY),
        950: invitation(),
        960: essence(AMBER, "holy-grail"),
        971: ingots("#dcae4c"),
        972: ingots("#4a78dc"),
        973: splinters("#b565dc"),
        981: rock("#b59672"),
        982: rock(shade(IRON, 0.9)),
        983: granite(),
        991: emblem(COPPER, EMERALD, 0),
        992: emblem(SILVER, SAPPHIRE, 1),
        993: emblem(GOLD, RUBY, 2),
        994: emblem(MITHRIL, AMETHYST, 3),
        **{
            number: token(currencies[name])
            for number, name in enumerate(("rune", "fish", "exp", "gold", "diamond"), 995)
        },
    }


def outputs(tables):
    by_id = drawings()
    for material in tables["material"]:
        body = by_id[material["id"]]
        if material["grade"] >= 4:
            body = glow(0, 0, 48, 48, CREAM, 0.6) + body + sparkle(33, -31, 8) + sparkle(-36, 28, 5)
        yield centred(f"{material['id']}.png", SIZE, SIZE, body)
    yield centred("sjpf.png", SIZE, SIZE, token(tokens.reward_icons()[9]))
    yield centred("xz.png", SIZE, SIZE, token(tokens.chest()))
