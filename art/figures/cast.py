"""Who is who: the classes, the special adventurers, the visitors and the keepers."""
from dataclasses import replace

from art.figures.pen import IVORY, STEEL, WHITE, ball, gem, glow, line, puffs, put, shape, star, tube
from art.figures.people import Look
from art.figures.weapons import GRADES, hammer, shield
from art.lib.colour import GOLD

BLOND, BROWN, BLACK, GINGER, SILVER = "#efc05a", "#8f5532", "#3f3850", "#d9663a", "#e6e2f0"
PINK, AZURE, MINT, VIOLET, CRIMSON = "#f59ab8", "#5f8fe0", "#7fd0b0", "#9a72d6", "#c23a48"
FAIR, TAN, DARK, PALE = "#ffd9b3", "#eebb8a", "#c48a5c", "#f6e6e0"
RED, BLUE, GREEN, PURPLE, TEAL, NIGHT = "#c8503c", "#3f74b8", "#4f9a45", "#7c4fb0", "#2f9490", "#403a58"
AMBER, ROSE, SNOW, OLIVE, BLACK_STEEL = "#d98a34", "#dd6a8c", "#f4efe2", "#7c8a3c", "#5d5873"

# Class id: what every member wears, and the colours of its three looks.
_CLASSES = {
    1: (Look("tunic", weapon="sword", trim=IVORY), ("#b9814a", "#6f9a52", "#5f8cb0")),
    2: (Look("plate", hat="headband", weapon="sword", offhand="buckler"), (RED, BLUE, AMBER)),
    3: (Look("robe", hat="wizard", weapon="staff"), ("#5a62c4", "#b04a5a", TEAL)),
    4: (Look("vestment", hat="biretta", weapon="sceptre"), ("#5f9fd6", "#62a86a", ROSE)),
    5: (Look("leather", hat="bandana", weapon="dagger", trim=IVORY, extras=("scarf",)), ("#3f8a6a", "#b8483f",
        "#7a62a8")),
    21: (Look("plate", hat="horned", metal="#c9975c", weapon="greatsword", mood="stern", extras=("fur",)), ("#a83a32",
         "#56637f", "#55703c")),
    22: (Look("plate", hat="plumed", weapon="sword", offhand="shield", cape="own"), (BLUE, RED, TEAL)),
    31: (Look("robe", hat="starry", weapon="staff", cape="own", extras=("fur",)), (PURPLE, "#2f4690", "#a82f3f")),
    32: (Look("robe", hat="turban", weapon="moonstaff", cape="own", extras=("glasses",)), ("#3aa39a", "#e0a040",
         "#8f86d9")),
    41: (Look("vestment", hat="mitre", weapon="sceptre", cape="own"), (RED, PURPLE, BLUE)),
    42: (Look("vestment", hat="hood", weapon="moonstaff", cape="own", extras=("halo",)), ("#8fc4e8", "#c9aef0",
         "#f0d48a")),
    51: (Look("leather", hat="hood", weapon="dagger", offhand="dagger", trim="#e8604f", mood="stern", extras=("mask",
         "scarf")), (NIGHT, "#6e2f3f", "#2f4a66")),
    52: (Look("leather", hat="cap", weapon="bow", trim="#f0705a", cape="own", extras=("elf",)), (GREEN, "#b5762f",
         "#3a8a9a")),
}
# By gender: hair styles of the three looks. Colours shift with the class so that a crowd is mixed.
_HAIRDOS = (("tousled", "spiky", "swept"), ("ponytail", "long", "twintails"))
_HAIRS = ((BROWN, BLOND, BLACK, GINGER, SILVER), (GINGER, BLOND, BLACK, PINK, SILVER, BROWN, AZURE))
_EYES = ("#4f9bd9", "#55b06a", "#c9853a")


def adventurer(class_id, gender, variant):
    base, colours = _CLASSES[class_id]
    colour, hairs = colours[variant], _HAIRS[gender]
    look = replace(base, coat=colour, hat_colour=colour, cape=base.cape and colour, female=gender == 1,
                   hairdo=_HAIRDOS[gender][variant], hair=hairs[(class_id - 1 + variant) % len(hairs)],
                   eyes=_EYES[variant],
                   skin=(FAIR, FAIR, TAN, FAIR, DARK)[(class_id + variant * 2 + gender) % 5])
    if look.hat == "biretta" and look.female:
        return replace(look, hat="veil")
    if look.hat == "mitre":
        return replace(look, hat_colour=SNOW)
    if class_id == 1:
        return replace(look, hat=("", "goggles", "coif")[variant], mood=("merry", "calm", "calm")[variant])
    if class_id == 31 and not look.female and variant == 0:
        return replace(look, hair=SILVER, extras=look.extras + ("beard",))
    return look


