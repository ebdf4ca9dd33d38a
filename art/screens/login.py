"""The title screen's buttons and splash, and the pictures of the save, privacy and transfer screens."""
from art.figures.cast import adventurer
from art.figures.people import person
from art.kit.ornaments import arrow, glyph, medallion
from art.kit.panels import hollow
from art.kit.tokens import chest, shield
from art.lib.colour import BLUE, CREAM, GOLD, GREEN, INK, ORANGE, PARCHMENT, PURPLE, RED, STEEL, WOOD, seeded
from art.lib.icons import icon
from art.lib.output import LANGUAGES, centred, in_language, picture
from art.lib.svg import (
    SERIF,
    at,
    box,
    clipped,
    disc,
    glow,
    linear,
    lit,
    outlined,
    oval,
    path,
    rod,
    sparkle,
    stroke,
    text,
)
from art.title import DAWN, cloud, frond, grove, hill
from art.town import buildings, landmarks, props
from art.town.sprites import built

START = ("开始游戏", "開始遊戲", "Start")
TRANSFER = ("存档迁移", "存檔遷移", "Transfer")
TITLE_BUTTONS = {"settings": "cog", "about": "open-book", "repair": "spanner", "filing": "scroll-unfurled"}
POLICY_EMBLEMS = (
    "checked-shield", "locked-chest", "stone-tower", "hourglass", "key", "two-coins", "id-card",
    "pocket-watch", "cloud-upload", "old-wagon", "shop", "megaphone", "broom",
)  # fmt: skip


def round_button(emblem, pressed=False):
    return medallion(36, WOOD, pressed) + icon(emblem, 0, 2 if pressed else 0, 40, CREAM)


def worded():
    for language, start, transfer in zip(LANGUAGES, START, TRANSFER):
        yield in_language(language, picture("ks_djks.png", 280, 64, text(140, 46, start, 42, edge=7, font=SERIF)))
        for name, pressed in (("ui_cd.png", False), ("ui_cd_2.png", True)):
            body = at(56, 40, round_button("old-wagon", pressed)) + text(56, 95, transfer, 20)
            yield in_language(language, picture(name, 112, 104, body))


def party():
    """Adventurers on either side of the start button."""
    members = ((-310, 190, 3, 1, 0), (-226, 206, 2, 0, 1), (310, 190, 52, 0, 0), (226, 206, 4, 1, 2))
    body = "".join(
        at(380 + x, y, person(adventurer(*look)).pose("standwithweapon"), 1.15, flip=x > 0) for x, y, *look in members
    )
    return picture("login_party.png", 760, 224, body)


def splash():
    rnd = seeded("splash")
    night = box(0, 0, 1560, 720, 0, linear("#1d1a3a", "#2f2a58", "#274a48"), 0)
    night += "".join(
        sparkle(rnd.uniform(0, 1560), rnd.uniform(0, 520), rnd.uniform(3, 9), DAWN, 0.7) for _ in range(60)
    )
    night += "".join(
        at(x, 740, frond(rnd.uniform(110, 190), "#2f6a4c"), flip=x > 780, turn=rnd.uniform(-20, 20))
        for x in range(0, 1560, 60)
    )
    yield picture("splash_bg.png", 1560, 720, night, density=0.75)
    fern = at(30, 124, frond(210, GREEN), turn=18) + at(20, 124, frond(160, "#3f8a52"), turn=48)
    yield centred("splash_crest.png", 440, 320, fern + at(0, 0, fern, flip=True) + at(0, 130, props.lamp(), 4))


def white_cloud():
    puffs = "".join(disc(*puff, "#f4faff") for puff in ((-24, 6, 17), (-4, -8, 24), (22, 4, 19)))
    return outlined(puffs + box(-24, 4, 46, 19, 0, "#f4faff", 0), 2.5) + stroke("M-28 16H26", "#c4dcf0", 5)


