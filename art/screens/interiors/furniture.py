"""What stands in the rooms. Floor pieces stand on the origin; wall pieces hang from it or are centred on it."""
from art.items.equipment import SHAPES
from art.items.parts import Look
from art.lib.colour import (
    BLUE,
    CREAM,
    GOLD,
    GREEN,
    INK,
    LEAF,
    ORANGE,
    PARCHMENT,
    PURPLE,
    RED,
    SHADOW,
    STEEL,
    TIMBER,
    WOOD,
    seeded,
    shade,
    vary,
)
from art.lib.icons import icon
from art.lib.svg import at, ball, box, clipped, disc, glow, ground_shadow, linear, lit, oval, path, polygon, rod, stroke
from art.screens.interiors.shell import DUSK, arch, masonry
from art.town.props import IRON, MARBLE

COLOURS = (RED, BLUE, GREEN, ORANGE, PURPLE, "#3f9a80", "#d9b254")
CLAY = "#c4693e"


def gear(shape, colour=STEEL, gem=RED, tier=3, trim=GOLD):
    """A piece of equipment about 90 across, centred on the origin. Weapons lie diagonally."""
    return SHAPES[shape](Look(colour, trim, gem, tier))


def upright(shape, scale=1.2, **look):
    return at(0, 0, gear(shape, **look), scale, turn=-45)


def book(rnd):
    width, height, colour = rnd.uniform(10, 16), rnd.uniform(32, 46), shade(rnd.choice(COLOURS), rnd.uniform(0.7, 1))
    spine = box(0, -height, width, height, 2, lit(colour, 1.25, 0.85, across=True), 1.4)
    return spine + stroke(f"M3 {7 - height:.0f}h{width - 6:.0f}M3 -7h{width - 6:.0f}", GOLD, 1.6), width


def bottle(rnd):
    colour = rnd.choice(COLOURS)
    shape = rnd.choice(
        ("M12 -38V-26Q2 -22 2 -12Q2 0 16 0T30 -12Q30 -22 20 -26V-38Z", "M13 -42V-30L7 -24V0H25V-24L19 -30V-42Z")
    )
    return (
        box(12, -46, 8, 9, 2, "#d2a568", 1.3) + path(shape, ball(colour), 1.6) + stroke("M11 -19v9", "#fff", 2.5, 0.6),
        34,
    )


def mug(rnd=None):
    froth = "".join(disc(x, -25, 6, CREAM, 1.3) for x in (7, 21, 14))
    return (
        rod("M24 -19q11 0 8 8q-2 5 -8 5", WOOD, 3)
        + box(3, -24, 22, 24, 3, lit("#c98f4a", across=True), 1.6)
        + stroke("M4 -7h20M4 -17h20", IRON, 2)
        + froth,
        40,
    )


def scrolls(rnd):
    ends = ((10, -9), (28, -9), (19, -24))[: rnd.choice((2, 3, 3))]
    return "".join(disc(x, y, 9, ball(PARCHMENT), 1.5) + disc(x, y, 3.5, "#b8975c") for x, y in ends), 42


def display(*pieces, scale=0.55):
    """A ware for `shelves`: one of these drawings, each centred on its origin."""
    return lambda rnd: (at(50 * scale, -40 * scale, rnd.choice(pieces), scale), 104 * scale)


def wares(width, kinds, rnd):
    """A row of things along a board that is centred on the origin."""
    body, x = "", 0
    while True:
        drawing, room = rnd.choice(kinds)(rnd)
        if x + room > width:
            return at(-x / 2, 0, body)
        body, x = body + at(x, 0, drawing), x + room


def shelves(width, rows, kinds, wood=WOOD, seed=0, back=None):
    rnd, half, height = seeded("shelves", width, seed), width / 2, rows * 62 + 22
    body = ground_shadow(8, 0, half + 16, 9) + box(-half, -height, width, height, 3, lit(wood, 1.2, 0.85))
    for row in range(rows):
        foot = -20 - row * 62
        body += box(-half + 10, foot - 53, width - 20, 53, 2, lit(back or shade(wood, 0.55), 0.6, 1.1), 1.6)
        body += at(0, foot, wares(width - 24, kinds, rnd))
    return body + box(-half - 8, -height - 12, width + 16, 15, 4, lit(wood, 1.45))


