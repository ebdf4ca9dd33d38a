"""Faces, hair and hats. The origin is the neck; the skull's middle is at (0, -26)."""
from art.figures.pen import (IVORY, LEATHER, STEEL, WHITE, ball, dot, flame, gem, glow, leaf, line, pair, patch, puffs,
                             put, shape, spike, star, tube)
from art.lib.colour import GOLD, INK, shade

EYE_LINE = -20
EYES_X = (-2, 17)


def face(look):
    outline = "M-25 -28C-25 -56 28 -56 28 -27C29 -9 19 1 4 1C-13 1 -25 -9 -25 -28Z"
    blush = dot(-9, -10.5, 4.6, 2.6, "#ff8f86", 0.55) + dot(22.5, -10.5, 3, 2.4, "#ff8f86", 0.55)
    return (
        patch(outline, look.skin)
        + patch("M-25 -28C-25 -56 28 -56 28 -27Q0 -33 -15 -24Q-17 -8 -4 0Q-25 -6 -25 -28", shade(look.skin, 0.86), 0.7)
        + line(outline, INK, 2)
        + blush
    )


def mouth(look):
    if look.mood == "stern":
        return line("M6 -7Q9 -8 12 -7")
    if look.mood == "merry":
        return shape("M5 -9Q9 -8 13 -9Q12.5 -3.5 9 -3.5Q5.5 -3.5 5 -9", "#d9564f", 1.2)
    return line("M5.5 -8Q9 -5 12.5 -8")


def eyes(look):
    """Drawn around the eye line, so that squashing them is a blink."""
    drawing = ""
    for x, width, side in zip(EYES_X, (4.5, 3.9), (-1, 1)):
        drawing += dot(x, 0, width, 6, INK) + dot(x, 1.6, width - 1.2, 3.5, look.eyes)
        drawing += (
            dot(x + 0.2, 0.4, 1.6, 2.4, INK)
            + dot(x - 1.3, -2.5, 1.7, 1.9, WHITE)
            + dot(x + 1.5, 3, 0.8, 0.8, WHITE, 0.8)
        )
        if look.mood == "stern":
            drawing += patch(f"M{x - 5} -7.5H{x + 5}V{-4.5 - side * 1.3}L{x - 5} {-4.5 + side * 1.3}", look.skin)
            drawing += line(f"M{x - 5} {-4.5 + side * 1.3}L{x + 5} {-4.5 - side * 1.3}", INK, 2)
        if look.female:
            drawing += line(f"M{x - side * 3} -5.2Q{x + side * 2} -7 {x + side * 6.6} -3.4", INK, 1.9)
    return drawing


def wince():
    return line("M-6 -24L1 -20L-6 -16M21 -24L14 -20L21 -16", INK, 2.2) + ball(9, -6.5, 3, 3.2, "#b8403f", 1.2)


def ear(look):
    if "elf" in look.extras:
        return shape("M-19 -23L-41 -30Q-34 -13 -19 -12", look.skin, 1.8) + line(
            "M-23 -18L-33 -24", shade(look.skin, 0.75)
        )
    return (
        dot(-21.5, -16, 5.4, 6, INK)
        + dot(-21, -16, 4, 4.3, look.skin)
        + line("M-22.5 -17.5Q-20 -17 -20.5 -14", shade(look.skin, 0.7), 1)
    )


