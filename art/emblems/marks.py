"""The walkers' thought bubbles, the achievements' badges and the formulas' sheets."""
from art.emblems.abilities import ARCANE, FLAME, GUARD, LIFE, MIGHT, field, sign
from art.items import armour, weapons
from art.items.equipment import RUBY, SAPPHIRE
from art.items.parts import Look, wings
from art.kit import tokens
from art.kit.frames import FRAME_SIZE
from art.kit.ornaments import in_corners, scroll_corner
from art.lib.colour import BLUE, CREAM, GOLD, INK, PARCHMENT, QUALITY, RED, STEEL, shade
from art.lib.icons import icon
from art.lib.output import centred
from art.lib.svg import at, ball, box, disc, linear, lit, oval, path, radial, star, stroke, text

ACHIEVEMENTS = {
    1: ("trophy-cup", ARCANE),
    2: ("anvil-impact", FLAME),
    3: ("three-friends", LIFE),
    4: ("knight-banner", GUARD),
    5: ("dungeon-gate", MIGHT),
}


def face(features):
    cheeks = oval(-17, 7, 5, 3.5, "#f5806a", alpha=0.7) + oval(17, 7, 5, 3.5, "#f5806a", alpha=0.7)
    return disc(0, 0, 28, ball("#ffd24a"), 2.8) + cheeks + features


def thoughts():
    """By emoji number, each in a square of 64."""
    things = tokens.small_icons()
    grin = path("M-11 6H11Q10 20 0 20T-11 6Z", "#a8362c", 2.4)
    finery = Look(STEEL, GOLD, RUBY, 4)
    return {
        1: face(stroke("M-17 -3Q-11 -13 -5 -3M5 -3Q11 -13 17 -3", INK, 3.4) + grin),
        2: face(stroke("M-17 -3Q-11 3 -5 -3M5 -3Q11 3 17 -3", INK, 3.4) + oval(0, 14, 4.5, 6, "#a8362c", 2.4))
        + text(22, -12, "Z", 26, "#bcd4ff", 5),
        3: things["attack"],
        4: things["defence"],
        5: things["food"],
        6: icon("beer-stein", 0, 0, 56, "#f0a830"),
        7: things["fatigue"],
        9: tokens.scroll(stroke("M-12 -10H12M-12 -1H12M-12 8H4", INK, 2.6)),
        11: face(star(-11, -6, 10, 4.5, CREAM, 2) + star(11, -6, 10, 4.5, CREAM, 2) + grin),
        13: things["gold"],
        14: at(0, -2, armour.ring(finery), 0.78),
        15: icon("open-book", 0, 0, 58, BLUE),
        16: tokens.chest(),
        17: icon("double-quaver", 0, 0, 52, "#e8609c"),
        18: things["reputation"],
        19: things["magic"],
        21: icon("archery-target", 0, 0, 56, RED),
        22: at(0, 0, weapons.twin("broad")(finery._replace(gem=SAPPHIRE)), 0.76),
        23: at(0, 0, armour.plate(finery), 0.72),
        24: things["diamond"],
        25: things["hp"],
    }


def bubble(thought):
    outline = "M-6 15H-10Q-22 15 -22 3V-13Q-22 -25 -10 -25H10Q22 -25 22 -13V3Q22 15 10 15H6L0 24Z"
    return path(outline, linear("#fff", CREAM, PARCHMENT), 2) + at(0, -5, thought, 0.53)


def achievement_badge(name, colour):
    outline = "M0 -42Q16 -33 33 -34Q38 24 0 44Q-38 24 -33 -34Q-16 -33 0 -42Z"
    shield = path(outline, lit(GOLD, 1.6, 0.75), 2.5) + at(0, 0, path(outline, field(colour), 2), 0.83)
    return wings(22, 2, 1) + shield + at(0, -2, sign(name, colour, 44))


def formula_sheet(colour):
    """A draughtsman's sheet between two rollers, tinted by quality; the product is shown on it."""
    paper = box(-44, -44, 88, 88, 3, radial(CREAM, shade(colour, 1.55), shade(colour, 1.1), radius=0.75), 2.2)
    grid = stroke("".join(f"M{x} -42V42M-42 {x}H42" for x in range(-33, 34, 11)), shade(colour, 0.8), 0.8, 0.3)
    curls = in_corners(-39, -34, 39, 34, at(0, 0, scroll_corner(shade(colour, 0.7)), 0.55))
    rollers = "".join(box(-49, y, 98, 11, 5.5, lit(colour, 1.55, 0.7), 2.2) for y in (-50, 39))
    return paper + grid + curls + rollers


def outputs():
    for number, thought in thoughts().items():
        yield centred(f"emoji{number}.png", 48, 52, bubble(thought), density=2)
    for number, badge in ACHIEVEMENTS.items():
        yield centred(f"ui_chengjiu_tu_{number}.png", 96, 96, achievement_badge(*badge))
    for grade in range(1, len(QUALITY)):
        yield centred(f"pf_{grade}.png", FRAME_SIZE, FRAME_SIZE, formula_sheet(QUALITY[grade]), density=2)
