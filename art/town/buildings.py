"""The thirteen buildings, each with a silhouette of its own, and the cottages and the gate."""
from art.kit.tokens import diamond, shield, sword
from art.lib.colour import BLUE, CREAM, GOLD, RED, STEEL, STONE, TIMBER, WATER, WOOD, shade
from art.lib.icons import icon
from art.lib.iso import iso, on_left, on_right
from art.lib.svg import at, ball, box, disc, glow, ground_shadow, lit, oval, path, polygon, rod, sparkle, star, stroke
from art.town import props
from art.town.facade import (
    LAMPLIGHT,
    STAINED_GLASS,
    arch,
    banner,
    belfry,
    boards,
    clock,
    crest,
    door,
    half_timber,
    hearth,
    lancet,
    masonry,
    rose_window,
    window,
)
from art.town.props import MARBLE

ROYAL = "#3f74c4"
SLATE = "#5f7fa3"
AMBER = "#e08f32"
VIOLET = "#8a5bc5"
JADE = "#3f9a80"
CLAY = "#c4693e"
THATCH = "#d9b254"
SANDSTONE = "#dcc69c"


def row(hanging, xs, *arguments, **options):
    return "".join(hanging(x, *arguments, **options) for x in xs)


def church(site):
    stone, nave, tower = masonry(MARBLE), (-66, -30, 28, 30), (26, -20, 64, 20)
    site.shadow((-66, -30, 64, 26))
    site.house(nave, 0, 52, stone, 42, SLATE, left=row(lancet, (17, 47, 77), 13, 28, STAINED_GLASS))
    for u in (-37, -7):
        site.slab((u, 30, u + 6, 37), 0, 30, MARBLE)
    site.walls(tower, 0, 88, stone, lancet(19, 44, 26, STAINED_GLASS), door(20) + rose_window(20, 62, 11))
    site.slab((23, -23, 67, 23), 88, 92, MARBLE)
    site.walls((28, -18, 62, 18), 92, 128, stone, belfry(17, 3), belfry(18, 3))
    site.hip_roof((28, -18, 62, 18), 128, 78, SLATE, overhang=5)
    site.put(45, 0, 206, rod("M0 0V-20M-6 -13H6", GOLD, 2.6, 1.2))
    for u in (-52, -20, 12):
        site.put(u, 46, 0, props.bush(u, site.winter), 0.7)


def town_hall(site):
    plan, tower = (-66, -40, 66, 34), (-21, 12, 21, 48)
    site.shadow(plan)
    site.walls(plan, 0, 38, masonry(SANDSTONE), row(lancet, (13, 33, 99, 119), 9, 20), row(lancet, (16, 37, 58), 9, 20))
    site.walls(
        (-68, -42, 68, 36),
        38,
        74,
        half_timber(),
        row(window, (14, 36, 100, 122), 10, flowers=True),
        row(window, (14, 39, 64), 10),
    )
    site.hip_roof((-68, -42, 68, 36), 74, 44, ROYAL)
    site.chimney(48, -6, 92, 120, 5)
    site.walls(tower, 0, 76, masonry(SANDSTONE), door(21, 24, 36, ROYAL) + row(banner, (10, 32), 72, RED, 28))
    site.slab((-24, 20, 24, 51), 76, 80, MARBLE)
    site.walls((-19, 14, 19, 48), 80, 132, masonry(SANDSTONE), clock(19, 24, 12), lancet(17, 18, 20))
    site.hip_roof((-19, 12, 19, 48), 132, 50, ROYAL, overhang=6)
    site.flag(0, 30, 180, GOLD)
    site.slab((-20, 48, 20, 62), 0, 3, MARBLE)
    for u in (-54, -34, 36, 58):
        site.put(u, 46, 0, props.bush(u, site.winter), 0.62)


