"""The four guild halls. Each has a dais in its middle, where two masters show what can be learned."""
import math

from art.items.parts import crystal
from art.lib.colour import CREAM, GOLD, GREEN, INK, PURPLE, RED, STEEL, TIMBER, WATER, WOOD, seeded, shade
from art.lib.icons import icon
from art.lib.svg import (
    at,
    ball,
    box,
    clipped,
    disc,
    glow,
    ground_shadow,
    linear,
    lit,
    oval,
    path,
    polygon,
    rod,
    star,
    stroke,
)
from art.screens.interiors import furniture as f
from art.screens.interiors import shell as s
from art.screens.interiors.houses import flowers
from art.screens.interiors.shell import FLOOR, STAGE, each
from art.screens.interiors.shops import JADE
from art.town import facade, props
from art.town.props import IRON, MARBLE

ARCANE = "#8ff0ff"
SANDSTONE = "#dcc69c"
LACQUER = "#b8382e"


def dais(colour):
    return at(640, FLOOR + 52, ground_shadow(0, 0, 290, 14) + f.steps(540, 3, colour))


def brazier():
    """Its fire burns 104 above the origin."""
    legs = rod("M-22 0L-8 -76M22 0L8 -76M-16 -30H16", IRON, 5)
    return (
        ground_shadow(4, 0, 34, 8)
        + legs
        + oval(0, -102, 32, 8, "#ff8a3a", 2)
        + path("M-38 -102Q0 -92 38 -102Q32 -68 0 -68T-38 -102Z", lit(GOLD))
    )


def honour_hall():
    niche = s.doorway(110, 270, MARBLE, "#7a2f2a") + at(
        0,
        20,
        f.pedestal(
            at(
                0,
                14,
                f.mannequin(f.gear("plate", GOLD, RED, 5, STEEL), f.gear("winged helm", GOLD, RED, 5, STEEL)),
                0.95,
            ),
            64,
            width=80,
        ),
    )
    return (
        s.stone_wall(STAGE, "#e2d6bd")
        + s.cornice(STAGE, "#d9b36a")
        + s.tiled_floor(STAGE, MARBLE, "#c9a98a")
        + at(640, FLOOR, s.doorway(400, 300, GOLD, "#a8382e"))
        + glow(640, 230, 190, 150, GOLD, 0.55)
        + icon("laurels", 640, 214, 190, GOLD, 20)
        + icon("trophy-cup", 640, 206, 92, GOLD, 30)
        + each(niche, 200, 1080)
        + each(f.column(height=326), -100, 80, 372, 908, 1200, 1380, y=FLOOR + 8)
        + each(f.banner(RED, "lion", 180, 62), 80, 372, 908, 1200, y=118)
        + each(f.crossed(f.gear("great sword", tier=5), f.round_shield(RED, "crown", 24)), -10, 1290, y=220, scale=0.8)
        + s.rug(STAGE, -200, 1480, "#a8382e", 540, 680)
        + dais(MARBLE)
        + each(brazier(), 320, 960, y=FLOOR + 56)
    )


def magic_circle(x, y):
    rings = "".join(
        oval(x, y, radius, radius * 0.24, "none", w, ARCANE, 0.8) for radius, w in ((330, 4), (296, 2), (160, 2))
    )
    points = [(x + 296 * math.cos(math.pi * step / 4), y + 71 * math.sin(math.pi * step / 4)) for step in range(8)]
    lines = polygon(points[::2], "none", 2, ARCANE, 0.7) + polygon(points[1::2], "none", 2, ARCANE, 0.7)
    return (
        glow(x, y, 400, 110, ARCANE, 0.35)
        + rings
        + lines
        + "".join(star(*point, 12, 4, CREAM, 0, tips=4) for point in points)
    )


def cauldron():
    return (
        ground_shadow(5, 0, 56, 10)
        + rod("M-30 0l6 -20M30 0l-6 -20", IRON, 8)
        + path("M-42 -74Q-66 -8 0 -8T42 -74Z", ball("#5c566c"))
        + oval(0, -76, 48, 12, lit(IRON), 2)
        + oval(0, -76, 39, 8, lit("#7df06a"))
    )


