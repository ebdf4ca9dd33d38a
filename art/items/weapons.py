"""Weapons. Each is drawn upright, up to 116 long, and then laid along the diagonal."""
from art.items.parts import EDGE, crystal, jewel, mirrored, set_stone, solid, wings
from art.lib.colour import CREAM, INK, STEEL, TIMBER, WOOD, shade
from art.lib.svg import at, ball, box, clipped, disc, glow, lit, path, rod, star, stroke

BLADES = {
    "short": "M-7 22V-24L0 -40L7 -24V22Z",
    "broad": "M-8 22L-11 -36L0 -52L11 -36L8 22Z",
    "long": "M-7.5 22L-6.5 -42L0 -57L6.5 -42L7.5 22Z",
    "leaf": "M-8 22Q-3 4 -9 -18Q-12 -36 0 -57Q12 -36 9 -18Q3 4 8 22Z",
    "great": "M-13 22V10L-9 6L-13 0V-42L0 -57L13 -42V0L9 6L13 10V22Z",
    "jagged": "M-6 22L-13 6L-7 2L-13 -16L-7 -19L-10 -36L0 -58L10 -36L7 -19L13 -16L7 2L13 6L6 22Z",
    "curved": "M-6 22Q-3 -16 -14 -52Q17 -26 7 22Z",
    "saw": "M-6 22V-28L-3 -46L9 -26L5 -22L11 -14L5 -10L11 -2L5 2L10 10L6 22Z",
}


def diagonal(body, scale=0.96):
    return at(0, 0, body, scale, turn=45)


def _hilt(look):
    grip = box(-4, 26, 8, 20, 2, lit(shade(look.gem, 0.65) if look.tier >= 3 else TIMBER), 2)
    guard = "M-15 21H15Q18 25 15 29H-15Q-18 25 -15 21Z"
    if look.tier >= 4:
        guard = "M0 18Q14 24 22 12Q25 28 8 30L0 34L-8 30Q-25 28 -22 12Q-14 24 0 18Z"
    return (
        grip
        + stroke("M-4 36L4 33M-4 41L4 38", INK, 1, 0.6)
        + disc(0, 48, 5.5, ball(look.trim), 2)
        + (wings(5, 22, 0.95, look.trim) if look.tier >= 6 else "")
        + path(guard, lit(look.trim, 1.6), 2.2)
        + set_stone(0, 25, 5.5, look)
    )


def _sword(blade, look):
    outline = BLADES[blade]
    facing = box(0, -60, 20, 90, 0, shade(look.colour, 0.6), 0, alpha=0.4) + stroke("M-3 18V-38", "#fff", 1.6, 0.7)
    if look.tier >= 3 and blade != "curved":
        facing += stroke("M0 14V8M-2 2L2 -2L-2 -6M0 -12V-17M-2 -23H2", look.gem, 2.4)
    steel = path(outline, lit(look.colour, 1.7, 0.95), 0) + clipped(path(outline, INK, 0), facing)
    return steel + stroke(outline, INK, EDGE) + _hilt(look)


def sword(blade):
    return lambda look: diagonal(_sword(blade, look))


def twin(blade):
    return lambda look: mirrored(at(0, -1, _sword(blade, look), 0.84, turn=38))


def sword_and_shield(look):
    outline = "M0 -28Q12 -21 25 -23Q28 16 0 31Q-28 16 -25 -23Q-12 -21 0 -28Z"
    field = solid(outline, shade(look.gem, 0.8), stroke("M0 -30V30M-26 -3H26", look.trim, 7))
    shield = solid(outline, look.trim) + at(0, 0, field, 0.8) + jewel(0, -2, 9, look.gem, look.stone)
    return at(3, -2, diagonal(_sword("long", look), 0.9)) + at(13, 13, shield, 0.88)


def _shaft(look, colour):
    bands = "".join(box(-5.5, y, 11, 5, 2, lit(look.trim), 1.6) for y in (-16, 48, 8, 22)[: look.tier + 1])
    return rod("M0 -22V52", colour, 6, 2.2) + stroke("M-1.3 -12V48", "#fff", 1.3, 0.4) + bands


