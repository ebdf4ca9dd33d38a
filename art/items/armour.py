"""What is worn: headgear, coats, footwear and jewellery."""
from art.items.parts import jewel, mirrored, set_stone, shine, solid, wings
from art.lib.colour import CREAM, INK, NIGHT, TIMBER, shade
from art.lib.svg import at, ball, box, disc, lit, oval, path, rod, sparkle, star, stroke


def links(colour):
    """Rows of mail, to be clipped to a piece."""
    rows = "".join(f"M{-44 + y % 2 * 3.5} {y}" + "q3.5 6 7 0" * 13 for y in range(-40, 44, 5))
    return stroke(rows, shade(colour, 0.5), 1.1, 0.7)


def stitches(d):
    return stroke(d, CREAM, 1.3, 0.8, 'stroke-dasharray="2.5 3.5"')


def belt(y, half_width, look):
    strap = box(-half_width, y, 2 * half_width, 7, 2, lit(TIMBER), 1.8)
    return strap + box(-5, y - 1.5, 10, 10, 2.5, lit(look.trim), 1.8)


# Headgear


def _knot(colour):
    return solid("M24 8Q40 10 42 30Q28 26 24 8Z", colour) + solid("M24 8Q30 24 22 38Q14 24 24 8Z", colour)


def kerchief(look):
    dots = "".join(disc(x, y, 2.4, CREAM, alpha=0.8) for x, y in ((-22, -8), (-10, -19), (-4, -5), (8, -17), (15, -4)))
    cap = solid("M-36 10Q-38 -29 -4 -29Q30 -29 29 8Z", look.colour, dots)
    band = solid("M-38 5Q-4 -4 30 3V14Q-4 8 -37 18Z", look.trim if look.tier >= 2 else shade(look.colour, 0.8))
    return _knot(look.colour) + cap + band + disc(27, 9, 6, ball(look.colour), 2) + set_stone(-7, 5, 8, look)


def headband(look):
    back = solid("M-37 -12Q-4 -34 30 -12V0Q-4 -20 -37 0Z", shade(look.colour, 0.6))
    hem = (
        stroke("M-37 -9Q-4 7 30 -9M-37 1Q-4 19 30 1", look.trim, 3)
        if look.tier >= 2
        else stitches("M-37 -4Q-4 13 30 -4")
    )
    front = solid("M-37 -12Q-4 4 30 -12V4Q-4 22 -37 4Z", look.colour, hem)
    return back + at(2, -6, _knot(look.colour)) + front + set_stone(-5, 4, 9, look)


def hood(look):
    cloth = solid("M4 -40Q30 -26 29 10L38 28Q0 46 -38 28L-29 10Q-30 -28 4 -40Z", look.colour)
    opening = "M0 -19Q20 -8 18 10Q12 22 0 27Q-12 22 -18 10Q-20 -8 0 -19Z"
    return cloth + rod(opening, look.trim, 6) + path(opening, lit(NIGHT, 1, 1.2), 1.6) + set_stone(0, 30, 6.5, look)


def wizard_hat(look):
    stars = star(-3, -8, 5, 2.2, look.trim, 0) + star(8, -22, 3.5, 1.6, look.trim, 0) if look.tier >= 2 else ""
    band = stroke("M-24 12Q0 23 24 12", INK, 11) + stroke("M-24 12Q0 23 24 12", look.trim, 8)
    cone = solid("M-22 18Q-14 -16 0 -34Q16 -44 32 -24Q20 -29 14 -22Q16 0 22 18Q0 29 -22 18Z", look.colour, stars + band)
    return solid("M-42 22A42 14 0 0 0 42 22A42 14 0 0 0 -42 22Z", look.colour) + cone + set_stone(0, 17, 7, look)


def mitre(look):
    cross = stroke("M0 -38V30M-12 -8H12", look.trim, 7)
    hat = solid("M-23 28L-29 -4Q-22 -26 0 -39Q22 -26 29 -4L23 28Z", look.colour, cross)
    return hat + solid("M-26 20Q0 26 26 20L24 32Q0 39 -24 32Z", look.trim) + jewel(0, -8, 4 + look.tier * 0.7, look.gem)


