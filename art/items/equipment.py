"""Every item's picture. Its kind, slot and level suggest a look; words in its name, or an entry of its own, refine it."""
from art.items import armour, weapons
from art.items.parts import Look
from art.lib.colour import CREAM, GOLD, STEEL
from art.lib.output import centred
from art.lib.svg import glow, sparkle

SIZE = 96
SHAPES = weapons.SHAPES | armour.SHAPES

OAK, HIDE, COPPER, IRON, SILVER, MITHRIL = "#b9814a", "#a86b3c", "#d58a52", "#a3abb8", "#e2e9f2", "#a5e3ee"
RUBY, AMBER, EMERALD, SAPPHIRE, AMETHYST = "#ea4552", "#ffae33", "#45c46c", "#3f94ee", "#a866ea"
ROSE, ICE, JADE, DUSK, INDIGO, LINEN = "#f78bb4", "#8fe2fb", "#52c2ae", "#5c5478", "#5a5fc4", "#d9c49a"

WEAPON, HEAD, BODY, FEET, NECK, FINGER = range(1, 7)
SWORD, STAFF, SCEPTRE, CLOTH, LEATHER, MAIL, PLATE, JEWELLERY, TWINS, SHIELD, BOW = range(1, 12)
FIRST_CLOTHES, FIRST_WEAPON = 98, 99

# Each list runs by tier from 1; its last entry serves the tiers above.
USUAL_SHAPES = {
    (SWORD, WEAPON): "short sword, broad sword, long sword, broad sword, leaf sword, great sword, jagged sword",
    (STAFF, WEAPON): "gnarled staff, orb staff, crystal staff, orb staff, moon staff, crystal staff",
    (SCEPTRE, WEAPON): "knob sceptre, sun sceptre, knob sceptre, sun sceptre, winged sceptre",
    (TWINS, WEAPON): "saw twins, curved twins, short twins, leaf twins, curved twins, saw twins, jagged twins",
    (SHIELD, WEAPON): "sword and shield",
    (BOW, WEAPON): "bow",
    (FIRST_WEAPON, WEAPON): "short sword",
    (CLOTH, HEAD): "kerchief, hood, circlet, circlet, crown",
    (CLOTH, BODY): "robe",
    (CLOTH, FEET): "shoes, shoes, boots, boots, boots, shoes",
    (LEATHER, HEAD): "headband, headband, hood, headband, kerchief, hood",
    (LEATHER, BODY): "jerkin, jerkin, jerkin, jerkin, jerkin, cloak, jerkin",
    (LEATHER, FEET): "boots",
    (MAIL, HEAD): "helm",
    (MAIL, BODY): "mail",
    (MAIL, FEET): "mail boots",
    (PLATE, HEAD): "great helm",
    (PLATE, BODY): "plate",
    (PLATE, FEET): "greaves",
    (FIRST_CLOTHES, HEAD): "kerchief",
    (FIRST_CLOTHES, BODY): "jerkin",
    (FIRST_CLOTHES, FEET): "boots",
    (JEWELLERY, NECK): "necklace",
    (JEWELLERY, FINGER): "ring",
}
METALS = (IRON, IRON, STEEL, STEEL, MITHRIL, SILVER)
USUAL_COLOURS = {
    CLOTH: (LINEN, "#e9a9c0", "#b9c4dc", INDIGO, CREAM, AMETHYST),
    LEATHER: ("#c8935a", HIDE, DUSK, "#7d9448", "#b8483c", DUSK),
    FIRST_CLOTHES: ("#7fa85a",),
}
TRIMS = (COPPER, SILVER, SILVER, GOLD)
GEMS = (EMERALD, RUBY, SAPPHIRE, RUBY, AMETHYST, AMBER, RUBY)

