"""Currencies, rewards and statistics. Each token is drawn in a square of 64 around the origin."""
from art.kit.ornaments import stud
from art.lib.colour import BLUE, CREAM, GOLD, GREEN, INK, PARCHMENT, PURPLE, QUALITY, RED, STEEL, WOOD, shade
from art.lib.icons import icon
from art.lib.output import centred
from art.lib.svg import at, ball, box, disc, lit, oval, path, polygon, rod, sparkle, star, stroke, text

TOKEN_SIZE = 64
COIN = "#f9c531"
GEM = "#4fcdf2"


def coin(emblem="crown", metal=COIN):
    return (
        disc(2, 2, 26, shade(metal, 0.62), 2.5)
        + disc(-1, -1, 26, lit(metal, 1.6, 0.86), 2.5)
        + disc(-1, -1, 19.5, lit(metal, 0.86, 1.2), 1.5, shade(metal, 0.6))
        + icon(emblem, -1, -1, 29, shade(metal, 1.5), 40, shade(metal, 0.5))
        + sparkle(-17, -18, 8)
    )


def diamond(colour=GEM):
    facets = (
        ([(-16, -21), (-29, -5), (-13, -5)], 1.45),
        ([(-16, -21), (0, -21), (-13, -5)], 1.15),
        ([(0, -21), (13, -5), (-13, -5)], 1.75),
        ([(0, -21), (16, -21), (13, -5)], 1.1),
        ([(16, -21), (29, -5), (13, -5)], 0.92),
        ([(-29, -5), (-13, -5), (0, 27)], 1.05),
        ([(-13, -5), (13, -5), (0, 27)], 1.25),
        ([(13, -5), (29, -5), (0, 27)], 0.7),
    )
    return (
        "".join(polygon(corners, shade(colour, light), 0.8, shade(colour, 1.8)) for corners, light in facets)
        + polygon([(-16, -21), (16, -21), (29, -5), (0, 27), (-29, -5)], "none", 2.5)
        + sparkle(-14, -17, 9)
    )


def rune():
    sign = "M-6 17V-17L9 -8L-6 1L9 16"
    return (
        path("M-13 -27L10 -29L23 -14L22 18L9 29L-16 27L-23 10L-22 -14Z", lit("#7d6bb5", 1.4, 0.65), 2.5)
        + stroke("M-18 8V-12L-11 -23L8 -25", "#fff", 2, 0.4)
        + stroke(sign, "#6ff0ff", 9, 0.3)
        + stroke(sign, "#c8fbff", 3.6)
    )


def flask(colour):
    return (
        path("M-7 -24V-11A21 21 0 1 0 7 -11V-24Z", "#e8f6f8", 2.5)
        + path("M-16 0Q-8 -4 0 0T16 0A18 18 0 1 1 -16 0Z", ball(colour), 0)
        + box(-10, -29, 20, 8, 3, lit(WOOD), 2)
        + disc(5, 12, 3, "#fff", alpha=0.6)
        + disc(-3, 18, 2, "#fff", alpha=0.6)
        + stroke("M-14 9Q-15 -2 -7 -6", "#fff", 2.6, 0.85)
    )


def scroll(writing):
    return (
        box(-20, -22, 40, 44, 2, lit(PARCHMENT, 1.6, 0.9), 2.2)
        + writing
        + "".join(box(-25, y, 50, 10, 5, lit("#e8cd96", 1.6, 0.75), 2.2) for y in (-29, 19))
    )


def chest():
    bands = "".join(box(x, -21, 7, 45, 1.5, lit(GOLD), 1.6) for x in (-21, 14))
    return (
        box(-27, -2, 54, 26, 3, lit(WOOD, 0.9, 0.75), 2.5)
        + path("M-28 0V-7Q-28 -21 -14 -21H14Q28 -21 28 -7V0Z", lit("#b0703a"), 2.5)
        + stroke("M-26 -10H26M-26 12H26", INK, 1, 0.5)
        + bands
        + box(-7, -6, 14, 16, 3, lit(GOLD), 2)
        + stroke("M0 0V5", INK, 3)
    )


def hero_card():
    return at(-6, 1, box(-18, -25, 36, 50, 5, lit(shade(BLUE, 0.8)), 2.2), turn=-14) + at(
        4,
        0,
        box(-19, -26, 38, 52, 5, lit(GOLD), 2.2)
        + box(-15, -22, 30, 44, 3, lit(PURPLE, 0.8, 0.6), 1)
        + icon("visored-helm", 0, 0, 29, STEEL),
        turn=8,
    )


def heart(colour="#ec4f42"):
    return path("M0 26C-44 -4 -22 -38 0 -14C22 -38 44 -4 0 26Z", ball(colour), 2.5) + stroke(
        "M-20 -7Q-20 -17 -11 -16", "#fff", 3, 0.75
    )


def sword():
    return at(
        0,
        0,
        path("M-6 14V-28L0 -38L6 -28V14Z", lit(STEEL, 1.9, 0.72, across=True), 2.4)
        + stroke("M0 -28V12", shade(STEEL, 0.65), 1.3)
        + box(-3.5, 16, 7, 15, 2, lit(RED), 2)
        + box(-15, 12, 30, 7, 3.5, lit(GOLD), 2.2)
        + stud(0, 33, 5),
        turn=45,
    )


