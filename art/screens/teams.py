"""The team editor's yard, badges and buttons, and the rows of the dispatch dialog."""
from art.kit import tokens
from art.kit.ornaments import arrow, rays, rim
from art.kit.panels import planks, raised
from art.lib.colour import BLUE, CREAM, GOLD, GRASS, GREEN, INK, ORANGE, PARCHMENT_DARK, PARCHMENT_EDGE
from art.lib.colour import PURPLE, QUALITY, RED, STONE, TIMBER, WOOD, seeded, shade, vary
from art.lib.icons import icon
from art.lib.output import LANGUAGES, centred, in_language, picture
from art.lib.svg import at, box, disc, faded, glow, ground_shadow, linear, lit, oval, path, star, text
from art.screens.heroes import FAMILY_COLOURS, STATES, badge, class_badge
from art.town import landmarks, props

TEAM_COLOURS = (RED, BLUE, GREEN, ORANGE, PURPLE, "#2fa6a0", "#d8629a", "#7a6a58", "#5560c8", "#a0a030")
HEART = "#f0608c"


def yard(width, height):
    """The muster yard inside the town wall."""
    rnd, top, foot = seeded("yard"), 232, 340
    body = box(0, 0, width, foot, 0, linear("#5fb0e4", "#bfe4f2", "#f4f0d4"), 0)
    for x in range(40, width + 100, 190):
        body += at(x, top + 20, landmarks.mountain(x, 190, rnd.uniform(110, 170), "#9db4cc", "#8098b4"))
    for x in range(0, width, 46):
        body += at(x, top + rnd.uniform(24, 44), rnd.choice((props.pine, props.tree))(x), 1.05)
    body += box(-4, top + 16, width + 8, foot - top, 0, shade(STONE, 0.6))
    for x in range(0, width, 96):
        body += box(x, top - 8, 56, 28, 3, lit(vary(STONE, rnd)))
    for row in range(4):
        for x in range(-32 * (row % 2), width, 64):
            body += box(x + 1, top + 18 + row * 24, 62, 22, 4, vary(STONE, rnd, 0.1), 0)
    for x in range(12, width, 256):
        cloth = path("M-20 0H20V70L0 56L-20 70Z", lit(RED)) + star(0, 28, 12, 5, GOLD, 1.4)
        body += at(x, top + 16, cloth)
    body += box(-4, foot, width + 8, height, 0, lit(GRASS, 0.85, 1.1))
    body += box(-4, foot + 30, width + 8, height, 0, "#a8957a", 2, shade(GRASS, 0.6))
    for row in range(12):
        for x in range(-24 * (row % 2), width + 40, 48):
            body += oval(x + rnd.uniform(-3, 3), foot + 42 + row * 18, 22, 7.5, vary("#cdbb9c", rnd, 0.09))
    furniture = (props.target, props.barrel, props.armour_stand, props.haystack, props.crate, props.anvil, props.target)
    for x, prop in zip(range(140, width, 256), furniture):
        body += at(x, foot + 20, prop(), 1.6)
    return body + box(0, 0, width, height, 0, "#2a1a42", 0, alpha=0.16)


def table(width, height):
    edge = box(-4, 4, width + 8, 10, 0, lit(TIMBER, 1.5, 0.8))
    return at(0, 10, planks(width, height - 10, shade(WOOD, 0.85), 42)) + edge


def plinth():
    return (
        ground_shadow(6, 14, 102, 24)
        + path("M-88 -6V8A88 22 0 0 0 88 8V-6Z", lit(STONE, 1.1, 0.65, across=True))
        + oval(0, -6, 88, 22, lit("#e4dccb", 1.3, 0.9), 2)
        + oval(0, -6, 72, 16, "none", 1.5, STONE)
    )


def face(width, height, colour, sign=""):
    """A button that code swaps for another. Its words come from a caption."""
    return (
        box(2, 8, width - 4, height - 10, 14, shade(colour, 0.55), 2.5)
        + box(2, 2, width - 4, height - 10, 14, lit(colour, 1.25, 0.85), 2.5)
        + box(10, 7, width - 20, 14, 7, "#fff", 0, alpha=0.25)
        + at(34, height / 2 - 3, sign)
    )


def formation(line):
    """Three ranks, the front on the right, with one of them lit."""
    return "".join(
        disc(13 - 13 * rank, y, 5.5, lit(GOLD, 1.7) if rank == line else shade(GREEN, 0.55), 1.4)
        for rank in range(3)
        for y in (-13, 0, 13)
    )


def plate(width, height, chosen):
    if not chosen:
        return raised(width, height, 14, lit(PARCHMENT_DARK, 1.3, 0.98), PARCHMENT_EDGE)
    return raised(width, height, 14, lit("#ffeaa6", 1.6, 0.98), "#b86a14", 3) + rim(
        5, 5, width - 10, height - 13, 10, GOLD, 1, 2.5
    )


