"""The pictures of the common widgets."""
from art.lib.colour import BRASS, GOLD, STEEL
from art.lib.icons import icon
from art.lib.output import centred, picture
from art.lib.svg import box, linear, lit

SLOT_TABS = {
    "weapon": ("broadsword", STEEL),
    "head": ("visored-helm", STEEL),
    "chest": ("breastplate", STEEL),
    "feet": ("boots", BRASS),
    "necklace": ("gem-pendant", "#8fe0d0"),
    "ring": ("diamond-ring", "#ffe08a"),
    "material": ("wood-pile", "#e0b27a"),
}


def skill_streak():
    def fading(colour, alpha):
        return linear((0, colour, 0), (0.22, colour, alpha), (0.78, colour, alpha), (1, colour, 0), across=True)

    edges = "".join(box(0, y, 240, 2, 0, fading(GOLD, 1), 0) for y in (0, 38))
    return picture("skill_streak.png", 240, 40, box(0, 0, 240, 40, 0, fading("#3b1630", 0.85), 0) + edges)


def outputs():
    for slot, (name, colour) in SLOT_TABS.items():
        yield centred(f"slot_tab_{slot}.png", 36, 36, icon(name, 0, 0, 30, colour))
    yield picture("vault_gauge.png", 132, 6, box(0, 0, 132, 6, 0, lit(GOLD), 0))
    yield skill_streak()