def wall_shelf(width, kinds, wood=WOOD, seed=0):
    brackets = "".join(
        polygon([(x - 5, 8), (x + 5, 8), (x + 5, 22), (x - 5, 28)], lit(wood, 1, 0.7), 1.6)
        for x in (22 - width / 2, width / 2 - 22)
    )
    return (
        brackets + box(-width / 2, 0, width, 11, 3, lit(wood)) + wares(width - 10, kinds, seeded("shelf", width, seed))
    )


def counter(width, wood, top, emblem, colour):
    """96 high."""
    half, panels = width / 2, max(2, round(width / 86))
    body = ground_shadow(6, -2, half + 18, 13) + box(-half + 8, -76, width - 16, 76, 3, lit(wood, 0.85, 1.05), 2.4)
    for step in range(panels):
        run = (width - 32) / panels
        body += box(-half + 20 + step * run, -60, run - 8, 42, 4, lit(wood, 0.7, 1.2), 1.5, shade(wood, 0.5))
    body += box(-half + 3, -12, width - 6, 12, 3, lit(wood, 1.1, 0.7))
    body += polygon([(-half + 14, -96), (half - 14, -96), (half, -80), (-half, -80)], lit(top, 1.15, 1.45))
    body += box(-half, -81, width, 12, 3, lit(top, 1.1))
    cloth = [(-28, -96), (28, -96), (32, -80), (32, -26), (0, -12), (-32, -26), (-32, -80)]
    return (
        body
        + polygon(cloth, lit(colour, 1.3))
        + stroke("M-26 -78V-30L0 -19L26 -30V-78", GOLD, 2)
        + icon(emblem, 0, -52, 38, GOLD, 30)
    )


def barrel():
    staves = stroke("M-16 -84Q-22 -42 -16 0M0 -84V0M16 -84Q22 -42 16 0", shade(WOOD, 0.65), 1.5)
    hoops = rod("M-35 -64Q0 -56 35 -64M-35 -20Q0 -12 35 -20", "#77727f", 5, 1.2)
    return (
        ground_shadow(6, 0, 44, 10)
        + path("M-29 -84Q-44 -42 -29 -2Q0 7 29 -2Q44 -42 29 -84Z", lit("#a5703f", across=True))
        + staves
        + hoops
        + oval(0, -84, 29, 8, shade(WOOD, 0.8), 2)
    )


def cask():
    """A barrel on its side, with a tap."""
    face = disc(0, -46, 40, lit("#77727f"), 2) + disc(0, -46, 33, lit("#b57d46"), 1.6)
    return (
        box(-34, -12, 68, 12, 2, lit(TIMBER))
        + face
        + stroke("M-16 -74V-18M0 -79V-13M16 -74V-18", shade(WOOD, 0.8), 1.5)
        + rod("M0 -36v12M-6 -38h12", GOLD, 4)
    )


def crate(size=70):
    edge = size / 2 - 10
    return (
        ground_shadow(6, 0, size * 0.62, 8)
        + box(-size / 2, -size, size, size, 3, lit("#c2925a"))
        + box(-edge, 10 - size, 2 * edge, size - 20, 1, lit("#a5703f", 0.8, 1.1), 1.5)
        + rod(f"M{4 - edge} -14L{edge - 4} {14 - size}", "#c2925a", 8, 1.3)
    )


def stool(seat=RED):
    return (
        ground_shadow(3, 0, 26, 6)
        + rod("M-13 -36L-18 0M13 -36L18 0M-15 -14H15", WOOD, 5)
        + box(-23, -47, 46, 14, 7, lit(seat))
    )


def table(width, things="", cloth=None):
    half = width / 2
    body = ground_shadow(5, 0, half + 8, 10) + rod(
        f"M{18 - half} -60V-2M{half - 18} -60V-2M{18 - half} -22H{half - 18}", WOOD, 10, 2
    )
    body += polygon([(14 - half, -84), (half - 14, -84), (half, -66), (-half, -66)], lit("#b57d46", 1.1, 1.35)) + box(
        -half, -67, width, 12, 3, lit(WOOD)
    )
    if cloth:
        body += polygon(
            [
                (-half * 0.45, -84),
                (half * 0.45, -84),
                (half * 0.55, -66),
                (half * 0.55, -44),
                (0, -32),
                (-half * 0.55, -44),
                (-half * 0.55, -66),
            ],
            lit(cloth, 1.3, 0.9),
            1.8,
        )
    return body + at(0, -73, things)


