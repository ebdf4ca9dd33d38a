"""The marks that say who an adventurer is, and the pictures of the screens that manage adventurers."""
from art.kit import tokens
from art.kit.frames import FRAME_SIZE, quality_frame
from art.kit.ornaments import arrow, glyph, medallion, rays, rim, stud
from art.kit.panels import hollow, planks, raised
from art.lib.colour import BLUE, CREAM, GOLD, GRASS, GREEN, GREY, INK, ORANGE, PARCHMENT, PARCHMENT_EDGE, PURPLE
from art.lib.colour import QUALITY, RED, STEEL, TIMBER, WOOD, mix, seeded, shade, vary
from art.lib.icons import icon
from art.lib.output import LANGUAGES, centred, in_language, picture
from art.lib.svg import SERIF, at, box, clipped, disc, faded, glow, linear, lit, oval, path, radial, rod, sparkle
from art.lib.svg import star, stroke, text
from art.town import landmarks, plan, props
from art.town.sprites import built

FAMILY_COLOURS = {1: "#a8824e", 2: RED, 3: "#6f62d0", 4: "#dba62e", 5: "#38987c"}
CLASS_SIGNS = {
    1: "knapsack", 2: "broadsword", 3: "pointy-hat", 4: "holy-symbol", 5: "plain-dagger",
    21: "battle-axe", 22: "templar-shield", 31: "wizard-staff", 32: "crystal-ball",
    41: "holy-grail", 42: "third-eye", 51: "ninja-mask", 52: "bow-arrow",
}  # fmt: skip
# By base class: the hall's building, and the letters in the names of its class tabs and of its level medals.
HALLS = {2: (9, "zs", "B"), 3: (11, "fs", "C"), 4: (13, "ms", "D"), 5: (15, "dz", "E")}
# In a team, in the church, resting, free.
STATES = (("three-friends", ORANGE), ("ankh", PURPLE), ("night-sleep", BLUE), ("boot-prints", GREEN))
SLOT_SIGNS = ("broadsword", "light-helm", "leather-vest", "boots", "gem-pendant", "ring")
SORT_TOKENS = {
    "dj": "exp", "wlg": "attack", "mfg": "magic", "wlf": "defence", "mff": "resist", "sm": "hp", "hf": "recovery",
}  # fmt: skip
NUMERALS = ("I", "II", "III", "IV", "V", "VI")
SOCKET = "#d2bb8a"


def badge(sign, colour):
    """A sign on a brass-rimmed disc 48 points across."""
    return (
        disc(0, 0, 22.5, lit(GOLD, 1.6, 0.7), 2.2)
        + disc(0, 0, 18.5, lit(colour, 1.15, 0.65), 1.2)
        + icon(sign, 0, 0, 28, CREAM, 36)
    )