def circlet(look):
    back = rod("M-35 6Q0 -18 35 6", shade(look.trim, 0.7), 4, 2)
    band = solid("M-37 2Q-22 13 -13 4Q-6 -6 0 -24Q6 -6 13 4Q22 13 37 2V13Q0 36 -37 13Z", look.trim)
    feathers = wings(20, 2, 0.95, look.colour) if look.tier >= 4 or look.stone != "round" else ""
    return back + feathers + band + mirrored(jewel(21, 14, 3.6, look.gem)) + jewel(0, 9, 9.5, look.gem, look.stone)


def crown(look):
    cap = solid("M-28 14Q-30 -22 0 -22Q30 -22 28 14Z", look.colour)
    tips = solid(
        "M-30 26L-37 -14L-18 4L0 -29L18 4L37 -14L30 26Q0 37 -30 26Z", look.trim, stroke("M-34 17Q0 28 34 17", INK, 1.5)
    )
    pearls = mirrored(jewel(36, -16, 5, look.gem) + disc(18, 25, 2.4, CREAM, 1)) + jewel(0, -31, 6, look.gem)
    return cap + tips + pearls + jewel(0, 8, 10, look.gem, look.stone)


def _plume(look):
    return solid("M-4 -22Q-10 -44 12 -42Q32 -40 36 -18Q24 -30 6 -22Z", look.gem)


def helm(look):
    crest = wings(21, -8, 0.92) if look.tier >= 5 else _plume(look) if look.tier >= 4 else ""
    neck = (
        solid("M-27 0L-31 32Q0 40 31 32L27 0Z", shade(look.colour, 0.8), links(look.colour)) if look.tier >= 3 else ""
    )
    cheeks = oval(0, 14, 19, 15, NIGHT) + mirrored(solid("M28 4V22L15 33L14 6Z", look.colour))
    dome = solid("M-28 4Q-29 -24 0 -30Q29 -24 28 4Z", look.colour, stroke("M0 -30V2", look.trim, 6))
    brow = solid("M-30 -2H30V8H5L4 22L0 25L-4 22L-5 8H-30Z", look.trim) + mirrored(
        disc(22, 3, 1.5, INK) + disc(13, 3, 1.5, INK)
    )
    return crest + neck + cheeks + dome + shine("M-20 -9Q-17 -19 -8 -22") + brow + set_stone(0, 1, 6, look)


def winged_helm(look):
    return wings(20, -8, 0.98) + helm(look._replace(tier=2))


def great_helm(look):
    shell = solid("M-26 30V-4Q-26 -28 0 -28Q26 -28 26 -4V30L0 39Z", look.colour, stroke("M0 -28V40", look.trim, 6))
    visor = solid("M-29 -6L0 -1L29 -6V9L0 15L-29 9Z", look.trim) + mirrored(stroke("M6 6L22 3", NIGHT, 4))
    vents = mirrored(stroke("M10 20V28M17 18V26", NIGHT, 2.2))
    horns = wings(22, -8, 0.85, look.trim) if look.tier >= 6 else ""
    return _plume(look) + horns + shell + shine("M-19 -11Q-17 -20 -8 -22") + visor + vents + set_stone(0, -12, 6, look)


def pot(look):
    handles = mirrored(rod("M28 0Q42 -2 40 8Q38 14 28 12", look.trim, 3.5, 2))
    bowl = solid("M-30 22V-6Q-30 -24 0 -24Q30 -24 30 -6V22Z", look.colour) + shine("M-22 10V-6Q-21 -15 -10 -17")
    return handles + bowl + box(-35, 19, 70, 9, 4, lit(look.trim), 2.2) + set_stone(0, 0, 8, look)


# Coats

_TORSO = "M-11 -33Q0 -24 11 -33L24 -28L20 6L26 35Q0 42 -26 35L-20 6L-24 -28Z"


def _pauldrons(look, colour):
    plate = solid("M16 -31Q36 -38 41 -13Q28 -10 19 -18Z", colour, stroke("M41 -14Q28 -11 19 -19", look.trim, 7))
    spike = path("M25 -31L38 -41L35 -25Z", lit(look.gem), 1.8) if look.tier >= 6 else ""
    return mirrored(spike + plate)


