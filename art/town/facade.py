"""What a wall is made of and what hangs on it, drawn flat. The foot of the wall is y = 0; `rise` is upward."""
from art.lib.colour import CREAM, GOLD, INK, LEAF, PLASTER, STONE, TIMBER, WOOD, seeded, shade, vary
from art.lib.icons import icon
from art.lib.svg import at, box, disc, glow, linear, lit, path, polygon, radial, stroke

LAMPLIGHT = linear("#fff3b8", "#ffc94f", "#f09a34")
STAINED_GLASS = linear("#8fe0ff", "#b08cf0", "#ffb866")


# A material is a function from a wall's width and height to a drawing that covers it.


def masonry(colour=STONE, length=15, course=8):
    def material(width, height):
        rnd, body = seeded(colour, width, height), ""
        for row in range(int(height / course) + 1):
            for column in range(-1, int(width / length) + 1):
                body += box(
                    (column + row % 2 / 2) * length,
                    -(row + 1) * course,
                    length,
                    course,
                    1.5,
                    shade(colour, rnd.uniform(0.9, 1.22)),
                    0.8,
                    shade(colour, 0.66),
                )
        return box(0, -height, width, height, 0, shade(colour, 0.66), 0) + body

    return material


def boards(colour=WOOD):
    def material(width, height):
        rnd = seeded(colour, width)
        return "".join(
            box(x, -height, 8, height, 0, vary(colour, rnd, 0.12), 0.8, shade(colour, 0.55))
            for x in range(0, int(width), 8)
        )

    return material


def half_timber(colour=PLASTER, storey=36):
    def material(width, height):
        bays = max(1, round(width / 26))
        posts = "".join(f"M{1.5 + (width - 3) * bay / bays:.1f} 0V{-height}" for bay in range(bays + 1))
        rails = "".join(f"M0 {-y}H{width}" for y in range(1, int(height), storey))
        braces = f"M1 -13L12 -1M{width - 1} -13L{width - 12} -1"
        return (
            box(0, -height, width, height, 0, lit(colour, 0.95, 1.3), 0)
            + stroke(posts + rails, TIMBER, 3.4)
            + stroke(braces, TIMBER, 2.4)
        )

    return material


def arch(x, rise, width, height, fill, w=1.6, ink=INK):
    radius = width / 2
    return path(
        f"M{x - radius} {-rise}v{radius - height}a{radius} {radius} 0 0 1 {width} 0v{height - radius}Z", fill, w, ink
    )


def window(x, rise, shutters=None, flowers=False):
    body = box(-6, -16, 12, 16, 1, LAMPLIGHT, 1.6) + stroke("M0 -16V0M-6 -9H6", TIMBER, 1.2)
    if shutters:
        body += box(-11, -16, 5, 16, 0.5, shutters, 1.1) + box(6, -16, 5, 16, 0.5, shutters, 1.1)
    body += box(-8, 0, 16, 3.5, 1, WOOD, 1.1)
    if flowers:
        body += stroke("M-6 -1H6", LEAF, 4.5) + "".join(
            disc(dx, -2, 1.8, tint) for dx, tint in ((-5, "#ff7d8a"), (0, "#ffe27a"), (5, "#ff7d8a"))
        )
    return at(x, -rise, body)


def lancet(x, rise, height=24, glass=LAMPLIGHT, width=10):
    return (
        arch(x, rise - 2, width + 5, height + 4.5, "#efe6d2", 1)
        + arch(x, rise, width, height, glass, 1.4)
        + stroke(f"M{x} {-rise}v{-height}M{x - width / 2} {-rise - height * .55}h{width}", INK, 0.9)
    )


def door(x, width=22, height=33, colour="#9a5a30"):
    half = width / 2
    return (
        arch(x, 0, width + 8, height + 4, "#d8cfbd", 1.3)
        + arch(x, 0, width, height, lit(colour, 1.15, 0.75))
        + stroke(f"M{x} 0v{-height}M{x - half} -8h{width}M{x - half} {half - height}h{width}", INK, 1, 0.75)
        + disc(x - 3, -14, 1.5, GOLD)
        + disc(x + 3, -14, 1.5, GOLD)
    )


def rose_window(x, rise, radius):
    spokes = "".join(at(0, 0, stroke(f"M{-radius} 0H{radius}", INK, 0.9), turn=turn) for turn in range(0, 180, 45))
    return at(
        x,
        -rise,
        disc(0, 0, radius + 2.5, "#efe6d2", 1.2)
        + disc(0, 0, radius, radial("#ffe08a", "#f07a8a", "#5aa8f0"), 1.2)
        + spokes,
    )


def clock(x, rise, radius=11):
    return at(
        x,
        -rise,
        disc(0, 0, radius + 2.5, lit(GOLD), 1.5) + disc(0, 0, radius, CREAM, 1) + stroke("M0 -7V0L5 2", INK, 1.8),
    )


def belfry(x, rise):
    bell = path("M-6 0Q-4 -3 -4 -8A4 4 0 0 1 4 -8Q4 -3 6 0Z", lit(GOLD), 1) + disc(0, 1, 1.5, GOLD)
    return arch(x, rise, 18, 25, "#3a2c40") + at(x, -rise - 6, bell)


def banner(x, rise, colour, length=30):
    cloth = polygon([(-6, 0), (6, 0), (6, length), (0, length - 6), (-6, length)], lit(colour, 1.2), 1.3)
    return at(
        x, -rise, cloth + polygon([(0, 6), (3.5, 11), (0, 16), (-3.5, 11)], GOLD, 0) + stroke("M-8 0H8", GOLD, 2.2)
    )


def hearth(x):
    return (
        arch(x, 0, 34, 32, "#6a5a58")
        + arch(x, 4, 24, 23, radial("#fff6b0", "#ff9a2e", "#8a2418", centre=(0.5, 0.9), radius=0.9))
        + glow(x, -10, 26, 22, "#ffb040", 0.5)
    )


def crest(emblem, colour, radius=16):
    """A round sign, centred on the origin."""
    return (
        disc(0, 0, radius, lit(GOLD, 1.5, 0.75), 2)
        + disc(0, 0, radius - 3, lit("#fff1cf"), 1)
        + icon(emblem, 0, 0, radius * 1.35, shade(colour, 0.85), 34)
    )
