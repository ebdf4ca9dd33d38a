"""The three shops, and the counters that hide their keepers' legs."""
from art.kit.tokens import chest, diamond, shield
from art.lib.colour import BLUE, CREAM, GOLD, GREEN, ORANGE, PLASTER, PURPLE, RED, STEEL, TIMBER, WATER, WOOD
from art.lib.icons import icon
from art.lib.output import picture
from art.lib.svg import at, ball, box, disc, glow, ground_shadow, linear, lit, oval, path, rod, sparkle, stroke
from art.screens.interiors import furniture as f
from art.screens.interiors import shell as s
from art.screens.interiors.shell import FLOOR, STAGE, each
from art.town.props import IRON, MARBLE

JADE = "#3f9a80"
VELVET = "#7a3fa8"
LEATHER = "#a5703f"
GEMS = (RED, "#4fcdf2", GREEN, PURPLE, "#ff8ac0")


def counter_picture(name, width, body):
    """Its bottom edge lies 16 below the foot of the counter."""
    return picture(f"counter_{name}.png", width + 60, 180, at(width / 2 + 30, 164, body))


def anvil():
    stump = (
        ground_shadow(6, 0, 50, 10)
        + path("M-36 0L-30 -44H30L36 0Q0 9 -36 0Z", lit(WOOD, across=True))
        + stroke("M-16 -38v36M6 -38v40M20 -34v30", TIMBER, 1.6)
    )
    iron = path("M-26 -44Q-8 -56 -16 -68Q-46 -70 -62 -88H42V-72Q10 -70 26 -44Z", lit("#7b7a8c", 1.6, 0.6))
    return stump + iron + box(-24, -96, 56, 8, 3, linear("#fff3b8", "#ff7a2e", across=True), 1.5)


def weapon_shop():
    blades = [f.upright(name, 1.3) for name in ("long sword", "broad sword", "leaf sword", "jagged sword")]
    staves = [
        f.upright(name, 1.4, colour=WOOD, gem=gem)
        for name, gem in (("orb staff", BLUE), ("gnarled staff", GREEN), ("crystal staff", PURPLE))
    ]
    board = "".join(
        at(x, 0, f.upright(name, 1, gem=gem, tier=5))
        for x, name, gem in (
            (-122, "great sword", RED),
            (-76, "short sword", BLUE),
            (76, "sun sceptre", ORANGE),
            (122, "moon staff", BLUE),
        )
    )
    return (
        s.stone_wall(STAGE, "#a08c80")
        + at(930, FLOOR, f.hearth(230, "#b5623e", IRON))
        + s.timber_frame(STAGE, (-60, 390, 790, 1340))
        + s.flagstones(STAGE, "#9a8f88")
        + at(930, FLOOR, box(-127, -2, 254, 16, 4, lit("#b5623e")))
        + at(930, 160, f.crossed(f.gear("broad sword", tier=4), f.round_shield(RED, "anvil", 28)))
        + at(590, 280, f.framed(310, 130, lit("#7a2f2a", 0.8, 1.1), board, WOOD))
        + at(90, 270, s.window(96, 130))
        + at(270, 180, f.gear("bow", WOOD), 1.3)
        + at(270, FLOOR + 22, f.rack(170, blades))
        + at(1150, FLOOR + 22, f.rack(140, staves))
        + at(1150, 190, f.crossed(f.gear("leaf sword")), 0.8)
        + s.rug(STAGE, 400, 800, "#9a3a30", 520, 660)
        + at(1010, FLOOR + 50, anvil())
        + "".join(
            at(x, FLOOR - 62, at(0, 0, blade, 0.8), turn=turn)
            for x, turn, blade in zip((30, 48, 66), (-14, 0, 12), blades)
        )
        + at(48, FLOOR + 44, f.barrel())
        + each(f.crate(), 132, -50, 1290, y=FLOOR + 48)
        + at(132, FLOOR - 44, chest(), 0.9)
        + at(836, FLOOR + 46, f.barrel() + oval(0, -84, 24, 5, WATER), 0.7)
        + s.sunbeam(90, 190, 96)
    )


def armour_shop():
    helmets = f.display(
        f.gear("helm"),
        f.gear("great helm"),
        f.gear("winged helm", tier=2),
        f.gear("hood", GREEN),
        f.gear("wizard hat", BLUE),
    )
    footwear = f.display(f.gear("boots", LEATHER), f.gear("greaves"), f.gear("shoes", RED), f.gear("mail boots"))
    arms = ((RED, "lion"), (BLUE, "fleur-de-lys"), (JADE, "oak-leaf"), (PURPLE, "crown"))
    shields = [shield(colour, icon(emblem, 0, 0, 28, GOLD, 30)) for colour, emblem in arms]
    bolts = "".join(
        at(x, 0, box(-11, -120, 22, 120, 8, lit(colour, across=True)), turn=turn)
        for x, turn, colour in ((-16, -9, RED), (16, 10, BLUE), (0, 0, CREAM))
    )
    return (
        s.plaster_wall(STAGE, PLASTER)
        + s.wainscot(STAGE, "#4f8f7c")
        + s.timber_frame(STAGE, (-60, 380, 820, 1340))
        + s.plank_floor(STAGE, "#c2925a")
        + "".join(
            at(x, y, drawing, 1.25)
            for (x, y), drawing in zip(((446, 210), (754, 210), (880, 170), (1120, 170)), shields)
        )
        + each(f.wall_shelf(130, [helmets]), 466, y=310)
        + at(734, 310, f.wall_shelf(130, [helmets], seed=3))
        + at(600, 120, f.banner(JADE, "breastplate", 200, 110))
        + at(1000, 280, s.window(120, 160))
        + at(1000, 108, f.curtains(176, 196, JADE))
        + at(220, FLOOR + 16, f.shelves(260, 2, [footwear]) + at(0, -160, f.wall_shelf(250, [helmets], seed=5)))
        + at(220, 150, f.round_shield(BLUE, "shield"))
        + s.rug(STAGE, 380, 940, "#3f6fa8")
        + at(876, FLOOR + 36, f.mannequin(f.gear("plate", tier=5), f.gear("helm", tier=4)))
        + at(1000, FLOOR + 40, f.mannequin(f.gear("jerkin", LEATHER), f.gear("hood", GREEN)), 0.86)
        + at(1116, FLOOR + 36, f.mannequin(f.gear("robe", "#5a56b8"), f.gear("wizard hat", "#5a56b8")))
        + at(30, FLOOR + 30, bolts)
        + at(30, FLOOR + 44, f.barrel(), 0.85)
        + at(1240, FLOOR + 40, f.plant())
        + at(-70, FLOOR + 40, f.crate())
        + s.sunbeam(1000, 170, 120)
    )