def _he(garb, coat, hat, hairdo, hair, weapon, extras="", **more):
    return Look(garb, coat, hat=hat, hairdo=hairdo, hair=hair, weapon=weapon, extras=tuple(extras.split()),
                **{"hat_colour": coat} | more)


def _she(*arguments, **more):
    return _he(*arguments, female=True, **more)


# The epic ones, from 101 on, have wings, horns or haloes.
SPECIALS = {
    1: _he("plate", BLUE, "circlet", "swept", BLOND, "sword", "fur", offhand="shield", cape=RED, metal="#f0d68a"),
    2: _she("dress", ROSE, "bow", "curls", BLOND, "sceptre", "glasses", mood="merry", hat_colour=RED),
    3: _he("robe", "#d9482f", "goggles", "spiky", GINGER, "staff", cape=NIGHT, mood="merry", eyes=AMBER),
    4: _he("leather", OLIVE, "headband", "ponytail", SILVER, "bow", "beast fur", skin=TAN, eyes=GOLD),
    5: _he("leather", "#4a5a9a", "", "swept", SILVER, "dagger", "scarf scar", offhand="dagger", hat_colour=CRIMSON,
           mood="stern", eyes=CRIMSON),
    6: _he("bare", NIGHT, "headband", "spiky", BLACK, "axe", "beast scar", skin=TAN, hat_colour=RED, mood="stern",
           eyes=GOLD),
    7: _he("plate", TEAL, "winged", "ponytail", BLACK, "spear", cape=SNOW, metal="#eef2f8"),
    8: _she("plate", PURPLE, "crown", "long", BLOND, "sword", "fur", offhand="shield", cape=PURPLE),
    9: _she("dress", NIGHT, "starry", "sleek", VIOLET, "moonstaff", cape=PURPLE, skin=PALE, eyes="#e07bff"),
    10: _she("leather", "#5a2f4a", "circlet", "ponytail", CRIMSON, "dagger", "mask scarf elf", offhand="dagger",
             skin=DARK, mood="stern", eyes=GOLD),
    11: _he("vestment", TEAL, "circlet", "long", AZURE, "sceptre", "glasses", cape=TEAL),
    12: _she("plate", RED, "winged", "braid", GINGER, "greatsword", cape=RED, metal="#f0d68a", eyes=GREEN),
    13: _he("robe", "#58a8d9", "coif", "tousled", BLOND, "moonstaff", "scarf", hat_colour=SNOW, mood="merry"),
    14: _she("leather", TEAL, "flowers", "braid", MINT, "bow", "elf", cape=SNOW, hat_colour=PINK, eyes=GREEN),
    15: _he("robe", "#b5762f", "crown", "long", SILVER, "staff", "beard", cape=TEAL, hat_colour=AZURE),
    16: _she("dress", "#8f86d9", "wizard", "twintails", PINK, "moonstaff", mood="merry", trim=SNOW, eyes=VIOLET),
    17: _she("vestment", CRIMSON, "bow", "sleek", BLACK, "sceptre", cape=SNOW, eyes=CRIMSON),
    101: _she("plate", AZURE, "winged", "long", BLOND, "spear", "wings", offhand="shield", metal="#f4f0ff"),
    102: _he("bare", "#a83a32", "horned", "long", GINGER, "axe", "beard fur patch", cape="#a83a32", hat_colour=GOLD,
             skin=TAN, mood="stern"),
    103: _he("plate", PURPLE, "", "swept", SILVER, "sword", "horns batwings", offhand="shield", metal=BLACK_STEEL,
             mood="stern", eyes=CRIMSON, skin=PALE),
    104: _she("dress", "#7a2440", "crown", "twintails", SILVER, "greatsword", "horns batwings elf", eyes=CRIMSON,
              skin=PALE),
    105: _he("robe", "#25407f", "circlet", "long", SILVER, "staff", "elf fire fur", cape=CRIMSON, mood="stern",
             eyes=GOLD),
    106: _she("dress", "#f58fb0", "bow", "twintails", PINK, "staff", "wings", mood="merry", hat_colour=CRIMSON,
              eyes=ROSE),
    107: _he("robe", SNOW, "circlet", "swept", BLOND, "sceptre", "wings halo", hat_colour=AZURE),
    108: _she("robe", "#e8703a", "circlet", "curls", CRIMSON, "moonstaff", "fire wings", hat_colour=MINT, eyes=GOLD),
    109: _he("vestment", "#2f8fc9", "crown", "long", "#58c4e0", "spear", "elf fairy", cape="#2f8fc9"),
    110: _she("apron", GREEN, "flowers", "braid", BLOND, "sceptre", "fairy elf", hat_colour=ROSE, mood="merry",
              eyes=GREEN),
    111: _he("robe", "#332e48", "hood", "swept", SILVER, "scythe", "batwings", trim=MINT, skin=PALE, mood="stern",
             eyes=MINT),
    112: _she("dress", PURPLE, "tricorn", "curls", VIOLET, "moonstaff", "fairy fur", eyes=GOLD),
    113: _he("leather", "#3a3040", "headband", "spiky", "#f0602f", "dagger", "mask scarf fire", offhand="dagger",
             hat_colour=CRIMSON, mood="stern", eyes=GOLD),
    114: _he("leather", "#7a2440", "tricorn", "ponytail", BLACK, "dagger", "patch batwings", offhand="dagger",
             hat_colour=NIGHT, mood="stern"),
    115: _she("plate", GREEN, "winged", "ponytail", SILVER, "bow", "elf wings", metal="#f0d68a", eyes=GREEN),
    116: _she("dress", AMBER, "flowers", "bob", GINGER, "bow", "beast fairy", hat_colour=PINK, mood="merry",
              eyes=GREEN),
}

