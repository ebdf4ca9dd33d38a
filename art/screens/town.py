"""The HUD over the town map: its plates, badges and emblems, and the map's smoke and markers."""
from art.kit.ornaments import medallion, rim, stud
from art.kit.panels import dark, parchment, wooden_frame
from art.kit.tokens import chest, coin, diamond
from art.lib.colour import BLUE, BRASS, CREAM, GOLD, GREEN, GREY, INK, PARCHMENT, PURPLE, RED, STEEL, WOOD, shade
from art.lib.icons import icon
from art.lib.output import centred, picture
from art.lib.svg import at, ball, box, disc, glow, linear, lit, oval, path, sparkle, text

# Name: (icon, its colour, the face behind it).
EMBLEMS = {
    "build": ("hammer-nails", "#f0dcb4", WOOD),
    "craft": ("anvil-impact", STEEL, WOOD),
    "heroes": ("visored-helm", STEEL, WOOD),
    "teams": ("three-friends", GOLD, WOOD),
    "orders": ("wooden-crate", GOLD, WOOD),
    "research": ("bubbling-flask", "#bff0a0", WOOD),
    "skills": ("spell-book", "#c9b0ff", WOOD),
    "missions": ("treasure-map", PARCHMENT, RED),
    "menu": ("hamburger-menu", CREAM, WOOD),
    "summon": ("magic-portal", "#f3d4ff", PURPLE),
    "skins": ("paint-brush", CREAM, "#3f9a8f"),
    "log": ("scroll-quill", PARCHMENT, WOOD),
    "settings": ("cog", STEEL, WOOD),
    "share": ("share", CREAM, BLUE),
    "book": ("open-book", PARCHMENT, "#3f9a8f"),
    "store": ("shop", GOLD, RED),
    "signin": ("calendar", CREAM, GREEN),
    "achievements": ("trophy-cup", GOLD, PURPLE),
    "home": ("exit-door", CREAM, WOOD),
}


def emblem(name, shape, colour, face):
    return centred(f"town_{name}.png", 96, 100, medallion(44, face) + icon(shape, 0, 0, 54, colour), density=2)


def plank(name, width, height, radius):
    body = (
        box(2, 6, width - 4, height - 8, radius, "#000", 0, alpha=0.25)
        + box(2, 2, width - 4, height - 8, radius, lit(WOOD, 1.3, 0.72), 2.5)
        + rim(6, 6, width - 12, height - 16, radius - 4, BRASS, 0.7)
    )
    return picture(name, width, height, body, insets=radius + 6)


def slot_badge(number):
    pennant = path("M-15 -18H15V18L0 10L-15 18Z", lit((RED, GREEN, PURPLE)[number - 1]), 2)
    return centred(f"ui_LV{number}.png", 36, 42, pennant + text(0, 4, "I" * number, 18, CREAM, 3), density=2)


def membership_badge(number, owned):
    """The lasting fountain card, the timed one and the vault; dull until they are bought."""
    if owned:
        face = (PURPLE, BLUE, RED)[number - 1]
        sign = at(0, 0, (diamond(GOLD), diamond(), chest())[number - 1], 0.48)
        body = medallion(21, face) + sign + sparkle(13, -13, 7)
    else:
        shape = ("cut-diamond", "calendar", "locked-chest")[number - 1]
        body = disc(0, 0, 20, "#3a2c26", 2, shade(BRASS, 0.7), 0.85) + icon(shape, 0, 0, 24, GREY, 0)
    return centred(f"VIP_{number}_{2 if owned else 1}.png", 48, 52, body, density=2)


def info_sheet(name, gilded):
    body = wooden_frame(2, 2, 236, 236, 18) + parchment(14, 14, 212, 212, 10)
    if gilded:
        body += rim(8, 8, 224, 224, 14, GOLD, 1, 5) + rim(13, 13, 214, 214, 10, INK, 0.8)
    body += "".join(stud(x, y, 6) for x in (13, 227) for y in (13, 227))
    return picture(name, 240, 240, body, insets=48)


def reward_bubble():
    outline = "M-10 34A35.5 35.5 0 1 1 10 34L0 47Z"
    body = path(outline, linear("#fffdf4", "#ffe7a3"), 2.5) + disc(0, 0, 31, "none", 2, GOLD)
    return centred("town_bubble.png", 80, 100, body, density=2)


def gold_heap(rows):
    body = oval(0, 30, 14 + 10 * rows, 8, INK, alpha=0.25)
    for row in range(rows + 1):
        count = rows + 1 - row
        body += "".join(at((i - (count - 1) / 2) * 20, 20 - row * 14, coin(), 0.52) for i in range(count))
    return centred(f"town_gold{rows}.png", 96, 88, body + sparkle(14, 14 - rows * 14, 8))


def outputs():
    yield from (emblem(name, *look) for name, look in EMBLEMS.items())
    yield from (slot_badge(number) for number in (1, 2, 3))
    yield from (membership_badge(number, owned) for number in (1, 2, 3) for owned in (False, True))
    yield from (gold_heap(rows) for rows in (1, 2, 3))
    yield from (info_sheet("cz_ts.png", False), info_sheet("cz_ts_2.png", True), reward_bubble())
    yield plank("town_plank.png", 160, 76, 16)
    yield centred("town_level.png", 96, 100, medallion(44, BLUE), density=2)
    yield picture("town_plate.png", 96, 30, dark(96, 30, 14, 0.82), insets=(16, 0, 16, 0), density=2)
    yield centred(
        "town_plate_level.png", 36, 36, disc(0, 0, 16, lit(GOLD), 2) + disc(0, 0, 12.5, ball(BLUE), 1), density=2
    )
    yield centred("town_smoke.png", 48, 48, glow(0, 0, 23, 23, "#fff") + disc(0, 0, 13, "#fff", alpha=0.45))
    yield centred("town_glint.png", 32, 32, glow(0, 0, 10, 10, "#fff", 0.7) + sparkle(0, 0, 15))
    yield picture(
        "town_frame.png", 68, 68, box(4, 4, 60, 60, 9, "none", 7.5) + rim(4, 4, 60, 60, 9, BRASS, 1, 4), density=2
    )
