"""The game's face: its logo, the picture behind the login screen and the window's icon."""
from art.kit.tokens import shield, sword
from art.lib.colour import CREAM, GOLD, INK, RED, SAND, WATER, mix, seeded, shade
from art.lib.icons import icon
from art.lib.output import LANGUAGES, centred, in_language, picture
from art.lib.svg import (
    SERIF,
    at,
    box,
    clipped,
    curve,
    disc,
    glow,
    linear,
    lit,
    oval,
    path,
    polygon,
    sparkle,
    stroke,
    text,
)
from art.town import buildings, landmarks, props
from art.town.sprites import built

WIDTH, HEIGHT = 1560, 720
TITLES = {"ch": ("蕨林镇", "冒险者的家园"), "zh": ("蕨林鎮", "冒險者的家園"), "en": ("Brackenholt", "A Town for Adventurers")}
DAWN = "#ffe9b8"


def frond(length, colour):
    """A bracken leaf that rises from the origin and bends to the right."""
    body, vein = "", shade(colour, 0.45)
    for step in range(2, 13):
        along = step / 12
        reach = length * 0.3 * (1.3 - along)
        leaflet = path(
            f"M0 0Q{reach * .45:.1f} {-reach * .3 - 2:.1f} {reach:.1f} 0Q{reach * .45:.1f} {reach * .2 + 2:.1f} 0 0Z",
            lit(colour, 1.45, 0.9),
            1.4,
            vein,
        )
        body += "".join(
            at(length * 0.3 * along**2, -length * along, leaflet, turn=along * 32 + turn) for turn in (-30, -150)
        )
    return body + stroke(f"M0 0Q0 {-length / 2} {length * .3} {-length}", vein, 2.2)


def lettering(words, size, font, spacing):
    def layer(drop, fill, edge, ink=INK):
        return text(
            0, drop, words, size, fill, edge, font=font, ink=ink, weight=900, extra=f'letter-spacing="{spacing}"'
        )

    face = linear((0.2, "#fffbe0"), (0.5, "#ffd75a"), (0.8, "#ee9226"))
    return (
        layer(3, CREAM, 27, CREAM)
        + layer(7, INK, 18)
        + layer(0, INK, 18)
        + "".join(layer(drop, "#a8501c", 5, "#a8501c") for drop in (6, 3))
        + layer(0, face, 2.5, "#ffe9a0")
    )


def logo(language):
    name, motto = TITLES[language]
    ferns = "".join(
        at(40, 0, frond(length, colour), turn=turn)
        for length, turn, colour in ((150, 22, "#3f8a52"), (215, 50, "#62b043"))
    )
    blade = at(34, -84, sword(), 1.7)
    body = ferns + at(0, 0, ferns, flip=True) + blade + at(0, 0, blade, flip=True)
    body += at(0, -84, shield(buildings.ROYAL, icon("castle", 0, -2, 27, GOLD)), 1.75)
    tail = path("M150 74H246L228 96L246 118H150Z", lit(shade(RED, 0.72)), 3)
    body += tail + at(0, 0, tail, flip=True) + path("M-196 60Q0 76 196 60V106Q0 122 -196 106Z", lit(RED, 1.25), 3)
    body += stroke("M-193 100Q0 116 193 100", GOLD, 2) + text(0, 100, motto, 26, font=SERIF, edge=4.5)
    body += at(
        0, 40, lettering(name, 98, SERIF, 0) if language == "en" else lettering(name, 108, "Noto Serif CJK SC", 14)
    )
    return centred("logo.png", 680, 280, at(0, 12, body + sparkle(-36, -120, 13)))


def cloud(rnd):
    radii = {x: 46 - abs(x) * 0.26 for x in range(-100, 101, 40)}
    puffs = [(x, -rnd.uniform(0.3, 0.9) * radius, radius) for x, radius in radii.items()]
    shape = "".join(disc(x, y, radius, "#fff") for x, y, radius in puffs) + box(-150, -22, 300, 22, 11, "#fff", 0)
    return clipped(shape, box(-150, -100, 300, 100, 0, linear("#fff", "#fff", "#f6dcd8"), 0))


def sky():
    rnd = seeded("sky")
    body = box(0, 0, WIDTH, HEIGHT, 0, linear((0, "#4f9fe0"), (0.3, "#9fd4f0"), (0.52, DAWN)), 0) + glow(
        420, 300, 560, 340, "#fff6d0", 0.9
    )
    body += "".join(
        at(420, 330, polygon([(0, 0), (-90, -1400), (90, -1400)], "#fff", 0, alpha=0.07), turn=turn)
        for turn in range(-80, 90, 20)
    )
    body += "".join(
        at(x, y, cloud(rnd), size)
        for x, y, size in ((150, 150, 1.1), (450, 70, 0.55), (1180, 100, 0.8), (1450, 200, 1.15), (900, 250, 0.6))
    )
    return body + stroke(
        "".join(f"M{x} {y}q7 -8 13 0q6 -8 13 0" for x, y in ((300, 196), (338, 178), (352, 212), (1120, 160))),
        "#4a5a80",
        2,
    )


def hill(crest, colour):
    return path(curve(crest) + f"V{HEIGHT + 9}H{crest[0][0]}Z", lit(colour, 1.25, 0.8), 2, shade(colour, 0.55))


def grove(seed, left, right, y, size, count):
    rnd = seeded(seed)
    spots = sorted((y + rnd.uniform(-18, 18), rnd.uniform(left, right)) for _ in range(count))
    leaves = (None,) * 5 + (props.AUTUMN, props.BLOSSOM)
    return "".join(
        at(
            x,
            y,
            props.pine(x) if rnd.random() < 0.35 else props.tree(x, leaf=rnd.choice(leaves)),
            size * rnd.uniform(0.85, 1.15),
        )
        for y, x in spots
    )


