"""The town's rewards: achievements, the sign-in's cards, the summoning grove, the report and sharing."""
from art.emblems.words import fitted
from art.kit.ornaments import medallion, rays, rim, stud
from art.kit.panels import hollow
from art.kit.tokens import chest, coin, diamond, moon
from art.lib.colour import BLUE, CREAM, GOLD, GREEN, INK, ORANGE, PURPLE, RED, WOOD, mix, seeded, shade
from art.lib.icons import icon
from art.lib.output import LANGUAGES, centred, in_language, picture
from art.lib.svg import at, box, clipped, disc, glow, linear, lit, oval, path, polygon, sparkle, star, stroke, text
from art.screens.growth import building, countryside, framed

CLAIMED = ("已领取", "已領取", "Claimed")
CLAIM = ("可领取", "可領取", "Claim!")
DAY_COLOURS = (GREEN, "#2a9db0", BLUE, "#6f74d6", PURPLE, ORANGE, RED)
RUNE_LIGHT = "#9ff0ff"
RUNE_SIGNS = (
    "M-6 17V-17L9 -8L-6 1L9 16",
    "M0 -17L11 0L0 17L-11 0ZM0 -3V3",
    "M-11 -9Q-5 -17 0 -9T11 -9M-11 2Q-5 -6 0 2T11 2M-11 13Q-5 5 0 13T11 13",
    "M0 0Q6 -2 5 4Q0 12 -8 4Q-13 -8 0 -12Q14 -12 13 4",
)


def tag(words, colour, width, turn=0):
    """A word on a small plate, centred on the origin."""
    plate = box(-width / 2, -14, width, 28, 9, lit(colour)) + rim(-width / 2 + 3, -11, width - 6, 22, 7)
    return at(0, 0, plate + fitted(0, 6.5, words, 18, width - 10), turn=turn)


def switch(chosen):
    """A trough of two halves, the chosen one (0 or 1) raised."""
    knob = box(4 + 188 * chosen, 4, 188, 46, 12, lit(ORANGE))
    return hollow(384, 56, 14, shade(WOOD, 0.8), INK) + knob + rim(7 + 188 * chosen, 7, 182, 40, 10)


def cup():
    handles = "".join(
        at(0, 0, stroke("M34 -44C74 -52 68 4 22 8", c, w), flip=f) for c, w in ((INK, 13), (GOLD, 8)) for f in (0, 1)
    )
    return (
        handles
        + path("M-8 16H8L12 44H-12Z", lit(GOLD, across=True), 2.5)
        + path("M-42 -56H42Q42 22 0 24Q-42 22 -42 -56Z", lit(GOLD, 1.6, 0.7, across=True), 2.5)
        + box(-47, -63, 94, 12, 5, lit(GOLD), 2.5)
        + star(0, -18, 19, 8, CREAM, 2)
        + box(-34, 42, 68, 24, 5, lit(WOOD), 2.5)
        + box(-18, 49, 36, 10, 2, lit(GOLD), 1.5)
        + sparkle(-30, -38, 10)
    )


def day_card(width, height, colour, bright):
    """A calendar leaf; a bright one has been reached."""
    head = colour if bright else mix(colour, "#a8977c", 0.45)
    shape = (3, 3, width - 6, height - 8, 14)
    leaf = box(*shape, linear("#fffaea", "#ffe9a8") if bright else linear("#f3e7c9", "#e6d3a8"), 0)
    if bright or height > width * 2:
        leaf += at(width / 2, height / 2 - 8, rays(height * 0.6, GOLD))
    if height > width * 2:
        leaf += "".join(
            sparkle(x, y, size) for x, y, size in ((48, 96, 14), (156, 128, 18), (40, 280, 12), (160, 312, 14))
        )
    leaf += box(0, 0, width, 42, 0, lit(head), 2)
    return (
        box(3, 7, width - 6, height - 8, 14, "#000", 0, alpha=0.18)
        + clipped(box(*shape, "#000", 0), leaf)
        + box(*shape, "none", 2.5)
        + stud(22, 22, 5)
        + stud(width - 22, 22, 5)
    )


def gift_bubble():
    return (
        path("M-20 -32H20Q30 -32 30 -22V12Q30 22 20 22H8L0 33L-8 22H-20Q-30 22 -30 12V-22Q-30 -32 -20 -32Z", CREAM, 2.5)
        + stroke("M0 -14C-24 -34 -4 -32 0 -14C4 -32 24 -34 0 -14", ORANGE, 3.5)
        + box(-17, -8, 34, 24, 3, lit(RED))
        + box(-20, -15, 40, 10, 3, lit(RED))
        + box(-4, -15, 8, 31, 1, lit(GOLD), 1.5)
    )


def treasure():
    rnd = seeded("report treasure")
    coins = "".join(
        at(rnd.uniform(-130, 130), 62 + row * 12, coin(), 0.7, turn=rnd.uniform(-30, 30))
        for row in range(3)
        for _ in range(7)
    )
    glints = "".join(sparkle(x, y, size) for x, y, size in ((-112, -52, 16), (104, -72, 20), (132, 8, 11)))
    return at(0, 0, chest(), 3.4) + coins + at(-104, 56, diamond(), 0.9, turn=-16) + glints


def stars(width, height, count):
    rnd = seeded("stars", width)
    return "".join(
        sparkle(rnd.uniform(0, width), rnd.uniform(0, height), rnd.uniform(2, 6), CREAM, rnd.uniform(0.4, 1))
        for _ in range(count)
    )


def street(width, foot, scale, numbers, places):
    return "".join(at(width * place, foot, building(number), scale) for number, place in zip(numbers, places))