def association(site):
    site.shadow((-62, -42, 54, 42))
    site.walls((-56, -42, 54, 42), 0, 18, masonry())
    site.house(
        (-56, -42, 54, 42),
        18,
        62,
        half_timber(storey=43),
        52,
        RED,
        left=row(window, (44, 68, 94), 12, flowers=True),
        right=row(banner, (12, 72), 40, ROYAL),
    )
    site.add(on_right(54, 42, 0, door(42, 30, 44)))
    site.chimney(20, 12, 96, 122)
    site.put(58, 0, 78, crest("crossed-swords", RED, 19))
    site.tower(-56, 36, 27, 0, 104, front=lancet(-3, 22, 18) + lancet(-3, 66, 18))
    site.cone(-56, 36, 36, 104, 58, RED)
    site.flag(-56, 36, 164, ROYAL)
    site.put(20, 62, 0, props.notice_board())
    site.put(50, 54, 0, props.barrel())


def plaza(site):
    water = lit("#cfe9f5" if site.winter else WATER, 0.85, 1.35)
    site.add(ground_shadow(10, 4, 66, 30))
    for radius, z0, z1 in ((56, 0, 13), (7, 13, 44), (29, 44, 50), (4, 50, 72), (15, 72, 76)):
        site.tower(0, 0, radius, z0, z1, MARBLE)
        if radius > 10:
            site.put(
                0,
                0,
                z1,
                oval(0, 0, radius * 0.84, radius * 0.39, water, 1.2)
                + oval(0, 1, radius * 0.55, radius * 0.24, "none", 1.2, "#fff", 0.6),
            )
    jets = "".join(
        f"M{side * 12} -73Q{side * 21} -72 {side * 20} -50M{side * 26} -46Q{side * 38} -44 {side * 37} -12M{side * 10} -37Q{side * 15} -30 {side * 14} -2"
        for side in (-1, 1)
    )
    site.add(stroke(jets, "#8fd8f5", 4.5, 0.7) + stroke(jets, "#fff", 1.8, 0.9))
    site.add("".join(oval(x, y, 6, 2.4, "#fff", alpha=0.85) for x, y in ((-37, -11), (37, -11), (-14, -1), (14, -1))))
    site.put(0, 0, 92, glow(0, 0, 30, 30, "#bff2ff", 0.8) + at(0, 0, diamond(), 0.5))
    site.put(-8, 76, 0, props.bench())
    site.add(at(84, 30, props.bench(), flip=True))


def hotel(site):
    site.shadow((-66, -36, 66, 40))
    site.walls(
        (-62, -34, 62, 30), 0, 38, masonry("#c9b499"), window(18, 12, JADE) + door(48), row(window, (18, 46), 12, JADE)
    )
    site.house(
        (-66, -37, 66, 33),
        38,
        74,
        half_timber(),
        42,
        AMBER,
        left=row(window, (14, 40, 62), 10, flowers=True),
        right=row(window, (21, 49), 10, flowers=True) + window(35, 44),
    )
    site.chimney(-44, 6, 104, 128)
    site.awning(-32, 4, 32, 44, RED, 15)
    site.walls((12, 24, 56, 50), 0, 38, masonry("#c9b499"), lancet(22, 8, 22, width=22))
    site.house(
        (9, 14, 59, 53),
        38,
        82,
        half_timber(),
        32,
        AMBER,
        "left",
        row(window, (14, 36), 11, flowers=True) + window(25, 44),
        overhang=5,
    )
    site.put(-66, 36, 66, rod("M0 0L-26 10M-17 7V14", TIMBER, 2.4, 1.1) + at(-17, 28, crest("beer-stein", AMBER)))
    for u, v in ((70, 28), (72, 10)):
        site.put(u, v, 0, props.barrel())


def weapon_shop(site):
    stone = masonry("#9c9aa6")
    site.shadow((-50, -36, 44, 52))
    site.house(
        (-48, -36, 44, 30),
        0,
        50,
        stone,
        38,
        "#56607a",
        left=window(76, 18),
        right=door(33, 24, 35) + row(lancet, (8, 58), 16, 16, width=6),
    )
    site.put(48, -3, 62, crest("broadsword", RED))
    site.walls((-44, 22, 4, 50), 0, 44, masonry("#b5705a", 11, 6), hearth(24))
    site.hip_roof((-44, 18, 4, 50), 44, 16, "#b5705a", inset=10, overhang=2)
    site.chimney(-20, 33, 58, 128, 10, "#b5705a")
    site.put(-20, 33, 135, glow(0, 0, 18, 12, "#ff9a3a", 0.8))
    site.put(2, 70, 0, props.anvil())
    site.put(44, 52, 0, at(0, -36, sword(), 1.05, turn=135) + props.rock(1, site.winter))