_CROWN = "M-27 -14C-38 -40 -24 -60 1 -60C25 -60 36 -42 30 -21"
_FRINGES = {
    "tousled": _CROWN + "L25 -35L20 -27L14 -39L7 -27L1 -39L-7 -28L-11 -36L-16 -17L-20 -24",
    "swept": _CROWN + "Q27 -32 21 -39Q12 -27 -3 -26Q3 -31 4 -36Q-5 -28 -14 -27L-16 -15L-21 -23",
    "straight": _CROWN
    + "L29 -12L25 -29Q20 -28 15 -29L13 -35L11 -28Q4 -27 -2 -28L-4 -35L-6 -28L-13 -28Q-12 -14 -15 -5Q-20 -12 -20 -23",
    "parted": _CROWN + "Q31 -12 27 -7Q27 -32 10 -43Q3 -29 -13 -26Q-11 -12 -16 -3Q-21 -12 -20 -23",
    "spiky": "M-26 -13L-36 -24L-31 -29L-40 -41L-29 -44L-32 -58L-18 -55L-13 -69L-2 -59L10 -69L15 -57L30 -59L28 -47L38 -40L31 -35"
    "L31 -22L23 -35L17 -26L11 -39L4 -26L-2 -38L-9 -28L-12 -34L-16 -17L-20 -24",
}
# Each style is a fringe and what hangs behind the head.
_STYLES = {
    "tousled": ("tousled", ""),
    "swept": ("swept", ""),
    "spiky": ("spiky", ""),
    "bob": ("straight", "bob"),
    "long": ("parted", "long"),
    "ponytail": ("swept", "ponytail"),
    "twintails": ("straight", "twintails"),
    "braid": ("parted", "braid"),
    "bun": ("swept", "bun"),
    "curls": ("tousled", "curls"),
    "sleek": ("straight", "long"),
}
# Hats that hide the top of the head: wild hair is combed down under them, and knots are let out.
_COVERING = {
    "helm",
    "plumed",
    "horned",
    "wizard",
    "starry",
    "hood",
    "mitre",
    "veil",
    "cap",
    "turban",
    "coif",
    "tricorn",
    "biretta",
}


def hair(look):
    fringe = _STYLES[look.hairdo][0]
    if fringe == "spiky" and look.hat in _COVERING:
        fringe = "tousled"
    strands = line("M-14 -50Q-22 -42 -22 -32M20 -50Q25 -45 26 -40", shade(look.hair, 0.72), 1.1)
    shine = line("M-13 -46Q-8 -51 -2 -52M4 -52Q9 -52 13 -50", shade(look.hair, 1.6), 2.6, 0.8)
    return shape(_FRINGES[fringe], look.hair) + strands + shine


def back_hair(look):
    kind, dark = _STYLES[look.hairdo][1], shade(look.hair, 0.86)
    if look.hat in ("hood", "veil"):
        cloth = shade(look.hat_colour, 0.75)
        if look.hat == "veil":
            return shape("M-30 -40Q-40 -5 -38 18Q0 26 30 12Q34 -10 30 -40", cloth) + line(
                "M-36 14Q0 22 29 9", look.trim, 2
            )
        return shape("M-24 -54Q-48 -48 -50 -18Q-40 -28 -32 -24Q-30 6 2 6Q34 4 33 -26", cloth)
    if kind == "bob":
        return shape("M-29 -38Q-38 -10 -28 2Q0 8 28 1Q36 -12 30 -38", dark)
    if kind == "long":
        return shape("M-29 -40Q-38 -8 -37 22L-30 17L-25 27L-17 20L-8 26L22 20L29 14Q35 -12 30 -40", dark) + line(
            "M-29 -8Q-31 4 -30 14M-22 2L-22 16", shade(look.hair, 0.62), 1.1
        )
    if kind == "ponytail":
        return (
            shape("M-24 -50C-50 -62 -52 -30 -47 -14Q-45 -4 -50 6Q-30 0 -29 -30", look.hair)
            + line("M-38 -46Q-44 -30 -39 -10", shade(look.hair, 0.7), 1.1)
            + gem(-29, -47, 4, look.trim)
        )
    if kind == "twintails":
        return pair(
            shape("M26 -46C48 -50 46 -18 42 -4Q41 4 44 11Q26 4 27 -26", look.hair) + gem(31, -41, 3.8, look.trim)
        )
    if kind == "braid":
        return (
            leaf(-32, 14, 13, 4, 190, look.hair)
            + puffs([(-31, 11, 4.5), (-30, 3, 5.5), (-27, -6, 6.5)], look.hair)
            + gem(-32, 16, 2.6, look.trim)
        )
    if kind == "bun" and look.hat not in _COVERING:
        return puffs([(-22, -55, 12)], look.hair) + tube("M-38 -52L-10 -70", look.trim, 1.6, 1.4)
    if kind == "curls":
        return puffs(
            [(-29, -30, 9), (29, -26, 7), (-31, -14, 9), (29, -11, 7), (-28, 1, 9), (25, 2, 7), (-18, 8, 7)], dark
        )
    return ""


def _dome(colour):
    return shape("M-31 -30C-35 -72 36 -72 32 -32Q2 -42 -31 -30", colour) + line(
        "M-20 -48Q-14 -57 -3 -58", WHITE, 2.6, 0.6
    )


