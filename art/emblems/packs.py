"""The store's packs. Nothing else on those screens tells a pack's name, contents or price, so the pictures do."""
import textwrap

from art.emblems.abilities import ARCANE, FLAME, FROST, GUARD, HOLY, LIFE, WOE, field
from art.emblems.words import fitted, name_in
from art.figures import portraits
from art.figures.cast import SPECIALS
from art.figures.people import person
from art.items import materials
from art.items.parts import solid, wings
from art.kit import tokens
from art.kit.ornaments import rays, rim
from art.lib.colour import GOLD, GREEN, GREY, INK, NIGHT, PARCHMENT, PARCHMENT_DARK, PARCHMENT_EDGE, RED
from art.lib.colour import SNOW, STEEL, STONE, WOOD
from art.lib.icons import icon
from art.lib.output import LANGUAGES, centred, in_language
from art.lib.svg import at, box, clipped, disc, faded, ground_shadow, lit, oval, path, rod, sparkle, stroke, text
from art.lib.svg import text_width

CARD_SIZE = (240, 320)
DETAIL_SIZE = (640, 320)
ICON_SIZE = 96

MONEY, DIAMONDS, FISH_COINS = 1, 2, 3  # what a pack is paid with
ADVENTURER, TOWN_SKIN = 10, 15  # the reward kinds that are not materials
FOUNTAIN_FOR_A_WHILE, FOUNTAIN_FOR_GOOD, LARGER_VAULT = 1, 2, 3
UNLIMITED = 99
FISH_COIN = 996
SPECIAL_ON_SALE = 1
DAY = 24 * 60 * 60

# In the order of LANGUAGES.
CAPTIONS = {
    "sold out": ("已售罄", "已售罄", "Sold out"),
    "bundle": ("金币与材料", "金幣與材料", "Gold and materials"),
    "limit": ("限购{}次", "限購{}次", "Limit: {}"),
    ADVENTURER: ("特典冒险者", "特典冒險者", "Special adventurer"),
    TOWN_SKIN: ("城镇外观", "城鎮外觀", "Town appearance"),
    FOUNTAIN_FOR_A_WHILE: ("{days}天喷泉钻石+{percent}%", "{days}天噴泉鑽石+{percent}%", "Fountain +{percent}% for {days} days"),
    FOUNTAIN_FOR_GOOD: ("喷泉钻石永久+{percent}%", "噴泉鑽石永久+{percent}%", "Fountain +{percent}% for ever"),
    LARGER_VAULT: ("金币上限+{value:,}", "金幣上限+{value:,}", "Gold limit +{value:,}"),
}  # fmt: skip


def caption(language, key):
    return CAPTIONS[key][LANGUAGES.index(language)]


# The goods, each in a square of about 160 around the origin.


def heap(piece, rows, scale=0.72):
    """A pyramid of pieces."""
    body = ""
    for row in range(rows):
        for place in range(row + 1):
            x, y = (place - row / 2) * 46 * scale, (row - (rows - 1) / 2) * 32 * scale
            body += at(x, y, piece, scale, turn=(place * 23 + row * 11) % 36 - 18)
    return body


def sack(piece):
    cloth = solid("M-26 -24Q-62 10 -50 46Q0 66 50 46Q62 10 26 -24L38 -40H-38Z", "#c08a50")
    spilt = at(50, 46, piece, 0.55, turn=20) + at(-52, 48, piece, 0.45, turn=-20)
    return (
        at(0, -46, heap(piece, 2, 0.62)) + cloth + rod("M-28 -22Q0 -14 28 -22", RED, 5) + at(0, 20, piece, 0.7) + spilt
    )


def coffer(piece):
    lid = solid("M-54 -4L-48 -54Q0 -68 48 -54L54 -4Z", "#6e3f24")
    bands = "".join(box(x, 4, 12, 52, 2, lit(GOLD), 2) for x in (-48, 36))
    front = box(-58, 4, 116, 52, 6, lit("#b0703a"), 2.5) + stroke("M-56 22H56M-56 39H56", INK, 1, 0.5) + bands
    lock = box(-61, 0, 122, 10, 4, lit(GOLD), 2.2) + box(-10, 4, 20, 24, 5, lit(GOLD), 2) + stroke("M0 13V20", INK, 4)
    return lid + at(0, -22, heap(piece, 4, 0.56)) + front + lock


def hoard(piece, size):
    """Ever more of a currency, for sizes 0 to 5."""
    if size < 2:
        return heap(piece, size + 2, 0.95 - size * 0.15)
    spill = at(-48, 42, heap(piece, 2, 0.5)) + at(48, 44, heap(piece, 2, 0.46))
    behind = at(-38, -22, coffer(piece), 0.66) + at(38, -22, coffer(piece), 0.66)
    return (sack(piece), sack(piece) + spill, coffer(piece), behind + at(0, 18, coffer(piece), 0.85) + spill)[size - 2]


