"""The seven pictures of the story that opens a new town. The words cover everything below y 540."""
from art.figures.bestiary import monster
from art.figures.cast import BLUE, BROWN, KEEPERS, OLIVE, SILVER, adventurer
from art.figures.people import Look, person
from art.kit.panels import planks
from art.kit.tokens import coin
from art.lib.colour import BRASS, CREAM, GOLD, GREEN, PARCHMENT, RED, SAND, SNOW, WATER, WOOD, mix, seeded, shade
from art.lib.icons import icon
from art.lib.output import picture

from art.lib.svg import (
    at, ball, box, clipped, disc, glow, linear, lit, oval, path, polygon, rod, sparkle, stroke,
)  # fmt: skip
from art.title import DAWN, HEIGHT, WIDTH, cloud, frond, grove, hill, hillside_town, sky
from art.town import buildings, landmarks, props
from art.town.sprites import built

LAMPLIGHT = "#ffd66b"
GRANDPA = Look("robe", OLIVE, hairdo="swept", hair=SILVER, weapon="", mood="merry", extras=("beard", "glasses"))
MAYOR = Look("tunic", BLUE, hat="cap", hat_colour=RED, hairdo="tousled", hair=BROWN, weapon="", extras=("scarf",))


def wash(colour, alpha):
    """The light of the hour, over all that is drawn so far."""
    return box(0, 0, WIDTH, HEIGHT, 0, colour, 0, alpha=alpha)


def heavens(*colours):
    return box(0, 0, WIDTH, HEIGHT, 0, linear(*((index * 0.24, colour) for index, colour in enumerate(colours))), 0)


def stars(count):
    rnd = seeded("stars")
    return "".join(
        sparkle(rnd.uniform(0, WIDTH), rnd.uniform(0, 170), rnd.uniform(3, 8), CREAM, 0.85) for _ in range(count)
    )


def land(winter=False):
    """Mountains, far woods and a meadow that starts at about y 340."""
    rnd = seeded("land")
    far, near = ("#dfe8f6", SNOW) if winter else (mix("#7fb860", DAWN, 0.2), "#8fc257")
    body = landmarks.mountain_range(WIDTH, 330, winter) + hill([(-20, 310), (400, 290), (900, 316), (1580, 286)], far)
    for x in range(0, WIDTH, 26):
        tree = props.pine(x, winter) if winter or rnd.random() < 0.4 else props.tree(x)
        body += at(x + rnd.uniform(-9, 9), rnd.uniform(318, 344), tree, rnd.uniform(0.45, 0.65))
    body += hill([(-20, 366), (300, 342), (800, 350), (1200, 338), (1580, 364)], near)
    tufts = "".join(
        f"M{rnd.uniform(0, WIDTH):.0f} {rnd.uniform(380, HEIGHT):.0f}m-4 -5l4 5v-7m0 7l4 -5" for _ in range(300)
    )
    return body + stroke(tufts, "#b8c8e0" if winter else "#5f9843", 1.3)


def road(course, width=70):
    return stroke(course, shade(SAND, 0.8), width + 5) + stroke(course, SAND, width)


def bracken(seed, left, right, y, count, length=120):
    rnd = seeded(seed)
    return "".join(
        at(
            rnd.uniform(left, right),
            y + rnd.uniform(-14, 14),
            frond(length * rnd.uniform(0.7, 1.2), rnd.choice(props.GREENS)),
            flip=rnd.random() < 0.5,
            turn=rnd.uniform(-25, 15),
        )
        for _ in range(count)
    )


def foreground():
    return bracken("left", 0, 200, 730, 10, 230) + bracken("right", 1370, WIDTH, 730, 10, 230)


def lit_lamp(x, y, scale):
    return glow(x, y - 52 * scale, 60 * scale, 60 * scale, LAMPLIGHT, 0.6) + at(x, y, props.lamp(), scale)


def someone(look, x, y, scale, action="stand", t=0, flip=False):
    return at(x, y, person(look).pose(action, t), scale, flip=flip)