# Words of the simplified Chinese names, which are the most regular; later ones win.
WORDS = {
    "木": dict(colour=OAK, trim=HIDE),
    "铜": dict(colour=COPPER),
    "银": dict(colour=SILVER, trim=SILVER),
    "秘银": dict(colour=MITHRIL),
    "镶金": dict(trim=GOLD),
    "蓝": dict(colour=SAPPHIRE, gem=SAPPHIRE),
    "白": dict(colour=CREAM, trim=SILVER, gem=ICE),
    "磷甲": dict(colour=JADE),
    "水晶": dict(stone="crystal"),
    "之心": dict(stone="heart"),
    "之眼": dict(stone="eye", gem=SAPPHIRE),
    "风": dict(colour=JADE, gem=EMERALD),
    "影": dict(colour=DUSK, gem=AMETHYST),
    "深渊": dict(colour=DUSK, gem=RUBY),
    "骑士": dict(gem=SAPPHIRE),
    "荣耀": dict(colour="#f6dc94", gem=RUBY),
    "光": dict(colour=CREAM, trim=GOLD, gem=AMBER),
    "元素": dict(gem=JADE),
    # What the wise and the devout wear.
    "睿智": dict(colour=SAPPHIRE, gem=ICE),
    "贤者": dict(colour=SAPPHIRE, gem=ICE),
    "奥秘": dict(colour=SAPPHIRE, gem=ICE),
    "信仰": dict(colour=CREAM, gem=RUBY),
    "祭": dict(colour=CREAM, gem=RUBY),
    "洞察": dict(colour=JADE, stone="eye"),
    "预言": dict(colour=JADE, gem=JADE, stone="eye"),
    # The four apprentices' sets.
    "见习战士": dict(gem=RUBY, stone="square"),
    "勇敢": dict(colour=STEEL, trim=COPPER, gem=RUBY, stone="square"),
    "无畏": dict(colour=SILVER, trim=GOLD, gem=RUBY, stone="square"),
    "见习法师": dict(colour="#7fa3d6", gem=SAPPHIRE, stone="star"),
    "辉光": dict(colour=SAPPHIRE, gem=ICE, stone="star"),
    "秘法师": dict(colour=INDIGO, trim=GOLD, gem=AMETHYST, stone="star"),
    "见习牧师": dict(colour="#eadfc6", gem=AMBER, stone="drop"),
    "慈爱": dict(colour="#fbd5dc", trim=GOLD, gem=ROSE, stone="heart"),
    "见习盗贼": dict(colour="#97a08c", gem=JADE, stone="drop"),
    "迅捷": dict(colour="#7cc49a", gem=EMERALD, stone="drop"),
    # The crystal weapons and the rift's sets.
    "赤色": dict(colour=RUBY),
    "之水晶": dict(colour=RUBY),
    "裂谷": dict(colour="#b6486a"),
    "锋利之": dict(gem=ICE, trim=SILVER),
    "生命之": dict(gem=EMERALD, stone="heart"),
    "抵抗之": dict(gem=AMETHYST, trim=IRON, stone="square"),
    "回复之": dict(gem=JADE, stone="drop"),
    "神佑之": dict(gem=AMBER, trim=CREAM, stone="star"),
    "勇士之": dict(colour="#e0937e", gem=AMBER),
    "守护者": dict(colour=STEEL, gem=SAPPHIRE),
    "探究者": dict(colour=INDIGO, gem=AMETHYST),
    "智者之": dict(colour=SAPPHIRE, gem=ICE),
    "神使之": dict(colour=CREAM, gem=ROSE),
    "预言者之": dict(colour=JADE, gem=JADE),
    "夜幕": dict(colour=DUSK, trim=SILVER, gem=AMETHYST),
    "破晓": dict(colour=AMBER, gem=RUBY, stone="star"),
}

