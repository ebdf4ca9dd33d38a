"""The growing town: the buildings' cards, the coats of arms of its classes and the previews of its skins."""
from art.emblems.words import fitted
from art.kit import controls
from art.kit.ornaments import medallion, stud
from art.kit.tokens import coin, pocket_watch
from art.lib.colour import BLUE, CREAM, GOLD, GREEN, INK, LEAF, PURPLE, RED, SNOW, STEEL, WOOD, seeded, shade, vary
from art.lib.icons import icon
from art.lib.output import LANGUAGES, centred, in_language, picture
from art.lib.svg import SERIF, at, box, clipped, disc, glow, linear, lit, oval, path, rod, sparkle, star, stroke
from art.town import buildings, plan, props
from art.town.sprites import CHURCH, built

BRONZE = "#c98a52"
GILT = linear(CREAM, CREAM, GOLD)
# By class: the field, the metal, the charge, and the name in each language.
CLASSES = (
    ("#8a6a44", BRONZE, "wood-cabin", ("无名小镇", "無名小鎮", "Nameless Hamlet")),
    ("#4f9a45", BRONZE, "village", ("普通小镇", "普通小鎮", "Country Town")),
    (BLUE, STEEL, "medieval-gate", ("繁华小镇", "繁華小鎮", "Bustling Town")),
    (RED, STEEL, "castle", ("豪华小镇", "豪華小鎮", "Splendid Town")),
    (PURPLE, GOLD, "elven-castle", ("超级小镇", "超級小鎮", "Grand Town")),
    ("#2a9db0", GOLD, "lighthouse", ("海景小镇", "海景小鎮", "Seaview Town")),
)
SHIELD = "M0 -104Q44 -84 88 -92V4Q86 76 0 118Q-86 76 -88 4V-92Q-44 -84 0 -104Z"
# By the kind of a promotion's condition.
CONDITIONS = {
    1: ("hammer-nails", STEEL),
    2: ("world", "#8fd0ee"),
    3: ("three-friends", CREAM),
    4: ("star-medal", GOLD),
    5: ("crossed-swords", STEEL),
    40: ("treasure-map", "#f3e2bd"),
}
BUTTONS = {
    "jz_jz": "green",
    "jz_jz2": "blue",
    "ui_jd_xzjj_01": "grey",
    "ui_jd_xzjj_02": "green",
    "ui_zhuangban_scgm_1": "orange",
    "ui_zhuangban_scgm_2": "orange_down",
    "ui_zhuangban_sy_1": "green",
    "ui_zhuangban_sy_2": "green_down",
}


def building(number, winter=False):
    site = plan.BUILDINGS[number]
    sails = at(*buildings.SAIL_HUB, buildings.sails(), 0.8) if site.draw is buildings.workshop else ""
    return built(site.draw, winter) + sails


def countryside(width, height, horizon, winter=False):
    """Sky, clouds and two ranges of hills over a meadow."""
    sky = ("#4a5aa8", "#f3c9d6") if winter else ("#7cc4ec", "#e6f5ee")
    far, near = ("#c3d2ea", SNOW) if winter else ("#9cc9a0", "#93c65a")
    body = box(0, 0, width, horizon + 8, 0, linear(*sky), 0)
    for x, y in ((0.16, 0.36), (0.84, 0.24)):
        cloud = oval(0, 0, 26, 7, "#fff") + disc(-7, -6, 9, "#fff") + disc(7, -8, 11, "#fff")
        body += at(width * x, horizon * y, cloud, width / 300)
    for colour, top, swell in ((far, horizon - height * 0.1, 0.2), (near, horizon, -0.1)):
        hills = f"M0 {top}Q{width / 4} {top - height * swell} {width / 2} {top}T{width} {top}V{height}H0Z"
        body += path(hills, lit(colour, 1.15, 0.85), 0)
    return body


def framed(width, height, body):
    shape = (2, 2, width - 4, height - 4, 12)
    return clipped(box(*shape, "#000", 0), body) + box(*shape, "none", 2.5)


def building_card(number):
    scale = {0: 0.45, 3: 0.85, 11: 0.41}.get(number, 0.52)
    body = countryside(228, 136, 76) + at(26, 108, props.tree(number), 0.62) + at(204, 100, props.pine(number), 0.6)
    body += at(114, 108, building(number), scale) + at(192, 130, props.bush(number), 0.7)
    return picture(f"btn_build{number:02d}.png", 228, 136, framed(228, 136, body), density=2.5)


def laurel(colour):
    """Two branches around the origin, about 300 across."""
    rnd, branch = seeded("laurel"), ""
    for turn in range(14, 126, 12):
        for lean in (-38, 30):
            leaf = path("M0 0Q18 -14 40 0Q18 14 0 0Z", lit(vary(colour, rnd)), 2) + stroke("M4 0H28", INK, 1, 0.4)
            branch = at(0, 0, at(0, 128, leaf, 1 - turn / 500, turn=lean - 8), turn=-turn) + branch
    branch = rod("M-14 127A128 128 0 0 0 110 -66", shade(colour, 0.7), 4) + branch
    return branch + at(0, 0, branch, flip=True)