def armour_shop(site):
    site.put(-92, 20, 0, props.rose_arch(site.winter) + at(0, -58, shield(BLUE, sparkle(0, 0, 14)), 0.4))
    site.shadow((-40, -34, 62, 34))
    site.tower(-10, 0, 48, 0, 54, front=at(-20, -3, door(0)) + lancet(14, 20, 18))
    visor = path("M-34 -12Q-8 4 26 -6L25 -20Q-8 -12 -32 -26Z", lit("#4c5468"), 1.6) + stroke(
        "M-22 -19v11M-11 -15v11M1 -14v11M13 -15v10", STEEL, 2.6
    )
    site.dome(-10, 0, 50, 54, 54, "#b9c8da")
    site.put(-10, 0, 44, visor)
    site.put(
        -10,
        0,
        106,
        path("M-3 0Q-8 -26 18 -26Q42 -24 44 2Q34 -10 26 -8Q26 -2 20 0Q14 -12 4 0Z", lit(RED), 1.8)
        + disc(0, 0, 5, ball(GOLD), 1.5),
    )
    site.house(
        (24, -24, 72, 18),
        0,
        36,
        half_timber(),
        24,
        JADE,
        left=box(10, -24, 30, 15, 1, LAMPLIGHT, 1.5),
        right=at(21, -24, shield(BLUE, sparkle(0, 0, 14)), 0.5),
        overhang=5,
    )
    site.awning(28, 70, 20, 32, JADE, 14)
    site.put(30, 52, 0, props.armour_stand())
    site.put(58, 50, 0, props.armour_stand(GOLD))


def jewellery_shop(site):
    plan = (-44, -32, 44, 32)
    showcase = box(46, -27, 36, 19, 2, lit("#9fe0f5"), 1.6) + "".join(
        at(x, -16, diamond(gem), 0.17) for x, gem in ((53, RED), (64, GOLD), (75, VIOLET))
    )
    site.shadow(plan)
    site.walls(
        plan,
        0,
        72,
        masonry("#f0d9d4"),
        door(22, colour=VIOLET) + showcase + row(lancet, (18, 44, 70), 46, 17),
        row(lancet, (18, 46), 46, 17) + row(lancet, (18, 46), 12, 20),
    )
    site.awning(-2, 42, 32, 41, VIOLET, 14)
    site.hip_roof(plan, 72, 34, VIOLET, inset=20, overhang=5)
    site.add(on_left(0, 30, 80, disc(0, -8, 8, lit(GOLD), 1.5) + disc(0, -8, 5, LAMPLIGHT, 1)))
    site.put(
        0,
        0,
        124,
        glow(0, -18, 44, 44, "#fff", 0.6)
        + disc(0, 0, 14, "none", 9)
        + disc(0, 0, 14, "none", 5.5, GOLD)
        + at(0, -25, diamond("#f56aa8"), 0.68)
        + sparkle(26, -38, 7)
        + sparkle(-26, -14, 5),
    )
    for u in (-44, 46):
        site.put(u, 42, 0, props.bush(u + 1, site.winter), 0.6)


SAIL_HUB = (-78, -132)


def workshop(site):
    site.shadow((-70, -34, 58, 44))
    site.tower(-48, 24, 34, 0, 56, SANDSTONE, lancet(-8, 18, 18))
    site.tower(-48, 24, 29, 56, 118, "#efe3c8")
    site.cone(-48, 24, 38, 118, 42, CLAY)
    site.house(
        (-16, -36, 58, 32),
        0,
        46,
        boards("#b9854c"),
        34,
        JADE,
        left=row(window, (28, 56), 14, RED),
        right=door(34, 32, 38),
    )
    site.chimney(34, 8, 66, 96, 5)
    site.put(62, -2, 58, icon("cog", 0, 0, 34, GOLD))
    site.put(14, 54, 0, props.logs())
    site.put(54, 46, 0, props.crate())