OWN_LOOKS = {
    12011: dict(shape="poker", gem="#ff7a2e"),
    12171: dict(colour=RUBY),
    12173: dict(shape="crystal staff"),
    12174: dict(shape="crystal staff"),
    12260: dict(shape="moon staff", gem=ICE),
    11260: dict(gem=ROSE, stone="rose"),
    13061: dict(gem=ROSE, trim=SILVER, stone="feather"),
    13160: dict(gem=RUBY, stone="square"),
    13260: dict(shape="sun sceptre", gem=JADE, stone="eye"),
    14120: dict(colour=CREAM, trim=HIDE),
    21120: dict(colour=CREAM),
    21161: dict(shape="wizard hat"),
    21162: dict(shape="mitre"),
    21163: dict(shape="circlet"),
    22130: dict(shape="winged helm", colour=HIDE),
    22361: dict(colour=JADE, gem=EMERALD),
    23330: dict(colour="#c9846c"),
    24041: dict(shape="boots", colour=ROSE, tier=3, gem=RUBY, stone="heart"),
    31010: dict(gem=AMBER),
    31041: dict(trim=IRON, gem=AMETHYST, stone="magic-shield"),
    31050: dict(gem=ICE, stone="square"),
    31060: dict(stone="drop"),
    31061: dict(gem=ICE, trim=SILVER, stone="oak-leaf"),
    31062: dict(gem=EMERALD, stone="clover"),
    31063: dict(trim=COPPER, stone="sun"),
    32010: dict(gem=ROSE, stone="drop"),
    32020: dict(trim=GOLD, stone="star"),
    32040: dict(stone="fist"),
    32060: dict(trim=COPPER, gem=CREAM, stone="desert-skull"),
    32061: dict(gem=EMERALD, stone="crystal"),
    32064: dict(tier=5, trim=GOLD, gem=CREAM, stone="holy-grail"),
    98011: dict(gem=RUBY, trim=SILVER, stone="moon"),
    98012: dict(gem=ICE, trim=SILVER, stone="drop"),
    98021: dict(shape="circlet", colour=ROSE, gem=ICE, stone="drop"),
    98022: dict(trim=GOLD, stone="dragon-head"),
    98023: dict(shape="shoes", colour=IRON, trim=DUSK),
    98031: dict(gem=AMETHYST, stone="broken-heart"),
    98032: dict(trim=GOLD, gem=JADE, stone="world"),
    98034: dict(shape="curved twins", colour="#cfd2ff", trim=SILVER, gem=INDIGO),
    98035: dict(tier=6, trim=CREAM, gem=ICE, stone="drop"),
    98041: dict(shape="pot", colour=ICE),
    98042: dict(gem=AMETHYST, stone="double-quaver"),
    98043: dict(shape="cloak", colour=INDIGO, gem=AMBER, stone="star"),
    98045: dict(shape="great sword"),
    98051: dict(shape="curved sword", colour=JADE, trim=DUSK),
    98052: dict(gem=ICE, stone="hourglass"),
    98053: dict(shape="great sword"),
    98055: dict(gem=SAPPHIRE, trim=SILVER, stone="lotus-flower"),
    98056: dict(stone="heart", gem=RUBY, trim=GOLD),
    98057: dict(shape="jagged sword", colour=ICE, trim=SILVER, gem=SAPPHIRE),
    98058: dict(shape="plate", colour=CREAM, gem=ICE),
    98061: dict(shape="leaf sword", trim=CREAM),
    98062: dict(gem=RUBY, stone="fire"),
    98063: dict(trim=DUSK, gem=RUBY, stone="oni"),
    98064: dict(gem=EMERALD, stone="gecko"),
    98066: dict(shape="helm"),
    98067: dict(shape="great sword", colour="#ff7a2e", trim=DUSK),
    200102: dict(trim=IRON),
    **{hat: dict(shape="wizard hat") for hat in (300102, 300202, 300302)},
    **{hat: dict(shape="mitre") for hat in (400102, 400202, 400302)},
}


def look_of(item):
    """The item's shape and its look."""
    tier = item["level"] // 10

    def by_tier(choices):
        return choices[min(max(tier, 1), len(choices)) - 1]

    traits = dict(
        shape=by_tier(USUAL_SHAPES[item["kind"], item["slot"]].split(", ")),
        colour=by_tier(USUAL_COLOURS.get(item["kind"], METALS)),
        trim=by_tier(TRIMS),
        gem=by_tier(GEMS),
        tier=tier,
    )
    for word, changes in WORDS.items():
        if word in item["nameHans"]:
            traits |= changes
    traits |= OWN_LOOKS.get(item["id"], {})
    return SHAPES[traits.pop("shape")], Look(**traits)


def drawing(item):
    shape, look = look_of(item)
    aura = glow(0, 0, 48, 48, look.gem, 0.7) if look.tier >= 6 else ""
    glints = ((-30, -32, 8), (36, 30, 6), (-38, -16, 4))[: max(look.tier - 4, 0)]
    return aura + shape(look) + "".join(sparkle(*glint) for glint in glints)


def outputs(tables):
    for item in tables["item"]:
        yield centred(f"{item['id']}.png", SIZE, SIZE, drawing(item))