# Travellers who bring a gift to the town gate, by figure name.
VISITORS = {
    "hero1011": _she("tunic", AMBER, "coif", "braid", BROWN, "sword", cape=GREEN, mood="merry"),
    "hero1031": _she("dress", TEAL, "wizard", "curls", GINGER, "staff"),
    "hero1040": _he("leather", BLUE, "tricorn", "swept", BLOND, "bow", cape=RED),
    "hero1051": _she("vestment", ROSE, "flowers", "long", BLOND, "sceptre"),
    "hero1060": _he("robe", RED, "turban", "tousled", BLACK, "moonstaff", "beard", hat_colour=SNOW, skin=DARK),
}

_LEDGER = put(4, -6, shape("M-9 -13H10V11H-9", "#a8402f") + line("M-5 -12V10", GOLD) + star(3, -2, 4.5, GOLD), 10)
_TRAY = (tube("M-8 -5H22", "#b9814a", 2.6) + tube("M15 -19Q23 -15 15 -10", GOLD, 2, 1.3) + shape("M3 -22H16V-7H3",
         "#e8a838")
         + puffs([(5, -23, 3), (10, -25, 3.6), (15, -23, 3)], WHITE, 1.3))
_JEWEL = glow(3, -14, 14, "#6fe0ff") + shape("M-5 -17L-1 -23H7L11 -17L3 -6", "#6fe0ff",
              1.5) + line("M-5 -17H11M3 -7L0 -17L3 -22", WHITE, .9)
_SCROLL = shape("M-2 -22H15V6H-2", IVORY, 1.5) + line("M2 -15H11M2 -10H11M2 -5H8", "#7a5a3c",
                1) + tube("M-4 -22H17M-4 6H17", "#d9b36a", 3, 1.3)
_PURSE = ball(5, 9, 9, 9, "#b9814a") + shape("M1 1L-1 -6H11L9 1", "#b9814a", 1.5) + gem(5, 10, 3.6, GOLD)
_TOOL = put(0, 0, hammer(GRADES[2]), 24)

# Keepers by figure name. "npc6" runs the hotel and also serves at a counter of the association.
KEEPERS = {
    "npc1": _she("dress", BLUE, "coif", "long", BLOND, "", prop=_LEDGER),
    "npc2": _she("apron", RED, "goggles", "ponytail", CRIMSON, "", prop=_TOOL, metal="#a9743f", skin=TAN, mood="merry",
                 eyes=AMBER),
    "npc3": _he("apron", TEAL, "bandana", "tousled", BROWN, "", prop=put(6, -4, shield(GRADES[3], BLUE, True)),
                metal="#a9743f", eyes=GREEN),
    "npc4": _she("dress", PURPLE, "circlet", "curls", VIOLET, "", "elf fur", prop=_JEWEL, hat_colour=ROSE, eyes=GOLD),
    "npc6": _she("apron", GREEN, "frill", "braid", GINGER, "", prop=_TRAY, hat_colour=WHITE, mood="merry", eyes=GREEN),
    "npc7": _he("robe", "#8a5a3c", "coif", "swept", BLACK, "", "glasses", prop=_SCROLL, hat_colour=GREEN),
    "npc8": _she("dress", AMBER, "bow", "bob", BROWN, "", prop=_PURSE, hat_colour=TEAL),
}
# The master of the workshop is only ever seen in portraits.
WORKSHOP_MASTER = _he("apron", "#56637f", "goggles", "spiky", "#b9b2ae", "", "beard", prop=_TOOL, metal="#a9743f",
                      trim=STEEL, skin=TAN)
