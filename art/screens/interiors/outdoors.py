"""The plaza and the street, in summer and in winter."""
import math

from art.kit.tokens import diamond
from art.lib.colour import (
    BLUE,
    CREAM,
    GRASS,
    GREEN,
    ORANGE,
    PLASTER,
    RED,
    SNOW,
    STONE,
    TIMBER,
    WATER,
    WOOD,
    seeded,
    shade,
    vary,
)
from art.lib.output import in_skin, picture
from art.lib.svg import at, ball, box, clipped, disc, glow, ground_shadow, linear, lit, oval, path, polygon, rod, stroke
from art.screens.interiors import furniture as f
from art.screens.interiors.shell import HEIGHT, MARGIN, STAGE, band, masonry
from art.town import facade, props
from art.town.landmarks import mountain_range
from art.town.props import MARBLE

KERB = 384  # where the paving begins
STRIP = 1024
PAVING = "#cdb99c"
ROOFS = ("#c8503c", "#5f7fa3", "#e08f32", "#3f9a80", "#8a5bc5", "#c4693e")
WALLS = (PLASTER, "#f5d3c0", "#dfe6d0", "#f7ecd2")


def sky(winter):
    body = band(
        STAGE, 0, HEIGHT, linear("#9db8d9", "#e4eef7", "#e4eef7") if winter else linear("#6db8ec", "#d4f0ff", "#d4f0ff")
    )
    for x, y, size in ((60, 110, 1), (470, 96, 0.7), (820, 120, 1.1), (1210, 90, 0.8)):
        body += at(x, y, oval(0, 0, 80, 17, "#fff") + disc(-24, -16, 26, "#fff") + disc(18, -22, 32, "#fff"), size)
    body += at(-MARGIN, 0, mountain_range(STAGE + 2 * MARGIN, 340, winter)) + band(
        STAGE, 326, HEIGHT, SNOW if winter else GRASS
    )
    return body + "".join(
        at(x, 340 + x * 7 % 16, props.pine(x, winter), 0.8) for x in range(-MARGIN, STAGE + MARGIN, 31)
    )


def roof(width, colour, winter, rnd):
    half, tiles = width / 2 + 16, ""
    shape = polygon([(-half, 0), (half, 0), (half - 34, -74), (34 - half, -74)], shade(colour, 0.7))
    for row in range(5):
        for x in range(-int(half) - 11 * (row % 2), int(half), 22):
            tiles += path(
                f"M{x} {-16 * row - 20}v12q0 9 11 9t11 -9v-12Z", vary(colour, rnd, 0.13), 1, shade(colour, 0.55)
            )
    drifts = "".join(f"q{-(half - 8) / 6:.1f} 16 {-(half - 8) / 3:.1f} 0" for _ in range(6))
    snow = path(f"M{32 - half} -78H{half - 32}L{half - 8} -20{drifts}Z", lit(SNOW, 1.2, 0.92), 1.8) if winter else ""
    chimney = box(half - 76, -100, 26, 40, 2, lit(STONE, across=True)) + box(
        half - 80, -106, 34, 10, 3, lit(SNOW if winter else STONE)
    )
    return (
        chimney
        + shape
        + clipped(shape, tiles)
        + polygon([(-half, 0), (half, 0), (half - 34, -74), (34 - half, -74)], "none")
        + snow
    )


def awning(width, colour):
    stripe = width / 7
    return "".join(
        path(
            f"M{-width / 2 + step * stripe:.1f} 0h{stripe:.1f}v22q{-stripe / 2:.1f} 14 {-stripe:.1f} 0Z",
            lit(CREAM if step % 2 else colour, 1.2, 0.9),
            1.5,
        )
        for step in range(7)
    )


