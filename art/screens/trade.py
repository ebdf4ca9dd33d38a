"""The warehouse's rack, the shop's cabinet, the market's stalls and their controls."""
from art.kit.controls import button_face, filling, trough
from art.kit.ornaments import arrow, medallion, rays, rim, stud
from art.kit.panels import hollow, planks
from art.kit.tokens import coin
from art.lib.colour import (
    BLUE,
    BRASS,
    CREAM,
    GOLD,
    GREEN,
    INK,
    NIGHT,
    PARCHMENT_DARK,
    PARCHMENT_EDGE,
    RED,
    TIMBER,
    WOOD,
    seeded,
    shade,
    vary,
)
from art.lib.icons import icon
from art.lib.output import centred, picture
from art.lib.svg import at, box, clipped, faded, glow, linear, lit, path, stroke
from art.town import props

PAPER = linear("#fffaea", "#f3e0b6")
SHELF_HEIGHT = 180
TICK = "M-9 0L-3 7L10 -8"


def shadow_below(x, y, width, depth, alpha=0.45):
    return box(x, y, width, depth, 0, linear((0, NIGHT, alpha), (1, NIGHT, 0)), 0)


def wooden_case(width, height, inside=""):
    """A boarded back wall in a studded frame."""
    wall = box(9, 9, width - 18, height - 18, 6, TIMBER, 0)
    studs = "".join(stud(x, y, 4, BRASS) for x in (9, width - 9) for y in (9, height - 9))
    return (
        box(1.5, 1.5, width - 3, height - 3, 12, lit(WOOD, 1.25, 0.85), 2.5)
        + rim(4, 4, width - 8, height - 8, 10)
        + clipped(wall, planks(width, height, shade(TIMBER, 0.92), 38) + shadow_below(0, 9, width, 28) + inside)
        + box(9, 9, width - 18, height - 18, 6, "none", 2)
        + studs
    )


def cabinet(width=830, height=560):
    shelves = ""
    for row in range(3):
        y = 10 + row * SHELF_HEIGHT + 92
        shelves += glow(width / 2, y - 30, width * 0.6, 70, "#ffd98a", 0.22) + shadow_below(0, y + 22, width, 44)
        shelves += box(0, y - 8, width, 12, 0, lit(shade(WOOD, 1.4), 0.85, 1.1), 1.5)
        shelves += box(0, y + 4, width, 18, 0, lit(WOOD, 1.25, 0.8), 2) + stroke(f"M0 {y + 7}H{width}", CREAM, 1.5, 0.3)
    return picture("shelves_cabinet.png", width, height, wooden_case(width, height, shelves))


def price_ticket(name, chosen):
    """The card pinned to the shelf's edge below a piece."""
    body = glow(78, 56, 78, 60, "#fff0b0", 0.75) if chosen else ""
    body += glow(78, 92, 44, 7, NIGHT, 0.55) + box(6, 109, 146, 70, 8, NIGHT, 0, alpha=0.3)
    body += box(4, 106, 148, 70, 8, lit("#ffdf80", 1.5, 0.95) if chosen else PAPER, 2)
    body += rim(7, 109, 142, 64, 6, "#fff" if chosen else PARCHMENT_EDGE, 0.7, 1.2)
    return picture(name, 156, 180, body + stud(14, 106, 3.5) + stud(142, 106, 3.5))


def stall(width=232, height=238, stripes=8):
    stripe = (width - 6) / stripes
    body = box(6, 20, width - 12, height - 23, 10, PAPER, 2.2) + shadow_below(7, 26, width - 14, 26, 0.25)
    counter = box(6, height - 66, width - 12, 63, 8, lit(WOOD, 1.2, 0.8), 2.2)
    body += counter + box(2, height - 70, width - 4, 9, 4, lit(WOOD, 1.6, 1.05), 2)
    for i in range(stripes):
        x, colour = 3 + i * stripe, CREAM if i % 2 else RED
        top = 10 + i * (width - 20) / stripes
        body += path(f"M{top} 3h{(width - 20) / stripes}L{x + stripe} 24H{x}Z", lit(colour, 1.25, 0.95), 1.6)
        body += path(f"M{x} 24h{stripe}v3a{stripe / 2} 12 0 0 1 {-stripe} 0Z", lit(colour, 0.95, 0.8), 1.6)
    return picture("market_stall.png", width, height, body)