def champion():
    figure = person(SPECIALS[SPECIAL_ON_SALE], 4).pose("standwithweapon")
    return at(-75, -76, portraits.fitted(figure, 150, 144, 4, 1))


def present():
    parcel = box(-44, -14, 88, 68, 5, lit(GREEN), 2.5) + box(-50, -28, 100, 22, 5, lit(GREEN, 1.6, 1), 2.5)
    bow = solid("M0 -28C-50 -76 -56 -20 0 -28C56 -20 50 -76 0 -28Z", RED) + disc(0, -30, 8, lit(RED), 2.2)
    return parcel + box(-9, -28, 18, 82, 1, lit(RED), 2) + bow + at(46, 42, tokens.coin(), 0.65)


def snow_globe():
    cottage = box(-22, -4, 44, 34, 1, lit(PARCHMENT), 2) + box(-6, 10, 12, 20, 5, lit(WOOD), 1.6)
    roof = path("M-31 0L0 -30L31 0Z", lit(RED), 2) + rod("M-30 -2L0 -31L30 -2", SNOW, 7)
    flakes = "".join(
        disc(x, y, 2.6, SNOW) for x, y in ((-36, -24), (-18, -46), (16, -48), (34, -30), (42, -2), (-42, 2))
    )
    glass = disc(0, -10, 56, lit("#4a78c0"), 2.5)
    scene = clipped(glass, oval(0, 42, 64, 20, SNOW) + cottage + roof + flakes)
    return glass + scene + stroke("M-46 -24Q-40 -48 -18 -56", "#fff", 4, 0.6) + solid("M-38 38H38L48 62H-48Z", WOOD)


def pass_card(metal, days):
    card = box(-56, -38, 112, 76, 10, lit(metal, 1.6), 2.5) + box(-49, -31, 98, 62, 6, lit(NIGHT, 1.25, 1), 1.5)
    face = at(-24, 0, tokens.diamond(), 0.66) + text(23, -5, "VIP", 22, metal) + text(23, 23, days, 30)
    return wings(46, 8, 1.3, metal) + at(0, 0, card + face, turn=-7)


def fountain():
    bands = ("#ec5a4c", "#f6a63c", "#f8e25a", "#62c462", "#54a4ec", "#a274e2")
    rainbow = "".join(stroke(f"M-{r} 16A{r} {r} 0 0 1 {r} 16", band, 6.5) for r, band in zip(range(72, 0, -6), bands))
    basin = solid("M-58 26H58Q54 58 0 58T-58 26Z", STONE) + oval(0, 26, 58, 12, lit("#5cc0e8"), 2.5)
    jets = rod("M0 -8Q-30 -26 -36 24M0 -8Q30 -26 36 24", "#c8f0ff", 4, 1)
    return rainbow + basin + jets + box(-7, -6, 14, 34, 4, lit(STONE), 2.2) + at(0, -22, tokens.diamond(), 0.7)


def vault():
    door = box(-52, -56, 104, 104, 12, lit("#7c8aa4"), 2.5) + box(-41, -45, 82, 82, 7, lit(STEEL), 2)
    return door + icon("ship-wheel", 0, -4, 62, GOLD) + at(42, 40, heap(tokens.coin(), 2, 0.55))


def goods():
    """By pack id: the drawing and the colour behind it."""
    things = tokens.small_icons()
    return {
        **{10001 + size: (hoard(things["diamond"], size), GUARD) for size in range(6)},
        20001: (champion(), ARCANE),
        20002: (present(), FLAME),
        20013: (snow_globe(), FROST),
        30001: (pass_card("#d58a52", 7), ARCANE),
        30002: (pass_card(STEEL, 30), ARCANE),
        30003: (pass_card(GOLD, 90), ARCANE),
        32002: (fountain(), FROST),
        33001: (vault(), HOLY),
        **{90001 + rank: (hoard(things["gold"], 2 * rank), LIFE) for rank in range(3)},
        **{91001 + size: (hoard(things["fish"], size), FROST) for size in range(6)},
        92001: (at(0, 0, things["rune"], 1.7), ARCANE),
        **{92002 + rank: (hoard(things["rune"], size), ARCANE) for rank, size in enumerate((1, 2, 4))},
    }


def showcase(width, height, drawing, colour, scale=1):
    window = box(-width / 2, -height / 2, width, height, 10, field(colour), 2)
    light = clipped(window, faded(0.5, rays(width * 0.7, colour)) + ground_shadow(0, 58 * scale, 66 * scale, 10))
    return window + light + at(0, 0, drawing + sparkle(62, -48, 9) + sparkle(-66, -26, 6), scale)