def notice(colour, sign, words):
    """What keeps a team at home or away, on a pill 184 by 40."""
    return (
        box(2, 3, 180, 34, 17, lit(colour, 1.2, 0.7))
        + icon(sign, 22, 20, 24, CREAM)
        + text(106, 26.5, words, 18, edge=3.5)
    )


def notices():
    away = {
        "UI10004": (RED, "crossed-swords", ("任务中", "任務中", "On a mission")),
        "ui_gj_yzz": (BLUE, "compass", ("远征中", "遠征中", "On expedition")),
        "team_locked": ("#7c7268", "padlock", ("尚未开放", "尚未開放", "Locked")),
    }
    for level in range(2, 11):
        words = (f"市政厅{level}级开放", f"市政廳{level}級開放", f"Town hall Lv {level}")
        away[f"UI{10027 + level}"] = ("#7c7268", "padlock", words)
    for name, (colour, sign, texts) in away.items():
        for language, words in zip(LANGUAGES, texts):
            yield in_language(language, picture(f"{name}.png", 184, 40, notice(colour, sign, words)))


def action_faces():
    signs = {20308 + line: (GREEN, formation(line)) for line in range(3)}
    for number, colour, sign in (
        (20311, ORANGE, "hunting-horn"),
        (20312, PURPLE, "ankh"),
        (20313, BLUE, "ringing-bell"),
        (20320, RED, "exit-door"),
    ):
        signs[number] = (colour, icon(sign, 0, 0, 36, CREAM))
    for number, (colour, sign) in signs.items():
        yield picture(f"nt{number}.png", 336, 68, face(336, 68, colour, sign))


def card_marks():
    for number, state in zip((20302, 20300, 20301), STATES):
        yield centred(f"nt{number}.png", 48, 48, badge(*state), density=2)
    for team, colour in enumerate(TEAM_COLOURS):
        shield = path("M-21 -25H21V4Q21 18 0 27Q-21 18 -21 4Z", lit(GOLD, 1.6, 0.7), 2.2)
        shield += path("M-16 -20H16V3Q16 14 0 21Q-16 14 -16 3Z", lit(colour), 1.2) + text(0, 8, team + 1, 26)
        yield centred(f"nt{20321 + team}.png", 48, 58, shield, density=2)
    for quality in range(1, 6):
        colour = shade(QUALITY[quality], 1.4)
        halo = faded(0.4 + 0.12 * quality, rays(200, colour)) + glow(0, 0, 170, 190, colour, 0.8)
        yield centred(f"nt{20314 + quality}.png", 400, 400, halo, density=1)


def filter_marks():
    for chosen in (False, True):
        yield picture(f"nt{20100 + chosen}.png", 184, 56, plate(184, 56, chosen), 18)
        for quality in range(1, 6):
            gem = star(0, 2, 23, 13, lit(QUALITY[quality], 1.6 if chosen else 1.3)) + text(0, 9, quality, 20)
            yield centred(
                f"nt{20110 + 2 * quality + chosen}.png", 48, 48, (glow(0, 0, 24, 24, GOLD) if chosen else "") + gem
            )
        heart = at(0, 0, tokens.heart(HEART if chosen else "#d8ccb4"), 0.72)
        yield centred(f"nt_{20203 + chosen}.png", 48, 48, heart, density=2)
        yield picture(
            f"nt_{20201 + chosen}.png", 208, 52, face(208, 52, GREEN if chosen else WOOD, at(-4, 0, heart, 0.7))
        )
    for class_id in FAMILY_COLOURS:
        yield centred(
            f"nt{20101 + 2 * class_id}.png",
            48,
            48,
            class_badge(class_id) + disc(0, 0, 20.5, "none", 2.5, CREAM),
            density=2,
        )
    for name, turn in (("nt20129", -90), ("nt20130", 90)):
        yield centred(f"{name}.png", 48, 48, at(0, 0, arrow(CREAM), turn=turn))


def outputs():
    for series in (notices, action_faces, card_marks, filter_marks):
        yield from series()
    for plain, chosen in (("UI20083", "UI20084"), ("UI10006", "UI10015")):
        yield picture(f"{plain}.png", 160, 96, plate(160, 96, False), 24)
        yield picture(f"{chosen}.png", 160, 96, plate(160, 96, True), 24)
    yield picture("team_yard.png", 1560, 720, yard(1560, 720), density=1.25)
    yield picture("team_table.png", 1280, 216, table(1280, 216))
    yield centred("team_plinth.png", 220, 80, plinth())
    yield centred("team_vacancy.png", 56, 56, icon("person", 0, 0, 52, INK, 0, fill=PARCHMENT_EDGE))
    yield centred("loot_glow.png", 700, 220, glow(0, 0, 350, 110, GOLD, 0.55), density=0.5)
