"""The collection book: the clearing its figures stand in, its story marks, and the special adventurers' sheets."""
from art.emblems.words import fitted, name_in
from art.kit import tokens
from art.lib.colour import GOLD, GRASS, GREY, INK, LEAF, NIGHT, PARCHMENT, PARCHMENT_DARK, PARCHMENT_EDGE, SAND
from art.lib.colour import mix, seeded, vary
from art.lib.icons import icon
from art.lib.output import LANGUAGES, centred, in_language, picture
from art.lib.svg import at, box, clipped, disc, glow, linear, lit, oval, path, stroke, text

STAGE_SIZE = (336, 400)
SHEET_SIZE = (336, 328)
SKY = "#a9d8ea"

# A column's prefix, its icon, and its name in the order of LANGUAGES.
STATS = (
    ("hp", "hp", ("生命", "生命", "Life")),
    ("atk", "attack", ("攻击", "攻擊", "Attack")),
    ("matk", "magic", ("魔攻", "魔攻", "Magic")),
    ("def", "defence", ("防御", "防禦", "Defence")),
    ("mdef", "resist", ("魔防", "魔防", "Resist")),
    ("recover", "recovery", ("恢复", "恢復", "Recovery")),
)
BONUS = ("加成", "加成", "Bonus")
GROWTH = ("每级", "每級", "Per level")


def clearing():
    width, height = STAGE_SIZE
    rnd = seeded("book clearing")
    scene = box(0, 0, width, height, 0, linear("#6fb4dc", SKY, PARCHMENT), 0) + glow(70, 70, 130, 130, "#fff", 0.7)
    scene += path("M0 250Q70 150 150 230Q250 130 336 220V400H0Z", mix(LEAF, SKY, 0.65), 0)
    for x in range(0, width + 30, 28):
        scene += disc(x, 276 + rnd.uniform(-12, 8), rnd.uniform(22, 32), lit(vary(mix(LEAF, SKY, 0.25), rnd)))
    scene += path("M0 296Q168 270 336 296V400H0Z", lit(GRASS, 1.2), 0)
    for _ in range(36):
        scene += stroke(f"M{rnd.uniform(8, 328):.0f} {rnd.uniform(304, 392):.0f}l2 6l3 -7", LEAF, 1.5, 0.7)
    scene += oval(width / 2, 348, 120, 28, lit(SAND), 2, PARCHMENT_EDGE)
    shape = (1, 1, width - 2, height - 2, 12)
    return clipped(box(*shape, INK), scene) + box(*shape, "none", 2)


def sheet(hero, classes, language):
    """The classes that the adventurer goes through, and what they have above others of those classes."""
    word = LANGUAGES.index(language)
    career = dict.fromkeys(hero[step] for step in ("baseClass", "advancedClass") if hero[step] in classes)
    names = " → ".join(name_in(language, classes[step]) for step in career)
    body = fitted(168, 18, names, 22, 324, fill=INK, edge=0)
    body += text(228, 66, BONUS[word], 18, "#7a5636", 0, "end") + text(324, 66, GROWTH[word], 18, "#7a5636", 0, "end")
    icons = tokens.small_icons()
    for row, (column, emblem, name) in enumerate(STATS):
        base, growth = hero[f"{column}Base"], hero[f"{column}Growth"]
        line = box(2, -19, 332, 38, 8, PARCHMENT_DARK, 1.5, PARCHMENT_EDGE) + at(24, 0, icons[emblem], 0.46)
        line += text(48, 7, name[word], 20, INK, 0, "start")
        line += text(228, 7, f"{int(base):+}" if base else "–", 20, INK, 0, "end")
        body += at(0, 96 + 42 * row, line + text(324, 7, f"{growth:+.1f}" if growth else "–", 20, INK, 0, "end"))
    return body


def outputs(tables):
    yield picture("book_stage.png", *STAGE_SIZE, clearing())
    yield centred("book_cover.png", 104, 104, box(-50, -50, 100, 100, 12, NIGHT, 0, alpha=0.5))
    yield centred("ui_tj_jqk1.png", 48, 48, icon("open-book", 0, 0, 42, GOLD))
    yield centred("ui_tj_jqk2.png", 48, 48, icon("padlock", 0, 0, 36, GREY))
    classes = {row["id"]: row for row in tables["hero"]}
    for hero in tables["sphero"]:
        for language in LANGUAGES:
            drawing = sheet(hero, classes, language)
            yield in_language(language, picture(f"sphero_info_{hero['id']}.png", *SHEET_SIZE, drawing))