def sails():
    sail = (
        box(2, -66, 19, 50, 1, lit(CREAM, 1, 0.88), 1.5)
        + stroke("M11.5 -66V-16M2 -56H21M2 -46H21M2 -36H21M2 -26H21", WOOD, 1)
        + rod("M0 0V-68", WOOD, 3, 1.3)
    )
    return "".join(at(0, 0, sail, turn=turn) for turn in range(25, 385, 90)) + disc(0, 0, 6, ball(GOLD), 1.8)


def honour_hall(site):
    site.shadow((-76, -54, 76, 54), 22)
    site.steps((-78, -56, 80, 56), 3)
    site.walls(
        (-62, -40, 30, 40), 12, 80, masonry(MARBLE), row(banner, (16, 46, 76), 58, RED, 42), door(40, 28, 42, GOLD)
    )
    site.slab((-66, -44, 34, 44), 80, 87, MARBLE)
    site.tower(-20, 0, 42, 87, 110, MARBLE, row(lancet, (-22, 22), 8, 13, width=7) + lancet(0, 4, 13, width=7))
    site.dome(-20, 0, 44, 110, 50, GOLD)
    site.put(-20, 0, 176, icon("trophy-cup", 0, 0, 38, GOLD))
    column = (
        box(-5, -52, 10, 52, 1, lit(MARBLE, 1.6, 0.7, across=True), 1.4)
        + box(-7, -4, 14, 5, 1, MARBLE, 1.3)
        + box(-7, -55, 14, 5, 1, GOLD, 1.3)
    )
    for v in (-36, -14, 14, 36):
        site.put(60, v, 12, column)
    site.house(
        (30, -40, 64, 40), 66, 74, masonry(MARBLE), 24, RED, right=icon("laurels", 40, -15, 22, GOLD), overhang=4
    )


def crystal(colour):
    return (
        glow(0, 0, 22, 26, colour, 0.7)
        + polygon([(0, -15), (7, -2), (0, 14), (-7, -2)], lit(colour, 1.7, 0.8, across=True), 1.5)
        + stroke("M0 -14V13", "#fff", 1, 0.7)
    )


def magic_guild(site):
    stone, night = "#b4aed0", "#5a4fc0"
    site.shadow((-36, -40, 46, 36))
    site.tower(26, -34, 22, 0, 96, stone, lancet(4, 62, 17, STAINED_GLASS))
    site.cone(26, -34, 29, 96, 52, night)
    site.tower(0, 0, 48, 0, 58, stone, at(-22, -3, door(0, colour=night)) + lancet(18, 20, 22, STAINED_GLASS))
    site.battlements(0, 0, 51, 56, stone)
    site.tower(0, 0, 30, 66, 140, stone, lancet(-4, 16, 22, STAINED_GLASS) + rose_window(-4, 54, 7))
    site.cone(0, 0, 44, 140, 88, night)
    site.put(0, 0, 246, glow(0, 0, 24, 24, "#ffe98a", 0.8) + star(0, 0, 12, 5.5, lit(GOLD, 1.7), 1.6))
    for x, y, colour in ((-62, -112, "#6fe0ff"), (-80, -52, "#f08ae8"), (92, -30, "#6fe0ff")):
        site.add(at(x, y, crystal(colour)))