def shield(colour, emblem):
    outline = "M0 -28Q12 -21 24 -22Q27 16 0 29Q-27 16 -24 -22Q-12 -21 0 -28Z"
    return path(outline, lit(STEEL, 1.7, 0.7), 2.5) + at(0, 0, path(outline, lit(colour), 1.6), 0.76) + emblem


def drumstick():
    return at(
        0,
        0,
        rod("M0 5V25", CREAM, 6, 2.2)
        + disc(-4, 28, 5, CREAM, 2.2)
        + disc(4, 28, 5, CREAM, 2.2)
        + stroke("M0 14V27", CREAM, 6)
        + path("M-6 12C-30 -8 -18 -32 0 -32S30 -8 6 12Z", ball("#d07a34"), 2.5)
        + stroke("M-11 -13Q-10 -24 -2 -25", "#fff", 3, 0.5),
        turn=40,
    )


def pocket_watch():
    return (
        box(-5, -30, 10, 9, 2, lit(GOLD), 2)
        + disc(0, 3, 26, lit(GOLD), 2.5)
        + disc(0, 3, 20, CREAM, 1.5)
        + "".join(at(0, 3, stroke("M0 -17V-14", WOOD, 1.6), turn=turn) for turn in range(0, 360, 30))
        + stroke("M0 -10V3L9 9", INK, 3.2)
        + disc(0, 3, 2.6, RED)
    )


def medal():
    return (
        polygon([(-18, -29), (-4, -29), (8, -4), (-6, -2)], lit(BLUE))
        + polygon([(18, -29), (4, -29), (-8, -4), (6, -2)], lit(RED))
        + disc(0, 10, 19, lit(GOLD, 1.6), 2.5)
        + star(0, 11, 13, 6, shade(GOLD, 1.7), 1.4, shade(GOLD, 0.5))
    )


def moon():
    return (
        path("M-2 -24A25 25 0 1 0 24 12A21 21 0 0 1 -2 -24Z", lit("#ffe08a"), 2.5)
        + text(11, 1, "z", 24, "#bcd4ff")
        + text(23, -13, "z", 18, "#bcd4ff")
    )


def experience():
    return star(0, 0, 30, 22, lit("#46b0e8", 1.5, 0.7), 2.5, tips=8) + text(0, 8, "EXP", 22, CREAM, 4.5)


def magic():
    return (
        disc(0, 0, 24, ball("#9a62e8"), 2.5)
        + sparkle(0, 0, 18)
        + oval(-11, -13, 5, 3, "#fff", alpha=0.5)
        + star(21, -20, 10, 3.5, "#ffe9ff", 1.6, tips=4)
    )


def small_icons():
    return {
        "gold": coin(),
        "diamond": diamond(),
        "rune": rune(),
        "fish": coin("tropical-fish", "#f58a5a"),
        "exp": experience(),
        "time": pocket_watch(),
        "research": flask("#38c2b0"),
        "card": hero_card(),
        "food": drumstick(),
        "hp": heart(),
        "attack": sword(),
        "magic": magic(),
        "defence": shield(BLUE, stroke("M0 -17V18M-15 -4H15", CREAM, 4)),
        "resist": shield(PURPLE, sparkle(0, -1, 15)),
        "recovery": heart(GREEN) + stroke("M-9 2H9M0 -7V11", CREAM, 6),
        "score": icon("trophy-cup", 0, 0, 56, COIN),
        "reputation": medal(),
        "fatigue": moon(),
        "hero": icon("visored-helm", 0, 0, 56, STEEL),
    }


def reward_icons():
    """By their number in the name "UI00nn"."""
    return {
        2: experience(),
        3: diamond(),
        4: coin(),
        5: rune(),
        6: flask(QUALITY[2]),
        7: flask(QUALITY[3]),
        8: flask(QUALITY[4]),
        9: scroll(text(0, 12, "?", 36, PURPLE, 2)),
        10: chest(),
        11: scroll(at(0, 0, sword(), 0.52)),
    }


def token(name, size, body):
    """Tokens are often shown enlarged, so all get the same generous number of pixels."""
    return centred(f"{name}.png", size, size, at(0, 0, body, size / TOKEN_SIZE), density=max(1.5, 144 / size))


def outputs():
    for name, body in small_icons().items():
        yield token(f"icon_{name}", 48, body)
    for number, body in reward_icons().items():
        yield token(f"UI{number:04d}", 36, at(0, 0, body, 0.92))
    coins = at(-12, 9, coin(), 0.62) + at(13, 11, coin(), 0.6) + at(0, -7, coin(), 0.76)
    gems = at(-15, 12, diamond(), 0.5, turn=-18) + at(16, 13, diamond(), 0.46, turn=16) + at(0, -4, diamond(), 0.82)
    for name, size, body in (
        ("cz_jb1", 60, coins),
        ("cz_zs", 60, gems),
        ("ui_gj_jb", 96, coins),
        ("ui_gj_zs", 96, gems),
    ):
        yield token(name, size, body)