def class_badge(class_id):
    return badge(CLASS_SIGNS[class_id], FAMILY_COLOURS[class_id if class_id < 10 else class_id // 10])


def socket(sign=None):
    body = hollow(FRAME_SIZE, FRAME_SIZE, 14, SOCKET, PARCHMENT_EDGE)
    return body + (icon(sign, 51.5, 51, 64, INK, 0, fill=shade(SOCKET, 0.8)) if sign else "")


def rank_ribbon(quality, words):
    colour = QUALITY[quality]
    tail = path("M-70 -10H-94L-85 4L-94 18H-70Z", shade(colour, 0.62))
    return (
        tail
        + at(0, 0, tail, flip=True)
        + box(-76, -18, 152, 32, 7, lit(colour, 1.25, 0.72))
        + rim(-73, -15, 146, 26, 5)
        + text(0, 5, words, 21, edge=4)
    )


def meadow(width, height, stage=True):
    """A clearing under the mountains; with a stage, for an adventurer to stand in."""
    rnd, horizon = seeded("meadow"), height * 0.62
    body = box(0, 0, width, height, 0, linear("#7cc0e6", "#d8eef0", "#f4f0d4"), 0)
    body += glow(width * 0.7, 40, 130, 90, "#fff8d0", 0.8)
    for x, size in ((0.2, 0.4), (0.8, 0.46), (0.52, 0.3)):
        peak = landmarks.mountain(x, width * 0.6, height * size, "#9db4cc", "#8098b4")
        body += at(width * x, horizon + 8, peak)
    body += oval(width / 2, horizon + 130, width * 0.9, 140, lit(GRASS, 1.3, 0.7), 1.5, shade(GRASS, 0.6))
    for x in (0.04, 0.16, 0.28, 0.73, 0.85, 0.97):
        body += at(width * x, horizon + rnd.uniform(6, 14), rnd.choice((props.pine, props.tree))(x), 0.6)
    for _ in range(width // 8):
        x, y = rnd.uniform(0, width), rnd.uniform(horizon + 24, height)
        body += stroke(f"M{x:.0f} {y:.0f}l-2 -5m4 5l1 -6", shade(GRASS, 0.7), 1.3)
    if stage:
        body += oval(width / 2, height - 30, 86, 19, lit("#d9c193", 1.2, 0.9), 1.5, shade(GRASS, 0.6))
    shape = box(1, 1, width - 2, height - 2, 14, INK, 0)
    return clipped(shape, body) + box(1, 1, width - 2, height - 2, 14, "none", 2)


def banner(class_id):
    cloth = path("M-38 0H38V150L0 126L-38 150Z", lit(FAMILY_COLOURS[class_id], 1.05, 0.65), 2.5)
    hem = stroke("M-31 6V138L0 118L31 138V6", GOLD, 2)
    return cloth + hem + rod("M-48 0H48", TIMBER, 6) + icon(CLASS_SIGNS[class_id], 0, 62, 52, CREAM)


def hiring_hall(width, height):
    """The association's common room, where the candidates wait."""
    rnd, floor = seeded("hall"), 470
    body = box(0, 0, width, height, 0, "#5c4838", 0)
    for row in range(floor // 40 + 1):
        for x in range(-50 * (row % 2), width, 100):
            body += box(x + 2, row * 40 + 2, 96, 36, 6, vary("#8d7860", rnd, 0.09), 0)
    body += at(0, floor, planks(width, height - floor, WOOD, 36)) + box(-4, floor - 16, width + 8, 22, 0, lit(TIMBER))
    for x in range(140, width, 320):
        body += box(x - 16, -4, 32, floor + 8, 3, lit(TIMBER, 1.25, 0.7, across=True))
        body += glow(x, 250, 150, 150, "#ffcf7a", 0.5) + icon("lantern-flame", x, 250, 60, GOLD)
    for class_id, x in zip(HALLS, range(300, width, 320)):
        body += at(x, 96, banner(class_id))
    for x, prop in ((180, props.barrel), (225, props.crate), (1340, props.armour_stand), (1400, props.barrel)):
        body += at(x, floor + 50, prop(), 2.4)
    body += oval(width / 2, 560, 520, 62, lit("#9c3c34", 1.05, 0.8), 2.5)
    body += oval(width / 2, 560, 496, 52, "none", 3, GOLD, 0.7)
    return body + box(0, 0, width, height, 0, radial((0.5, "#1c1018", 0), (1, "#1c1018", 0.6), radius=0.7), 0)


def candidate_card(quality):
    colour = QUALITY[quality]
    # The portrait reaches down to the strip where the candidate's traits sit, each in a socket of its
    # own (k_tianfu.png) that is shown with the trait: a candidate with none shows no empty sockets.
    field = box(12, 12, 208, 290, 10, radial(shade(colour, 1.7), shade(colour, 0.9), radius=0.75), 1.8)
    stars = "".join(star(116 + 26 * (i - (quality - 1) / 2), 280, 14, 7, lit(GOLD, 1.7), 2) for i in range(quality))
    return (
        box(2, 2, 228, 380, 18, lit(colour, 1.35, 0.7), 3)
        + rim(6, 6, 220, 372, 15)
        + box(12, 292, 208, 80, 10, lit(PARCHMENT, 1.3, 0.95), 1.8)
        + field
        + clipped(field, faded(0.12 * quality, at(116, 140, rays(190, colour))))
        + stars
    )


def training_wall(base_class, width, height):
    """A hall's hanging, on which the levels of a skill are pinned."""
    colour = mix(FAMILY_COLOURS[base_class], "#3a2c40", 0.5)
    return (
        box(2, 2, width - 4, height - 4, 16, radial(shade(colour, 1.18), shade(colour, 0.68), radius=0.75), 2.5)
        + icon(CLASS_SIGNS[base_class], width / 2, height * 0.58, 340, colour, 0, fill=shade(colour, 1.2))
        + rim(10, 10, width - 20, height - 20, 10, GOLD, 0.7, 2)
        + "".join(stud(x, y, 6) for x in (22, width - 22) for y in (22, height - 22))
    )


def level_medal(level, colour=None):
    """Without a colour it is a level still to be learned."""
    if not colour:
        ring = disc(0, 0, 46, lit(GREY, 1.3, 0.7), 2.5) + disc(0, 0, 37, lit("#5a5460", 0.8, 1.1), 1.6)
        return ring + text(0, 12, NUMERALS[level - 1], 36, "#c4bec4", font=SERIF)
    return medallion(47, colour) + text(0, 12, NUMERALS[level - 1], 36, font=SERIF) + sparkle(28, -30, 9)


def class_tab(class_id, chosen):
    plate = raised(96, 56, 12, lit(GOLD, 1.5, 0.9) if chosen else lit(WOOD, 1.2, 0.8), INK)
    return plate + at(48, 28, class_badge(class_id), 0.96)


def marks():
    for quality in range(1, len(QUALITY)):
        yield picture(f"mxz_pz{quality}.png", FRAME_SIZE, FRAME_SIZE, quality_frame(quality), density=2)
    for class_id in CLASS_SIGNS:
        yield centred(f"mxz_zy{class_id}.png", 36, 36, at(0, 0, class_badge(class_id), 0.75), density=3)
    for number, state in enumerate(STATES, 1):
        yield centred(f"mxz_s{number}.png", 36, 36, at(0, 0, badge(*state), 0.75), density=3)
    for number, colour in enumerate((GREEN, ORANGE), 1):
        plus = disc(0, 0, 15, lit(colour), 2) + at(0, 0, glyph("plus"), 0.66)
        yield centred(f"mxz_jia{number}.png", 32, 32, plus, density=2)
    yield centred("hero_btn_guanzhu.png", 48, 48, at(0, 0, tokens.heart("#f0608c"), 0.72), density=2)
    yield centred("hero_btn_guanzhu_no.png", 48, 48, at(0, 0, tokens.heart("#d8ccb4"), 0.72), density=2)
    yield centred("hero_gear.png", 20, 20, icon("leather-vest", 0, 0, 20, WOOD, 0, fill=WOOD), density=3)
    yield centred("hero_rename.png", 48, 48, badge("quill-ink", BLUE), density=2)


def sockets():
    yield picture("empty_103.png", FRAME_SIZE, FRAME_SIZE, "", density=1)
    for name in ("lb_txk", "bb_wp", "jn_empty1"):
        yield picture(f"{name}.png", FRAME_SIZE, FRAME_SIZE, socket())
    yield picture("k_tianfu.png", 56, 56, hollow(56, 56, 12, SOCKET, PARCHMENT_EDGE))
    for name in ("jn_empty0", "jn_empty2"):
        yield picture(f"{name}.png", 96, 96, hollow(96, 96, 47, SOCKET, PARCHMENT_EDGE))
    for slot, sign in enumerate(SLOT_SIGNS):
        yield picture(f"hero_slot{slot}.png", FRAME_SIZE, FRAME_SIZE, socket(sign) + rim(1, 1, 101, 101, 14, INK, 1, 2))


def list_controls():
    small = tokens.small_icons()
    for name, token in SORT_TOKENS.items():
        yield tokens.token(f"lb_{name}", 48, small[token])
    yield centred("lb_pz.png", 48, 48, star(0, 2, 23, 12, lit(GOLD, 1.7)), density=2)
    yield centred("lb_qb2.png", 48, 48, badge("three-friends", WOOD), density=2)
    yield centred("UI100113.png", 48, 48, badge("boot-prints", GREEN), density=2)
    yield centred("UI100114.png", 48, 48, badge("tied-scroll", ORANGE), density=2)
    for class_id in FAMILY_COLOURS:
        yield centred(f"nt{20100 + 2 * class_id}.png", 48, 48, class_badge(class_id), density=2)
        yield centred(f"k_zy{class_id}.png", 48, 48, class_badge(class_id), density=2)


def class_skills():
    for level in range(1, len(NUMERALS) + 1):
        yield centred(f"A_{level}_1.png", 104, 104, level_medal(level))
    for number, (base, (building, tab, letter)) in enumerate(HALLS.items(), 1):
        yield picture(f"jnkuang1_{number}.png", 584, 552, training_wall(base, 584, 552))
        hall = at(48, 72, built(plan.BUILDINGS[building].draw), 0.27 if building == 11 else 0.32)
        yield picture(f"s_btn_build{building:02d}.png", 96, 96, hall, density=2)
        for place, class_id in enumerate((base, base * 10 + 1, base * 10 + 2), 1):
            yield picture(f"zy_{tab}{place}.png", 96, 56, class_tab(class_id, True))
            yield picture(f"zy_{tab}{place}_2.png", 96, 56, class_tab(class_id, False))
        for level in range(1, len(NUMERALS) + 1):
            yield centred(f"{letter}_{level}_2.png", 104, 104, level_medal(level, FAMILY_COLOURS[base]))
    yield centred("skill_page_dot.png", 16, 16, disc(0, 0, 6.5, lit(GOLD), 1.5), density=2)
    yield centred("skill_path.png", 48, 44, at(0, 0, arrow(STEEL), 0.9))


def outputs(tables):
    for series in (marks, sockets, list_controls, class_skills):
        yield from series()
    for rank in tables["quality"]:
        yield picture(f"k_di{rank['id']}.png", 232, 384, candidate_card(rank["id"]))
        for language, column in zip(LANGUAGES, ("nameHans", "nameHant", "nameEn")):
            ribbon = rank_ribbon(rank["id"], rank[column])
            yield in_language(language, centred(f"sx_chenghao{rank['id'] - 1}.png", 192, 40, ribbon, density=2))
    yield picture("hero_meadow.png", 376, 280, meadow(376, 280, stage=False))
    yield picture("recruit_meadow.png", 410, 400, meadow(410, 400))
    yield picture("recruit_hall.png", 1560, 720, hiring_hall(1560, 720), density=1.25)