def heading(x, y, words, size, room):
    """A name on one line, or on two smaller ones."""
    if text_width(words, size * 0.85) <= room or " " not in words:
        return fitted(x, y, words, size, room, fill=INK, edge=0)
    lines = textwrap.wrap(words, len(words) // 2 + 6)
    return "".join(fitted(x, y - 10 + 20 * row, line, 19, room, fill=INK, edge=0) for row, line in enumerate(lines))


def price(pack):
    if pack["payKind"] == MONEY:
        return text(0, 9, f"¥ {pack['price']}", 26)
    currency = tokens.small_icons()["diamond" if pack["payKind"] == DIAMONDS else "fish"]
    half = text_width(str(pack["price"]), 26) / 2
    return at(-half - 4, 0, currency, 0.52) + text(18, 9, pack["price"], 26)


def contents(pack, language):
    """What a pack holds, as (picture in a square of 96, words)."""
    things, lines = materials.drawings(), []
    for slot in range(1, 7):
        kind, thing, amount = (pack[f"reward{slot}{column}"] for column in ("Kind", "Id", "Amount"))
        if kind == ADVENTURER:
            lines.append((materials.token(tokens.hero_card()), caption(language, kind)))
        elif kind == TOWN_SKIN:
            lines.append((at(0, 0, snow_globe(), 0.68), caption(language, kind)))
        elif kind:
            lines.append((things[thing], f"×{amount:,}"))
    if pack["payKind"] == MONEY:
        lines.append((things[FISH_COIN], f"×{pack['price']}"))
    if effect := pack["effectKind"]:
        value = pack["effectValue"]
        figures = dict(value=round(value), percent=round((value - 1) * 100), days=pack["effectSeconds"] // DAY)
        picture = at(0, 0, vault() if effect == LARGER_VAULT else fountain(), 0.62)
        lines.insert(0, (picture, caption(language, effect).format(**figures)))
    return lines


def card(pack, language, drawing, colour, sold_out=False):
    frame = box(-117, -157, 234, 314, 16, lit(WOOD), 2.5) + box(
        -109, -149, 218, 298, 10, lit(PARCHMENT, 1.5, 0.95), 1.6
    )
    body = frame + heading(0, -122, name_in(language, pack), 24, 204)
    if sold_out:
        stamp = box(-84, -24, 168, 48, 8, lit(RED), 2.5) + fitted(0, 0, caption(language, "sold out"), 30, 150)
        shown = showcase(200, 152, faded(0.5, drawing), WOE) + at(0, 0, stamp, turn=-12)
    else:
        shown = showcase(200, 152, drawing, colour)
    (_, first), *others = contents(pack, language)
    summary = fitted(0, 76, caption(language, "bundle") if len(others) > 2 else first, 22, 206, fill=INK, edge=0)
    button = box(-88, -22, 176, 44, 14, lit(GREY if sold_out else GREEN), 2.5) + rim(-85, -19, 170, 38, 11)
    return body + at(0, -20, shown) + summary + at(0, 118, button + price(pack))


def detail(pack, language, drawing, colour):
    body = box(-318, -158, 636, 316, 14, lit(PARCHMENT_DARK, 1.3, 0.98), 2, PARCHMENT_EDGE)
    body += at(-182, 0, showcase(240, 284, drawing, colour, 1.35))
    if pack["buyLimit"] != UNLIMITED:
        body += fitted(-182, 120, caption(language, "limit").format(pack["buyLimit"]), 20, 220)
    body += heading(128, -120, name_in(language, pack), 30, 344) + stroke("M-40 -92H296", PARCHMENT_EDGE, 2)
    lines = contents(pack, language)
    columns = 2 if len(lines) > 3 else 1
    rows = -(-len(lines) // columns)
    left = -16 if columns > 1 else max(-16, 112 - max(text_width(words, 22) for _, words in lines) / 2)
    for index, (picture, words) in enumerate(lines):
        row, column = divmod(index, columns)
        entry = at(0, 0, picture, 0.54) + text(32, 8, words, 22, INK, 0, "start")
        body += at(left + 184 * column, -4 + 54 * (row - (rows - 1) / 2), entry)
    return body + stroke("M-40 90H296", PARCHMENT_EDGE, 2) + at(128, 122, price(pack))


def outputs(tables):
    by_id = goods()
    for pack in tables["tokenshop"]:
        number, shown = pack["id"], by_id[pack["id"]]
        yield centred(f"ic_{number}.png", ICON_SIZE, ICON_SIZE, at(0, 0, shown[0], 0.6))
        for language in LANGUAGES:
            yield in_language(language, centred(f"sj_{number}.png", *CARD_SIZE, card(pack, language, *shown)))
            yield in_language(language, centred(f"sj_tk_{number}.png", *DETAIL_SIZE, detail(pack, language, *shown)))
            if pack["buyLimit"] != UNLIMITED:
                sold_out = card(pack, language, *shown, sold_out=True)
                yield in_language(language, centred(f"sj_{number}_1.png", *CARD_SIZE, sold_out))
