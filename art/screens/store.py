"""The store: a market stall for the packs to stand on, and the marks and buttons around them."""
from art.kit.ornaments import rim, stud
from art.kit.panels import planks
from art.lib.colour import CREAM, GOLD, GREEN, GREY, INK, NIGHT, RED, TIMBER, WOOD, shade
from art.lib.output import centred, picture
from art.lib.svg import at, box, clipped, glow, linear, lit, path, rod, sparkle, stroke

WIDTH, HEIGHT = 1040, 616
COUNTER = 520
STRIPES = 16


def awning():
    step = WIDTH / STRIPES
    body = box(0, 0, WIDTH, 150, 0, linear((0, NIGHT, 0.9), (1, NIGHT, 0)), 0)
    for stripe in range(STRIPES):
        left, cloth = stripe * step, CREAM if stripe % 2 else RED
        body += path(f"M{left} 0h{step}V64H{left}Z", linear((0, shade(cloth, 0.7)), (1, cloth)), 1.5)
        body += path(f"M{left} 64h{step}v12a{step / 2} 26 0 0 1 -{step} 0Z", lit(cloth, 1.1, 0.8), 2)
    return body + rod(f"M0 64H{WIDTH}", GOLD, 4)


def lantern():
    cage = box(-15, -20, 30, 40, 7, lit("#ffd966", 1.7, 0.95), 2.5) + stroke("M-5 -20V20M5 -20V20", INK, 1.2, 0.5)
    caps = path("M-19 -18L0 -32L19 -18Z", lit(TIMBER)) + box(-18, 18, 36, 7, 3, lit(TIMBER))
    return glow(0, 0, 110, 100, GOLD, 0.55) + stroke("M0 -70V-30", INK, 3) + cage + caps


def counter():
    front = at(0, COUNTER, planks(WIDTH, HEIGHT - COUNTER, TIMBER, 32))
    top = box(-4, COUNTER - 8, WIDTH + 8, 30, 0, lit(WOOD, 1.7, 1), 2.5)
    return front + top + "".join(stud(x, COUNTER + 12, 4) for x in range(40, WIDTH, 120))


def stall():
    wall = planks(WIDTH, COUNTER, shade(TIMBER, 0.7), 52) + glow(WIDTH / 2, 360, 620, 240, GOLD, 0.3)
    scene = wall + at(44, 150, lantern()) + at(WIDTH - 44, 150, lantern()) + awning() + counter()
    shape = (2, 2, WIDTH - 4, HEIGHT - 4, 14)
    return clipped(box(*shape, INK), scene) + box(*shape, "none", 3)


def first_purchase():
    return path("M-104 -15H104L94 0L104 15H-104L-94 0Z", lit(RED), 2) + sparkle(-82, 0, 7) + sparkle(82, 0, 7)


def send_button(colour):
    lip = box(-98, -24, 196, 54, 14, shade(colour, 0.6), 2.5)
    return lip + box(-98, -30, 196, 54, 14, lit(colour), 2.5) + rim(-95, -27, 190, 48, 11)


def outputs():
    yield picture("store_stall.png", WIDTH, HEIGHT, stall())
    yield centred("store_first.png", 212, 34, first_purchase())
    yield centred("UI_dhm_dh_1.png", 200, 64, send_button(GREEN))
    yield centred("UI_dhm_dh_3.png", 200, 64, send_button(GREY))