def _helm(colour, trim):
    cheek = shape("M-31 -34L-14 -36L-15 -12Q-22 -6 -31 -12", colour)
    rivets = "".join(dot(x, y, 1.1, 1.1, INK) for x, y in ((-23, -33), (-11, -35.5), (20, -35)))
    return (
        cheek
        + _dome(colour)
        + tube("M-31 -31Q2 -41 32 -33", trim, 4.5)
        + rivets
        + shape("M5 -44L9 -50L13 -44L11 -29H7", trim, 1.5)
    )


def _plumed(colour, trim):
    plume = shape("M4 -60C2 -84 -36 -86 -45 -48Q-38 -56 -35 -54L-36 -44Q-26 -62 -8 -58", colour)
    visor = shape("M-22 -38Q4 -58 33 -52L37 -39Q8 -42 -22 -33", "#e4ebf3") + line(
        "M10 -49V-44M17 -49.5V-44M24 -49.5V-44", INK, 1.7
    )
    return (
        plume
        + line("M-2 -66Q-18 -76 -32 -62", shade(colour, 1.4), 1.6)
        + _helm(STEEL, trim)
        + visor
        + gem(-21, -36, 3.6, trim)
    )


def _horned(colour, trim):
    horns = spike(27, -46, 30, 6.5, 58, IVORY, -0.6, 2) + spike(-25, -46, 32, 7, -60, IVORY, 0.6, 2)
    return (
        horns
        + _dome(colour)
        + tube("M5 -61Q9 -50 8 -39", trim, 3.5, 1.5)
        + puffs([(x, -33 - (900 - x * x) / 200, 4.4) for x in range(-29, 32, 6)], "#d9c4a0")
    )


def _wizard(colour, trim):
    brim = shape("M-45 -36Q-30 -52 0 -52Q32 -54 47 -42Q30 -34 2 -37Q-24 -30 -45 -36", shade(colour, 0.88))
    cone = shape("M-24 -45Q-18 -64 -13 -74Q-22 -76 -32 -69Q-26 -90 -4 -88Q14 -78 25 -48Q2 -39 -24 -45", colour)
    return (
        brim + cone + tube("M-22 -49Q2 -43 23 -52", trim, 4.5, 1.5) + line("M-13 -74Q-8 -73 -4 -70", shade(colour, 0.6))
    )


def _starry(colour, trim):
    return (
        _wizard(colour, trim)
        + line("M-42 -37Q-24 -33 2 -39.5Q28 -37 43 -42", trim, 1.3)
        + star(-33, -64, 6.5, trim, 5, 0.5, 1.3)
        + star(3, -66, 5, "#fff3b8")
        + star(-6, -79, 3, "#fff3b8")
        + gem(9, -48, 5.5, "#6fe0ff")
    )


def _hood(colour, trim):
    opening = "Q30 -38 9 -44Q-15 -38 -17 -16Q-16 -4 -6 3"
    return (
        shape(f"M-22 4C-42 -14 -38 -60 0 -64Q14 -66 24 -58Q40 -42 31 -14{opening}", colour)
        + line("M32 -22Q29 -42 9 -47Q-18 -41 -20 -16Q-19 -5 -13 1", trim, 1.8)
        + line("M-24 -44Q-16 -57 -2 -59", shade(colour, 1.4), 2.2, 0.8)
    )


def _mitre(colour, trim):
    return (
        shape("M-22 -44Q-30 -72 -6 -86L8 -60", shade(colour, 0.75))
        + shape("M-24 -40Q-28 -70 5 -88Q33 -70 27 -41Q2 -47 -24 -40", colour)
        + tube("M-24 -42Q2 -49 27 -43", trim, 5, 1.6)
        + tube("M5 -76V-55M-3 -68H13", trim, 3.2, 1.2)
        + gem(5, -46, 3.6, "#e8604f")
    )


def _veil(colour, trim):
    return (
        shape("M-33 -4C-42 -44 -26 -63 1 -63C26 -63 37 -46 32 -26Q22 -42 4 -42Q-16 -40 -21 -24Q-22 -12 -24 -2", colour)
        + tube("M-22 -27Q-16 -43 4 -44Q22 -44 31 -31", WHITE, 4.5, 1.5)
        + star(6, -53, 6, trim, edge=1)
    )