def plant(seed=0, pot=CLAY):
    rnd, body = seeded("plant", seed), ground_shadow(5, 0, 32, 8)
    for turn in (-68, 68, -44, 44, -20, 22, 0):
        leaf = path("M0 0Q-20 -44 0 -84Q20 -44 0 0Z", lit(vary(LEAF, rnd, 0.2), across=True), 1.8) + stroke(
            "M0 -6V-66", shade(LEAF, 0.65), 1.3
        )
        body += at(0, -40, leaf, rnd.uniform(0.85, 1.1) - abs(turn) / 300, turn=turn)
    return body + path("M-24 -42H24L17 0H-17Z", lit(pot, across=True)) + box(-28, -50, 56, 12, 4, lit(pot))


def banner(colour, emblem, length=170, width=72):
    half = width / 2
    corners = [(-half, 0), (half, 0), (half, length), (0, length - 26), (-half, length)]
    hem = f"M{7 - half} 6V{length - 14}L0 {length - 35}L{half - 7} {length - 14}V6"
    return (
        at(6, 6, polygon(corners, SHADOW, 0, alpha=0.22))
        + polygon(corners, lit(colour, 1.2, 0.75))
        + stroke(hem, GOLD, 2.5)
        + icon(emblem, 0, length * 0.4, width * 0.64, GOLD, 30)
        + rod(f"M{-half - 8} 0H{half + 8}", GOLD, 5)
    )


def bunting(left, right, y, sag=34):
    count, flags = round((right - left) / 38), ""
    for step in range(1, count):
        part = step / count
        flag = polygon([(-13, 0), (13, 0), (0, 30)], lit(COLOURS[step % 5], 1.4, 1), 1.5)
        flags += at(left + (right - left) * part, y + sag * 4 * part * (1 - part), flag, turn=(0.5 - part) * 30)
    return stroke(f"M{left} {y}Q{(left + right) / 2} {y + 2 * sag} {right} {y}") + flags


def curtains(width, height, colour):
    """Drawn back on both sides of a window, hanging from the origin."""
    half = width / 2
    drape = path(
        f"M{half} 0H{half - 50}Q{half - 46} {height * .45} {half - 14} {height * .62}Q{half - 30} {height * .8} {half - 30} {height}H{half}Z",
        lit(colour, 1.25, 0.7, across=True),
    )
    drape += stroke(
        f"M{half - 32} 6Q{half - 30} {height * .4} {half - 9} {height * .6}M{half - 15} 6V{height * .4}",
        shade(colour, 0.65),
        2,
    ) + rod(f"M{half - 16} {height * .62}h16", GOLD, 5)
    return drape + at(0, 0, drape, flip=True) + rod(f"M{-half - 8} 0H{half + 8}", GOLD, 6)


def framed(width, height, ground, drawing, frame=GOLD):
    canvas = box(-width / 2, -height / 2, width, height, 2, ground, 1.6)
    return (
        box(-width / 2 - 4, -height / 2 - 3, width + 20, height + 20, 4, SHADOW, 0, alpha=0.22)
        + box(-width / 2 - 10, -height / 2 - 10, width + 20, height + 20, 4, lit(frame, 1.4, 0.7))
        + canvas
        + clipped(canvas, drawing)
    )