def magic_guild():
    lore = [f.book] * 5 + [f.bottle]
    orb = (
        glow(0, -36, 70, 70, ARCANE, 0.7)
        + disc(0, -38, 30, ball("#8fb8ff"), 2)
        + path("M-22 0L-14 -14H14L22 0Z", lit(GOLD))
        + star(-8, -46, 10, 2.5, "#fff", 0, tips=4)
    )
    cluster = "".join(
        at(x, -size * 14, crystal(colour), size, turn=turn)
        for x, size, turn, colour in ((-22, 1.6, -24, PURPLE), (24, 1.8, 22, "#ff8ac0"), (0, 2.6, 0, ARCANE))
    )
    return (
        s.stone_wall(STAGE, "#6a5ca0")
        + s.cornice(STAGE, "#4c3f80")
        + s.flagstones(STAGE, "#62588c")
        + at(640, 350, s.window(300, 236, "#a99cd6", night=True))
        + each(f.banner(PURPLE, "crystal-ball", 200), 410, 870, y=108)
        + "".join(at(x, FLOOR + 14, f.shelves(220, 4, lore, "#6b4260", seed=x)) for x in (-30, 220, 1060, 1310))
        + magic_circle(640, 590)
        + dais("#a99cd6")
        + at(320, FLOOR + 62, cauldron())
        + at(970, FLOOR + 58, f.pedestal(orb, 76, "#a99cd6", 50))
        + each(glow(0, -40, 90, 80, ARCANE, 0.4) + cluster, 70, 1150, y=FLOOR + 52)
        + s.sunbeam(600, 200, 220, "#c8c0ff")
    )


def cloister_arch():
    opening = path(s.arch(150, 220), s.DAY, 0)
    garden = (
        oval(0, 0, 130, 54, lit(GREEN, 1.5, 1))
        + at(-26, -34, props.tree(3, leaf=props.BLOSSOM), 1.5)
        + at(46, -22, props.bush(2), 1.3)
    )
    return (
        path(s.arch(178, 234), lit(SANDSTONE, 1.5, 0.9))
        + opening
        + clipped(opening, garden)
        + stroke(s.arch(150, 220))
        + box(-96, -4, 192, 16, 3, lit(SANDSTONE))
    )