def _cap(colour, trim):
    return (
        leaf(-12, -48, 40, 6, -42, trim)
        + shape("M-30 -38Q-24 -68 0 -66Q18 -60 30 -42", colour)
        + shape("M-34 -30L-31 -50Q0 -42 43 -41Q14 -32 -34 -30", shade(colour, 0.85))
        + gem(-17, -40, 3, GOLD)
    )


def _turban(colour, trim):
    return (
        shape("M-31 -28C-46 -58 -16 -74 4 -72C28 -72 42 -52 31 -32Q16 -36 9 -41Q-8 -32 -31 -28", colour)
        + line("M-32 -42Q-6 -46 9 -41Q-4 -58 -24 -62M9 -41Q14 -60 26 -62M9 -41Q2 -62 0 -70", shade(colour, 0.65), 1.3)
        + leaf(9, -48, 32, 4.5, 6, trim)
        + ball(9, -46, 7, 8, GOLD, 1.5)
        + gem(9, -46, 4.2, "#5fd4f2")
    )


def _bandana(colour, trim):
    knot = leaf(-29, -34, 19, 4.5, -105, colour) + leaf(-29, -34, 21, 4.5, -145, colour)
    spots = "".join(dot(x, y, 1.8, 1.8, trim, 0.8) for x, y in ((-16, -46), (-4, -53), (4, -45), (15, -52), (23, -43)))
    return knot + shape("M-31 -29C-34 -71 35 -71 32 -34Q2 -44 -31 -29", colour) + spots + gem(-30, -33, 4, colour)


def _headband(colour, trim):
    return (
        leaf(-29, -33, 22, 3.5, -100, colour)
        + leaf(-29, -33, 20, 3.5, -135, colour)
        + tube("M-30 -33Q0 -45 31 -37", colour, 5, 1.6)
        + gem(9, -40, 3, trim)
    )


def _goggles(colour, trim):
    return tube("M-30 -36Q0 -52 30 -43", LEATHER, 4.5, 1.6) + "".join(
        ball(x, -48, 8.5, 8, trim, 1.7) + gem(x, -48, 5.4, "#9fe4f5") for x in (19, 1)
    )


def _circlet(colour, trim):
    return (
        tube("M-29 -36Q-6 -44 8 -37Q20 -43 30 -39", trim, 2.4, 1.3)
        + star(8, -40, 8.5, trim, waist=0.5, edge=1.3)
        + gem(8, -40, 3.4, colour)
    )


def _winged(colour, trim):
    wing = "".join(leaf(0, 0, length, 4.5, turn, WHITE) for length, turn in ((20, -78), (27, -52), (33, -26)))
    return put(28, -42, wing, sx=-0.75) + _circlet(colour, trim) + put(-25, -36, wing) + gem(-25, -36, 4, trim)


def crown(colour, trim):
    points = ((-21, -73), (-7, -78), (8, -79), (22, -74))
    return (
        shape("M-18 -53L-21 -72L-13 -63L-7 -77L1 -65L8 -78L14 -64L22 -73L20 -54Q1 -59 -18 -53", trim)
        + "".join(gem(x, y, 2.4, trim) for x, y in points)
        + gem(1, -61, 3, colour)
    )


def _coif(colour, trim):
    return (
        shape("M-25 -44C-42 -66 -4 -76 18 -68Q38 -60 28 -44Q2 -52 -25 -44", colour)
        + tube("M-26 -43Q2 -52 28 -44", trim, 3.5, 1.5)
        + leaf(-18, -50, 24, 4, -35, WHITE)
    )


def _biretta(colour, trim):
    return (
        shape("M-25 -41L-28 -64Q2 -74 29 -64L27 -42Q2 -49 -25 -41", colour)
        + tube("M-25 -42Q2 -50 27 -43", trim, 3.5, 1.5)
        + tube("M6 -65V-53M1 -60H11", trim, 2.4, 1.1)
    )


def _frill(colour, trim):
    return puffs([(x, -59 + x * x / 52, 5.2) for x in range(-24, 28, 8)], colour, 1.6) + tube(
        "M-27 -40Q0 -68 28 -42", trim, 2.4, 1.3
    )