def robe(look):
    sleeve = solid("M15 -32Q30 -28 42 6L28 14L15 -8Z", look.colour, stroke("M42 4L27 12", look.trim, 7))
    hem = stroke("M0 -22V40M-30 35Q0 43 30 35", look.trim, 7) if look.tier >= 2 else stitches("M-27 32Q0 40 27 32")
    folds = mirrored(stroke("M9 8L15 34", shade(look.colour, 0.6), 1.4))
    gown = solid("M-9 -35H9L19 -30L15 0L29 37Q0 45 -29 37L-15 0L-19 -30Z", look.colour, folds + hem)
    collar = mirrored(solid("M0 -18L8 -38L18 -33Q14 -22 0 -18Z", look.trim if look.tier >= 2 else CREAM))
    mantle = _pauldrons(look, shade(look.colour, 1.25)) if look.tier >= 5 else ""
    sash = box(-16, -3, 32, 6, 2, lit(shade(look.gem, 0.8)), 1.8)
    return mirrored(sleeve) + gown + sash + mantle + collar + set_stone(0, -17, 6.5, look)


def jerkin(look):
    lacing = stroke("M0 -26V38", INK, 1.5) + stroke("M-5 -21L5 -15L-5 -9L5 -3M5 -21L-5 -15L5 -9L-5 -3", CREAM, 1.5)
    sleeves = mirrored(solid("M20 -30Q32 -26 38 -8L24 -1L18 -12Z", shade(look.colour, 0.8)))
    coat = solid(_TORSO, look.colour, lacing + mirrored(stitches("M15 -28L13 4L18 34")))
    guards = _pauldrons(look, shade(look.colour, 1.2)) if look.tier >= 2 else ""
    return sleeves + coat + guards + belt(8, 22, look) + set_stone(0, 11, 6.5, look)


def mail(look):
    sleeves = mirrored(solid("M20 -30Q33 -26 39 -2L25 3L18 -12Z", look.colour, links(look.colour)))
    tabard = box(-10, -30, 20, 72, 0, lit(shade(look.gem, 0.8)), 1.5) if look.tier >= 3 else ""
    shirt = solid(_TORSO, look.colour, links(look.colour) + tabard + stroke("M-13 -33Q0 -20 13 -33", look.trim, 8))
    guards = _pauldrons(look, look.colour) if look.tier >= 4 else ""
    return sleeves + shirt + guards + belt(9, 22, look) + set_stone(0, -9, 7, look)


def plate(look):
    skirt = "".join(
        solid(f"M-{w - 4} {y}H{w - 4}L{w} {y + 12}Q0 {y + 20} -{w} {y + 12}Z", look.colour)
        for w, y in ((28, 23), (24, 13))
    )
    ridge = stroke("M0 -24V20", shade(look.colour, 0.6), 1.5) + stroke(
        "M-13 -33Q0 -20 13 -33M-20 11L0 19L20 11", look.trim, 8
    )
    chest = solid("M-11 -33Q0 -24 11 -33L25 -27Q28 -4 19 12L0 20L-19 12Q-28 -4 -25 -27Z", look.colour, ridge)
    badge = wings(4, -5, 0.62, look.trim) if look.tier >= 5 else ""
    return (
        skirt
        + chest
        + shine("M-17 -14Q-18 -2 -13 4")
        + _pauldrons(look, look.colour)
        + badge
        + set_stone(0, -6, 7.5, look)
    )


def cloak(look):
    lining = solid("M0 -24L28 32Q0 38 -28 32Z", shade(look.colour, 0.5))
    stars = sparkle(24, 12, 5, CREAM) + sparkle(17, -6, 3.5, CREAM) + stroke("M2 -20Q6 14 15 39L40 30", look.trim, 6)
    side = solid("M1 -22L18 -27Q30 -10 40 30L15 39Q5 14 1 -22Z", look.colour, stars)
    cowl = solid("M-21 -24Q-20 -40 0 -40Q20 -40 21 -24Q0 -10 -21 -24Z", look.colour) + oval(0, -29, 11, 5, NIGHT)
    return lining + mirrored(side) + cowl + set_stone(0, -16, 7, look)


# Footwear


def _pair(one):
    return at(11, -5, one, 0.9) + at(-9, 5, one, 0.94)


