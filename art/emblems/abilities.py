"""Skills are square tiles, talents are round medals, and buffs are small tiles with an arrow."""
from art.kit import tokens
from art.kit.ornaments import arrow, in_corners, rays, rim, stud
from art.lib.colour import GOLD, shade
from art.lib.icons import icon
from art.lib.output import centred
from art.lib.svg import at, box, clipped, disc, faded, lit, radial, star

SIZE = 96
BUFF_SIZE = 40

# The colour of the field says what sort of power it is.
MIGHT, FLAME, FROST, ARCANE, HOLY = "#c8463c", "#e8702a", "#3aa8dc", "#8f55d6", "#e0a830"
LIFE, VENOM, GUARD, SHADE, WIND, WOE = "#48ac58", "#86a82c", "#4478c8", "#5c4c88", "#30ac9c", "#787080"
LOVE = "#dc6494"
BRONZE, SILVER = "#c98a54", "#dbe3ee"

SKILLS = {
    200: ("saber-slash", MIGHT), 210: ("hammer-drop", MIGHT), 220: ("biceps", FLAME),
    300: ("magic-swirl", ARCANE), 310: ("burning-dot", FLAME), 320: ("frozen-arrow", FROST),
    400: ("sunbeams", HOLY), 410: ("healing", LIFE), 420: ("prayer", HOLY),
    500: ("backstab", SHADE), 510: ("quick-slash", WIND), 520: ("dripping-knife", VENOM),
    900: ("broadsword", WOE),
    2100: ("axe-swing", MIGHT), 2110: ("bloody-sword", MIGHT), 2120: ("sword-brandish", FLAME),
    2200: ("cracked-shield", MIGHT), 2210: ("stone-tower", GUARD), 2220: ("templar-shield", GUARD),
    3100: ("snowflake-2", FROST), 3110: ("condor-emblem", FLAME), 3120: ("bright-explosion", FLAME),
    3200: ("rolling-energy", ARCANE), 3210: ("broken-bone", SHADE), 3220: ("heptagram", ARCANE),
    4100: ("sun", HOLY), 4110: ("heart-plus", LIFE), 4120: ("holy-grail", LIFE),
    4200: ("charged-arrow", HOLY), 4210: ("healing-shield", LIFE), 4220: ("compass", ARCANE),
    5100: ("curvy-knife", VENOM), 5110: ("cold-heart", FROST), 5120: ("cloak-dagger", SHADE),
    5200: ("winged-arrow", WIND), 5210: ("hunting-horn", HOLY), 5220: ("wolf-trap", VENOM),
}  # fmt: skip
SKILL_FRAMES = (BRONZE, BRONZE, SILVER, SILVER, GOLD, GOLD)

# By the group that a talent's three levels share.
LEARNED_TALENTS = {
    1: ("weight-lifting-up", LIFE), 2: ("sprout", LIFE), 3: ("heart-wings", LIFE),
    4: ("target-dummy", MIGHT), 5: ("crossed-swords", MIGHT), 6: ("rally-the-troops", MIGHT),
    7: ("spell-book", ARCANE), 8: ("magic-palm", ARCANE), 9: ("crystal-ball", ARCANE),
    10: ("checked-shield", GUARD), 11: ("arrows-shield", GUARD), 12: ("castle", GUARD),
    13: ("magic-shield", WIND), 14: ("shield-reflect", WIND), 15: ("rosa-shield", WIND),
    16: ("health-potion", LOVE), 17: ("prayer", HOLY),
}  # fmt: skip
TALENT_RINGS = (BRONZE, SILVER, GOLD)

BORN_TALENTS = {
    9001: ("book-pile", GUARD), 9002: ("owl", GUARD), 9003: ("snail", WOE),
    9004: ("two-coins", HOLY), 9005: ("coins-pile", HOLY), 9006: ("pay-money", WOE),
    9007: ("hammer-nails", FLAME), 9008: ("pencil-ruler", FLAME), 9009: ("horseshoe", LIFE),
    9010: ("clover", LIFE), 9011: ("broken-pottery", WOE), 9012: ("laurels", HOLY),
    9013: ("meditation", WIND), 9014: ("treasure-map", WIND), 9015: ("shiny-purse", HOLY),
    9016: ("sword-in-stone", ARCANE), 9017: ("direction-signs", WIND), 9018: ("chat-bubble", FROST),
    9019: ("parrot-head", FROST), 9020: ("mute", WOE), 9021: ("candles", HOLY),
    9022: ("church", HOLY), 9023: ("coffin", WOE), 9024: ("ankh", HOLY),
    9025: ("tired-eye", WOE), 9026: ("sheep", GUARD), 9027: ("coffee-cup", GUARD),
    9028: ("swap-bag", HOLY), 9029: ("fleur-de-lys", ARCANE), 9030: ("crown", ARCANE),
    9031: ("bindle", WOE), 9032: ("empty-wood-bucket", WOE), 9033: ("jester-hat", FLAME),
    9034: ("tortoise", WOE), 9101: ("broken-heart", WOE), 9102: ("rooster", FLAME),
    9103: ("sunrise", HOLY), 9901: ("defensive-wall", GUARD), 9902: ("campfire", LIFE),
    9903: ("cannon", ARCANE), 9904: ("shattered-sword", MIGHT), 9905: ("graduate-cap", LOVE),
    9906: ("shield-reflect", WIND), 9907: ("spear-feather", MIGHT), 9908: ("queen-crown", LOVE),
    9909: ("secret-book", ARCANE), 9910: ("cloak-dagger", SHADE), 9911: ("holy-symbol", HOLY),
    9912: ("winged-sword", MIGHT), 9913: ("flying-flag", FLAME), 9914: ("scales", WIND),
    9915: ("frostfire", ARCANE), 9916: ("dream-catcher", ARCANE), 9917: ("third-eye", HOLY),
    9918: ("crowned-heart", LOVE), 9919: ("aura", MIGHT), 9920: ("shining-heart", LOVE),
    9921: ("basket", LIFE), 9922: ("pierced-heart", MIGHT), 9923: ("charm", LOVE),
    9924: ("evil-wings", SHADE), 9925: ("bow-arrow", HOLY), 9926: ("black-hand-shield", SHADE),
    9927: ("crystal-wand", ARCANE), 9928: ("sun-priest", HOLY), 9929: ("cut-diamond", FROST),
    9930: ("big-wave", GUARD), 9931: ("reaper-scythe", SHADE), 9932: ("night-sleep", ARCANE),
    9933: ("hooded-figure", SHADE),
}  # fmt: skip
COMMON_TALENT_GROUP = 999  # anyone may be born with these; the rest belong to special adventurers

