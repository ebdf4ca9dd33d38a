"""Every monster figure by model id: its size, its family and how it differs from its kin."""
from art.figures.beasts import bat, bear, bee, bird, dragon, griffin
from art.figures.cast import BLACK, BLACK_STEEL, BLUE, CRIMSON, DARK, GREEN, NIGHT, OLIVE, PURPLE, RED, SNOW, TEAL
from art.figures.creatures import ankheg, cactus, chomper, ghost, golem, serpent, slime, spider, treant
from art.figures.folk import drake, effigy, goblin, jackal, mummy, skull, upright, wolf
from art.figures.pen import IVORY, STEEL
from art.lib.colour import GOLD

FROST, VENOM, BLOOD, HEX, EMBER = "#6fe0ff", "#b6f05a", "#ff5d5d", "#d98aff", "#ffa040"
BARK, DARK_BARK, BALD = "#94643c", "#5c4a58", "#eba095"


def _a(size, family, *arguments, **options):
    """`size` is points to a drawing unit; an adventurer in battle has 1.4."""
    return size, family, arguments, options


_MONSTERS = {
    # The forest
    1001: _a(1.4, slime, "#6fce5a"),
    1002: _a(1.45, slime, "#5fc0ea", "foam"),
    1004: _a(1.6, slime, "#f08a4a", "horns", fierce=True),
    30260: _a(2.3, slime, "#4f8fe8", "crown"),
    20432: _a(3, slime, "#4fc08a", "spoils", fierce=True),
    203006: _a(2, slime, "#c9c0f4", "wisps", fierce=True),
    1003: _a(1.2, upright, goblin),
    20520: _a(1.3, upright, goblin, 2, skin="#b98a52", coat=OLIVE, weapon="axe", offhand="buckler"),
    30130: _a(1, upright, goblin, skin="#b4c97a", coat="#b9a582", weapon="dagger"),
    30441: _a(1.05, upright, goblin, 2, coat=RED, hat="bandana", weapon="dagger"),
    30442: _a(1.7, upright, goblin, 2, "fur", skin="#5f9a4a", hat="horned", hat_colour="#8e98a8"),
    1005: _a(1.4, chomper, "#e0504a"),
    20521: _a(1.95, chomper, "#a050c8", "#f59ab8"),
    202003: _a(1.75, chomper, "#f08a2e", "#d9483f", "#6f9a35"),
    1006: _a(1.9, bear, "#96603a", crowned=True),
    203001: _a(1.9, bear, "#b07a48"),
    203007: _a(2.15, bear, "#5c5060", scarred=True),
    20321: _a(1.4, treant, BARK, "#62a63f"),
    20411: _a(1.65, treant, "#7f5634", "#d99a3c", fruit="#a8642f"),
    202006: _a(1.75, treant, BARK, "#3f8a52", fruit="#e8604f", beard=True),
    20530: _a(1.8, treant, "#7a5248", "#c2487a", VENOM, fruit=VENOM),
    20531: _a(1.9, treant, "#4f4050", "", BLOOD),
    30330: _a(1.5, treant, DARK_BARK, "#4f5a9a", FROST),
    30331: _a(1.8, treant, DARK_BARK, "#6a4a9a", HEX, fruit=FROST, beard=True),
    203005: _a(1.25, bee, "#f5c53c"),
    2030051: _a(2.1, bee, "#f5a03c", queen=True),
    # The mine
    2001: _a(1.25, bat, "#c9a680", "#e8c9a8"),
    2002: _a(1.3, bat, "#6a5a8a", "#8a6aa8"),
    202004: _a(1.75, bat, "#3f4678", "#4f62a8", FROST),
    2003: _a(1.35, spider, "#8a6a52", "#f0c060"),
    30150: _a(1, spider, "#8f8c94", FROST, FROST, thorns=FROST),
    30430: _a(1.5, spider, "#d9d2c8", "#e08a8a"),
    30431: _a(2.1, spider, "#5a5040", EMBER, VENOM, thorns=IVORY),
    203004: _a(1.75, spider, "#9a2f3c", "#3b3448", "#ffe14a", thorns="#3b3448"),
    2004: _a(1.35, golem, "#a8a4a8", FROST, "crystals", squat=True),
    30110: _a(1.15, golem, "#b08a5a", "#ffe14a", "moss", squat=True),
    2005: _a(1.5, golem, "#948c8a", EMBER),
    203002: _a(1.8, golem, "#8a9484", VENOM, "moss"),
    30310: _a(2.1, golem, "#a8785c", HEX, "crystals"),
    30410: _a(2.3, golem, "#7f8aa0", FROST, "peaks"),
    2006: _a(1.7, ankheg, "#d9a052", "#8a5330"),
    20331: _a(1.3, ankheg, "#c9b060", "#6f7a3c", brood=True),
    30241: _a(1.1, ankheg, "#d0b8a0", "#8a8494"),
    202001: _a(1.95, ankheg, "#c8703c", "#6e2f3f"),
    # The canyon
    3001: _a(1.35, bird, "#7a5a48", BALD, bald=True),
    3004: _a(1.55, bird, "#5a4a8a", "#7a68b0", HEX, eyes=BLOOD, tips="#7c58b8"),
    20510: _a(1.45, bird, "#5faa8a", SNOW, "#a8e8c8"),
    20512: _a(1.7, bird, "#4a6aa8", "#dfe8f8", "#ffe14a", eyes=FROST, tips="#6f94d9"),
    30320: _a(2.2, bird, "#e8eef8", SNOW, GOLD, eyes=FROST, tips="#58b8e0"),
    3005: _a(1.75, griffin, "#dba858", "#a8703c"),
    20513: _a(2.1, griffin, "#b9814a", "#f0e6d0", "#f6d98a", RED),
    3002: _a(1.45, serpent, "#6faa4a", "#f0e6a8"),
    20511: _a(1.7, serpent, "#c9904a", "#f6e6c0"),
    30510: _a(1.6, serpent, "#9a58c0", "#d9f0a0", "#7a40a0", venom=True),
    30511: _a(1.65, serpent, "#3f7a78", "#c9e890", "#2f5a62", venom=True),
    30512: _a(2.3, serpent, "#c8483c", "#f8dc90", "#e89a3c", crowned=True),
    # The ruins
    4001: _a(1.45, upright, wolf, 2, weapon="sword", offhand="buckler"),
    4002: _a(1.35, upright, wolf, 2, "scarf", skin="#a8845c", garb="leather", coat=OLIVE, weapon="dagger"),
    4003: _a(1.4, upright, wolf, 2, skin="#9a9078", garb="leather", coat=GREEN, weapon="bow"),
    4004: _a(1.4, upright, wolf, skin="#a8a4b4", garb="robe", coat=TEAL, weapon="staff"),
    4005: _a(1.8, upright, wolf, 3, "fur", skin="#6f6a80", weapon="axe", cape="#7a5a3c"),
    20522: _a(1.6, upright, wolf, 2, skin="#9a5a48", eyes=BLOOD, weapon="greatsword", hat="headband", coat=RED),
    20523: _a(1.45, upright, wolf, 4, "scarf", skin="#56587a", eyes=VENOM, garb="leather", coat=NIGHT, weapon="dagger",
              offhand="dagger"),
    20524: _a(1.5, upright, wolf, 3, skin="#b89868", garb="leather", coat=BLUE, weapon="bow", hat="goggles", cape=BLUE),
    20525: _a(1.5, upright, wolf, 4, skin="#524a66", eyes=HEX, garb="robe", coat=PURPLE, weapon="staff", cape=NIGHT),
    20526: _a(2, upright, wolf, 6, "fur", skin="#5a4450", hair=CRIMSON, eyes=BLOOD, weapon="axe", cape=CRIMSON),
    202005: _a(1.6, upright, wolf, 3, skin="#7a7490", eyes=FROST, garb="robe", coat="#3a3f80", weapon="moonstaff",
               hat="circlet"),
    202007: _a(1.7, upright, wolf, 2, "fur", skin="#94704f", hair=IVORY, weapon="spear", hat="winged", cape=RED),
    203003: _a(1.85, upright, wolf, 5, garb="plate", metal="#e8c468", coat=PURPLE, weapon="greatsword", hat="crown",
               cape=PURPLE),
    30471: _a(1.7, upright, wolf, 3, skin="#eee8e4", eyes=BLOOD, coat=BLUE, weapon="axe"),
    30571: _a(1.5, upright, wolf, 2, skin="#c85a44", coat=NIGHT, weapon="dagger", offhand="dagger"),
    30572: _a(1.5, upright, wolf, 2, skin="#5a84c4", coat="#b9814a", weapon="dagger", offhand="dagger"),
    # The crypt
    5001: _a(1.45, bat, "#b03444", "#e05a5a"),
    5002: _a(1.45, bat, "#a8d4e0", "#d0f0f0", BLOOD, aura=FROST),
    5003: _a(1.6, spider, "#54467a", VENOM, VENOM, thorns="#a890d9"),
    5004: _a(1.35, upright, skull, weapon="sword", offhand="buckler"),
    5005: _a(1.3, upright, skull, 2, "scarf", coat="#6e2f3f", eyes=BLOOD, hat="bandana", weapon="dagger",
             offhand="dagger"),
    5006: _a(1.35, upright, skull, 4, garb="robe", coat="#4f3a78", eyes=HEX, hat="wizard", weapon="staff"),
    5007: _a(1.7, upright, skull, 3, garb="plate", metal="#9498a8", hat="plumed", weapon="spear", offhand="shield",
             cape="#4f3a78"),
    50011: _a(2.3, upright, skull, 2, "fur", eyes=BLOOD, hat="horned", hat_colour=BLACK_STEEL, weapon="greatsword"),
    202002: _a(1.85, upright, skull, 4, garb="plate", metal=BLACK_STEEL, coat="#2f4a66", hat="crown",
               weapon="greatsword", cape=NIGHT),
    50101: _a(1.4, upright, None, 1, "scar patch", garb="plate", metal="#8f8a84", coat="#6a5a68", skin="#b4c9b0",
              hair="#6a6a70", eyes=BLOOD, mood="stern", hat="helm", weapon="sword"),
    50102: _a(1.4, upright, None, 1, "scar", garb="robe", coat="#5a6070", trim="#a89a80", skin="#bcc4d9",
              hair="#8a84a0", hairdo="long", female=True, eyes=BLOOD, mood="stern", hat="hood", weapon="staff"),
    203008: _a(1.7, ghost, "#c4e4f0", FROST, "helm", STEEL, "sword"),
    # The desert
    6001: _a(1.6, cactus, "#5faa5a"),
    6002: _a(1.6, bird, "#443c48", "#d9564f", bald=True, beak=IVORY),
    6003: _a(1.6, ghost, "#dcbc80", EMBER),
    6004: _a(1.55, upright, mummy, 1, weapon="scythe"),
    6005: _a(1.7, upright, jackal, 5, weapon="spear", cape=SNOW),
    6006: _a(1.9, upright, None, 5, "wings", garb="dress", coat=TEAL, skin=DARK, hair=BLACK, hairdo="sleek",
             female=True, eyes=GOLD, mood="stern", hat="crown", weapon="sceptre"),
    # The rift
    7001: _a(1.15, dragon, "#e8784a", "#fbe0a0", "#f5b84a", grown=False),
    7002: _a(1.55, upright, drake, 3, skin="#5a9a58", weapon="sword", offhand="shield"),
    7003: _a(1.75, upright, drake, 6, "batwings", garb="bare", coat="#7a2440", weapon="axe"),
    7004: _a(1.7, upright, drake, 4, "batwings", skin="#7a5ab0", hair=HEX, garb="robe", coat=NIGHT, hat_colour=PURPLE,
             weapon="staff"),
    7005: _a(1.7, upright, drake, 5, "halo", skin="#e0c070", hair=TEAL, garb="vestment", coat=TEAL, weapon="sceptre",
             cape=TEAL),
    7006: _a(1.9, dragon, "#5a3a5c", "#e8a858", "#c8403c"),
    # The guilds' trials
    3002010: _a(1.65, upright, effigy, 3, garb="plate", coat=RED, eyes=EMBER, hat="plumed", weapon="greatsword",
                cape=RED),
    3003010: _a(1.6, upright, effigy, 3, garb="robe", coat=BLUE, eyes=FROST, hat="starry", weapon="staff", cape=BLUE),
    3004010: _a(1.6, upright, effigy, 3, "wings", garb="vestment", coat=GOLD, eyes="#ffe680", hat="mitre",
                hat_colour=SNOW, weapon="sceptre"),
    3005010: _a(1.55, upright, effigy, 3, "scarf", garb="leather", coat="#3f5a52", eyes=VENOM, hat="hood",
                weapon="dagger", offhand="dagger"),
}


def monster(model_id):
    """The monster's rig, facing left."""
    size, family, arguments, options = _MONSTERS[model_id]
    rig = family(*arguments, **options)
    rig.unit = size
    return rig.face_left()
