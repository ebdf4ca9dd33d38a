"""The association, the hotel, the church and the town hall."""
from art.kit.tokens import chest, drumstick
from art.lib.colour import (
    BLUE,
    CREAM,
    GOLD,
    GREEN,
    INK,
    ORANGE,
    PARCHMENT,
    PLASTER,
    PURPLE,
    RED,
    STONE,
    TIMBER,
    WOOD,
    seeded,
    shade,
)
from art.lib.icons import icon
from art.lib.svg import at, ball, box, disc, glow, ground_shadow, lit, oval, path, polygon, rod, stroke
from art.screens.interiors import furniture as f
from art.screens.interiors import shell as s
from art.screens.interiors.shell import FLOOR, STAGE, each
from art.screens.interiors.shops import counter_picture
from art.town import facade, props
from art.town.landmarks import mountain
from art.town.props import MARBLE

ASSOCIATION_WIDTH = 1758
HOTEL_WIDTH = 2034
ROYAL = "#3f74c4"
HOLY_GLASS = ("#6fc8ff", "#8f8cf0", "#ffd24a", "#ff8a70", "#6fc8ff")


def wall_map(width, height):
    land = path(
        "M-96 10Q-90 -44 -30 -40T60 -46Q104 -30 92 14T20 44Q-30 30 -60 44T-96 10Z",
        lit("#b9c97e", 1.3, 0.95),
        1.5,
        TIMBER,
    )
    land += "".join(at(x, y, mountain(x, 18, 26, "#8791ae")) for x, y in ((20, -10), (44, -16), (64, -4)))
    land += "".join(at(x, y, props.pine(x), 0.28) for x, y in ((-60, -6), (-44, -12), (-30, -2)))
    land += stroke("M-70 24Q-20 6 10 24T64 20", RED, 2.5, extra='stroke-dasharray="2 7"') + stroke(
        "M66 12l12 12m0 -12l-12 12", RED, 3.5
    )
    return f.framed(width, height, lit(PARCHMENT, 1.1, 0.9), at(0, 0, land, width / 220), WOOD)


def landscape():
    peaks = at(-22, 30, mountain(1, 56, 58, "#8791ae")) + at(28, 30, mountain(2, 50, 42, "#8791ae"))
    return f.framed(112, 76, s.DAY, peaks + oval(0, 42, 90, 18, GREEN))


def trophy(beast, colour):
    return path("M-44 -40H44V10Q44 44 0 56Q-44 44 -44 10Z", lit(WOOD)) + icon(beast, 0, 2, 76, colour)


def association():
    width, records = ASSOCIATION_WIDTH, [f.book, f.book, f.book, f.scrolls]
    return (
        s.plaster_wall(width, PLASTER)
        + s.wainscot(width, "#5f7fa3")
        + s.timber_frame(width, (-40, 420, 760, 1090, 1410, 1800))
        + s.plank_floor(width, "#b57d46")
        + at(590, FLOOR, f.shelves(250, 3, records))
        + at(590, 146, trophy("wolf-head", "#aab0bd"), 0.72)
        + at(926, 122, f.banner(RED, "crossed-swords", 230, 150))
        + each(f.wall_shelf(64, [f.scrolls]), 812, 1040, y=262)
        + at(1250, 200, wall_map(230, 124))
        + at(1566, 234, f.notice_board(230, 200))
        + f.bunting(1090, 1410, 98, 14)
        + f.bunting(1410, 1800, 98, 10)
        + at(190, 280, s.window(120, 150))
        + at(340, 200, trophy("dragon-head", "#6fae5a"), 0.9)
        + at(40, 200, f.crossed(f.gear("long sword"), f.round_shield(RED, "lion", 26)), 0.85)
        + s.rug(width, 520, 1420, "#a8402f", 510, 660)
        + each(f.crate(), 30, 380, y=FLOOR + 40)
        + at(30, FLOOR - 52, chest())
        + each(f.plant(2), 760, 1410, y=FLOOR + 34)
        + each(f.barrel(), 1090, 1730, -60, y=FLOOR + 34)
        + at(1570, FLOOR + 36, f.table(170, at(-20, 0, f.ledger()), GREEN), 0.9)
        + s.sunbeam(190, 180, 120)
    )


def staircase():
    body = ""
    for step in range(10):
        body += box(-36 * (step + 1), -25 * (step + 1), 36, 25 * (step + 1), 0, lit(WOOD, 1.05, 0.75), 1.5)
        body += rod(f"M{-36 * step - 18} {-25 * (step + 1)}v-62", "#c2925a", 5) + box(
            -36 * (step + 1), -25 * (step + 1) - 4, 42, 9, 3, lit(RED), 1.6
        )
    return (
        body
        + rod("M-10 -82L-352 -320", TIMBER, 9, 2)
        + rod("M-4 0V-92", TIMBER, 13, 2)
        + disc(-4, -100, 11, ball(GOLD), 2)
    )