def abbey(site):
    stone = masonry(SANDSTONE)
    site.shadow((-74, -40, 58, 62))
    site.tower(-52, -8, 25, 0, 122, SANDSTONE, belfry(-2, 88))
    site.dome(-52, -8, 28, 122, 36, JADE)
    site.put(-52, -8, 157, rod("M0 0V-16M-5 -10H5", GOLD, 2.2, 1.1))
    site.house(
        (-36, -38, 58, 26),
        0,
        66,
        stone,
        32,
        CLAY,
        left=row(lancet, (16, 37, 58, 79), 46, 11, width=7),
        right=door(32, 24, 35) + rose_window(32, 62, 12),
    )
    site.walls(
        (-72, 26, 46, 58),
        0,
        32,
        stone,
        row(arch, range(13, 118, 23), 0, 15, 23, lit("#5a4658", 0.7, 1.3)),
        arch(16, 0, 16, 24, "#5a4658"),
    )
    site.hip_roof((-72, 26, 46, 58), 32, 17, CLAY, overhang=4)
    for u in (-50, 10):
        site.put(u, 78, 0, props.flower_bed(u, site.winter), 0.7)


def skill_union(site):
    lacquer = boards("#c0523c")
    site.shadow((-52, -46, 52, 46))
    site.steps((-56, -50, 56, 52), 2)
    site.walls(
        (-44, -38, 44, 38),
        8,
        52,
        half_timber(storey=43),
        door(44, 26, 32, RED) + row(window, (15, 73), 12),
        row(window, (14, 38, 62), 12),
    )
    site.hip_roof((-44, -38, 44, 38), 52, 20, JADE, inset=26, overhang=12)
    site.walls((-30, -24, 30, 24), 72, 104, lacquer, row(window, (12, 48), 6), row(window, (14, 34), 6))
    site.hip_roof((-30, -24, 30, 24), 104, 17, JADE, inset=23, overhang=11)
    site.walls((-17, -13, 17, 13), 121, 146, lacquer, window(17, 3), window(13, 3))
    site.hip_roof((-15, -15, 15, 15), 146, 32, JADE, overhang=12)
    site.put(
        0, 0, 178, rod("M0 0V-18", GOLD, 2, 1) + disc(0, -6, 4.5, ball(GOLD), 1.3) + disc(0, -15, 3, ball(GOLD), 1.2)
    )
    site.put(0, 32, 84, crest("open-book", RED, 14))
    site.put(76, 8, 0, props.target())
    site.put(74, -26, 0, props.target(), 0.9)


def cottage(site, style):
    roof, material, gable = (
        (THATCH, half_timber(), "right"),
        (CLAY, masonry(SANDSTONE), "left"),
        (SLATE, half_timber("#f5d9c8"), "left"),
        ("#7a9a48", boards("#c8985a"), "right"),
    )[style % 4]
    plan = (-28, -22, 28, 22) if gable == "right" else (-23, -27, 23, 27)
    site.shadow(plan, 20)
    site.house(
        plan,
        0,
        34,
        material,
        28,
        roof,
        gable,
        door(14, 14, 24) + window(36, 9, flowers=True),
        window(24, 10, JADE),
        overhang=5,
    )
    site.chimney(*((-14, 6) if gable == "right" else (7, -12)), 50, 68, 4)


def gate_tower(site, u):
    site.add(at(*iso(u, 0), ground_shadow(14, 2, 34, 14)))
    site.tower(u, 0, 24, 0, 84, front=lancet(-3, 56, 14, width=6) + banner(-3, 46, RED))
    site.cone(u, 0, 32, 84, 44, ROYAL)
    site.flag(u, 0, 130, RED)


def gate_arch(site):
    """The span over the road, which walkers pass beneath."""
    span = path("M0 0V-76H76V0H68V-32A30 28 0 0 0 8 -32V0Z", lit(STONE, 1.25, 0.9)) + stroke(
        "M5 -32A33 31 0 0 1 71 -32", shade(STONE, 0.6), 6, extra='stroke-dasharray="1 9" stroke-linecap="butt"'
    )
    site.add(on_left(-38, 9, 0, span))
    site.slab((-38, -9, 38, 9), 76, 79)
    for u in range(-30, 34, 16):
        site.slab((u, 4, u + 9, 9), 79, 87)
    site.put(0, 10, 68, shield(RED, icon("fern", 0, 0, 30, GOLD)), 0.42)