def market_square(width=1200, height=484):
    """Sunlit paving, pale enough for stalls and ink to stand out."""
    rnd = seeded("market square")
    ground = box(1, 1, width - 2, height - 2, 10, "#c2aa7c", 0)
    stones = ""
    for row, y in enumerate(range(-8, height, 34)):
        x = -30 * (row % 2)
        while x < width:
            length = rnd.uniform(46, 74)
            stones += box(x + 2, y + 2, length - 4, 30, 10, vary("#dcc89c", rnd, 0.06), 0)
            stones += stroke(f"M{x + 11} {y + 6}h{length - 26}", CREAM, 2, 0.35)
            x += length
    light = glow(width / 2, height / 2, width * 0.42, height * 0.5, "#f8ecca", 0.95)
    body = ground + clipped(ground, stones + light + shadow_below(0, 0, width, 20, 0.2))
    return picture("market_square.png", width, height, body + box(1, 1, width - 2, height - 2, 10, "none", 2, WOOD))


def store_corner():
    return centred(
        "goods_corner.png",
        260,
        170,
        glow(0, 56, 128, 26, PARCHMENT_EDGE, 0.7)
        + at(-66, 52, props.barrel(), 2.4)
        + at(4, 46, props.armour_stand(), 2)
        + at(66, 56, props.crate(), 2.3),
    )


def filter_buttons():
    funnel = icon("funnel", 32, 29, 30, CREAM)
    tick = at(32, 29, stroke(TICK, INK, 9) + stroke(TICK, CREAM, 5))
    for names, colour, sign in ((("UI40000", "UI40000_2"), BLUE, funnel), (("qr_1", "qr_2"), GREEN, tick)):
        for pressed, name in enumerate(names):
            face = button_face(colour, pressed) + at(0, 4 * pressed, sign)
            yield picture(f"{name}.png", 160, 64, face)


def select_all(name, ticked):
    body = box(1.5, 1.5, 173, 48, 10, lit("#ffdf80", 1.5, 0.95) if ticked else PAPER, 2, "#8d6a3e")
    body += at(12, 11, hollow(28, 28, 6, PARCHMENT_DARK, "#8d6a3e"))
    if ticked:
        body += at(27, 24, stroke(TICK, INK, 9) + stroke(TICK, shade(GREEN, 1.2), 5))
    return picture(name, 176, 52, body)


def price_slider():
    yield picture("sliderTrack.png", 560, 24, trough(560, 24))
    yield picture("sliderProgress.png", 560, 24, at(3, 3, filling(554, 18, GOLD)))
    yield centred("sliderThumb.png", 56, 56, at(0, -1.5, medallion(24, BRASS) + at(0, 0, coin(), 0.66)))
    yield centred("jg_jt1.png", 36, 36, at(0, 0, arrow(GREEN), 0.72, turn=-90))
    yield centred("jg_jt2.png", 36, 36, at(0, 0, arrow(RED), 0.72, turn=90))


def outputs():
    yield picture("warehouse_rack.png", 704, 476, wooden_case(704, 476))
    yield from (cabinet(), stall(), market_square(), store_corner())
    yield price_ticket("UI90003.png", False)
    yield price_ticket("UI90003_2.png", True)
    yield select_all("btnSelectAll.png", False)
    yield select_all("btnSelectAll_2.png", True)
    yield from filter_buttons()
    yield from price_slider()
    yield centred("goods_light.png", 160, 160, glow(0, 0, 72, 72, "#fff", 0.9) + faded(0.7, rays(78, "#ffffff")))
    yield picture("market_discount.png", 68, 28, box(1.5, 1.5, 65, 25, 8, lit(RED, 1.3, 0.9), 2))
    yield picture("ck_wp3.png", 103, 103, hollow(103, 103, 14, PARCHMENT_DARK, PARCHMENT_EDGE))
    for name, colour in (("sd_sj2", TIMBER), ("sd_jm2", shade(BLUE, 0.55))):
        yield picture(f"{name}.png", 336, 52, hollow(336, 52, 14, colour, INK))