def the_town_that_was():
    body = heavens("#4a4f9a", "#e8907a", DAWN) + stars(24) + land() + road("M-20 512Q500 480 790 500T1580 506")
    body += at(0, -110, hillside_town()) + wash("#7a3f6a", 0.16)
    body += "".join(lit_lamp(x, 484, 1.5) for x in (250, 500, 690, 900, 1180, 1350))
    guests = (
        (340, 22, 0, 0),
        (430, 3, 1, 1),
        (600, 5, 0, 0),
        (780, 41, 1, 2),
        (980, 21, 0, 1),
        (1090, 52, 1, 0),
        (1260, 31, 0, 0),
    )
    for index, (x, *look) in enumerate(guests):
        body += someone(adventurer(*look), x, 520 + index % 2 * 8, 0.95, "walk", index * 0.13, flip=x > 800)
    return body + foreground()


def the_long_winter():
    rnd = seeded("snow")
    body = heavens("#1d2246", "#465a8c", "#8a9cc4") + land(True)
    for draw, x, y, size in (
        (buildings.church, 250, 420, 1),
        (buildings.weapon_shop, 620, 420, 1),
        (buildings.hotel, 420, 490, 1.15),
    ):
        body += at(x, y, built(draw, True), size)
    body += at(730, 510, props.cart(True), 1.8, turn=-12) + wash("#232a66", 0.42)
    body += glow(1130, 70, 130, 130, "#dfe8ff", 0.5) + disc(1130, 70, 40, ball("#f4f0dc"))
    for model, x, y, size in (
        (30410, 1260, 440, 2.4),
        (20531, 1050, 430, 1.7),
        (203007, 1150, 520, 1.7),
        (30442, 960, 520, 1.4),
        (1002, 850, 520, 1.3),
        (202004, 900, 290, 1.3),
        (2002, 760, 230, 0.9),
        (1003, 1350, 526, 1.3),
    ):
        body += at(x, y, monster(model).pose("stand"), size)
    body += wash("#232a66", 0.12)
    return body + "".join(
        disc(rnd.uniform(0, WIDTH), rnd.uniform(0, HEIGHT), rnd.uniform(1.5, 4.5), "#fff", alpha=0.8)
        for _ in range(320)
    )


def the_last_lamp():
    body = (
        heavens("#23224e", "#5a4a8a", "#d98a7a") + stars(60) + land() + road("M1580 420Q1150 430 1000 490T300 560", 60)
    )
    body += at(430, 450, built(buildings.town_hall), 1.55) + at(1130, 400, built(buildings.cottage, False, 1), 1.1)
    body += bracken("streets", 150, 700, 490, 26, 90) + bracken("lane", 1040, 1500, 460, 24, 80) + foreground()
    body += wash("#1d1a4a", 0.48) + glow(850, 510, 280, 70, LAMPLIGHT, 0.45) + lit_lamp(880, 510, 5)
    rungs = "".join(f"M{940 - step * 6} {490 - step * 26}h34" for step in range(7))
    body += rod("M945 514L900 318M979 514L934 318" + rungs, WOOD, 5)
    return body + someone(GRANDPA, 750, 520, 1.9) + at(1020, 520, props.sheep(), 2.2)