def shoes(look):
    """Soft ankle shoes with a turned-down cuff and a curled toe."""
    outline = "M-22 -20H2Q3 0 16 5Q28 8 33 -2Q39 24 12 26H-23Q-28 12 -21 0Z"
    laces = stroke("M-3 -2L6 -5M1 5L10 1M7 10L15 5", look.trim, 2.4)
    upper = solid(outline, look.colour, stitches("M-26 18H26") + laces)
    cuff = solid("M-25 -25H5L9 -8L-1 -13L-9 -5L-17 -13L-27 -8Z", look.trim)
    bell = disc(33, -4, 4, ball(look.trim), 1.6)
    return _pair(upper + box(-25, 23, 46, 6, 3, lit(TIMBER), 2) + cuff + bell + set_stone(-9, -17, 6, look))


_BOOT = "M-21 -28H6L4 4Q12 12 24 14Q33 18 31 30H-22Q-25 16 -19 4Z"


def _shod(look, upper, cuff):
    wing = at(-14, 2, wings(0, 0, 0.6), turn=-20) if look.tier >= 6 else ""
    return _pair(upper + box(-24, 28, 57, 6, 3, lit(TIMBER, 1, 0.6), 2) + cuff + wing + set_stone(-7, -25, 6, look))


def boots(look):
    straps = stroke("M-22 6L6 2", TIMBER, 5) + box(-8, 0, 7, 8, 1, lit(look.trim), 1.2) if look.tier >= 2 else ""
    upper = solid(_BOOT, look.colour, straps + stitches("M14 12Q10 20 12 28M-14 -16V0"))
    return _shod(
        look, upper, solid("M-25 -33H10L8 -18H-23Z", look.trim if look.tier >= 4 else shade(look.colour, 1.35))
    )


def mail_boots(look):
    upper = solid(_BOOT, look.colour, links(look.colour) + oval(27, 26, 16, 16, lit(look.colour, 1.6), 1.6))
    return _shod(look, upper, solid("M-24 -32H9L8 -20H-23Z", look.trim))


def greaves(look):
    plates = stroke("M-22 5Q-8 12 5 4M12 10Q6 18 8 30M21 13Q16 20 18 30", INK, 1.6) + shine("M-14 -14V0")
    return _shod(
        look, solid(_BOOT, look.colour, plates), solid("M-24 -30L-7 -39L10 -30L8 -18L-7 -12L-22 -18Z", look.trim)
    )


# Jewellery


def necklace(look):
    loop = "M0 8C-44 -14 -32 -38 0 -38S44 -14 0 8"
    beads = stroke(loop, INK, 8, 1, 'stroke-dasharray="0.1 7"') + stroke(
        loop, look.trim, 5, 1, 'stroke-dasharray="0.1 7"'
    )
    chain = rod(loop, look.trim, 1.6) + beads if look.tier >= 2 else rod(loop, TIMBER, 2.5)
    charms = mirrored(jewel(23, -6, 5, look.gem, "drop")) if look.tier >= 4 else ""
    feathers = wings(12, 22, 0.85, look.trim) if look.tier >= 6 else ""
    mount = star(0, 19, 22, 17, lit(look.trim), 2, tips=10) if look.tier >= 3 else disc(0, 19, 17, lit(look.trim), 2.2)
    return chain + charms + feathers + mount + jewel(0, 19, 12 + look.tier / 3, look.gem, look.stone)


def ring(look):
    band = "M-24 12A24 23 0 0 0 24 12A24 23 0 0 0 -24 12Z"
    hoop = stroke(band, INK, 13) + stroke(band, lit(look.trim, 1.4, 0.75), 8.5) + shine("M-25 8Q-26 22 -15 30")
    shoulders = mirrored(jewel(19, -5, 6, look.gem)) if look.tier >= 3 else ""
    feathers = wings(11, -14, 0.95, look.trim) if look.tier >= 5 else ""
    size = 10 + look.tier
    mount = disc(0, -14, size + 2, lit(look.trim), 2.2)
    return hoop + feathers + shoulders + mount + jewel(0, -15, size, look.gem, look.stone)


SHAPES = {
    shape.__name__.replace("_", " "): shape
    for shape in (
        *(kerchief, headband, hood, wizard_hat, mitre, circlet, crown, helm, winged_helm, great_helm, pot),
        *(robe, jerkin, mail, plate, cloak, shoes, boots, mail_boots, greaves, necklace, ring),
    )
}
