"""What flashes up over the game: news badges, hits, the end of a battle and the curtain between scenes."""
from art.kit.ornaments import medallion, stud
from art.kit.tokens import shield, sword
from art.lib.colour import BLUE, CREAM, GOLD, GREEN, INK, ORANGE, RED, STEEL, TIMBER, WOOD, seeded, shade
from art.lib.icons import icon
from art.lib.output import centred, picture
from art.lib.svg import at, box, curve, disc, glow, linear, lit, oval, path, polygon, rod, sparkle, star, stroke

NEWS = ((ORANGE, "house", CREAM), (BLUE, "scroll-unfurled", CREAM), (GREEN, "crystal-growth", "#c8f4ff"))
SLATE = "#5c6280"


def badge(name, size, colour, emblem, tint):
    body = medallion(35, colour) + icon(emblem, 0, -1, 40, tint)
    return centred(name, size, size, at(0, 0, body, size / 80), density=2.5)


def mirrored(body):
    return body + at(0, 0, body, flip=True)


def laurel():
    leaf = path("M0 0Q12 -16 0 -40Q-12 -16 0 0Z", lit(GOLD), 2)
    return "".join(
        at(0, 0, at(0, 112, at(0, 0, leaf, turn=55) + at(0, 0, leaf, turn=120)), turn=-turn) for turn in range(130, 20, -15)
    )


def victory_crest():
    swords = mirrored(at(30, -14, sword(), 3))
    return mirrored(laurel()) + swords + at(0, 14, shield(BLUE, icon("crown", 0, -3, 28, GOLD)), 2.7)


def defeat_crest():
    crack = stroke("M8 -62L-8 -30L10 -8L-6 22L6 44L0 84", INK, 4)
    return (
        at(-58, -20, icon("shattered-sword", 0, 0, 170, STEEL, edge=16), flip=True)
        + icon("tattered-banner", 78, -24, 170, "#8a7fa8", edge=16)
        + at(0, 14, shield(SLATE, ""), 2.7)
        + crack
    )


def title_scroll(colour, trim):
    tail = path("M170 -14H270L244 20L270 54H170Z", lit(shade(colour, 0.7)), 3)
    band = path("M-210 -38Q0 -58 210 -38V38Q0 22 -210 38Z", lit(colour, 1.3), 3)
    return mirrored(tail) + band + stroke("M-206 -31Q0 -51 206 -31M-206 31Q0 15 206 31", trim, 2)


def hit_flash():
    slash = path("M-70 -58Q20 -24 66 60Q-6 4 -70 -58Z", "#fff", 2, "#ffb347")
    burst = star(0, 0, 54, 20, "#ff9a3c", 0, tips=8) + star(0, 0, 36, 14, "#fff3b0", 0, tips=8)
    return glow(0, 0, 76, 76, "#ffd966", 0.6) + burst + slash


def ridge(seed, y, rise, colour):
    """A line of wooded hills across the curtain."""
    rnd = seeded(seed)
    crest = [(x, y - rnd.uniform(0, rise)) for x in range(-120, 1800, 240)]
    pines = ""
    for _ in range(70):
        x, height = rnd.uniform(0, 1560), rnd.uniform(50, 96)
        for tier in range(3):
            foot, half = y + 6 - tier * height * 0.28, height * (0.3 - tier * 0.07)
            pines += polygon([(x - half, foot), (x + half, foot), (x, foot - height * 0.5)], colour, 0)
    return pines + path(curve(crest) + "V730H-120Z", colour, 0)


def journey_curtain():
    rnd = seeded("journey")
    body = box(0, 0, 1560, 720, 0, linear((0, "#1c1a3e"), (0.5, "#54407c"), (0.78, "#f0a070")), 0)
    body += "".join(
        sparkle(rnd.uniform(0, 1560), rnd.uniform(0, 380), rnd.uniform(2, 7), CREAM, rnd.uniform(0.4, 1)) for _ in range(90)
    )
    body += glow(1240, 140, 150, 150, CREAM, 0.35) + disc(1240, 140, 46, "#fff3cf")
    body += "".join(oval(x, y, r, r, "#ecd9ac") for x, y, r in ((1226, 126, 9), (1256, 152, 12), (1228, 160, 5)))
    body += ridge("far", 560, 70, "#7a5584") + ridge("near", 632, 40, "#463a66")
    return body + box(0, 668, 1560, 52, 0, linear("#8a6a62", "#4e3a48"), 0)


def window_post():
    post = box(-2, -4, 16, 728, 0, lit(TIMBER, across=True))
    return post + "".join(stud(6, y, 4) for y in range(40, 720, 128))


def outputs():
    for number, (colour, emblem, tint) in enumerate(NEWS, 1):
        yield badge(f"ts_k{number}.png", 80, colour, emblem, tint)
    yield badge("prompt_repair.png", 112, WOOD, "auto-repair", STEEL)
    yield centred("crest_victory.png", 320, 280, victory_crest())
    yield centred("crest_defeat.png", 340, 280, defeat_crest())
    yield centred("scroll_victory.png", 552, 116, title_scroll(RED, GOLD))
    yield centred("scroll_defeat.png", 552, 116, title_scroll(SLATE, STEEL))
    yield centred("hit_flash.png", 156, 156, hit_flash())
    yield centred("twinkle.png", 32, 32, glow(0, 0, 12, 12, "#fff", 0.7) + sparkle(0, 0, 15))
    yield picture("caitiao.png", 32, 32, box(0, 0, 32, 32, 0, linear((0, GOLD, 0), (0.5, CREAM, 0.9), (1, GOLD, 0)), 0))
    yield picture("journey_curtain.png", 1560, 720, journey_curtain(), density=1)
    yield picture("window_post.png", 12, 720, window_post())
    yield picture("gate_pole.png", 12, 56, rod("M6 54V6", WOOD, 2) + stud(6, 5, 3))
    yield picture("gate_pennant.png", 40, 20, path("M1 2Q14 0 38 10Q16 12 1 18Z", lit(RED), 1.5))