def valley():
    """The empty land that waits for a town."""
    frame = box(2, 2, 620, 196, 16, linear("#6fb4ea", DAWN, DAWN), 0)
    view = frame + at(110, 50, cloud(seeded("valley")), 0.4) + at(0, 0, landmarks.mountain_range(1300, 260, False), 0.5)
    view += hill([(-10, 130), (160, 112), (400, 124), (640, 108)], "#8fc257")
    view += grove("valley left", 0, 190, 156, 0.7, 8) + grove("valley right", 450, 620, 156, 0.7, 8)
    view += (
        at(316, 168, built(buildings.town_hall), 0.68) + at(410, 186, props.signpost()) + at(220, 184, props.sheep())
    )
    return picture("archive_valley.png", 624, 200, clipped(frame, view) + box(2, 2, 620, 196, 16, "none", 3))


def save_marks():
    for number, colour in enumerate((RED, BLUE, GREEN), 1):
        badge = at(0, 0, shield(colour, ""), 1.45) + text(0, 10, number, 34, edge=6)
        yield centred(f"ui_cd_q{number}.png", 80, 88, badge)
    lawn = oval(0, 32, 58, 24, lit("#8fc257"), 2)
    yield centred("archive_town.png", 128, 128, lawn + at(2, 34, built(buildings.town_hall), 0.48))
    yield centred("archive_cloud.png", 96, 96, white_cloud())
    yield centred("archive_offline.png", 96, 96, white_cloud() + rod("M-26 28L26 -30", RED, 7, 2))
    yield centred("archive_vip.png", 48, 48, medallion(21, PURPLE) + icon("crown", 0, -1, 26, GOLD))
    yield centred("archive_quill.png", 40, 40, icon("quill-ink", 0, 0, 34, ORANGE))
    sign = path("M0 -52L56 46H-56Z", lit(GOLD), 4) + rod("M0 -18V12", RED, 9, 2) + disc(0, 31, 6.5, RED, 2)
    yield centred("archive_warning.png", 128, 128, sign)
    yield centred("ui_ycd_th1.png", 80, 80, at(0, 0, arrow(), 1.6))
    yield centred("ui_ycd_th2.png", 80, 80, at(0, 0, arrow(), 1.6, flip=True))
    tick_box = at(4, 4, hollow(40, 40, 8, CREAM, INK))
    yield picture("UI20038.png", 48, 48, tick_box)
    yield picture("UI20037.png", 48, 48, tick_box + at(25, 23, glyph("tick", RED, 6.5), 1.15))
    for name, colour, turn in (("out", ORANGE, -90), ("in", GREEN, 90)):
        body = at(0, 24, chest(), 1.9) + at(0, -36, arrow(colour), 1.15, turn=turn)
        yield centred(f"transfer_{name}.png", 128, 128, body)


def identity_card():
    body = box(-58, -40, 116, 80, 10, lit(PARCHMENT), 3) + box(-48, -28, 42, 54, 6, lit(BLUE), 2)
    body += disc(-27, -8, 10, CREAM, 2) + path("M-43 25Q-43 5 -27 5Q-11 5 -11 25Z", CREAM, 2)
    body += stroke("M4 -20H46M4 -4H46M4 12H28", WOOD, 5) + at(40, 32, glyph("tick", GREEN, 7), 1.2)
    return centred("realname_card.png", 128, 128, body)


def outputs():
    yield from worded()
    yield from splash()
    yield from save_marks()
    yield from (party(), valley(), identity_card())
    for name, emblem in TITLE_BUTTONS.items():
        yield centred(f"login_{name}.png", 80, 80, round_button(emblem))
    for number, emblem in enumerate(POLICY_EMBLEMS, 1):
        yield centred(f"p{number:02d}.png", 48, 48, medallion(20, BLUE) + icon(emblem, 0, 0, 24, CREAM))
    dots = "".join(at(0, 0, disc(0, -26, 2.5 + step * 0.6, GOLD, 1.5), turn=step * 40) for step in range(9))
    yield centred("login_spinner.png", 72, 72, dots)
