"""The forge, the study, the emblem altar and the order desk, and the frames and marks of their screens."""
from art.kit.controls import trough
from art.kit.ornaments import in_corners, medallion, rim, stud
from art.kit.panels import planks, raised
from art.kit.tokens import flask
from art.lib.colour import BLUE, BRASS, CREAM, GOLD, GREEN, GREY, ORANGE, PARCHMENT, PARCHMENT_EDGE, PURPLE
from art.lib.colour import QUALITY, RED, STEEL, STONE, TIMBER, WOOD, seeded, shade, vary
from art.lib.icons import icon
from art.lib.output import centred, picture
from art.lib.svg import at, box, clipped, disc, glow, linear, lit, oval, path, polygon, radial, rod, sparkle, star
from art.lib.svg import stroke, text

IRON = "#6d7686"
BINDINGS = (RED, BLUE, GREEN, PURPLE, ORANGE, "#3f7f7a")


def masonry(width, height, colour, brick=(56, 28)):
    rnd, (wide, high) = seeded("masonry", colour), brick
    body = box(0, 0, width, height, 0, shade(colour, 0.6), 0)
    for row, y in enumerate(range(0, height, high)):
        for x in range(-(row % 2) * wide // 2, width, wide):
            body += box(x + 1, y + 1, wide - 2, high - 2, 4, lit(vary(colour, rnd, 0.12), 1.1, 0.9), 0)
    return body


def framed(name, width, height, scene):
    """A scene behind a rounded timber edge, darkening toward it."""
    dusk = box(0, 0, width, height, 0, radial((0.55, "#1c1018", 0), (1, "#1c1018", 0.5), radius=0.75), 0)
    body = clipped(box(2, 2, width - 4, height - 4, 14, "#000", 0), scene + dusk)
    body += box(3, 3, width - 6, height - 6, 14, "none", 6) + box(3, 3, width - 6, height - 6, 14, "none", 2.5, WOOD)
    return picture(name, width, height, body)


def anvil():
    return (
        box(-40, 26, 80, 40, 6, lit(TIMBER, across=True))
        + path("M-78 -22H58V-6Q30 -4 24 8Q24 18 44 22V30H-38V22Q-18 18 -20 6Q-60 2 -78 -22Z", lit(IRON, 1.5), 2.5)
        + stroke("M-68 -18H54", "#fff", 2, 0.6)
    )


def forge():
    rnd = seeded("forge")
    sparks = "".join(
        sparkle(rnd.uniform(16, 192), rnd.uniform(20, 160), rnd.uniform(2, 5), "#ffd27a") for _ in range(14)
    )
    return (
        masonry(208, 220, "#6b5560", (44, 22))
        + glow(104, 190, 170, 150, "#ff9a3c", 0.75)
        + sparks
        + at(110, 176, anvil())
    )


def books(x, y, width, rnd):
    """A row of books standing on y."""
    body, end = "", x + width
    while x < end - 18:
        wide, high = rnd.uniform(11, 18), rnd.uniform(36, 52)
        body += box(x, y - high, wide, high, 2, lit(vary(rnd.choice(BINDINGS), rnd), 1.15, 0.7, across=True), 1.6)
        body += stroke(f"M{x + 2} {y - high + 8}h{wide - 4}M{x + 2} {y - 8}h{wide - 4}", GOLD, 1.6)
        x += wide
    return body


def bookcase(seed):
    rnd = seeded(seed)
    body = box(0, 0, 144, 330, 4, lit(TIMBER), 2.5) + box(10, 12, 124, 310, 2, "#3a2620", 1.5)
    for shelf, y in enumerate(range(82, 330, 78)):
        if shelf % 2 == len(seed) % 2:
            body += books(14, y, 122, rnd)
        else:
            body += "".join(at(x, y - 21, flask(rnd.choice(BINDINGS)), 0.72) for x in (34, 72, 110))
        body += box(6, y, 132, 9, 2, lit(WOOD), 1.8)
    return body


def night_window():
    rnd = seeded("night")
    arch = "M-100 250V90A100 90 0 0 1 100 90V250Z"
    stars = "".join(sparkle(rnd.uniform(-90, 90), rnd.uniform(20, 220), rnd.uniform(2, 5), CREAM) for _ in range(26))
    sky = (
        path(arch, linear("#1c1a4e", "#4a4c9c"), 0)
        + stars
        + glow(50, 66, 50, 50, CREAM, 0.4)
        + disc(50, 66, 18, "#fff3cf")
    )
    return clipped(path(arch, "#000", 0), sky) + rod("M0 0V250M-100 110H100", TIMBER, 4) + rod(arch, STONE, 12, 2)


def candle():
    return (
        glow(0, -44, 60, 60, "#ffcf70", 0.55)
        + oval(0, 0, 15, 5, lit(BRASS), 1.8)
        + box(-6, -32, 12, 32, 3, lit(CREAM, across=True), 1.8)
        + path("M0 -54Q10 -38 0 -34Q-10 -38 0 -54Z", "#ffd24a", 1.4, ORANGE)
    )


def open_book():
    leaf = path("M0 6Q34 -12 78 -4L92 30Q44 20 0 38Z", lit(PARCHMENT, 1.2, 0.9), 2)
    leaf += "".join(stroke(f"M12 {9 + i * 7}q{28 + i} -12 {60 + i * 3} -6", "#8a6fc0", 1.6) for i in range(3))
    half = path("M0 14L84 0L100 38L0 46Z", lit(RED), 2) + leaf
    return half + at(0, 0, half, flip=True)


def study():
    body = masonry(664, 552, "#5b5278") + at(332, 36, night_window())
    body += at(22, 48, bookcase("left")) + at(498, 48, bookcase("right"))
    body += at(0, 440, planks(664, 112, TIMBER, 38))
    body += polygon([(44, 356), (620, 356), (664, 428), (0, 428)], lit("#a8744a", 0.9, 1.15), 2.5)
    body += (
        box(-4, 428, 672, 18, 2, lit(WOOD), 2.5) + glow(332, 372, 190, 60, "#8fe0ff", 0.6) + at(332, 364, open_book())
    )
    body += at(110, 392, candle()) + at(560, 396, candle())
    return body + "".join(
        at(x, y, flask(c), s) for x, y, c, s in ((172, 372, GREEN, 1.1), (480, 366, BLUE, 1), (516, 388, PURPLE, 0.9))
    )


def banner(colour):
    cloth = path("M-28 0H28V150L0 126L-28 150Z", lit(colour, 1.2, 0.7), 2.2) + stroke("M-21 4V134M21 4V134", GOLD, 2)
    return cloth + star(0, 62, 15, 7, lit(GOLD), 1.5) + rod("M-36 0H36", BRASS, 4)


def altar():
    body = masonry(824, 352, "#4f5f7c") + box(-4, 296, 832, 60, 0, linear("#6a7088", "#3c4058"), 2)
    body += path("M96 296V130A104 104 0 0 1 304 130V296Z", linear("#232848", "#3c4a80"), 0)
    body += (
        rod("M96 296V130A104 104 0 0 1 304 130V296", STONE, 12, 2) + at(44, 30, banner(RED)) + at(356, 30, banner(RED))
    )
    body += glow(200, 310, 170, 36, "#ffd966", 0.55) + box(116, 298, 168, 22, 5, lit(STONE), 2.2)
    body += box(152, 250, 96, 50, 3, lit(STONE, across=True), 2.2) + box(128, 232, 144, 22, 6, lit(STONE), 2.2)
    body += path("M172 232H228V278L200 292L172 278Z", lit(RED), 2) + star(200, 260, 13, 6, lit(GOLD), 1.4)
    return body + at(62, 322, candle()) + at(338, 322, candle())


def notice(rnd):
    lines = "".join(stroke(f"M-14 {y}h{rnd.uniform(16, 28)}", "#8a6a4a", 1.6) for y in (-8, 0, 8, 16))
    return box(-21, -26, 42, 52, 2, lit(vary(PARCHMENT, rnd), 1.1, 0.9), 1.5) + lines + stud(0, -20, 3, RED)


def order_desk():
    rnd = seeded("orders")
    body = planks(184, 552, "#9a6a42", 46) + box(12, 196, 160, 150, 6, lit("#c49a62", 1.1, 0.85), 2.5)
    for x, y in ((40, 232), (94, 228), (146, 236), (38, 304), (148, 306)):
        body += at(x, y, notice(rnd), turn=rnd.uniform(-9, 9))
    return body


def order_counter():
    body = box(6, 14, 172, 116, 8, lit(TIMBER, 1.15), 2.5) + box(20, 36, 144, 78, 6, shade(TIMBER, 0.75), 1.6)
    body += "".join(stud(x, y, 3) for x in (28, 156) for y in (44, 106))
    return body + box(2, 4, 180, 20, 5, lit("#b98450"), 2.5)


def showcase(colour):
    """The ornate frame around a product that is being made or has just been found."""
    corner = path("M-3 -3H30Q14 4 10 10Q4 14 -3 30Z", lit(GOLD), 1.8) + stud(6, 6, 4, colour)
    return (
        box(6, 6, 140, 140, 16, lit(BRASS), 2.5)
        + box(13, 13, 126, 126, 11, radial((0, shade(colour, 1.45)), (1, shade(colour, 0.6)), radius=0.7), 2)
        + star(76, 76, 58, 34, "#fff", 0, alpha=0.14, tips=12)
        + in_corners(7, 7, 145, 145, corner)
    )


def quality_plate(name, colour):
    body = box(2, 3, 124, 46, 12, lit(colour, 1.25, 0.75), 2.2) + rim(5, 6, 118, 40, 10)
    return picture(name, 128, 52, body, 16)


def quality_pictures(grade):
    colour = QUALITY[grade]
    yield picture(f"w_{grade}.png", 152, 152, showcase(colour), density=2)
    wash = linear((0, colour, 0.55), (1, colour, 0), across=True)
    yield picture(f"g_{grade}.png", 200, 64, box(0, 0, 200, 64, 8, wash, 0))
    yield quality_plate(f"UI4001{grade + 1}_2.png", colour)
    yield quality_plate(f"UI4001{grade + 1}.png", "#4a4046")


def outputs():
    yield framed("craft_forge.png", 208, 220, forge())
    yield framed("craft_study.png", 664, 552, study())
    yield framed("craft_altar.png", 824, 352, altar())
    yield framed("craft_order_desk.png", 184, 552, order_desk())
    yield picture("craft_order_counter.png", 184, 132, order_counter())
    for grade in range(1, 6):
        yield from quality_pictures(grade)
    yield picture("zz_pf.png", 160, 72, raised(160, 72, 12, lit(CREAM, 1, 0.95), PARCHMENT_EDGE), 20)
    yield picture("zz_pf2.png", 160, 72, raised(160, 72, 12, lit("#ffe49a", 1.3, 0.95), ORANGE, 3), 20)
    yield centred("zz1_zzz.png", 64, 64, medallion(28, ORANGE) + icon("anvil-impact", 0, -1, 36, STEEL), density=2)
    yield centred("zz1_zzz2.png", 64, 64, disc(0, 0, 20, lit(GREY), 2) + icon("hourglass", 0, 0, 26, CREAM), density=2)
    yield picture("zz1_bar.png", 120, 24, trough(120, 24), (12, 10, 12, 10))
    yield centred("zz1_yuan.png", 56, 56, medallion(24, ORANGE) + icon("flat-hammer", 0, 0, 28, STEEL), density=2)
    for digit in range(10):
        yield picture(f"zt_yf_{digit}.png", 40, 56, text(20, 44, str(digit), 46, GOLD))