def house(seed, winter, width=200):
    rnd, half = seeded("house", seed), width // 2
    colour, side = ROOFS[seed % len(ROOFS)], rnd.choice((-1, 1))
    upper = rnd.choice((76, 88, 100))
    top = -104 - upper
    beams = f"M{-half} {top + 3}h{width}M{-half - 2} {top}v{upper}M{half + 2} {top}v{upper}M0 {top}v{upper}M-22 -104L0 {top + 30}L22 -104"
    body = (
        ground_shadow(8, 0, half + 24, 9)
        + masonry(-half, -104, width, 104, vary(STONE, rnd, 0.15), 34, 18)
        + box(-half, -104, width, 104, 0, "none")
    )
    body += (
        box(-half - 6, top, width + 12, upper, 0, lit(WALLS[seed % len(WALLS)], 0.85, 1.15))
        + stroke(beams, TIMBER, 6)
        + box(-half - 10, -110, width + 20, 11, 2, lit(TIMBER))
    )
    body += "".join(
        at(x, top + upper / 2 + 18, facade.window(0, 0, colour, not winter), 2.2) for x in (-half * 0.58, half * 0.58)
    )
    body += at(side * half * 0.48, 0, facade.door(0), 2.5) + at(-side * half * 0.42, -26, facade.window(0, 0), 2.8)
    body += at(-side * half * 0.42, -96, awning(84, colour))
    return body + at(0, top, roof(width, colour, winter, rnd))


def cobbles(left, width, winter):
    """Paving that tiles sideways."""
    colour = "#d5dde8" if winter else PAVING
    rnd, y, size = seeded("cobbles"), KERB + 8, 15
    body = box(left, KERB, width, HEIGHT - KERB, 0, shade(colour, 0.78), 0)
    while y < HEIGHT:
        count = round(width / (size * 2.3))
        run, shift, tones = width / count, rnd.random(), [vary(colour, rnd, 0.09) for _ in range(count)]
        for step in range(-1, count):
            x = left + (step + shift) * run
            body += box(x + 1.2, y + 1.2, run - 2.4, size - 2.4, size * 0.36, tones[step], 0)
            body += stroke(f"M{x + size * .45:.1f} {y + 4.5:.1f}h{run * .4:.1f}", shade(tones[step], 1.35), 2)
        y, size = y + size, size * 1.075
    return body + box(left - 4, KERB - 6, width + 8, 15, 0, lit(SNOW if winter else STONE), 1.6)


def greenery(seed, winter):
    leaf = (None, props.BLOSSOM, props.AUTUMN)[seed % 3]
    return at(0, -6, props.tree(seed, winter, leaf), 2.3) + at(30, 0, props.bush(seed, winter), 1.6)


