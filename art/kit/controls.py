"""Buttons, tabs, check boxes, bars and sliders."""
from art.kit.ornaments import arrow, glyph, medallion, rays, rim, stud
from art.kit.panels import hollow
from art.lib.colour import (
    BLUE,
    BRASS,
    CREAM,
    GOLD,
    GREEN,
    GREY,
    INK,
    NIGHT,
    ORANGE,
    PARCHMENT_EDGE,
    RED,
    STEEL,
    WOOD,
    shade,
)
from art.lib.output import centred, picture
from art.lib.svg import at, ball, box, disc, linear, lit, oval, path, rod, star, stroke

BUTTON_COLOURS = {"green": GREEN, "orange": ORANGE, "red": RED, "blue": BLUE}
BAR_COLOURS = {"green": "#6cc046", "blue": "#4fb0ee", "red": "#e2553f", "gold": GOLD}
_GLOSS = linear((0, "#fff", 0.42), (1, "#fff", 0.08))


def button_face(colour, pressed=False):
    """A button 160 x 64."""
    top = 6 if pressed else 2
    face = lit(shade(colour, 0.86), 1.05, 0.9) if pressed else lit(colour, 1.3, 0.84)
    body = box(2, 8, 156, 54, 14, shade(colour, 0.52), 2.5) + box(2, top, 156, 54, 14, face, 2.5)
    body += rim(5, top + 3, 150, 48, 11, shade(colour, 1.6), 0.55)
    if not pressed:
        body += box(8, 7, 144, 19, 9, _GLOSS, 0) + stroke("M11 15Q12 10 18 10", "#fff", 2.4, 0.8)
    return body


def button(name, colour, pressed=False):
    return picture(f"kit_btn_{name}.png", 160, 64, button_face(colour, pressed), (22, 20, 22, 22))


def tab(chosen):
    top, colour = (2, "#f7c65a") if chosen else (7, WOOD)
    body = path(
        f"M2 54V{top + 14}Q2 {top} 16 {top}H144Q158 {top} 158 {top + 14}V54Z",
        lit(colour, 1.55 if chosen else 1.15, 0.85),
        2.5,
    )
    return body + stroke(
        f"M6 50V{top + 15}Q6 {top + 4} 17 {top + 4}H143Q154 {top + 4} 154 {top + 15}V50",
        "#fff",
        1.5,
        0.7 if chosen else 0.25,
    )


def round_buttons():
    back = at(0, 0, arrow("#ffe9b0"), 0.9, flip=True)
    for name, size, colour, sign in (
        ("round", 88, shade(WOOD, 0.92), ""),
        ("close", 64, RED, glyph("close")),
        ("back", 72, RED, back),
    ):
        for ending, pressed in (("", False), ("_down", True)):
            body = medallion(size / 2 - 3.5, colour, pressed) + at(0, 2 * pressed, sign)
            yield centred(f"kit_{name}{ending}.png", size, size, at(0, -1.5, body))
    for name, colour in (("plus", GREEN), ("minus", ORANGE), ("help", BLUE)):
        yield centred(f"kit_{name}.png", 48, 48, at(0, -1.5, medallion(21, colour) + at(0, 0, glyph(name), 0.8)))


def padlock():
    return (
        rod("M-9 -2V-10A9 9 0 0 1 9 -10V-2", STEEL, 4.5, 2)
        + box(-16, -4, 32, 25, 5, lit(GOLD, 1.5, 0.7), 2.5)
        + rim(-13, -1, 26, 19, 3)
        + disc(0, 6, 3.6, INK)
        + stroke("M0 7V14", INK, 3)
    )


def rating_star(colour):
    return star(0, 2, 21, 11, lit(colour, 1.6, 0.8), 2.5) + star(-0.5, 1, 11, 5.5, "#fff", 0, alpha=0.3)


def marks():
    check_box = at(4, 4, hollow(40, 41, 8, CREAM, INK) + rim(1, 1, 38, 38, 8, INK, 1, 2.5))
    tick = at(25, 23, glyph("tick", "#6fd046", 6.5), 1.15)
    for name, body in (
        ("kit_check_box", check_box),
        ("kit_check_mark", tick),
        ("p_btn_check", check_box),
        ("p_btn_check_1", check_box + tick),
    ):
        yield picture(f"{name}.png", 48, 48, body)
    for index, direction in enumerate(("right", "down", "left", "up")):
        yield centred(
            f"kit_arrow_{direction}.png",
            48,
            48,
            at(0, 0, arrow(), flip=True) if index == 2 else at(0, 0, arrow(), turn=90 * index),
        )
    yield centred("kit_lock.png", 48, 48, padlock(), density=2)
    yield centred("kit_star.png", 48, 48, rating_star("#ffc62e"), density=2)
    yield centred("kit_star_off.png", 48, 48, rating_star("#85766a"), density=2)
    yield centred(
        "kit_badge.png",
        28,
        28,
        disc(0, 0, 12.5, CREAM, 1.5) + disc(0, 0, 10, ball("#f0402e")) + oval(-3, -4, 3, 2, "#fff", alpha=0.7),
    )
    yield centred("kit_glow.png", 400, 400, rays(200, "#ffd75e", 24), density=1)


def trough(width, height):
    return box(1, 1, width - 2, height - 2, height / 2 - 1, linear("#1e1412", NIGHT, "#54402f"), 2) + rim(
        2.5, 2.5, width - 5, height - 5, height / 2 - 2.5, BRASS, 0.45, 1
    )


def filling(width, height, colour):
    return box(0, 0, width, height, height / 2, lit(colour, 1.3, 0.76), 0) + box(
        4, 2, width - 8, height * 0.34, height * 0.17, _GLOSS, 0
    )


def bars():
    yield picture("kit_bar_back.png", 120, 24, trough(120, 24), (12, 10, 12, 10))
    for name, colour in BAR_COLOURS.items():
        yield picture(f"kit_bar_{name}.png", 114, 18, filling(114, 18, colour), (9, 0, 9, 0))
    yield picture("sz_tiao2.png", 400, 24, trough(400, 24))
    yield picture("sz_tiao.png", 400, 24, at(3, 3, filling(394, 18, BAR_COLOURS["green"])))
    yield centred("sz_yuan.png", 48, 48, at(0, -1.5, medallion(20, BRASS) + stud(0, 0, 9, GREEN)))
    yield picture("slider_bg.png", 16, 560, hollow(16, 560, 7, "#cdb482", PARCHMENT_EDGE), (0, 10, 0, 10))
    yield picture("slider.png", 16, 80, box(1, 1, 14, 78, 7, lit(WOOD, 1.4, 0.8, across=True), 1.6), (0, 10, 0, 10))


def outputs():
    for name, colour in BUTTON_COLOURS.items():
        yield button(name, colour)
        yield button(f"{name}_down", colour, pressed=True)
    yield button("grey", GREY)
    yield picture("kit_tab.png", 160, 56, tab(False), (20, 24, 20, 8))
    yield picture("kit_tab_on.png", 160, 56, tab(True), (20, 24, 20, 8))
    yield from round_buttons()
    yield from marks()
    yield from bars()