def coat_of_arms(rank):
    """Each class adds an honour: laurels, then swords, banners and a crown."""
    field, metal, charge, _ = CLASSES[rank - 1]
    body = ""
    if rank >= 4:
        flag = path("M0 -172L52 -164L38 -148L52 -130L0 -124Z", lit(field), 2.5)
        banner = at(0, 0, flag + rod("M0 160V-176", WOOD, 6) + stud(0, -180, 7), turn=36)
        body += banner + at(0, 0, banner, flip=True)
    if rank >= 2:
        body += at(0, 14, laurel(GOLD if rank >= 5 else LEAF))
    quarters = box(0, -110, 90, 116, 0, "#fff", 0, alpha=0.16) + box(-90, 6, 90, 116, 0, "#fff", 0, alpha=0.16)
    face = path(SHIELD, lit(field, 1.25, 0.65), 3) + clipped(path(SHIELD, "#000", 0), quarters)
    body += path(SHIELD, lit(metal, 1.5, 0.7), 4) + at(0, 1, face, 0.86) + icon(charge, 0, -12, 116, CREAM, 30)
    body += "".join(star((index - (rank - 1) / 2) * 18, 58, 9, 4.2, lit(GOLD), 1.5) for index in range(rank))
    if rank >= 3:
        body += icon("crenel-crown" if rank < 5 else "crown", 0, -130, 64 + 6 * rank, metal, 30)
    return at(0, 10, body)


def town_view(width, height, winter):
    """A street corner in one of the two seasons."""
    scale, rnd = height / 330, seeded("view")
    middle = props.festive_pine() if winter else props.tree(2, leaf=props.BLOSSOM)
    street = [(x, 158 + rnd.uniform(-8, 8), props.pine(x, winter), 0.75) for x in range(-340, 341, 44)]
    street += [(-240, 206, building(CHURCH, winter), 0.66), (236, 212, building(8, winter), 0.66)]
    street += [(0, 208, building(1, winter), 0.86), (-132, 272, building(4, winter), 0.62)]
    street += [(140, 280, building(5, winter), 0.66), (40, 312, middle, 0.7), (-38, 304, props.lamp(winter), 0.9)]
    street += [(-250, 304, props.snowman() if winter else props.haystack(), 1), (256, 306, props.cart(winter), 1)]
    lane = oval(0, 286, 230, 46, "#d5dff0" if winter else "#d9c193")
    body = countryside(width, height, height * 0.44, winter)
    body += at(width / 2, 0, lane + "".join(at(*piece) for piece in street), scale)
    if winter:
        body += "".join(
            disc(rnd.uniform(0, width), rnd.uniform(0, height), rnd.uniform(1, 2.6), "#fff", alpha=0.85)
            for _ in range(120)
        )
    return body


def skins():
    for name, winter in (("csxz", False), ("dmj", True)):
        card = town_view(400, 300, winter)
        pressed = card + box(0, 0, 400, 300, 0, CREAM, 0, alpha=0.25)
        yield picture(f"ui_zhuangban_{name}_1.png", 400, 300, framed(400, 300, card))
        yield picture(f"ui_zhuangban_{name}_1_2.png", 400, 300, framed(400, 300, pressed))
        yield picture(f"ui_zhuangban_{name}_2.png", 680, 330, framed(680, 330, town_view(680, 330, winter)))


def classes():
    for rank, (field, _, _, names) in enumerate(CLASSES, 1):
        yield centred(f"ui_jd_xz_0{rank}_1.png", 360, 360, coat_of_arms(rank))
        if rank > 1:
            stars = "".join(at(0, 0, sparkle(0, -160, 9 + turn % 4 * 2, CREAM), turn=turn) for turn in range(0, 360, 45))
            yield centred(f"ui_jd_xz_0{rank}_2.png", 360, 360, glow(0, 0, 178, 178, shade(field, 1.5)) + stars)
        for language, name in zip(LANGUAGES, names):
            small = fitted(0, 0, name, 40, 380, fill=GILT, edge=7, font=SERIF)
            yield in_language(language, centred(f"ui_jd_xz_name_0{rank}.png", 400, 64, small))
            if rank > 1:
                large = fitted(0, 0, name, 104, 860, fill=GILT, edge=14, font=SERIF)
                yield in_language(language, centred(f"classtext_0{rank}.png", 900, 160, large))
    for kind, (name, colour) in CONDITIONS.items():
        yield centred(f"ui_jd_01_0{kind}.png", 64, 64, medallion(29) + icon(name, 0, 0, 38, colour))
    rewards = {2: coin(), 3: icon("three-friends", 0, 0, 52, STEEL), 4: pocket_watch(), 5: pocket_watch()}
    rise = path("M62 28L92 62H76V90H48V62H32Z", lit(GREEN), 3)
    for kind, body in rewards.items():
        yield centred(f"ui_jd_jlli_0{kind}.png", 200, 200, at(-6, -4, body, 2.8) + rise)


def outputs():
    kit = {output.name: output for output in controls.outputs()}
    for name, colour in BUTTONS.items():
        yield kit[f"kit_btn_{colour}.png"]._replace(name=f"{name}.png")
    yield from (building_card(number) for number in plan.BUILDINGS if number != CHURCH)
    yield from classes()
    yield from skins()
    yield centred("growth_laurel.png", 228, 184, at(0, -24, laurel(GOLD), 0.56) + icon("crown", 0, -26, 84, GOLD))
    yield centred("growth_spark.png", 32, 32, sparkle(0, 0, 15))
    yield centred("growth_confetti.png", 24, 24, box(-9, -5, 18, 10, 2, "#fff", 0))