def _flowers(colour, trim):
    drawing = ""
    for i, (x, y) in enumerate(((26, -45), (13, -52), (-2, -53), (-16, -49), (-27, -39))):
        drawing += (
            leaf(x, y, 13, 3, -60 + i * 8, "#62b043")
            + star(x, y, 6.5, WHITE if i % 2 else colour, 6, 0.72, 1.2)
            + dot(x, y, 2, 2, GOLD)
        )
    return drawing


def _bow(colour, trim):
    return put(-14, -57, pair(shape("M0 0Q10 -16 19 -10Q22 0 18 8Q8 8 0 0", colour)) + gem(0, 0, 4, trim), -22)


def _tricorn(colour, trim):
    return (
        leaf(-14, -56, 32, 7, -50, WHITE)
        + _dome(colour)
        + shape("M-42 -36Q-30 -64 -12 -54Q4 -46 12 -38Q24 -62 44 -48Q34 -32 12 -33Q-14 -30 -42 -36", colour)
        + line("M-38 -39Q-28 -60 -12 -51Q4 -43 12 -35Q25 -58 40 -47", trim, 1.8)
    )


HATS = {
    "helm": _helm,
    "plumed": _plumed,
    "horned": _horned,
    "wizard": _wizard,
    "starry": _starry,
    "hood": _hood,
    "mitre": _mitre,
    "veil": _veil,
    "cap": _cap,
    "turban": _turban,
    "bandana": _bandana,
    "headband": _headband,
    "goggles": _goggles,
    "circlet": _circlet,
    "winged": _winged,
    "crown": crown,
    "coif": _coif,
    "biretta": _biretta,
    "frill": _frill,
    "flowers": _flowers,
    "bow": _bow,
    "tricorn": _tricorn,
}


def hat(look):
    return HATS[look.hat](look.hat_colour, look.trim) if look.hat else ""


def under_hair(look):
    """What is worn on the face."""
    drawing = ""
    if "beard" in look.extras:
        drawing += shape(
            "M-18 -17Q-8 -8 0 -10Q9 -15 18 -10Q25 -11 28 -17Q30 6 20 10L16 8L9 19L1 9L-4 12Q-18 4 -18 -17", look.hair
        )
        drawing += shape("M9 -12Q0 -14 -4 -4Q5 -3 9 -8Q13 -3 21 -5Q18 -14 9 -12", shade(look.hair, 1.2), 1.3)
    if "mask" in look.extras:
        drawing += shape("M-21 -15Q-4 -10 9 -14Q20 -11 28 -15Q25 2 5 4Q-14 3 -21 -15", shade(look.coat, 0.8)) + line(
            "M0 -6Q10 -3 19 -7", shade(look.coat, 0.5), 1
        )
    if "glasses" in look.extras:
        ring = "M{0} -20C{0} -30 {1} -30 {1} -20C{1} -10 {0} -10 {0} -20"
        drawing += line(
            ring.format(-9.5, 5.5) + ring.format(10.5, 24) + "M5.5 -21H10.5M-9.5 -21L-18 -23", "#a8701f", 1.5
        )
    if "patch" in look.extras:
        drawing += line("M-20 -18L24 -38", INK, 1.6) + ball(-2, -20, 6.5, 7, "#3b3448", 1.3)
    if "scar" in look.extras:
        drawing += line("M-12 -15L-5 -7M-11 -9L-6 -13", "#b5574a", 1.3)
    return drawing


def halo():
    ring = "M-19 -71C-19 -80 21 -80 21 -71C21 -63 -19 -63 -19 -71"
    return line(ring, "#fff3b8", 8, 0.35) + line(ring, "#c98f2a", 4.2) + line(ring, "#ffe680", 2.4)


def above_hair(look):
    """Ears, horns and lights that stand out from the head."""
    drawing = ""
    if "beast" in look.extras:
        drawing += "".join(
            spike(x, -52, 22, 9, turn, look.hair, edge=2) + spike(x, -54, 13, 4, turn, "#ffb3c1", edge=0)
            for x, turn in ((19, 22), (-16, -24))
        )
    if "horns" in look.extras:
        drawing += spike(22, -50, 24, 5.5, 45, "#5b4a6e", -0.5) + spike(-17, -49, 27, 6.5, -48, "#5b4a6e", 0.5)
    if "halo" in look.extras:
        drawing += halo()
    if "fire" in look.extras:
        drawing += glow(2, -68, 16, "#ffb347") + flame(2, -56, 26, "#ff7a2e")
    return drawing