def fence(width):
    pickets = "".join(
        path(f"M{x} 0V-40l6 -8l6 8V0Z", lit(CREAM, 1.1, 0.8), 1.5) for x in range(-width // 2, width // 2, 19)
    )
    return rod(f"M{-width / 2} -30h{width}M{-width / 2} -12h{width}", "#d9c9a8", 4) + pickets


def street(number, winter):
    """One of four strips. Nothing but the paving crosses its ends."""
    body = box(0, KERB - 26, STRIP, 30, 0, lit(SNOW if winter else GRASS, 1, 0.85), 0)
    body += "".join(at(x, KERB - 8, fence(150)) for x in (330, 690))
    body += at(340, KERB - 14, greenery(number, winter)) + at(930, KERB - 10, greenery(number + 4, winter), 0.9)
    body += "".join(
        at(x, KERB - 4, house(3 * number + step, winter, width))
        for step, (x, width) in enumerate(((140, 210), (530, 200), (770, 190)))
    )
    body += f.bunting(246, 430, 200, 20) + cobbles(0, STRIP, winter)
    clutter = (f.barrel(), f.crate(), at(0, 0, props.snowman() if winter else props.signpost(), 2.4), f.cask())
    return (
        body
        + at(410, KERB + 14, clutter[number], 0.7)
        + "".join(at(x, KERB + 14, props.lamp(winter), 3) for x in (268, 654))
    )


def fountain(winter):
    water = "#cfeaf7" if winter else WATER

    def bowl(y, radius):
        falls = "".join(
            stroke(f"M{side * radius * reach} {y + 4}q{side * 14} 8 {side * 16} 62", "#d8f4ff", 5, 0.8)
            for side in (-1, 1)
            for reach in (0.45, 0.95)
        )
        return (
            path(f"M{-radius} {y}Q{-radius * .8} {y + 32} 0 {y + 32}T{radius} {y}Z", lit(MARBLE, across=True))
            + oval(0, y, radius, radius * 0.16, lit(MARBLE), 2)
            + oval(0, y, radius - 9, radius * 0.1, lit(water))
            + falls
        )

    basin = (
        ground_shadow(8, 0, 200, 22)
        + path("M-180 -52V-14Q0 30 180 -14V-52Z", lit(MARBLE, 1.2, 0.72, across=True))
        + stroke("".join(f"M{x} {-32 - abs(x) / 12:.0f}v36" for x in range(-135, 140, 54)), shade(MARBLE, 0.7))
    )
    basin += (
        oval(0, -52, 184, 28, lit(MARBLE), 2)
        + oval(0, -53, 164, 19, lit(water, 0.85, 1.4), 1.6)
        + stroke("M-130 -52h34M70 -46h40M-60 -43h26", "#fff", 2.5, 0.8)
    )
    stem = lit(MARBLE, across=True)
    return (
        basin
        + box(-17, -110, 34, 60, 6, stem)
        + bowl(-124, 92)
        + box(-11, -176, 22, 54, 5, stem)
        + bowl(-188, 52)
        + box(-7, -216, 14, 30, 4, stem)
        + glow(0, -240, 64, 64, "#d8f8ff", 0.9)
        + at(0, -238, diamond())
    )


def market_stall(colour):
    fruit = "".join(
        disc(x, -66 - 7 * (x // 12 % 2), 8, ball((RED, ORANGE, GREEN)[(x + 54) // 38]), 1.3) for x in range(-54, 58, 12)
    )
    return (
        ground_shadow(6, 0, 84, 10)
        + rod("M-64 0V-150M64 0V-150", WOOD, 6)
        + fruit
        + box(-68, -60, 136, 56, 3, lit("#c2925a"))
        + stroke("M-66 -42h132M-66 -23h132", TIMBER, 1.5)
        + at(0, -168, awning(104, colour), 1.5)
    )


def plaza(winter):
    body = sky(winter) + band(STAGE, KERB - 30, KERB, lit(SNOW if winter else GRASS, 1, 0.85))
    body += "".join(at(x, KERB - 18, fence(170), 0.8) for x in (500, 780))
    body += "".join(at(x, KERB - 16, greenery(seed, winter), 0.9) for seed, x in ((1, 450), (3, 830)))
    body += "".join(
        at(x, KERB - 4, house(seed, winter), 0.86) for seed, x in enumerate((-80, 110, 300, 980, 1170, 1360))
    )
    body += cobbles(-MARGIN, STAGE + 2 * MARGIN, winter)
    for radius, colour in ((420, "#c98f78"), (330, CREAM)):
        count = radius // 9
        for step in range(count):
            turn = 2 * math.pi * step / count
            body += oval(
                640 + radius * math.cos(turn),
                560 + radius * 0.27 * math.sin(turn),
                20,
                9,
                lit(colour, 1.2, 0.95),
                1.2,
                shade(colour, 0.7),
            )
    body += at(640, KERB + 24, fountain(winter))
    body += f.bunting(386, 894, 112, 14) + "".join(rod(f"M{x} {KERB + 6}V108", WOOD, 6) for x in (386, 894))
    body += at(200, KERB + 22, market_stall(RED), 0.9) + at(1070, KERB + 22, market_stall(BLUE), 0.9)
    return body + "".join(at(x, KERB + 18, props.lamp(winter), 3) for x in (330, 950))


def outputs():
    for winter in (False, True):
        for name, body in (("room_plaza", plaza(winter)), ("road_sky", sky(winter))):
            yield in_skin(winter, picture(f"{name}.png", STAGE + 2 * MARGIN, HEIGHT, at(MARGIN, 0, body), density=1.25))
        for number in range(4):
            yield in_skin(winter, picture(f"road{number}.png", STRIP, HEIGHT, street(number, winter), density=1.25))