def bedroom_door(number):
    leaf = path(s.arch(96, 196), lit("#9a5a30", 1.2, 0.85)) + stroke(
        "M-24 -4V-186M0 -4V-194M24 -4V-186", shade(WOOD, 0.7), 1.5
    )
    return (
        s.doorway(96, 196, TIMBER)
        + leaf
        + disc(32, -86, 6, ball(GOLD), 1.5)
        + at(0, -140, facade.crest(number, ROYAL, 20))
    )


def supper():
    roast = oval(0, -2, 34, 8, lit(CREAM), 1.6) + at(0, -18, drumstick(), 0.66)
    return roast + at(-74, 0, f.mug()[0]) + at(40, 0, f.mug()[0])


def hotel():
    width = HOTEL_WIDTH
    dining = f.table(180, supper(), CREAM) + each(f.stool(), -118, 118, y=4)
    keys = "".join(at(x, y, icon("key", 0, 0, 28, GOLD, 30), turn=45) for x in (-30, 0, 30) for y in (-18, 20))
    cat = (
        oval(0, -14, 30, 16, ball(ORANGE), 2)
        + polygon([(-36, -22), (-34, -40), (-24, -30), (-14, -39), (-10, -22)], ORANGE)
        + oval(-23, -16, 16, 14, ball(ORANGE), 2)
        + rod("M28 -8Q26 4 0 0", ORANGE, 7)
        + stroke("M-32 -16q3 3 6 0m6 0q3 3 6 0", INK, 1.4)
    )
    return (
        s.plaster_wall(width, "#f3d9a8")
        + s.wainscot(width, "#6f8f5a")
        + at(1120, FLOOR, f.hearth(220, STONE))
        + s.timber_frame(width, (400, 770, 1300, 1730, 2100))
        + s.plank_floor(width, "#a86c3c")
        + at(1120, FLOOR, box(-122, -2, 244, 16, 4, lit(STONE)))
        + at(1120, 236, f.wares(220, [f.mug, f.bottle], seeded("mantel")))
        + at(1120, 140, landscape(), 0.8)
        + at(330, FLOOR + 16, staircase())
        + at(290, 160, facade.crest("bed", ROYAL, 36))
        + at(500, FLOOR, bedroom_door("moon"))
        + at(670, FLOOR, bedroom_door("round-star"))
        + at(890, 280, s.window(104, 150))
        + at(890, 118, f.curtains(160, 186, RED))
        + at(1515, FLOOR, f.shelves(300, 3, [f.bottle, f.bottle, f.mug]))
        + at(
            1515,
            134,
            rod("M-150 -40v22M150 -40v22M-160 -18H160", TIMBER, 5)
            + "".join(
                icon(food, 60 * step - 120, 10, 50, colour)
                for step, (food, colour) in enumerate(
                    (
                        ("garlic", CREAM),
                        ("ham-shank", "#d9805a"),
                        ("cooking-pot", "#c98f4a"),
                        ("sausage", "#b5523e"),
                        ("grapes", PURPLE),
                    )
                )
            ),
        )
        + at(1900, 280, s.window(104, 150))
        + at(1900, 118, f.curtains(160, 186, RED))
        + at(1778, 240, f.framed(84, 76, lit(TIMBER), keys, WOOD), 0.7)
        + each(f.cask(), 1300, 1730, y=FLOOR + 26)
        + s.rug(width, 1000, 1720, "#3f7a5c", 530, 680)
        + s.rug(width, 260, 760, "#a8402f", 520, 640)
        + each(dining, 880, 1890, y=FLOOR + 84)
        + at(1196, FLOOR + 52, cat)
        + each(f.plant(3), 585, 2070, y=FLOOR + 30)
        + s.sunbeam(890, 180, 104)
        + s.sunbeam(1900, 180, 104)
    )


def pew(width):
    half = width / 2
    ends = "".join(path(f"M{x - 11} 0V-84Q{x} -104 {x + 11} -84V0Z", lit(TIMBER, across=True)) for x in (-half, half))
    return (
        ground_shadow(0, 0, half + 24, 12)
        + box(-half, -36, width, 14, 2, lit(RED, 0.9, 0.6))
        + box(-half, -80, width, 44, 4, lit(WOOD))
        + stroke(f"M{-half} -58H{half}", TIMBER, 1.5)
        + ends
    )


def flowers(colour):
    blooms = "".join(
        stroke(f"M0 -40L{x} {y}", GREEN, 3) + disc(x, y, 10, ball(colour), 1.5) + disc(x, y, 3, GOLD)
        for x, y in ((-24, -66), (24, -66), (-12, -84), (13, -86), (0, -66))
    )
    return blooms + path("M-12 -46H12Q4 -38 18 -24Q22 -8 10 0H-10Q-22 -8 -18 -24Q-4 -38 -12 -46Z", ball(GOLD))