def hillside_town():
    places = (
        (buildings.magic_guild, 240, 452, 0.78),
        (buildings.honour_hall, 1080, 452, 0.66),
        (buildings.church, 470, 470, 0.8),
        (buildings.jewellery_shop, 940, 478, 0.72),
        (buildings.weapon_shop, 630, 486, 0.72),
        (buildings.workshop, 1384, 510, 0.85),
        (buildings.town_hall, 790, 520, 0.95),
        (buildings.association, 390, 566, 0.95),
        (buildings.hotel, 1090, 568, 0.95),
    )
    body = "".join(
        at(x, y, built(draw) + at(*buildings.SAIL_HUB, buildings.sails()) * (draw is buildings.workshop), size)
        for draw, x, y, size in places
    )
    return body + "".join(
        at(x, y, built(buildings.cottage, False, style), 0.9)
        for style, (x, y) in enumerate(((580, 560), (200, 560), (1250, 590)))
    )


def login_view():
    rnd = seeded("login")
    body = (
        sky()
        + landmarks.mountain_range(WIDTH, 420, False)
        + box(0, 290, WIDTH, 140, 0, linear((0, DAWN, 0), (1, DAWN, 0.75)), 0)
    )
    body += hill([(-20, 400), (240, 372), (640, 416), (1000, 400), (1250, 352), (1580, 390)], mix("#7fb860", DAWN, 0.2))
    body += (
        at(1236, 366, landmarks.castle(4, False), 0.56)
        + grove("far", 0, 1200, 418, 0.45, 70)
        + grove("far right", 1400, WIDTH, 400, 0.45, 12)
    )
    body += hill([(-20, 470), (300, 432), (780, 440), (1200, 428), (1580, 468)], "#8fc257")
    body += stroke(
        "".join(
            f"M{rnd.uniform(0, WIDTH):.0f} {rnd.uniform(470, HEIGHT):.0f}m-4 -5l4 5v-7m0 7l4 -5" for _ in range(420)
        ),
        "#5f9843",
        1.3,
    )
    lanes = "M440 594Q600 620 740 574Q900 630 1040 592"
    road = "M728 548Q660 600 700 640Q716 680 600 730H930Q900 670 800 632Q740 596 764 556Z"
    body += stroke(lanes, shade(SAND, 0.8), 25) + path(road, SAND, 3, shade(SAND, 0.8)) + stroke(lanes, SAND, 22)
    body += clipped(
        path(road, INK, 0),
        "".join(
            oval(rnd.uniform(600, 930), y, (y - 500) / 17, (y - 500) / 42, shade(SAND, rnd.uniform(0.88, 1.4)))
            for y in (rnd.uniform(560, HEIGHT) for _ in range(220))
        ),
    )
    body += (
        oval(1130, 690, 196, 46, "#e2d29c")
        + oval(1130, 691, 186, 40, lit(WATER, 0.9, 1.3), 1.5, "#3f86a8")
        + at(1140, 694, props.boat(), 1.1)
    )
    body += grove("left", 0, 170, 500, 0.9, 9) + grove("right", 1450, WIDTH, 510, 0.9, 7) + hillside_town()
    body += "".join(at(x, y, props.lamp(), 1.25) for x, y in ((660, 650), (880, 650))) + at(930, 590, props.stall(RED))
    body += "".join(at(x, y, props.sheep(), 1.3, flip=x % 20 > 0) for x, y in ((420, 668), (470, 650), (510, 684)))
    body += "".join(
        disc(rnd.uniform(200, 620), rnd.uniform(630, HEIGHT), 2.6, rnd.choice(props.PETALS)) for _ in range(60)
    )
    body += grove("near left", -20, 200, 690, 1.8, 5) + grove("near right", 1400, 1580, 700, 1.8, 4)
    for x in (*range(0, 380, 42), *range(1260, WIDTH, 42)):
        body += at(
            x,
            HEIGHT + 16,
            frond(rnd.uniform(90, 150), rnd.choice(props.GREENS)),
            flip=x > WIDTH / 2,
            turn=rnd.uniform(-25, 25),
        )
    return body


def emblem(size=256):
    """The town hall framed in gold, 256 points square, for a picture of `size` pixels: the game's icon.
    Small, its outlines and frame keep a pixel or more, and the hall comes nearer."""
    pixel = 256 / size
    band, edge, near = max(16, 1.6 * pixel), max(6, 1.2 * pixel), size <= 32
    view = box(
        4 + band,
        4 + band,
        248 - 2 * band,
        248 - 2 * band,
        54 - band,
        linear((0, "#5faee8"), (0.62, DAWN), (0.63, "#a5cf62"), (1, "#6fa84a")),
        max(4, 0.8 * pixel),
    )
    hall = at(134, 196, built(buildings.town_hall), 1.1) if near else at(136, 184, built(buildings.town_hall), 0.98)
    return box(4, 4, 248, 248, 52, lit(GOLD, 1.5, 0.72), edge) + view + clipped(view, hall)


def desktop_icons():
    """The icon at each size that the desktop's menus and docks show, drawn anew at that size, and laid
    out as the icon theme's folders are: the install copies desktop/hicolor into share/icons."""
    for size in (16, 24, 32, 48, 64, 128, 256):
        name = f"desktop/hicolor/{size}x{size}/apps/brackenholt.png"
        yield picture(name, size, size, at(0, 0, emblem(size), size / 256), density=1)


def outputs():
    yield from (in_language(language, logo(language)) for language in LANGUAGES)
    yield picture("login_bg.png", WIDTH, HEIGHT, login_view())
    yield picture("window_icon.png", 256, 256, emblem(), density=1)
    yield from desktop_icons()
