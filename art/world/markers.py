"""What the player taps on the world map, the mission list, and the emblems of the result screens."""
from art.kit.frames import FRAME_SIZE
from art.kit.ornaments import arrow, medallion, rays, rim, stud
from art.kit.panels import hollow, planks, raised
from art.lib.colour import BLUE, CREAM, GOLD, GREEN, GREY, INK, LEAF, NIGHT, PARCHMENT, PARCHMENT_EDGE, QUALITY, RED
from art.lib.colour import STEEL, TIMBER, WOOD, shade
from art.lib.icons import icon
from art.lib.output import LANGUAGES, centred, in_language, picture
from art.lib.svg import SERIF, at, box, disc, glow, ground_shadow, lit, oval, path, rod, sparkle, star, stroke, text
from art.world.plan import REGIONS

TICK = "M-9 0L-3 7L10 -8"
SIGNS = {
    "": text(0, 10, "!", 30, GOLD, 5, font=SERIF),
    "_2": icon("crossed-swords", 0, 0, 27, RED),
    "_3": rod(TICK, GREEN, 5, 1.6),
}


def pin(grade, sign):
    drop = path("M0 34C-10 20 -24 8 -24 -9A24 24 0 0 1 24 -9C24 8 10 20 0 34Z", lit(QUALITY[grade], 1.4, 0.7), 2.6)
    halo = path("M0 34C-10 20 -24 8 -24 -9A24 24 0 0 1 24 -9C24 8 10 20 0 34Z", CREAM, 7, CREAM)
    return ground_shadow(2, 35, 15, 5) + halo + drop + disc(0, -9, 16.5, lit(CREAM, 1.2, 0.9), 1.6) + at(0, -9, sign)


def stars(grade):
    return "".join(
        star(12 + 24 * i, 13, 11, 5.5, lit(GOLD, 1.7), 1.6)
        if i < grade
        else star(12 + 24 * i, 13, 10, 5, PARCHMENT_EDGE, 0)
        for i in range(5)
    )


def note(main, chosen):
    """A mission's sheet on the board. The main story's is gilded and has a red edge."""
    paper = "#ffe29a" if main else PARCHMENT
    body = raised(256, 94, 10, lit(paper, 1.8 if chosen else 1.4, 0.97), INK)
    body += box(7, 9, 8, 72, 4, lit(RED if main else "#7fa0b8", across=True), 1.2)
    return body + (rim(3, 3, 250, 85, 8, "#f08a1c", 1, 4) if chosen else "")


def board():
    body = planks(264, 664, shade(WOOD, 0.8), 44) + box(6, 540, 252, 116, 12, NIGHT, 0, alpha=0.55)
    return body + box(260, -4, 7, 672, 0, lit(TIMBER, 1.4, 0.7, across=True))


def tab(turn):
    return (
        box(-16, 2, 62, 100, 16, lit(WOOD, 1.3, 0.75), 2.5)
        + stud(22, 16, 4)
        + stud(22, 88, 4)
        + at(22, 52, arrow(), 0.7, turn=turn)
    )


def name_board(region, words):
    tail = path("M-150 -18H-184L-172 4L-184 26H-150Z", shade(region.colour, 0.55))
    return (
        tail
        + at(0, 0, tail, flip=True)
        + box(-160, -30, 320, 54, 10, lit(region.colour, 1.2, 0.7), 2.5)
        + rim(-155, -25, 310, 44, 7, GOLD, 0.8)
        + at(-146, -2, medallion(33, region.colour) + icon(region.sign, 0, -1, 40, CREAM))
        + text(22, 8, words, 29, edge=5, font=SERIF)
    )


def laurel(colour):
    sprig = "".join(
        at(0, 0, at(72, 0, oval(7, 0, 12, 5.5, lit(colour), 1.5), turn=-50), turn=turn) for turn in range(-30, 80, 13)
    )
    return sprig + at(0, 0, sprig, flip=True)


def won():
    glints = sparkle(-104, -34, 13) + sparkle(100, -46, 10) + sparkle(118, 18, 8)
    return (
        glow(0, 0, 200, 84, GOLD, 0.6)
        + rays(84, GOLD)
        + at(0, -6, laurel(LEAF), 0.95)
        + icon("trophy-cup", 0, -4, 108, GOLD, 26)
        + glints
    )


def lost():
    swords = icon("crossed-swords", 0, -4, 150, STEEL, 20)
    return glow(0, 0, 190, 84, "#5a5470", 0.45) + swords + icon("broken-shield", 0, 2, 104, shade(GREY, 1.1), 30)


def outputs():
    for grade in range(1, 6):
        yield picture(f"UI{10007 + grade}.png", 120, 24, stars(grade), density=2)
        for ending, sign in SIGNS.items():
            yield centred(f"UI{10107 + grade}{ending}.png", 60, 82, pin(grade, sign), density=2)
    for name, main in (("UI10014", True), ("UI10016", False)):
        yield picture(f"{name}.png", 256, 94, note(main, False))
        yield picture(f"{name}_2.png", 256, 94, note(main, True))
    for name, colour, texts in (
        ("UI10003", BLUE, ("进行中", "進行中", "Under way")),
        ("UI10003_2", GREEN, ("已完成", "已完成", "Completed")),
    ):
        for language, words in zip(LANGUAGES, texts):
            stamp = box(1, 1, 102, 22, 11, lit(colour, 1.2, 0.75), 1.6) + text(52, 17.5, words, 16, edge=3)
            yield in_language(language, picture(f"{name}.png", 104, 24, stamp, density=2))
    for index, region in enumerate(REGIONS):
        gate = ground_shadow(3, 34, 34, 9) + medallion(38, region.colour) + icon(region.sign, 0, -2, 48, CREAM)
        yield centred(f"map_dungeon{index}.png", 88, 88, gate, density=2)
        for language, words in zip(LANGUAGES, region.names):
            yield in_language(language, centred(f"UI01{index + 1:02d}.png", 376, 76, name_board(region, words)))
    yield centred(
        "map_selected.png", 140, 140, glow(0, 0, 70, 70, "#fff3b0") + rays(70, GOLD) + disc(0, 0, 50, "none", 4, CREAM)
    )
    yield picture("mission_board.png", 268, 664, board())
    yield picture("mission_tab_in.png", 48, 104, tab(180))
    yield picture("mission_tab_out.png", 48, 104, tab(0))
    yield picture(
        "zd_cl.png", 80, 80, at(0, 0, hollow(FRAME_SIZE, FRAME_SIZE, 14, "#d2bb8a", PARCHMENT_EDGE), 80 / FRAME_SIZE)
    )
    yield centred("mission_won.png", 400, 168, won())
    yield centred("mission_lost.png", 400, 168, lost())