def night_town(width=640, height=144):
    body = countryside(width, height, 100) + street(width, 122, 0.44, (5, 2, 1, 4, 7), (0.14, 0.32, 0.5, 0.68, 0.86))
    body += box(0, 0, width, height, 0, linear((0, "#1d1a52", 0.85), (0.6, "#35307a", 0.45), (1, "#35307a", 0.3)), 0)
    return framed(width, height, body + stars(width, 48, 36) + at(602, 32, moon(), 0.6))


def banner(width=680, height=184):
    body = countryside(width, height, 124) + street(width, 156, 0.52, (1, 4), (0.12, 0.88))
    return framed(width, height, body)


def full_moon():
    craters = "".join(
        disc(x, y, r, "#d9c9a8", alpha=0.6) for x, y, r in ((-14, -10, 9), (14, 8, 12), (-8, 22, 5), (16, -22, 4))
    )
    return disc(0, 0, 44, lit("#fff0c4", 1.3, 0.9)) + craters


def standing_stone(sign):
    return (
        oval(0, 0, 54, 12, "#000", alpha=0.3)
        + path("M-38 0L-32 -130L-8 -164L26 -146L40 0Q0 12 -38 0Z", lit("#75709e", 1.3, 0.6, across=True), 3)
        + glow(0, -84, 52, 60, RUNE_LIGHT, 0.5)
        + at(0, -84, stroke(sign, RUNE_LIGHT, 3.5), 1.5)
    )


def dark_pine(height, colour):
    tiers = ((0, 0.3), (0.25, 0.24), (0.5, 0.17))
    return "".join(
        polygon(
            [(-height * half, -height * foot), (0, -height * (foot + 0.5)), (height * half, -height * foot)], colour, 0
        )
        for foot, half in tiers
    )


def grove(width=1560, height=720):
    """A clearing by night; the gate stands in its middle."""
    rnd, middle = seeded("grove"), width / 2
    body = box(0, 0, width, height, 0, linear((0, "#17143c"), (0.4, "#43307c"), (0.62, "#a0609c")), 0)
    body += stars(width, 380, 150) + glow(1200, 190, 130, 130, CREAM, 0.3) + at(1200, 190, full_moon())
    for foot, size, colour in ((440, 130, "#5a4388"), (468, 190, "#372f68")):
        for x in range(0, width + 40, 44):
            reach = 0.6 + abs(x - middle) / middle * 0.8
            body += at(x + rnd.uniform(-12, 12), foot, dark_pine(size * reach * rnd.uniform(0.8, 1.15), colour))
    body += box(0, 400, width, 70, 0, "#372f68", 0)
    body += path(f"M0 460Q{middle} 410 {width} 460V{height}H0Z", linear("#35566a", "#182a3c"), 0)
    for _ in range(120):
        tuft = stroke("M-6 0L-9 -10M0 0V-14M6 0L9 -10", "#5f8f8c", 2, 0.5)
        body += at(rnd.uniform(0, width), rnd.uniform(480, height), tuft)
    body += glow(middle, 540, 560, 150, "#a58bff", 0.45)
    body += oval(middle, 548, 440, 92, "none", 3, RUNE_LIGHT, 0.35) + oval(
        middle, 548, 470, 104, "none", 1.5, RUNE_LIGHT, 0.3
    )
    for (x, y, size), sign in zip(((-390, 490, 0.7), (390, 490, 0.7), (-540, 610, 0.85), (520, 570, 1)), RUNE_SIGNS):
        body += at(middle + x, y, standing_stone(sign), size)
    return body


def outputs():
    yield picture("ui_chengjiu_ydc_2.png", 384, 56, switch(0))
    yield picture("ui_chengjiu_ydc_1.png", 384, 56, switch(1))
    yield centred("achievement_cup.png", 144, 144, cup())
    for language, claimed, claim in zip(LANGUAGES, CLAIMED, CLAIM):
        yield in_language(language, centred("ui_chengjiu_k_1.png", 96, 32, tag(claimed, WOOD, 88)))
        yield in_language(language, centred("ui_chengjiu_k_2.png", 96, 32, tag(claim, GREEN, 88)))
        yield in_language(language, centred("ui_jiangli_ylq_1.png", 96, 56, tag(claimed, RED, 88, 12)))
        yield in_language(language, centred("ui_jiangli_djlq_1.png", 96, 56, tag(claim, GREEN, 88, 12)))
    for day, colour in enumerate(DAY_COLOURS, 1):
        size = (208, 432) if day == len(DAY_COLOURS) else (192, 208)
        yield picture(f"ui_jiangli_{day}_1.png", *size, day_card(*size, colour, True))
        yield picture(f"ui_jiangli_{day}_2.png", *size, day_card(*size, colour, False))

    yield centred("visitor_gift.png", 64, 72, gift_bubble(), density=3)
    yield centred("report_chest.png", 320, 224, treasure())
    yield picture("report_night.png", 640, 144, night_town())
    yield picture("gashapon_grove.png", 1560, 720, grove(), density=1.25)
    yield centred("gashapon_mote.png", 24, 24, glow(0, 0, 12, 12, RUNE_LIGHT) + disc(0, 0, 2.5, "#fff"))

    yield picture("banner.png", 680, 184, banner())
    for number, (emblem, colour) in enumerate((("megaphone", RED), ("three-friends", GREEN), ("newspaper", BLUE))):
        yield centred(f"share_platform{number}.png", 112, 112, medallion(50, colour) + icon(emblem, 0, 0, 54, CREAM))
    badge = box(-46, -17, 92, 34, 17, lit(RED)) + at(-27, 0, diamond(), 0.46) + text(14, 7, "+100", 20)
    yield centred("share_badge.png", 96, 40, badge)