def ivy(length):
    leaves = "".join(
        oval(9 * (-1) ** step + 4 * math.sin(step), 13 * step, 10, 7, lit(shade(GREEN, 0.8 + 0.1 * (step % 3))), 1.3)
        for step in range(length // 13)
    )
    return stroke(f"M0 0V{length - 13}", shade(GREEN, 0.6)) + leaves


def abbey():
    font = f.pedestal(
        path("M-52 -24H52Q46 4 0 4T-52 -24Z", lit(MARBLE))
        + oval(0, -24, 52, 11, lit(MARBLE), 2)
        + oval(0, -24, 43, 7, lit(WATER)),
        62,
        width=34,
    )
    lectern = (
        ground_shadow(4, 0, 36, 8)
        + rod("M0 -6V-90M-26 -4H26", WOOD, 10, 2)
        + polygon([(-42, -84), (42, -84), (34, -116), (-34, -116)], lit(WOOD))
        + icon("open-book", 0, -106, 62, CREAM)
    )
    return (
        s.stone_wall(STAGE, SANDSTONE)
        + s.cornice(STAGE, WOOD)
        + s.tiled_floor(STAGE, "#d08a5c", "#c4794e")
        + each(cloister_arch(), -10, 230, 1050, 1290, y=350)
        + at(640, 340, s.stained_window(150, 220, ("#ffe27a", "#9fe08a", "#fff8e6", "#ffb866"), MARBLE))
        + at(640, 226, facade.crest("angel-wings", GOLD, 48))
        + each(f.banner(CREAM, "ringing-bell", 190), 470, 810, y=108)
        + each(f.column(SANDSTONE, 326, 40), 110, 370, 910, 1170, y=FLOOR + 8)
        + "".join(
            at(x, 96, ivy(length))
            for x, length in ((92, 170), (128, 110), (352, 130), (388, 80), (892, 90), (928, 180), (1152, 140))
        )
        + s.rug(STAGE, 300, 980, "#5f8f5a", 530, 670, CREAM)
        + dais(MARBLE)
        + at(290, FLOOR + 56, font)
        + at(990, FLOOR + 56, lectern)
        + each(flowers("#ffb3c1"), 170, 1110, y=FLOOR + 40)
        + s.sunbeam(640, 200, 150)
        + s.sunbeam(230, 200, 150)
    )


def paper_screen(width):
    bars = "".join(f"M{x} -300V-70" for x in range(-width // 2, width // 2, width // 5)) + "".join(
        f"M{-width / 2} {y}h{width}" for y in range(-300, -70, 46)
    )
    return (
        box(-width / 2, -300, width, 230, 0, linear("#ffe9b8", "#fff8e6", "#f3d9a8"))
        + stroke(bars, TIMBER, 4)
        + box(-width / 2, -300, width, 230, 0, "none", 7, TIMBER)
    )


def dummy():
    straw = "#d9b254"
    return (
        ground_shadow(4, 0, 36, 8)
        + rod("M0 -4V-130M-52 -112H52M-26 -4H26", WOOD, 9, 2)
        + box(-28, -130, 56, 82, 20, ball(straw))
        + stroke("M-27 -106h54M-27 -72h54", RED, 5)
        + disc(0, -152, 23, ball(straw), 2)
        + stroke("M-13 -158l8 8m0 -8l-8 8M5 -158l8 8m0 -8l-8 8", INK, 2)
    )


def skill_union():
    knives = "".join(
        at(x, y, f.gear("short sword", tier=1), 0.5, turn=turn) for x, y, turn in ((18, -22, 180), (-22, -6, 90))
    )
    bullseye = (
        "".join(
            disc(0, 0, radius, colour, 1.6)
            for radius, colour in ((52, "#d9b254"), (43, CREAM), (31, RED), (19, CREAM), (8, RED))
        )
        + knives
    )
    moon_gate = disc(0, 0, 134, lit(LACQUER), 2) + disc(0, 0, 120, linear("#ffd9a0", "#f5a880"), 2)
    bamboo = "".join(
        rod(f"M{x} 130V-130", JADE, 8)
        + stroke("".join(f"M{x - 5} {y}h10" for y in range(x % 30 - 120, 120, 44)), INK, 1.5)
        + at(x, x % 90 - 70, path("M0 0Q20 -20 44 -12Q22 -2 0 0Q-16 -24 -38 -22Q-20 -4 0 0Z", lit(GREEN), 1.3))
        for x in (-86, -58, 70, 96)
    )
    view = clipped(disc(0, 0, 119, "#000"), disc(0, -30, 44, "#fff3c4") + at(0, 120, props.rock(1), 5) + bamboo)
    return (
        s.plaster_wall(STAGE, "#9cc4ac")
        + s.wainscot(STAGE, TIMBER, 64)
        + each(paper_screen(200), -10, 250, 1030, 1290, y=FLOOR + 4)
        + at(640, 236, moon_gate + view)
        + s.timber_frame(STAGE, (120, 380, 900, 1160), LACQUER)
        + s.plank_floor(STAGE, "#c9a064")
        + at(1030, 220, bullseye)
        + at(250, 214, f.crossed(f.gear("short sword", tier=4), f.round_shield(JADE, "domino-mask", 26)))
        + s.rug(STAGE, 260, 1020, JADE, 520, 676, CREAM)
        + dais(WOOD)
        + each(dummy(), 300, 980, y=FLOOR + 60)
        + at(
            130,
            FLOOR + 40,
            f.rack(140, [f.upright(name, 1.2) for name in ("short sword", "leaf sword", "jagged sword")], TIMBER),
        )
        + at(1110, FLOOR + 50, f.table(120, f.wares(100, [f.bottle, f.scrolls], seeded("poisons"))), 0.9)
    )


def outputs():
    for name, draw in (("honour", honour_hall), ("magic", magic_guild), ("abbey", abbey), ("skill", skill_union)):
        yield s.room(name, STAGE, draw())