def notice_board(width, height):
    rnd, notes = seeded("notices", width), ""
    for y in range(-height // 2 + 36, height // 2 - 20, 64):
        for x in range(-width // 2 + 32, width // 2 - 20, 54):
            wanted = icon(
                rnd.choice(("wolf-head", "goblin-head", "dragon-head", "skull-crossed-bones", "bat")),
                0,
                -3,
                28,
                TIMBER,
                0,
                fill=TIMBER,
            )
            writing = rnd.choice((wanted, stroke("M-13 -12h26M-13 -4h20M-13 4h24", "#a08560", 2))) + stroke(
                "M-12 17h24", RED, 2.5
            )
            note = (
                box(-20, -26, 40, 52, 2, vary(PARCHMENT, rnd), 1.4)
                + writing
                + disc(0, -23, 3.5, rnd.choice(COLOURS), 1)
            )
            notes += at(x + rnd.uniform(-4, 4), y + rnd.uniform(-3, 3), note, turn=rnd.uniform(-9, 9))
    return framed(width, height, lit("#b98a4a", 0.85, 1.1), notes, WOOD)


def column(colour=MARBLE, height=330, width=54):
    half = width / 2
    flutes = "".join(f"M{half * part} -34V{36 - height}" for part in (-0.55, 0, 0.55))
    body = (
        box(half, -height, 14, height, 0, SHADOW, 0, alpha=0.18)
        + box(-half, -height, width, height, 0, lit(colour, 1.4, 0.7, across=True))
        + stroke(flutes, shade(colour, 0.78), 3)
    )
    for y, reach in ((-28, 6), (-16, 13), (14 - height, 6), (-height, 13)):
        body += box(-half - reach, y, width + 2 * reach, 16, 4, lit(colour))
    return body


def pedestal(thing, height=80, colour=MARBLE, width=64):
    half = width / 2
    return (
        ground_shadow(6, 0, half + 20, 9)
        + box(-half, -height, width, height, 0, lit(colour, 1.3, 0.75, across=True))
        + box(-half + 10, 22 - height, width - 20, height - 44, 3, "none", 2, GOLD)
        + box(-half - 9, -13, width + 18, 13, 3, lit(colour))
        + box(-half - 9, -height, width + 18, 13, 3, lit(colour))
        + at(0, -height, thing)
    )


def steps(width, count, colour):
    return "".join(
        box(-width / 2 + 26 * step, -18 * (step + 1), width - 52 * step, 18, 3, lit(colour, 1.45, 0.8))
        for step in range(count)
    )


def hearth(width, colour, mantel=WOOD):
    """A fireplace under a chimney that reaches the ceiling. The fire burns 24 above the origin."""
    half = width // 2
    mouth = path(arch(width - 84, 124), linear(DUSK, "#5a2418", "#c8501e"))
    logs = (
        rod("M-40 -10L34 -24", TIMBER, 14, 2)
        + rod("M42 -10L-30 -26", WOOD, 14, 2)
        + "".join(disc(x, -5, 6, "#ffb03a", 1.2) for x in range(-48, 50, 16))
    )
    return (
        masonry(-half + 24, -340, width - 48, 180, colour, 46, 24)
        + box(-half + 24, -340, width - 48, 180, 0, "none")
        + masonry(-half, -160, width, 160, colour, 46, 24)
        + box(-half, -160, width, 160, 0, "none")
        + stroke(arch(width - 70, 131), shade(colour, 1.35), 13)
        + mouth
        + clipped(mouth, glow(0, -20, 90, 90, "#ffb03a", 0.8) + logs)
        + box(-half - 14, -174, width + 28, 20, 4, lit(mantel))
        + box(-half - 12, -2, width + 24, 16, 4, lit(colour))
    )


def mannequin(body_piece, head_piece):
    stand = ground_shadow(5, 0, 44, 9) + rod("M0 -8V-170", WOOD, 9, 2) + path("M-34 0Q0 -30 34 0Z", lit(WOOD))
    return stand + disc(0, -160, 24, ball("#c2925a"), 2) + at(0, -96, body_piece, 1.35) + at(0, -170, head_piece, 0.9)


def rack(width, weapons, wood=WOOD):
    half, gap = width / 2, (width - 30) / len(weapons)
    body = ground_shadow(6, 0, half + 14, 9) + rod(f"M{-half} 0V-140M{half} 0V-140M{-half} -104H{half}", wood, 10, 2)
    body += "".join(at(-half + 15 + gap * (step + 0.5), -92, weapon) for step, weapon in enumerate(weapons))
    return body + box(-half - 8, -32, width + 16, 26, 3, lit(wood))


def round_shield(colour, emblem, radius=34):
    return (
        disc(4, 5, radius, SHADOW, alpha=0.22)
        + disc(0, 0, radius, lit(STEEL), 2)
        + disc(0, 0, radius - 6, ball(colour), 1.4)
        + icon(emblem, 0, 0, radius * 1.15, CREAM, 30)
    )


def crossed(weapon, boss=""):
    return at(0, 0, weapon, 1.45) + at(0, 0, weapon, 1.45, flip=True) + boss


def ledger():
    pages = path("M0 0Q-16 -7 -34 -1L-28 -16Q-12 -21 0 -14Q12 -21 28 -16L34 -1Q16 -7 0 0Z", lit(CREAM, 1.2, 0.9), 1.6)
    return (
        pages
        + stroke("M0 0V-14", INK, 1.2)
        + box(42, -13, 14, 13, 4, ball("#3b3560"), 1.4)
        + path("M49 -12Q46 -38 66 -48Q66 -26 49 -12Z", lit(CREAM), 1.4)
    )


def coins():
    return "".join(
        box(x - 10, -5 - 5 * level, 20, 5.5, 2.5, lit(GOLD), 1.2)
        for x, count in ((-12, 3), (10, 5), (28, 2))
        for level in range(count)
    )