def showcase(pieces):
    goods = "".join(at(62 * (step - (len(pieces) - 1) / 2), -102, piece, 0.58) for step, piece in enumerate(pieces))
    half = 31 * len(pieces) + 14
    glass = box(-half, -140, 2 * half, 70, 6, "#d8f4ff", 0, alpha=0.3) + stroke(
        f"M{16 - half} -82l34 -48M{34 - half} -82l20 -28", "#fff", 4, 0.5
    )
    return (
        f.table(2 * half + 16)
        + box(-half, -84, 2 * half, 14, 5, lit(RED))
        + goods
        + glass
        + box(-half, -140, 2 * half, 70, 6, "none", 3, GOLD)
    )


def jewellery_shop():
    rings = [f.gear("ring", GOLD, gem, 5) for gem in GEMS]
    necklaces = [f.gear("necklace", GOLD, gem, 5) for gem in GEMS]
    trinkets = f.display(*rings, *necklaces, f.gear("circlet", GOLD), *(diamond(gem) for gem in GEMS))
    mirror = (
        oval(0, 0, 50, 74, lit(GOLD), 2)
        + oval(0, 0, 41, 65, linear("#f0fbff", "#a8cdea"), 1.6)
        + stroke("M-22 10L14 -40M-10 24L22 -20", "#fff", 5, 0.7)
    )
    cushion = box(-32, -14, 64, 16, 8, lit(RED))
    return (
        s.papered_wall(STAGE, "#8c62b8")
        + s.wainscot(STAGE, MARBLE)
        + s.cornice(STAGE, "#d9c9e6")
        + s.tiled_floor(STAGE, MARBLE, "#b49ac9")
        + at(600, 330, path(s.arch(270, 226), lit(GOLD)) + path(s.arch(250, 216), lit(VELVET, 0.5, 0.9)))
        + at(600, 104, f.curtains(330, 290, "#c23f68"))
        + each(f.column(height=320, width=40), 396, 804, -40, 1330, y=FLOOR + 6)
        + at(230, FLOOR + 16, f.shelves(212, 4, [trinkets], MARBLE, back=VELVET))
        + at(930, 280, s.window(104, 156, MARBLE))
        + at(1092, 206, mirror)
        + s.rug(STAGE, 340, 920, "#b8365e")
        + at(960, FLOOR + 46, showcase([rings[0], necklaces[1], rings[2]]))
        + at(
            1126,
            FLOOR + 42,
            f.pedestal(cushion + glow(0, -40, 60, 60, GOLD, 0.5) + at(0, -40, f.gear("crown", RED, BLUE, 5), 0.8)),
        )
        + at(
            60,
            FLOOR + 42,
            f.pedestal(cushion + glow(0, -44, 64, 64, "#ffd0ea", 0.7) + at(0, -44, diamond("#ff8ac0"), 1.2)),
        )
        + each(f.plant(1, MARBLE), -80, 1250, y=FLOOR + 40)
        + s.sunbeam(930, 170, 104)
    )


def outputs():
    yield s.room("weapons", STAGE, weapon_shop())
    yield s.room("armour", STAGE, armour_shop())
    yield s.room("jewellery", STAGE, jewellery_shop())
    till = at(118, -86, f.coins())
    hammer = at(-122, -92, rod("M-30 0H24", WOOD, 6) + box(14, -16, 20, 28, 3, lit(STEEL, 1.2, 0.6)))
    scales = rod("M0 0V-50M-26 -46H26M-12 0H12", GOLD, 3, 1.2) + "".join(
        stroke(f"M{x - 11} -22L{x} -46L{x + 11} -22", w=1)
        + path(f"M{x - 13} -22q13 16 26 0Z", lit(GOLD), 1.4)
        + disc(x, -26, 5, ball(gem), 1)
        for x, gem in ((-26, RED), (26, BLUE))
    )
    yield counter_picture("weapons", 360, f.counter(360, TIMBER, "#8d8a99", "broadsword", RED) + hammer + till)
    yield counter_picture(
        "armour",
        360,
        f.counter(360, WOOD, "#c2925a", "breastplate", JADE) + at(-124, -108, f.gear("great helm"), 0.62) + till,
    )
    yield counter_picture(
        "jewellery",
        360,
        f.counter(360, VELVET, MARBLE, "diamond-ring", "#c23f68")
        + at(-124, -86, scales)
        + till
        + sparkle(140, -116, 7),
    )
