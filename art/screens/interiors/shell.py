"""A room's walls, floor, windows and light. x runs from 0 to the room's width, with a margin for wide windows."""
from art.lib.colour import CREAM, GOLD, INK, SHADOW, TIMBER, mix, seeded, shade, vary
from art.lib.output import picture
from art.lib.svg import at, box, clipped, disc, glow, linear, lit, oval, path, polygon, star, stroke

STAGE = 1280
HEIGHT = 720
MARGIN = 140
FLOOR = 410  # where the back wall meets the floor
DUSK = "#241426"
SUNLIGHT = "#fff2c0"
DAY = linear("#7cc4f0", "#c8ecff", "#eefbe8")
NIGHT_SKY = linear("#1d1850", "#45308c", "#8a56b8")
_FLOOR_ROWS = (410, 428, 449, 474, 503, 537, 576, 620, 668, 724)
_VANISHING_Y = -420


def each(drawing, *xs, y=FLOOR, scale=1):
    return "".join(at(x, y, drawing, scale) for x in xs)


def band(width, top, bottom, fill, w=0):
    """A strip across the whole picture."""
    return box(-MARGIN - 4, top, width + 2 * MARGIN + 8, bottom - top, 0, fill, w)


def plaster_wall(width, colour):
    rnd, body = seeded("plaster", colour), band(width, 0, FLOOR, lit(colour, 0.86, 1.08))
    for _ in range(width // 22):
        x, y = rnd.uniform(-MARGIN, width + MARGIN), rnd.uniform(80, FLOOR)
        body += glow(x, y, rnd.uniform(30, 70), rnd.uniform(16, 30), shade(colour, rnd.choice((0.8, 1.5))), 0.3)
    for _ in range(width // 110):
        bricks = "".join(box(x, y, 24, 11, 3, shade(colour, 0.84), 0) for x, y in ((0, 0), (27, 0), (13, 14)))
        body += at(rnd.uniform(-MARGIN, width + MARGIN), rnd.uniform(100, 290), bricks)
    return body


def masonry(left, top, width, height, colour, length=76, course=38):
    rnd, stones = seeded("masonry", colour, left), ""
    for row, y in enumerate(range(top, top + height, course)):
        x = left - length * (0.5 if row % 2 else 0.1)
        while x < left + width:
            run, tone = length * rnd.uniform(0.75, 1.3), vary(colour, rnd, 0.09)
            stones += box(x + 1.5, y + 1.5, run - 3, course - 3, 5, tone, 0)
            stones += stroke(f"M{x + 7:.0f} {y + 5}h{run - 16:.0f}", shade(tone, 1.3), 2.5)
            x += run
    face = box(left, top, width, height, 0, shade(colour, 0.66), 0)
    return face + clipped(face, stones)


def stone_wall(width, colour):
    return masonry(-MARGIN, -8, width + 2 * MARGIN, FLOOR + 8, colour)


def papered_wall(width, colour):
    body = band(width, 0, FLOOR, lit(colour, 0.85, 1.15))
    for x in range(-MARGIN, width + MARGIN, 64):
        body += box(x, 0, 32, FLOOR, 0, shade(colour, 1.3), 0, alpha=0.35)
        body += "".join(star(x + 48, y, 8, 3, GOLD, 0, alpha=0.55, tips=4) for y in range(100, FLOOR, 48))
    return body


def wainscot(width, colour, height=96):
    top = FLOOR - height
    body = band(width, top, FLOOR, lit(colour, 1.05, 0.8))
    for x in range(-MARGIN, width + MARGIN, 78):
        body += box(x + 9, top + 18, 60, height - 42, 4, lit(colour, 0.75, 1.12), 1.5, shade(colour, 0.55))
    return body + band(width, top - 6, top + 7, lit(colour), 2) + band(width, FLOOR - 14, FLOOR, lit(colour, 1.1), 2)


def timber_frame(width, xs, colour=TIMBER):
    """Posts with braces, under a ceiling beam."""
    body = ""
    for x in xs:
        for side in (-1, 1):
            corners = [(x + side * 8, 164), (x + side * 8, 140), (x + side * 56, 88), (x + side * 80, 88)]
            body += polygon(corners, lit(colour, 1.2))
        body += box(x + 14, 88, 10, FLOOR - 88, 0, SHADOW, 0, alpha=0.16)
        body += box(x - 14, 80, 28, FLOOR - 78, 2, lit(colour, 1.25, 0.8, across=True))
        body += stroke(f"M{x - 5} 120v90M{x + 4} 190v120M{x - 3} 330v50", shade(colour, 0.7), 1.5)
    return body + cornice(width, colour)


def cornice(width, colour):
    body = band(width, 0, 66, lit(colour, 0.5, 0.7)) + band(width, 94, 116, linear((0, DUSK, 0.35), (1, DUSK, 0)))
    for x in range(-MARGIN, width + MARGIN, 104):
        body += box(x, -4, 26, 72, 2, lit(colour, 1.1, 0.7, across=True))
    body += band(width, 62, 94, lit(colour, 1.25), 2)
    return body + "".join(disc(x + 13, 79, 3, shade(colour, 0.55)) for x in range(-MARGIN, width + MARGIN, 104))


def receding(width, x, y):
    """Where a line that leaves the back wall at x has got to at the height y."""
    return width / 2 + (x - width / 2) * (y - _VANISHING_Y) / (FLOOR - _VANISHING_Y)


def patch(width, left, right, top, bottom):
    """The corners of a rectangle that lies on the floor."""
    return [(receding(width, x, y), y) for x, y in ((left, top), (right, top), (right, bottom), (left, bottom))]


def _flooring(width, length, stagger, tone_of, joint):
    rnd, body = seeded("floor", width, length), ""
    for row, (top, bottom) in enumerate(zip(_FLOOR_ROWS, _FLOOR_ROWS[1:])):
        start = -MARGIN - length - round(stagger * rnd.random() * length)
        for column, x in enumerate(range(start, width + MARGIN, length)):
            tone, corners = vary(tone_of(row + column), rnd, 0.07), patch(width, x, x + length, top, bottom)
            body += polygon(corners, tone, 2, joint)
            body += stroke(f"M{corners[0][0] + 6:.0f} {top + 3}H{corners[1][0] - 6:.0f}", shade(tone, 1.25), 2)
            if stagger:
                grain = f"M{corners[0][0] + rnd.uniform(0.2, 0.4) * length:.0f} {rnd.uniform(top + 9, bottom - 6):.0f}"
                body += stroke(f"{grain}q{length / 8:.0f} -3 {length / 3:.0f} 0", shade(tone, 0.85), 1.5)
    return (
        body
        + band(width, FLOOR, FLOOR + 60, linear((0, DUSK, 0.42), (1, DUSK, 0)))
        + band(width, FLOOR - 1, FLOOR + 1, INK)
    )


def plank_floor(width, colour):
    return _flooring(width, 210, 1, lambda _: colour, shade(colour, 0.58))


def flagstones(width, colour):
    return _flooring(width, 96, 1, lambda _: colour, shade(colour, 0.62))


def tiled_floor(width, *colours):
    return _flooring(width, 78, 0, lambda n: colours[n % len(colours)], shade(colours[-1], 0.72))


def rug(width, left, right, colour, top=500, bottom=664, trim=GOLD):
    def inset(by):
        return patch(width, left + by, right - by, top + by * 0.5, bottom - by * 0.7)

    body = polygon(inset(0), lit(colour, 0.8, 1.05), 2) + polygon(inset(11), "none", 5, trim)
    body += polygon(inset(26), lit(colour, 1, 1.2), 1.5, shade(colour, 0.6))
    middle, count = (top + bottom) / 2 - 6, max(1, round((right - left) / 130))
    for step in range(count):
        x = receding(width, left + 40 + (right - left - 80) * (step + 0.5) / count, middle)
        for size, fill in ((1, mix(colour, trim, 0.6)), (0.72, shade(colour, 0.75)), (0.3, trim)):
            rx, ry = 52 * size, (bottom - top) * 0.24 * size
            body += polygon([(x - rx, middle), (x, middle - ry), (x + rx, middle), (x, middle + ry)], fill, 0)
    return body


def arch(width, height, pointed=False):
    """Path data for an opening that stands on the origin."""
    half = width / 2
    if pointed:
        spring = -height + width * 0.8
        return f"M{-half} 0V{spring}Q{-half} {-height + half * .6} 0 {-height}Q{half} {-height + half * .6} {half} {spring}V0Z"
    return f"M{-half} 0V{half - height}A{half} {half} 0 0 1 {half} {half - height}V0Z"


def window(width=110, height=170, frame=TIMBER, night=False):
    """Its sill is at the origin."""
    pane, rnd = path(arch(width, height), NIGHT_SKY if night else DAY, 0), seeded("window", width)
    if night:
        view = "".join(
            star(rnd.uniform(-0.5, 0.5) * width, -rnd.uniform(0, height), 4, 1.2, CREAM, 0, tips=4) for _ in range(16)
        )
        view += disc(width * 0.2, -height * 0.7, 15, "#fff3c4")
    else:
        view = oval(-18, -height * 0.66, 30, 9, "#fff") + oval(-8, -height * 0.66 - 8, 16, 10, "#fff")
        view += oval(width * 0.4, 0, width * 0.6, 48, "#a8d47e") + oval(-width * 0.35, 6, width * 0.6, 40, "#74b455")
    bars = f"M0 0V{-height}M{-width / 2} {-height * .3}h{width}M{-width / 2} {width / 2 - height}h{width}"
    return (
        at(0, 4, path(arch(width + 22, height + 15), lit(frame, 1.3)))
        + pane
        + clipped(pane, view + stroke(bars, INK, 7) + stroke(bars, shade(frame, 1.2), 4))
        + stroke(arch(width, height))
        + box(-width / 2 - 18, 0, width + 36, 13, 3, lit(frame, 1.5))
    )


def stained_window(width, height, colours, frame):
    pane, rnd, glass = path(arch(width, height, True), CREAM, 0), seeded("glass", width, colours), ""
    for row in range(height // 17 + 2):
        for x in range(-width // 2 - 12 * (row % 2), width // 2 + 24, 24):
            corners = [(x - 12, -17 * row), (x, -17 * row - 17), (x + 12, -17 * row), (x, -17 * row + 17)]
            glass += polygon(corners, vary(rnd.choice(colours), rnd, 0.2), 1.6, "#4a3a52")
    return (
        at(0, 6, path(arch(width + 26, height + 24, True), lit(frame, 1.4, 0.85)))
        + clipped(pane, glass + glow(0, -height / 2, width * 0.6, height * 0.6, "#fff", 0.55))
        + stroke(arch(width, height, True), INK, 2.5)
        + box(-width / 2 - 18, 0, width + 36, 13, 3, lit(frame, 1.4))
    )


def doorway(width, height, frame, inside=DUSK):
    return path(arch(width + 32, height + 16), lit(frame, 1.35, 0.85)) + path(
        arch(width, height), linear(shade(inside, 0.6), shade(inside, 1.2))
    )


def sunbeam(x, y, width, colour=SUNLIGHT):
    corners = [(x - width / 2, y), (x + width / 2, y), (x + width + 170, 640), (x + 110 - width / 3, 640)]
    return polygon(corners, linear((0, colour, 0), (0.15, colour, 0.3), (1, colour, 0)), 0)


def room(name, width, body):
    """The finished picture, darkening toward its sides."""
    edge = 300 / (width + 2 * MARGIN)
    sides = linear(
        (0, DUSK, 0.8),
        (edge / 2, DUSK, 0.2),
        (edge, DUSK, 0),
        (1 - edge, DUSK, 0),
        (1 - edge / 2, DUSK, 0.2),
        (1, DUSK, 0.8),
        across=True,
    )
    body += band(width, 0, HEIGHT, sides) + band(width, 620, HEIGHT, linear((0, DUSK, 0), (1, DUSK, 0.3)))
    return picture(f"room_{name}.png", width + 2 * MARGIN, HEIGHT, at(MARGIN, 0, body), density=1.25)