# Buff kinds that raise or lower a statistic, and those that are a condition.
STATISTIC_BUFFS = {1: "attack", 2: "magic", 3: "defence", 4: "resist", 5: "recovery"}
CONDITION_BUFFS = {
    6: ("flame", FLAME),
    7: ("snowflake-2", FROST),
    8: ("poison-bottle", VENOM),
    9: ("heart-plus", LIFE),
    10: ("knocked-out-stars", HOLY),
}
# Conditions of one kind whose own picture says more than their kind's.
CONDITION_FACES = {48: ("frozen-block", FROST), 50: ("sleepy", HOLY)}  # frozen; worn out


def field(colour):
    return radial(shade(colour, 1.25), shade(colour, 0.85), shade(colour, 0.48), radius=0.68)


def sign(name, colour, size):
    return icon(name, 0, 0, size, shade(colour, 1.8), 40)


def burst(shape, colour, strength):
    return shape + clipped(shape, faded(strength, rays(56, colour)))


def skill_tile(name, colour, level):
    metal = SKILL_FRAMES[level - 1]
    frame = box(-46, -46, 92, 92, 14, lit(metal, 1.5, 0.72), 2.5) + rim(-43.5, -43.5, 87, 87, 12)
    inside = burst(box(-39, -39, 78, 78, 9, field(colour), 1.6), colour, 0.1 + 0.08 * level)
    studs = in_corners(-46, -46, 46, 46, stud(8, 8, 5, shade(colour, 1.2))) if level % 2 == 0 else ""
    return frame + inside + sign(name, colour, 62) + studs


def talent_medal(name, colour, metal, stars=0):
    ring = star(0, 0, 46.5, 42, lit(metal, 1.55, 0.72), 2.4, tips=16)
    inside = burst(disc(0, 0, 37, field(colour), 1.8), colour, 0.25)
    rank = "".join(star(17 * (index - (stars - 1) / 2), 37, 10, 5, lit(GOLD, 1.7), 1.8) for index in range(stars))
    return ring + inside + sign(name, colour, 54) + rank


def buff_tile(buff):
    def tile(colour):
        return box(-18.5, -18.5, 37, 37, 8, field(colour), 2) + rim(-16.5, -16.5, 33, 33, 6.5)

    if buff["effectKind"] in CONDITION_BUFFS:
        name, colour = CONDITION_FACES.get(buff["id"], CONDITION_BUFFS[buff["effectKind"]])
        return tile(colour) + sign(name, colour, 28)
    raises = buff["effectRate"] > 0
    statistic = at(-2, -2, tokens.small_icons()[STATISTIC_BUFFS[buff["effectKind"]]], 0.46)
    direction = at(10, 9, arrow("#8cf05a" if raises else "#ff6a50"), 0.48, turn=-90 if raises else 90)
    return tile(LIFE if raises else MIGHT) + statistic + direction


def outputs(tables):
    for skill in tables["skill"]:
        if skill["classId"]:
            tile = skill_tile(*SKILLS[skill["id"]], skill["level"])
            yield centred(f"zy_{skill['id'] + skill['level']}.png", SIZE, SIZE, tile)
    for talent in tables["gift"]:
        if level := talent["level"]:
            medal = talent_medal(*LEARNED_TALENTS[talent["group"]], TALENT_RINGS[level - 1], level)
            yield centred(f"jn_{talent['id']}.png", SIZE, SIZE, medal)
        else:
            metal = SILVER if talent["group"] == COMMON_TALENT_GROUP else GOLD
            yield centred(f"{talent['id']}.png", SIZE, SIZE, talent_medal(*BORN_TALENTS[talent["id"]], metal))
    for buff in tables["buff"]:
        yield centred(f"zd_bf{buff['id']}.png", BUFF_SIZE, BUFF_SIZE, buff_tile(buff), density=2)