def the_letter():
    rnd = seeded("letter")
    lines = "".join(
        f"M-190 {y}"
        + "".join(f"q6 {-rnd.uniform(4, 15):.0f} 12 0" if rnd.random() < 0.82 else "m12 0" for _ in range(length))
        for y, length in ((-150, 9), (-104, 31), (-68, 30), (-32, 32), (4, 28), (40, 18))
    )
    sheet = box(-222, -196, 460, 410, 8, "#2a1a1a", 0, alpha=0.3) + box(
        -230, -206, 460, 410, 8, lit(PARCHMENT, 1.5, 0.94), 3
    )
    sheet += stroke("M-228 -1H228", shade(PARCHMENT, 0.85), 2) + stroke(lines, "#5a4a7a", 2.4)
    sheet += at(-120, 184, props.lamp(), 1.7) + stroke(
        "M40 150q14 -50 22 0q10 -30 18 0q12 -24 20 0q30 -20 70 -8", "#5a4a7a", 3
    )
    envelope = box(-160, -100, 320, 200, 8, lit("#e8cf9a"), 3) + path("M-158 -96L0 20L158 -96Z", lit("#f3dfb0"), 3)
    envelope += disc(0, 16, 34, ball(RED), 3) + icon("castle", 0, 16, 38, GOLD)
    key = (
        rod("M-52 0H130M96 0V36M124 0V44", BRASS, 14, 3)
        + disc(-92, 0, 44, "none", 22)
        + disc(-92, 0, 44, "none", 15, GOLD)
    )
    key += rod("M-130 -22Q-190 -80 -170 -120M-130 -22Q-210 -30 -230 10", RED, 9, 2) + sparkle(-64, -40, 22)
    body = at(0, 0, planks(WIDTH // 2, HEIGHT // 2, WOOD, 60), 2) + glow(760, 240, 800, 460, DAWN, 0.5)
    body += at(400, 250, envelope, turn=-14) + at(760, 280, sheet, turn=4) + at(1150, 390, key, turn=-28)
    body += at(300, 520, frond(260, GREEN), turn=50)
    return body + "".join(at(x, y, coin(), 1.5) for x, y in ((1180, 110), (1250, 160), (1130, 180)))


def the_journey():
    river = "M1126 342Q1040 380 1086 440T1000 730H1230Q1250 540 1186 440Q1110 384 1150 341Z"
    body = sky() + land() + path(river, lit(WATER, 1.4, 0.9), 6, "#e2d29c")
    body += road("M-20 540Q500 520 900 490T1580 400", 76)
    body += at(1140, 462, "".join(box(x, -48, 20, 96, 4, lit(WOOD)) for x in range(-80, 80, 20)), turn=-8)
    body += grove("wayside", 60, 420, 410, 1.5, 7) + grove("beyond", 1290, 1540, 366, 0.9, 6)
    body += at(960, 440, props.signpost(), 2.6) + at(440, 520, props.cart(), 2.6)
    rnd = seeded("flowers")
    body += "".join(
        disc(rnd.uniform(480, 1000), rnd.uniform(370, 440), 3.4, rnd.choice(props.PETALS)) for _ in range(50)
    )
    body += at(580, 410, props.sheep(), 1.6) + at(1300, 520, monster(1001).pose("stand"), 1.3)
    return body + someone(MAYOR, 720, 520, 2, "walk", 0.16) + foreground()


def bunting():
    body = stroke("M0 30Q780 190 1560 30", w=3)
    for step in range(1, 26):
        t = step / 26
        flag = polygon([(-22, 0), (22, 0), (0, 50)], lit((RED, GOLD, BLUE, GREEN)[step % 4]))
        body += at(WIDTH * t, 30 + 320 * t * (1 - t), flag, turn=12 - 24 * t)
    return body


def the_welcome():
    body = sky() + land() + oval(780, 520, 640, 110, SAND, 3, shade(SAND, 0.8))
    for draw, x, size in (
        (buildings.association, 370, 1.35),
        (buildings.hotel, 1210, 1.35),
        (buildings.town_hall, 790, 1.5),
    ):
        body += at(x, 390, built(draw), size)
    body += someone(MAYOR, 440, 524, 1.75) + someone(GRANDPA, 640, 524, 1.75, flip=True)
    for name, x in (("npc1", 850), ("npc6", 1020), ("npc2", 1190)):
        body += someone(KEEPERS[name], x, 524, 1.65, flip=True)
    return body + icon("hearts", 540, 300, 52, RED) + bunting() + foreground()


def the_new_dawn():
    body = heavens("#6a8fd8", "#ffc2a0", DAWN) + glow(330, 190, 420, 260, "#fff6d0") + disc(330, 170, 64, "#fffbe6")
    body += at(900, 90, cloud(seeded("dawn")), 0.8) + land() + road("M-20 440Q300 520 700 504T1580 500", 76)
    for draw, x, y, size in (
        (buildings.church, 900, 380, 0.95),
        (buildings.hotel, 1400, 420, 1.1),
        (buildings.town_hall, 1140, 420, 1.35),
    ):
        body += at(x, y, built(draw), size)
    body += wash("#ffb070", 0.12) + "".join(lit_lamp(x, 466, 2.2) for x in (780, 980, 1290))
    for index, look in enumerate(((4, 1, 0), (5, 0, 1), (3, 1, 0), (2, 0, 0))):
        body += someone(
            adventurer(*look), 240 + index * 135, 500 + index * 7, 1.2 + index * 0.1, "walkweapon", index * 0.17
        )
    return (
        body + someone(MAYOR, 1040, 526, 1.6, flip=True) + someone(GRANDPA, 1190, 526, 1.55, flip=True) + foreground()
    )


def outputs():
    pages = (the_town_that_was, the_long_winter, the_last_lamp, the_letter, the_journey, the_welcome, the_new_dawn)
    for number, page in enumerate(pages, 1):
        yield picture(f"story{number:02d}.png", WIDTH, HEIGHT, page(), density=1.25)
