"""The small pictures of the interiors: lamps and flames, the buttons' icons, and the rows of the lists."""
from art.kit.panels import raised
from art.kit.tokens import chest
from art.lib.colour import BLUE, CREAM, GOLD, GREEN, ORANGE, PARCHMENT, PARCHMENT_EDGE, RED, STEEL
from art.lib.icons import icon
from art.lib.output import centred, picture
from art.lib.svg import at, box, disc, glow, linear, lit, oval, path, rod, sparkle, stroke
from art.town.facade import crest
from art.town.props import IRON

BUTTON_ICONS = {
    "log": ("open-book", PARCHMENT),
    "orders": ("scroll-quill", PARCHMENT),
    "heroes": ("visored-helm", STEEL),
    "teams": ("three-friends", GOLD),
    "rest": ("bed", "#9fd0ff"),
    "revive": ("angel-wings", CREAM),
    "craft": ("anvil-impact", STEEL),
    "shelves": ("shop", "#ff9a7a"),
    "market": ("swap-bag", GOLD),
    "study": ("spell-book", "#c9b0ff"),
}
ROWS = {"gc_zd": "#eaf5cf", "gc_zd2": "#fdf3dc", "lg_fj2": "#fdf3dc", "lg_fj1": "#e6d8ac"}


def candle(x, y):
    """Its wick is at (x, y)."""
    return (
        box(x - 5, y + 2, 10, 24, 2, lit(CREAM, across=True), 1.5)
        + stroke(f"M{x} {y + 2}v-4", w=1.5)
        + oval(x, y + 27, 11, 4, lit(GOLD), 1.5)
    )


def lamps():
    sconce = oval(0, 44, 9, 16, lit(IRON), 1.6) + rod("M0 28V44", GOLD, 4) + candle(0, 0)
    yield centred("room_sconce.png", 40, 128, sconce)
    arms = rod("M0 -100V54M-76 28Q-70 66 0 50Q70 66 76 28M-36 34Q-30 56 0 50Q30 56 36 34", GOLD, 4)
    yield centred(
        "room_chandelier.png",
        184,
        200,
        arms
        + disc(0, 58, 8, lit(GOLD), 1.6)
        + "".join(candle(x, y) for x, y in ((-76, 0), (-36, 6), (36, 6), (76, 0))),
    )
    stand = rod("M0 14V136M-30 28Q-28 58 0 56Q28 58 30 28", GOLD, 5) + path("M-24 148Q0 116 24 148Z", lit(GOLD))
    yield centred("room_candelabra.png", 96, 304, stand + candle(-30, 0) + candle(0, -14) + candle(30, 0))
    lantern = (
        stroke("M0 -80V-30")
        + oval(0, 0, 30, 27, lit("#f0603c", 1.6), 2)
        + oval(0, 0, 14, 27, "none", 1.3, ORANGE)
        + box(-13, -32, 26, 8, 2, lit(GOLD), 1.5)
        + box(-13, 24, 26, 8, 2, lit(GOLD), 1.5)
        + rod("M0 33v20", RED, 5)
    )
    yield centred("room_lantern.png", 72, 160, lantern)


def lights():
    tongue = "M0 -30C6 -14 17 -6 17 10A17 17 0 0 1 -17 10C-17 -6 -6 -14 0 -30Z"
    yield centred(
        "room_flame.png",
        40,
        64,
        path(tongue, linear("#ff7a2e", "#ffc23a"), 0) + at(0, 10, path(tongue, "#fff6c8", 0), 0.55),
        density=2,
    )
    yield centred("room_light.png", 128, 128, glow(0, 0, 64, 64, "#fff"), density=1)
    yield centred("room_mote.png", 16, 16, glow(0, 0, 8, 8, "#fff") + disc(0, 0, 4, "#fff"))
    yield centred("room_glint.png", 32, 32, sparkle(0, 0, 15))


def outputs():
    yield from lamps()
    yield from lights()
    for name, (emblem, colour) in BUTTON_ICONS.items():
        yield centred(f"room_btn_{name}.png", 64, 64, icon(emblem, 0, 0, 54, colour), density=2)
    yield centred("room_btn_stores.png", 64, 64, at(0, -2, chest(), 0.85), density=2)
    for name, colour in ROWS.items():
        yield picture(f"{name}.png", 96, 96, raised(96, 96, 12, lit(colour, 1.3, 0.97), PARCHMENT_EDGE), insets=20)
    yield centred("gc_dz.png", 36, 36, crest("flying-flag", BLUE, 16), density=2)
    yield centred("gc_dz2.png", 36, 36, crest("crown", RED, 16), density=2)
    yield centred(
        "mxz_kuang.png",
        104,
        104,
        box(-47, -47, 94, 94, 14, "none", 9, GOLD, 0.5) + box(-47, -47, 94, 94, 14, "none", 4, GREEN),
    )