def church():
    altar = (
        box(-110, -78, 220, 78, 3, lit(MARBLE, 1.1, 0.8))
        + box(-124, -92, 248, 18, 4, lit(MARBLE))
        + polygon([(-44, -92), (44, -92), (44, -26), (0, -8), (-44, -26)], lit(ROYAL))
        + icon("dove", 0, -54, 50, GOLD, 30)
    )
    side_window = s.stained_window(84, 200, HOLY_GLASS, MARBLE)
    aisle = polygon(s.patch(STAGE, 560, 720, 440, 730), lit(RED, 0.85, 1.1)) + polygon(
        s.patch(STAGE, 572, 708, 430, 740), "none", 4, GOLD
    )
    return (
        s.stone_wall(STAGE, "#cfc6bd")
        + s.tiled_floor(STAGE, MARBLE, "#aab4c8")
        + at(
            640,
            FLOOR,
            path(s.arch(400, 400, True), lit(MARBLE)) + path(s.arch(364, 380, True), lit("#4a5ca8", 0.7, 1.2)),
        )
        + glow(640, 190, 200, 190, s.SUNLIGHT, 0.7)
        + at(640, 176, facade.rose_window(0, 0, 22), 4)
        + each(side_window, 70, 290, 990, 1210, y=320)
        + each(f.column(height=424), -50, 180, 404, 876, 1100, 1330, y=FLOOR + 8)
        + each(f.banner(ROYAL, "dove", 150, 60), 180, 404, 876, 1100, y=120)
        + aisle
        + at(640, FLOOR + 56, f.steps(460, 3, MARBLE) + at(0, -54, altar) + each(flowers(CREAM), -154, 154, y=-54))
        + each(pew(330), 300, 980, y=570)
        + each(pew(350), 250, 1030, y=690, scale=1.14)
        + "".join(s.sunbeam(x, 200, 84, colour) for x, colour in ((70, "#b8e0ff"), (290, "#ffe2a8"), (990, "#e0c8ff")))
    )


def town_hall():
    records = [f.book, f.book, f.book, f.book, f.scrolls]
    chair = path(s.arch(96, 190), lit(GOLD)) + path(s.arch(76, 180), lit(RED)) + icon("crown", 0, -136, 44, GOLD)
    return (
        s.papered_wall(STAGE, "#5a82c0")
        + s.wainscot(STAGE, TIMBER)
        + s.cornice(STAGE, WOOD)
        + s.tiled_floor(STAGE, "#c2925a", "#a5703f")
        + each(f.shelves(190, 4, records, TIMBER), 40, 1240, y=FLOOR + 14)
        + each(s.window(120, 170, MARBLE), 290, 990, y=290)
        + each(f.curtains(190, 280, RED), 290, 990, y=104)
        + each(f.banner(ROYAL, "crown", 190), 460, 820, y=108)
        + at(640, 160, facade.clock(0, 0, 14), 3.2)
        + s.rug(STAGE, 280, 1000, RED, 490, 680)
        + at(640, FLOOR + 24, chair)
        + at(
            640,
            FLOOR + 64,
            f.counter(380, TIMBER, WOOD, "crown", ROYAL) + at(-120, -86, f.ledger()) + at(120, -86, f.coins()),
        )
        + each(f.plant(4, BLUE), 180, 1100, y=FLOOR + 44)
        + s.sunbeam(290, 170, 120)
        + s.sunbeam(990, 170, 120)
    )


def outputs():
    yield s.room("association", ASSOCIATION_WIDTH, association())
    yield s.room("hotel", HOTEL_WIDTH, hotel())
    yield s.room("church", STAGE, church())
    yield s.room("town_hall", STAGE, town_hall())
    papers = at(-92, -86, f.ledger(), 0.8)
    for name, emblem, colour in (
        ("orders", "scroll-quill", RED),
        ("stores", "wooden-crate", GREEN),
        ("register", "quill-ink", ROYAL),
    ):
        yield counter_picture(
            name, 260, f.counter(260, WOOD, "#c2925a", emblem, colour) + papers + at(84, -86, f.coins(), 0.8)
        )
    yield counter_picture(
        "mess", 260, at(0, 0, f.table(230, at(-100, 0, f.mug()[0]) + at(60, 0, f.mug()[0]), CREAM), 1.12)
    )
    bell = path("M-14 0A14 14 0 0 1 14 0Z", ball(GOLD), 1.6) + disc(0, -16, 3, GOLD, 1.2)
    yield counter_picture(
        "hotel",
        340,
        f.counter(340, "#9a5a30", "#c2925a", "beer-stein", ORANGE)
        + at(-116, -86, f.ledger())
        + at(72, -86, bell)
        + at(100, -86, f.mug()[0]),
    )