def gnarled_staff(look):
    crook = rod("M0 52Q-3 10 1 -16Q18 -26 13 -41Q5 -54 -9 -46Q-18 -35 -6 -29Q3 -28 3 -37", WOOD, 7, 2.2)
    leaf = path("M2 -8Q8 -18 19 -12Q12 -2 2 -8Z", lit(look.gem), 1.8)
    return diagonal(leaf + crook + stroke("M-2 44Q-4 14 -1 -14M-9 -44Q2 -52 10 -42", shade(WOOD, 1.5), 1.5))


def poker(look):
    iron = rod("M0 40V-50M0 -30Q16 -30 15 -44", "#6c6a78", 5, 2.2) + stroke("M0 -38V-50", look.gem, 5)
    return diagonal(glow(0, -42, 18, 18, look.gem) + iron + box(-5, 22, 10, 30, 4, lit(WOOD), 2.2))


def orb_staff(look):
    claws = mirrored(path("M0 -16Q22 -22 16 -47Q14 -28 0 -26Z", lit(look.trim), 2))
    return diagonal(_shaft(look, WOOD) + jewel(0, -37, 13, look.gem) + claws)


def crystal_staff(look):
    shards = mirrored(at(11, -28, crystal(look.gem), 0.9, turn=32)) if look.tier >= 5 else ""
    cup = path("M-11 -25L0 -21L11 -25L5 -13H-5Z", lit(look.trim), 2)
    return diagonal(_shaft(look, shade(look.colour, 0.7)) + shards + at(0, -37, crystal(look.gem), 1.6) + cup)


def moon_staff(look):
    moon = solid("M-5 -55A20 20 0 1 0 19 -40A15 15 0 1 1 -5 -55Z", look.trim)
    return diagonal(_shaft(look, shade(look.colour, 0.7)) + moon + jewel(4, -42, 8.5, look.gem, look.stone))


def knob_sceptre(look):
    head = solid("M0 -48Q15 -46 15 -32Q13 -20 4 -16H-4Q-13 -20 -15 -32Q-15 -46 0 -48Z", look.colour)
    band = box(-16, -36, 32, 7, 3, lit(look.trim), 2) + jewel(0, -32, 6, look.gem, look.stone)
    return diagonal(_shaft(look, look.colour) + head + band + disc(0, -50, 4, ball(look.trim), 2))


def sun_sceptre(look):
    sun = star(0, -35, 22, 13, lit(look.trim, 1.6), 2.2, tips=4 + look.tier)
    return diagonal(_shaft(look, CREAM) + sun + jewel(0, -35, 9, look.gem, look.stone))


def winged_sceptre(look):
    cross = rod("M0 -54V-24M-7 -47H7", look.trim, 4, 2)
    head = wings(6, -26, 1.05) + cross + disc(0, -29, 12, ball(look.trim), 2)
    return diagonal(_shaft(look, CREAM) + head + jewel(0, -29, 8, look.gem, look.stone))


def bow(look):
    limb = solid("M0 -24Q26 -26 38 -2Q43 6 51 2Q44 16 34 5Q20 -14 0 -14Z", look.colour)
    arrow = (
        rod("M0 28V-36", WOOD, 3, 1.6)
        + path("M0 -52L7 -35L0 -38L-7 -35Z", lit(STEEL), 2)
        + mirrored(path("M1 20L8 27V39L1 31Z", lit(look.gem), 1.8))
    )
    string = rod("M-39 7L0 24L39 7", CREAM, 1.2, 1)
    return diagonal(string + wings(10, -24, 0.8, look.trim) + mirrored(limb) + arrow + set_stone(0, -19, 7, look))


SHAPES = {
    **{f"{blade} sword": sword(blade) for blade in BLADES},
    **{f"{blade} twins": twin(blade) for blade in BLADES},
    "sword and shield": sword_and_shield,
    "gnarled staff": gnarled_staff,
    "poker": poker,
    "orb staff": orb_staff,
    "crystal staff": crystal_staff,
    "moon staff": moon_staff,
    "knob sceptre": knob_sceptre,
    "sun sceptre": sun_sceptre,
    "winged sceptre": winged_sceptre,
    "bow": bow,
}
